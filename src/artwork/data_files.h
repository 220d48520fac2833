// The game's data files, read by bare name from the working directory: the
// font and the ten sheets, in loading order, for the loader, the painter and
// the tests alike.
#pragma once

// The build and the install scripts read the list from here too: every name
// in double quotes in this file, the font's first. Nothing else here stands
// in double quotes.
constexpr const char FONT_FILE[] = "info_font_1.pcx";

// The sheets by the global each is loaded into, in loading order.
enum Sheet_Id {
    SHEET_GUI_OVERLAY,
    SHEET_SPACESHIPS,
    SHEET_STARS,
    SHEET_WALLPAPER,
    SHEET_PLANETS_GASOIDS,
    SHEET_PLANETS_ROCKY,
    SHEET_INFO_BRACKET,
    SHEET_GAME_LOGO_1,
    SHEET_GAME_LOGO_2,
    SHEET_RADARSTUFF,
    SHEET_COUNT
};

constexpr const char *const SHEET_FILES[SHEET_COUNT] = {
    "Space_gui.bmp",
    "Space_ship_1.bmp",
    "Star_Types.bmp",
    "Wallpaper.bmp",
    "BMP_Planets_Gasoids.bmp",
    "BMP_Planets_Rocky.bmp",
    "Info_Bracket.bmp",
    "VYR_Logo.BMP",
    "GAME_Logo.BMP",
    "Gui_radar_stuff.bmp",
};
