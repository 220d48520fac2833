// The velocity gauge: the overlay's artwork holds both bars whole; black
// covers the part of each bar that the ship's speed does not reach.
#include "instruments/velocity_gauge.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/points_and_fills.h"
#include "instruments/cockpit_layout.h"
#include "world/numbers.h"

namespace {

// Past these the bar shows whole and nothing is covered. The reverse one
// sits just inside -5 so that its fill never starts below row 559.
constexpr double FORWARD_FULL = 5.0;
constexpr double REVERSE_FULL = -4.9999;

void Cover_Rows(int top, int bottom)
{
    Fill_Box(Buffer, GAUGE_LEFT, top, GAUGE_RIGHT, bottom, makecol(0, 0, 0));
}

}  // namespace

void Draw_Velocity_GUI_Scale(float velocity)
{
    const double v = velocity;

    if (v == 0) {
        Cover_Rows(REVERSE_BAR_TOP, REVERSE_BAR_BOTTOM);
        Cover_Rows(FORWARD_BAR_TOP, FORWARD_BAR_BOTTOM);
    }
    if (v > 0) {
        Cover_Rows(REVERSE_BAR_TOP, REVERSE_BAR_BOTTOM);
        // The row is worked out in floating point; only the result drops
        // its fraction, so 0.125 still uncovers row 526.
        if (!(v > FORWARD_FULL))
            Cover_Rows(FORWARD_BAR_TOP, Trunc(FORWARD_BAR_BOTTOM - FORWARD_ROWS_PER_UNIT * v));
    }
    if (v < 0) {
        Cover_Rows(FORWARD_BAR_TOP, FORWARD_BAR_BOTTOM);
        if (!(v < REVERSE_FULL))
            Cover_Rows(Trunc(REVERSE_BAR_TOP - REVERSE_ROWS_PER_UNIT * v), REVERSE_BAR_BOTTOM);
    }
}
