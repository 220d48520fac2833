// The flight model. Headings walk the square |dx| + |dy| = 1 in 32 steps,
// so a diagonal is slower than a straight run; every entry is exact in a float.
#include "world/flight_model.h"

#include <cmath>

#include "platform/random_draws.h"
#include "world/numbers.h"
#include "world/records.h"

float comp_angle;
float actual_angle;
float Direction_x;
float Direction_y;

void Reset_Flight_Model()
{
    comp_angle = 0;
    actual_angle = 0;
    Direction_x = 0;
    Direction_y = 0;
}

namespace {

struct Heading_Step {
    float dx, dy;
};

// Row i is heading 8 * i. Heading 0 flies toward -x, 64 toward -y (up),
// 128 toward +x and 192 toward +y.
constexpr Heading_Step HEADING_TABLE[32] = {
    {-1, 0},          {-0.875, -0.125}, {-0.75, -0.25},   {-0.625, -0.375},
    {-0.5, -0.5},     {-0.375, -0.625}, {-0.25, -0.75},   {-0.125, -0.875},
    {0, -1},          {0.125, -0.875},  {0.25, -0.75},    {0.375, -0.625},
    {0.5, -0.5},      {0.625, -0.375},  {0.75, -0.25},    {0.875, -0.125},
    {1, 0},           {0.875, 0.125},   {0.75, 0.25},     {0.625, 0.375},
    {0.5, 0.5},       {0.375, 0.625},   {0.25, 0.75},     {0.125, 0.875},
    {0, 1},           {-0.125, 0.875},  {-0.25, 0.75},    {-0.375, 0.625},
    {-0.5, 0.5},      {-0.625, 0.375},  {-0.75, 0.25},    {-0.875, 0.125},
};

}  // namespace

void MoveShip()
{
    // Both tests are strict: 256 itself is kept, and has no row, so turning
    // through it costs a frame in either direction.
    if (comp_angle > 256)
        comp_angle = 0;
    if (comp_angle < 0)
        comp_angle = 256;

    // Only an exact heading snaps; 12 or 256 leave the last one standing.
    for (int heading = 0; heading < 256; heading += 8)
        if (comp_angle == heading)
            actual_angle = static_cast<float>(heading);

    const Heading_Step &step = HEADING_TABLE[static_cast<int>(actual_angle) / 8];
    Direction_x = step.dx;
    Direction_y = step.dy;

    Vessel_Record &player = Space_Vessel[PLAYER];
    player.x = player.x + player.velocity * Direction_x;
    player.y = player.y + player.velocity * Direction_y;
    player.nav_x = player.x;
    player.nav_y = player.y;
    player.dir_x = static_cast<int>(Direction_x);
    player.dir_y = static_cast<int>(Direction_y);
    player.heading = actual_angle;
}

void Aim_Ship_2()
{
    const Vessel_Record &player = Space_Vessel[PLAYER];
    Vessel_Record &stranger = Space_Vessel[2];
    // The ship is drawn turned by a binary angle, so the arc tangent's radians
    // are turned into one here; raw radians would never turn it past 3 units.
    stranger.heading =
        Radians_To_Heading(Target_Ship_Angle(player.x, player.y, stranger.x, stranger.y));
}

double Distance(double x1, double y1, double x2, double y2)
{
    const double dx = x1 - x2;
    const double dy = y1 - y2;
    return std::pow(dx * dx + dy * dy, 0.5);
}

float Target_Ship_Angle(float x1, float y1, float x2, float y2)
{
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
}

float Radians_To_Heading(float radians)
{
    // Radian 0 looks toward +x, which is binary angle 128; both turn clockwise
    // on screen (y grows downward).
    double turned = 128.0 + radians * 128.0 / PI;
    if (turned < 0)
        turned += 256;
    // A hair short of a whole turn rounds up to 256 in a float.
    float heading = static_cast<float>(turned);
    if (heading >= 256)
        heading -= 256;
    return heading;
}

int randn(int n)
{
    return Random_Draw() % n + 1;
}
