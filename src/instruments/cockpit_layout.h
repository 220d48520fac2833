// Where the cockpit's parts, and the maps' legend and readout, lie on the
// screen: the game draws them there and the painter paints the panel's art to
// fit, from these numbers alone. Back-buffer pixels; spans include both ends.
#pragma once

struct Screen_Point {
    int x, y;
};

// The panel overlay over the whole bottom of the flight view, and the main
// panel picture drawn first, seen through the overlay's window.
constexpr Screen_Point OVERLAY_CORNER{5, 432};
constexpr Screen_Point MAIN_PANEL_CORNER{153, 453};

// The radar window's shown top-left square, copied opaquely into the
// cockpit, and where its two cross-hair lines lie in the window.
constexpr Screen_Point RADAR_COPY_CORNER{12, 454};
constexpr int RADAR_COPY_SIZE = 106;
constexpr int RADAR_LINE_ACROSS_TOP = 52;   // rows 52-53
constexpr int RADAR_LINE_DOWN_LEFT = 51;

// The velocity gauge's two bars, in the overlay's art; the rows between them
// are never covered.
constexpr int GAUGE_LEFT = 138;
constexpr int GAUGE_RIGHT = 148;
constexpr int FORWARD_BAR_TOP = 486;      // grows upward from the bottom row
constexpr int FORWARD_BAR_BOTTOM = 526;
constexpr int REVERSE_BAR_TOP = 530;      // grows downward from the top row
constexpr int REVERSE_BAR_BOTTOM = 559;
constexpr int FORWARD_ROWS_PER_UNIT = 8;  // rows a unit of speed uncovers
constexpr int REVERSE_ROWS_PER_UNIT = 6;

// The position readout: the left edge of the x value, the top of both, the
// left edge of the y value.
struct Readout_Place {
    int x_left, top, y_left;
};
constexpr Readout_Place FLIGHT_READOUT{21, 439, 76};
constexpr Readout_Place MAP_READOUT{647, 41, 715};   // on the map's legend

constexpr Screen_Point MAP_LEGEND_CORNER{631, 20};

// The far map moves the radar's lines and copy by this much: the copy lands
// on the far legend, and both lines fall outside the window.
constexpr Screen_Point FAR_MAP_RADAR_OFFSET{651, -396};
