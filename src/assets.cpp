// Loading the artwork: the font, the two surfaces, the ten sheets and the
// sprites cut from them. Files are read by bare name from the working directory.
#include "assets.h"

#include <cstdio>

BITMAP *Buffer;
BITMAP *RadarWindow;

BITMAP *GUI_Overlay;
BITMAP *SpaceShips;
BITMAP *Stars;
BITMAP *WallPaper;
BITMAP *Planets_Gasoids;
BITMAP *Planets_Rocky;
BITMAP *Info_Bracket;
BITMAP *GAME_LOGO_1;
BITMAP *GAME_LOGO_2;
BITMAP *RadarStuff;

BITMAP *GUI_OVERLAY_BMP;
BITMAP *GUI_MAIN_BMP;
BITMAP *Zoom_Status_Pic_1;
BITMAP *Zoom_Status_Pic_2;
BITMAP *Radar_HorizLine;
BITMAP *Radar_VertLine;
BITMAP *Radar_YellowSun;
BITMAP *Radar_RedGiant;
BITMAP *Radar_BlackHole;
BITMAP *Radar_Gasoid_1;
BITMAP *Radar_Gasoid_2;
BITMAP *Radar_Rocky_1;
BITMAP *Radar_Rocky_2;
BITMAP *Radar_Blue_Star;
BITMAP *Radar_Galaxy;
BITMAP *Radar_Ship;
BITMAP *Radar_Friendy_Ship;
BITMAP *Zoom_Ship_Icon;
BITMAP *Sprite_Yellow_Star;
BITMAP *Sprite_RedGiant_Star;
BITMAP *Sprite_Black_Hole;
BITMAP *Sprite_Blue_Star;
BITMAP *Sprite_Planet_Gasoid_1;
BITMAP *Sprite_Planet_Gasoid_2;
BITMAP *Sprite_Planet_Rocky_1;
BITMAP *Sprite_Planet_Rocky_2;
BITMAP *Sprite_SpaceShip_PLAYER;
BITMAP *SpaceShip_Shield_GRN;
BITMAP *SpaceShip_Shield_YLW;
BITMAP *SpaceShip_Shield_RED;

namespace {

struct Sheet_File {
    const char *name;
    BITMAP **sheet;
};

constexpr Sheet_File SHEET_FILES[] = {
    {"Space_gui.bmp", &GUI_Overlay},
    {"Space_ship_1.bmp", &SpaceShips},
    {"Star_Types.bmp", &Stars},
    {"Wallpaper.bmp", &WallPaper},
    {"BMP_Planets_Gasoids.bmp", &Planets_Gasoids},
    {"BMP_Planets_Rocky.bmp", &Planets_Rocky},
    {"Info_Bracket.bmp", &Info_Bracket},
    {"VYR_Logo.BMP", &GAME_LOGO_1},
    {"GAME_Logo.BMP", &GAME_LOGO_2},
    {"Gui_radar_stuff.bmp", &RadarStuff},
};

struct Sprite_Rect {
    BITMAP **sprite;
    BITMAP **sheet;
    int x, y, w, h;
};

constexpr Sprite_Rect SPRITE_RECTS[] = {
    {&GUI_OVERLAY_BMP, &GUI_Overlay, 0, 0, 790, 164},
    {&GUI_MAIN_BMP, &GUI_Overlay, 3, 172, 377, 107},
    {&Zoom_Status_Pic_1, &GUI_Overlay, 400, 180, 144, 34},
    {&Zoom_Status_Pic_2, &GUI_Overlay, 400, 220, 144, 370},
    {&Radar_HorizLine, &RadarStuff, 0, 0, 106, 2},
    {&Radar_VertLine, &RadarStuff, 108, 0, 111, 104},
    {&Radar_YellowSun, &RadarStuff, 0, 4, 19, 19},
    {&Radar_RedGiant, &RadarStuff, 20, 4, 19, 19},
    {&Radar_BlackHole, &RadarStuff, 80, 4, 19, 19},
    {&Radar_Gasoid_1, &RadarStuff, 0, 24, 18, 18},
    {&Radar_Gasoid_2, &RadarStuff, 20, 24, 18, 18},
    {&Radar_Rocky_1, &RadarStuff, 60, 24, 18, 18},
    {&Radar_Rocky_2, &RadarStuff, 80, 24, 18, 18},
    {&Radar_Blue_Star, &RadarStuff, 40, 54, 18, 18},
    {&Radar_Galaxy, &RadarStuff, 0, 79, 106, 26},
    {&Radar_Ship, &RadarStuff, 60, 44, 8, 8},
    {&Radar_Friendy_Ship, &RadarStuff, 60, 54, 8, 8},
    {&Zoom_Ship_Icon, &RadarStuff, 90, 44, 15, 14},
    {&Sprite_Yellow_Star, &Stars, 0, 0, 199, 199},
    {&Sprite_RedGiant_Star, &Stars, 0, 200, 199, 200},
    {&Sprite_Black_Hole, &Stars, 300, 97, 100, 100},
    {&Sprite_Blue_Star, &Stars, 401, 0, 199, 199},
    {&Sprite_Planet_Gasoid_1, &Planets_Gasoids, 0, 0, 149, 149},
    {&Sprite_Planet_Gasoid_2, &Planets_Gasoids, 150, 0, 299, 149},
    {&Sprite_Planet_Rocky_1, &Planets_Rocky, 0, 0, 100, 100},
    {&Sprite_Planet_Rocky_2, &Planets_Rocky, 201, 0, 99, 100},
    {&Sprite_SpaceShip_PLAYER, &SpaceShips, 0, 0, 49, 49},
    {&SpaceShip_Shield_GRN, &SpaceShips, 0, 51, 50, 50},
    {&SpaceShip_Shield_YLW, &SpaceShips, 0, 51, 50, 50},
    {&SpaceShip_Shield_RED, &SpaceShips, 0, 51, 50, 50},
};

}  // namespace

// First cut: trusts the files. Checking them before the library reads them
// is still to come.
bool Load_Assets(char (&why)[ASSET_ERROR_SIZE])
{
    PALETTE palette;
    FONT *info_font = load_font("info_font_1.pcx", palette, NULL);
    if (!info_font) {
        std::snprintf(why, sizeof why, "cannot load info_font_1.pcx");
        return false;
    }
    font = info_font;
    set_palette(palette);

    Buffer = create_bitmap(815, 615);
    RadarWindow = create_bitmap(115, 115);

    for (const Sheet_File &file : SHEET_FILES) {
        *file.sheet = load_bitmap(file.name, NULL);
        if (!*file.sheet) {
            std::snprintf(why, sizeof why, "cannot load %s", file.name);
            return false;
        }
    }
    for (const Sprite_Rect &rect : SPRITE_RECTS)
        *rect.sprite = create_sub_bitmap(*rect.sheet, rect.x, rect.y, rect.w, rect.h);

    set_trans_blender(255, 255, 255, 100);
    return true;
}

void Release_Assets()
{
    for (const Sprite_Rect &rect : SPRITE_RECTS)
        destroy_bitmap(*rect.sprite);
    destroy_font(font);
    for (const Sheet_File &file : SHEET_FILES)
        destroy_bitmap(*file.sheet);
    destroy_bitmap(Buffer);
    destroy_bitmap(RadarWindow);
}
