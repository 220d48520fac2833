// The looks of the system's bodies, shared by their big pictures and their
// radar icons so the icons are true miniatures; the icons and the small
// ship marks themselves.
#pragma once

#include <cstdint>

#include "bodies.h"
#include "canvas.h"

const Star_Look &Yellow_Star_Look();
const Star_Look &Red_Giant_Look();
const Star_Look &Blue_Giant_Look();
const Gas_Look &Banded_Giant_Look();
const Gas_Look &Ringed_Giant_Look();
const Rocky_Look &Terran_Look();
const Rocky_Look &Scorched_Look();
constexpr Vec3 LIGHT_FROM_LEFT{-0.85, -0.3, 0.45};
constexpr Vec3 LIGHT_FROM_RIGHT{0.85, -0.25, 0.45};
constexpr uint32_t BLACK_HOLE_SEED = 8008;
constexpr uint32_t RING_SEED = 1010;

// The bodies a radar icon can show.
enum Icon_Kind {
    ICON_YELLOW_STAR,
    ICON_RED_GIANT,
    ICON_BLACK_HOLE,
    ICON_BANDED_GIANT,
    ICON_RINGED_GIANT,
    ICON_TERRAN,
    ICON_SCORCHED,
    ICON_BLUE_GIANT,
};

// A radar icon `size` pixels square, painted at four times its size and
// filtered down.
Layer Paint_Icon(Icon_Kind kind, int size);
// The map arrow and the small ship marks, nose toward -x.
Layer Paint_Arrow(int w, int h, Rgb fill, Rgb edge);
// The maps' arrow for the player's ship, as the radar sheet holds it and the
// far legend shows it.
Layer Paint_Map_Arrow();
