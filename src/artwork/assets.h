// Everything the game draws with: the two drawing surfaces, the ten sheets
// read from the working directory and the 30 sprites cut from them.
// The loading fills these once; everything else only draws with them.
#pragma once

#include <allegro.h>

#include "artwork/data_files.h"
#include "artwork/sprite_atlas.h"

// Drawing surfaces.
extern BITMAP *Buffer;        // 815 x 615 back buffer; its top-left 800 x 600 is shown
extern BITMAP *RadarWindow;   // 115 x 115; its top-left 106 x 106 is shown

// Sheets, in loading order.
extern BITMAP *GUI_Overlay;
extern BITMAP *SpaceShips;
extern BITMAP *Stars;
extern BITMAP *WallPaper;
extern BITMAP *Planets_Gasoids;
extern BITMAP *Planets_Rocky;
extern BITMAP *Info_Bracket;
extern BITMAP *GAME_LOGO_1;
extern BITMAP *GAME_LOGO_2;
extern BITMAP *RadarStuff;

// Sprites, sub-bitmaps of the sheets.
extern BITMAP *GUI_OVERLAY_BMP;
extern BITMAP *GUI_MAIN_BMP;
extern BITMAP *Zoom_Status_Pic_1;
extern BITMAP *Zoom_Status_Pic_2;
extern BITMAP *Radar_HorizLine;
extern BITMAP *Radar_VertLine;
extern BITMAP *Radar_YellowSun;
extern BITMAP *Radar_RedGiant;
extern BITMAP *Radar_BlackHole;
extern BITMAP *Radar_Gasoid_1;
extern BITMAP *Radar_Gasoid_2;
extern BITMAP *Radar_Rocky_1;
extern BITMAP *Radar_Rocky_2;
extern BITMAP *Radar_Blue_Star;
extern BITMAP *Radar_Galaxy;
extern BITMAP *Radar_Ship;
extern BITMAP *Radar_Friendy_Ship;
extern BITMAP *Zoom_Ship_Icon;
extern BITMAP *Sprite_Yellow_Star;
extern BITMAP *Sprite_RedGiant_Star;
extern BITMAP *Sprite_Black_Hole;
extern BITMAP *Sprite_Blue_Star;
extern BITMAP *Sprite_Planet_Gasoid_1;
extern BITMAP *Sprite_Planet_Gasoid_2;
extern BITMAP *Sprite_Planet_Rocky_1;
extern BITMAP *Sprite_Planet_Rocky_2;
extern BITMAP *Sprite_SpaceShip_PLAYER;
extern BITMAP *SpaceShip_Shield_GRN;
extern BITMAP *SpaceShip_Shield_YLW;
extern BITMAP *SpaceShip_Shield_RED;

// Every sheet's global by its Sheet_Id, and every sprite's by its Sprite_Id.
extern BITMAP **const SHEET_BITMAPS[SHEET_COUNT];
extern BITMAP **const SPRITE_BITMAPS[SPRITE_COUNT];
