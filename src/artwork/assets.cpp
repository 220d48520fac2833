// The bitmaps the game draws with: the two surfaces, the ten sheets and the
// sprites cut from them, null until the loading makes them.
#include "artwork/assets.h"

// Static storage starts every pointer here as null, so Release_Assets can run before a load or
// after one that stopped halfway.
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

// A sprite can be smaller than its atlas rectangle, because the library clips one that runs past
// the sheet's edge: take its size from the bitmap's own w and h. Drawing into a sprite changes its
// sheet too.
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

// Holds the globals' addresses, so it stays constant while the bitmaps come and go. Cut_Sprites
// uses one index here and in SHEET_FILES, so both must keep the same order; two swapped entries
// still compile, but sprites are then cut from the wrong picture.
BITMAP **const SHEET_BITMAPS[SHEET_COUNT] = {
    &GUI_Overlay, &SpaceShips, &Stars, &WallPaper, &Planets_Gasoids,
    &Planets_Rocky, &Info_Bracket, &GAME_LOGO_1, &GAME_LOGO_2, &RadarStuff,
};

// Indexed by a rectangle's id: index 2 fills Zoom_Status_Pic_1. An entry left out shifts those
// after it and leaves a null at the end, which Cut_Sprites and Release_Assets would dereference.
BITMAP **const SPRITE_BITMAPS[SPRITE_COUNT] = {
    &GUI_OVERLAY_BMP, &GUI_MAIN_BMP, &Zoom_Status_Pic_1, &Zoom_Status_Pic_2,
    &Radar_HorizLine, &Radar_VertLine, &Radar_YellowSun, &Radar_RedGiant,
    &Radar_BlackHole, &Radar_Gasoid_1, &Radar_Gasoid_2, &Radar_Rocky_1,
    &Radar_Rocky_2, &Radar_Blue_Star, &Radar_Galaxy, &Radar_Ship,
    &Radar_Friendy_Ship, &Zoom_Ship_Icon, &Sprite_Yellow_Star, &Sprite_RedGiant_Star,
    &Sprite_Black_Hole, &Sprite_Blue_Star, &Sprite_Planet_Gasoid_1, &Sprite_Planet_Gasoid_2,
    &Sprite_Planet_Rocky_1, &Sprite_Planet_Rocky_2, &Sprite_SpaceShip_PLAYER, &SpaceShip_Shield_GRN,
    &SpaceShip_Shield_YLW, &SpaceShip_Shield_RED,
};
