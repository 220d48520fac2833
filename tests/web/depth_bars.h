// The picture of the web screen's test of each colour depth: bars of these
// colours side by side, a bar's width each, the top half of the screen
// copied from a memory bitmap (a blit's box), the bottom half drawn on the
// screen itself (its lines). Pure channels show their order; the odd ones
// what each depth keeps of their low bits.
#pragma once

struct Bar_Colour {
    int r, g, b;
};

constexpr Bar_Colour BAR_COLOURS[] = {
    {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 150, 20},
    {1, 2, 3}, {200, 100, 50}, {9, 250, 131}, {255, 255, 255},
};
constexpr int BAR_COUNT = sizeof BAR_COLOURS / sizeof BAR_COLOURS[0];
constexpr int BAR_WIDTH = 100;
constexpr int BARS_WIDTH = BAR_COUNT * BAR_WIDTH;
constexpr int BARS_HEIGHT = 600;
