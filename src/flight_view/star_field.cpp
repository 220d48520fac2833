// The star field: 999 faint tinted points behind everything, drifting at one
// hundredth of the player's motion and brighter the faster the ship flies.
#include "flight_view/star_field.h"

#include <allegro.h>

#include <cstdlib>

#include "artwork/assets.h"
#include "drawing/points_and_fills.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"

namespace {

constexpr int FIRST_STAR = 1;           // entry 0 is never a star
constexpr int LAST_STAR = 999;
constexpr int STAR_LAYER_SIZE = 3000;   // stars lie on 1..3000 in each axis
constexpr int SPEED_LIMIT = 60;         // brightness stops growing here
constexpr int BRIGHTNESS_PER_SPEED = 3;
constexpr double DRIFT_DIVISOR = 100.0; // the field moves a hundredth as fast as the ship

struct Star_Tint {
    int r, g, b;
};

// By tint kind 1 to 3: red, cyan, green. Row 0 is never drawn.
constexpr Star_Tint STAR_TINTS[4] = {
    {0, 0, 0},
    {35, 0, 0},
    {0, 35, 35},
    {0, 35, 0},
};

// Three draws per star, always in this order, so the field comes out the
// same in every run.
void Seed_Star(Debris_Record &star)
{
    star.seeded = 1;
    star.x = static_cast<float>(randn(STAR_LAYER_SIZE));
    star.y = static_cast<float>(randn(STAR_LAYER_SIZE));
    const Star_Tint &tint = STAR_TINTS[randn(3)];
    star.tint_r = tint.r;
    star.tint_g = tint.g;
    star.tint_b = tint.b;
}

}  // namespace

void Shifting_Star_Background(int speed)
{
    const Vessel_Record &player = Space_Vessel[PLAYER];

    if (speed > SPEED_LIMIT)
        speed = SPEED_LIMIT;
    if (speed < -SPEED_LIMIT)
        speed = -SPEED_LIMIT;
    // Flying backwards lights the stars just as much.
    const int brightness = std::abs(BRIGHTNESS_PER_SPEED * speed);

    for (int i = FIRST_STAR; i <= LAST_STAR; i++) {
        Debris_Record &star = Roaming_Debris[i];
        if (star.seeded == 0)
            Seed_Star(star);

        const int colour = makecol(brightness + star.tint_r, brightness + star.tint_g,
                                   brightness + star.tint_b);
        // Toward zero, not down: a star half a pixel left of the edge still
        // shows in column 0. Far out the sum saturates and the point is clipped.
        const int column = Trunc(star.x - Direction_x - player.x / DRIFT_DIVISOR);
        const int row = Trunc(star.y - Direction_y - player.y / DRIFT_DIVISOR);
        Draw_Point(Buffer, column, row, colour);
    }
}
