// Everything the game draws with: the two drawing surfaces, the ten sheets
// read from the working directory and the 30 sprites cut from them.
// The start-up fills these once; everything else only draws with them.
#pragma once

#include <allegro.h>

#include "data_files.h"
#include "sprite_atlas.h"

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

// Room for the longest folder name the system gives, and the words round it.
constexpr int ASSET_FOLDER_SIZE = 4096;
constexpr int ASSET_ERROR_SIZE = ASSET_FOLDER_SIZE + 256;

// Loads the font (into the library's `font`), sets its palette, makes the two
// surfaces (memory bitmaps: a desktop window has no spare video memory), loads
// the ten sheets, cuts the sprites, makes the run-length copies of the
// pictures drawn unturned and sets the translucency blender. Needs the colour
// depth chosen first: sheets are converted to it. Each file is opened once:
// its bytes are checked, and the library reads those same bytes. On failure
// returns false with a reason in `why` whose first line names the file and
// what is wrong with it ("cannot load Star_Types.bmp: file is truncated"); a
// missing file's also names the folder looked in, and a second line says the
// game reads its data from the folder it starts in. Whatever had been made is
// released; `font` is then still the library's own.
bool Load_Assets(char (&why)[ASSET_ERROR_SIZE]);

// Sets the ten sheets loading on helper threads, read, checked and decoded
// while the start-up goes on; Load_Assets then takes them over, and without
// this it starts them itself. Needs the window open: the sheets are converted
// to its colour depth and pixel layout. Nothing else of the library may
// change the colour settings until Load_Assets or Release_Assets.
void Start_Loading_Sheets();

// Releases all of it: sheets still loading once they are in, the run-length
// copies, the sprites before the sheets they share pixels with, the font
// (putting the library's own back in `font`), the sheets, then the two
// surfaces; every global is left null. Safe after a partial or failed load,
// and before any.
void Release_Assets();
