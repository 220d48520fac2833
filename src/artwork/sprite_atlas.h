// The sprite atlas: where each of the 30 sprites lies on its sheet. The
// loader cuts the sprites by it and the painter paints into it, so the art
// and the cut cannot drift apart. Plain numbers, free of the graphics library.
#pragma once

#include "artwork/data_files.h"

// The sprites by the global each is cut into, in cutting order.
enum Sprite_Id {
    RECT_GUI_OVERLAY_BMP,
    RECT_GUI_MAIN_BMP,
    RECT_ZOOM_STATUS_PIC_1,
    RECT_ZOOM_STATUS_PIC_2,
    RECT_RADAR_HORIZLINE,
    RECT_RADAR_VERTLINE,
    RECT_RADAR_YELLOWSUN,
    RECT_RADAR_REDGIANT,
    RECT_RADAR_BLACKHOLE,
    RECT_RADAR_GASOID_1,
    RECT_RADAR_GASOID_2,
    RECT_RADAR_ROCKY_1,
    RECT_RADAR_ROCKY_2,
    RECT_RADAR_BLUE_STAR,
    RECT_RADAR_GALAXY,
    RECT_RADAR_SHIP,
    RECT_RADAR_FRIENDY_SHIP,
    RECT_ZOOM_SHIP_ICON,
    RECT_SPRITE_YELLOW_STAR,
    RECT_SPRITE_REDGIANT_STAR,
    RECT_SPRITE_BLACK_HOLE,
    RECT_SPRITE_BLUE_STAR,
    RECT_SPRITE_PLANET_GASOID_1,
    RECT_SPRITE_PLANET_GASOID_2,
    RECT_SPRITE_PLANET_ROCKY_1,
    RECT_SPRITE_PLANET_ROCKY_2,
    RECT_SPRITE_SPACESHIP_PLAYER,
    RECT_SPACESHIP_SHIELD_GRN,
    RECT_SPACESHIP_SHIELD_YLW,
    RECT_SPACESHIP_SHIELD_RED,
    SPRITE_COUNT
};

struct Sprite_Rect {
    Sprite_Id id;
    const char *name;   // the global it is cut into
    Sheet_Id sheet;
    int x, y, w, h;     // a rectangle past the sheet's edge is clipped to it
};

constexpr Sprite_Rect SPRITE_ATLAS[SPRITE_COUNT] = {
    {RECT_GUI_OVERLAY_BMP, "GUI_OVERLAY_BMP", SHEET_GUI_OVERLAY, 0, 0, 790, 164},
    {RECT_GUI_MAIN_BMP, "GUI_MAIN_BMP", SHEET_GUI_OVERLAY, 3, 172, 377, 107},
    {RECT_ZOOM_STATUS_PIC_1, "Zoom_Status_Pic_1", SHEET_GUI_OVERLAY, 400, 180, 144, 34},
    {RECT_ZOOM_STATUS_PIC_2, "Zoom_Status_Pic_2", SHEET_GUI_OVERLAY, 400, 220, 144, 370},
    {RECT_RADAR_HORIZLINE, "Radar_HorizLine", SHEET_RADARSTUFF, 0, 0, 106, 2},
    // Wider than its sheet: the library cuts it back to 111 x 104 on the
    // 219-column sheet, to less on a narrower one.
    {RECT_RADAR_VERTLINE, "Radar_VertLine", SHEET_RADARSTUFF, 108, 0, 111, 104},
    {RECT_RADAR_YELLOWSUN, "Radar_YellowSun", SHEET_RADARSTUFF, 0, 4, 19, 19},
    {RECT_RADAR_REDGIANT, "Radar_RedGiant", SHEET_RADARSTUFF, 20, 4, 19, 19},
    {RECT_RADAR_BLACKHOLE, "Radar_BlackHole", SHEET_RADARSTUFF, 80, 4, 19, 19},
    {RECT_RADAR_GASOID_1, "Radar_Gasoid_1", SHEET_RADARSTUFF, 0, 24, 18, 18},
    {RECT_RADAR_GASOID_2, "Radar_Gasoid_2", SHEET_RADARSTUFF, 20, 24, 18, 18},
    {RECT_RADAR_ROCKY_1, "Radar_Rocky_1", SHEET_RADARSTUFF, 60, 24, 18, 18},
    {RECT_RADAR_ROCKY_2, "Radar_Rocky_2", SHEET_RADARSTUFF, 80, 24, 18, 18},
    {RECT_RADAR_BLUE_STAR, "Radar_Blue_Star", SHEET_RADARSTUFF, 40, 54, 18, 18},
    {RECT_RADAR_GALAXY, "Radar_Galaxy", SHEET_RADARSTUFF, 0, 79, 106, 26},
    {RECT_RADAR_SHIP, "Radar_Ship", SHEET_RADARSTUFF, 60, 44, 8, 8},
    {RECT_RADAR_FRIENDY_SHIP, "Radar_Friendy_Ship", SHEET_RADARSTUFF, 60, 54, 8, 8},
    {RECT_ZOOM_SHIP_ICON, "Zoom_Ship_Icon", SHEET_RADARSTUFF, 90, 44, 15, 14},
    {RECT_SPRITE_YELLOW_STAR, "Sprite_Yellow_Star", SHEET_STARS, 0, 0, 199, 199},
    {RECT_SPRITE_REDGIANT_STAR, "Sprite_RedGiant_Star", SHEET_STARS, 0, 200, 199, 200},   // a row taller
    {RECT_SPRITE_BLACK_HOLE, "Sprite_Black_Hole", SHEET_STARS, 300, 97, 100, 100},
    {RECT_SPRITE_BLUE_STAR, "Sprite_Blue_Star", SHEET_STARS, 401, 0, 199, 199},
    {RECT_SPRITE_PLANET_GASOID_1, "Sprite_Planet_Gasoid_1", SHEET_PLANETS_GASOIDS, 0, 0, 149, 149},
    {RECT_SPRITE_PLANET_GASOID_2, "Sprite_Planet_Gasoid_2", SHEET_PLANETS_GASOIDS, 150, 0, 299, 149},
    {RECT_SPRITE_PLANET_ROCKY_1, "Sprite_Planet_Rocky_1", SHEET_PLANETS_ROCKY, 0, 0, 100, 100},
    {RECT_SPRITE_PLANET_ROCKY_2, "Sprite_Planet_Rocky_2", SHEET_PLANETS_ROCKY, 201, 0, 99, 100},
    {RECT_SPRITE_SPACESHIP_PLAYER, "Sprite_SpaceShip_PLAYER", SHEET_SPACESHIPS, 0, 0, 49, 49},
    // The three shields are one rectangle; only the green one is drawn.
    {RECT_SPACESHIP_SHIELD_GRN, "SpaceShip_Shield_GRN", SHEET_SPACESHIPS, 0, 51, 50, 50},
    {RECT_SPACESHIP_SHIELD_YLW, "SpaceShip_Shield_YLW", SHEET_SPACESHIPS, 0, 51, 50, 50},
    {RECT_SPACESHIP_SHIELD_RED, "SpaceShip_Shield_RED", SHEET_SPACESHIPS, 0, 51, 50, 50},
};

constexpr bool Atlas_In_Id_Order()
{
    for (int i = 0; i < SPRITE_COUNT; i++)
        if (SPRITE_ATLAS[i].id != i)
            return false;
    return true;
}
static_assert(Atlas_In_Id_Order(), "SPRITE_ATLAS[id] must be the row of sprite id");
