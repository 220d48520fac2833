// The arithmetic of flying the real game by script (scripts/screenshots.sh):
// which of the ship's 32 headings points from one place to another, which way
// to turn to reach a heading, and how far apart two places are. The script
// reads the places off the screen with read_debug_text.
//
// usage: steer heading AX AY BX BY    the heading nearest to the way from A to B
//        steer turn FROM TO           Left or Right: the shorter way round
//        steer distance AX AY BX BY   the distance from A to B, rounded
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Headings count 256 to a full turn, clockwise on the screen; the ship flies
// on one of 32 of them, every 8th. Heading 0 moves it toward -x (left), 64
// toward -y (up), 128 toward +x and 192 toward +y.
constexpr int TURN = 256;
constexpr int HEADING_STEP = 8;

// The game's step vector for a heading: a point on the square |x| + |y| = 1,
// walked from (-1, 0) through (0, -1), (1, 0) and (0, 1).
void Step_Of(int heading, double &x, double &y)
{
    const int side = heading / 64;
    const double t = (heading % 64) / 64.0;
    const double xs[] = {-1 + t, t, 1 - t, -t};
    const double ys[] = {-t, -1 + t, t, 1 - t};
    x = xs[side];
    y = ys[side];
}

// The heading whose step vector points closest to the way (dx, dy).
int Nearest_Heading(double dx, double dy)
{
    const double length = std::fabs(dx) + std::fabs(dy);
    if (length == 0)
        return 0;
    dx /= length;
    dy /= length;
    int best = 0;
    double best_error = 1e9;
    for (int h = 0; h < TURN; h += HEADING_STEP) {
        double x, y;
        Step_Of(h, x, y);
        const double error = (x - dx) * (x - dx) + (y - dy) * (y - dy);
        if (error < best_error) {
            best_error = error;
            best = h;
        }
    }
    return best;
}

// Right adds to the heading, Left takes away; the shorter way wins.
const char *Turn_Toward(int from, int to)
{
    return ((to - from) % TURN + TURN) % TURN < TURN / 2 ? "Right" : "Left";
}

double Number(const char *text)
{
    char *end;
    const double v = std::strtod(text, &end);
    if (end == text || *end) {
        std::fprintf(stderr, "steer: not a number: %s\n", text);
        std::exit(2);
    }
    return v;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 6 && std::strcmp(argv[1], "heading") == 0) {
        const double dx = Number(argv[4]) - Number(argv[2]), dy = Number(argv[5]) - Number(argv[3]);
        std::printf("%d\n", Nearest_Heading(dx, dy));
    } else if (argc == 4 && std::strcmp(argv[1], "turn") == 0) {
        std::printf("%s\n", Turn_Toward(static_cast<int>(Number(argv[2])), static_cast<int>(Number(argv[3]))));
    } else if (argc == 6 && std::strcmp(argv[1], "distance") == 0) {
        const double dx = Number(argv[4]) - Number(argv[2]), dy = Number(argv[5]) - Number(argv[3]);
        std::printf("%.0f\n", std::hypot(dx, dy));
    } else {
        std::fprintf(stderr,
                     "usage: steer heading AX AY BX BY | steer turn FROM TO | steer distance AX AY BX BY\n");
        return 2;
    }
    return 0;
}
