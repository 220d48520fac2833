// Shared set-up for the headless tests.
#include "headless.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "artwork/asset_loading.h"
#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/unturned_sprite.h"
#include "world/seed.h"

namespace {

// Plain channel values from 0 to 255, tied to no depth; they become a pixel value only in
// Colour_Of, so one table serves every depth a test selects.
struct Rgb {
    int r, g, b;
};

// A colour for each stand-in sprite, by its atlas row: picked to be told
// apart at a glance and never the mask colour.
constexpr Rgb STAND_IN_COLOURS[SPRITE_COUNT] = {
    {90, 90, 100},   // GUI_OVERLAY_BMP
    {40, 60, 200},   // GUI_MAIN_BMP
    {200, 200, 40},  // Zoom_Status_Pic_1
    {200, 160, 40},  // Zoom_Status_Pic_2
    {250, 250, 250}, // Radar_HorizLine
    {240, 240, 240}, // Radar_VertLine
    {255, 255, 0},   // Radar_YellowSun
    {255, 60, 60},   // Radar_RedGiant
    {120, 0, 160},   // Radar_BlackHole
    {200, 140, 70},  // Radar_Gasoid_1
    {180, 170, 120}, // Radar_Gasoid_2
    {40, 160, 80},   // Radar_Rocky_1
    {150, 90, 60},   // Radar_Rocky_2
    {80, 140, 255},  // Radar_Blue_Star
    {30, 30, 60},    // Radar_Galaxy
    {10, 200, 10},   // Radar_Ship
    {10, 10, 200},   // Radar_Friendy_Ship
    {0, 255, 120},   // Zoom_Ship_Icon
    {254, 254, 1},   // Sprite_Yellow_Star
    {254, 1, 1},     // Sprite_RedGiant_Star
    {60, 0, 80},     // Sprite_Black_Hole
    {1, 1, 254},     // Sprite_Blue_Star
    {210, 120, 50},  // Sprite_Planet_Gasoid_1
    {170, 150, 110}, // Sprite_Planet_Gasoid_2
    {20, 120, 200},  // Sprite_Planet_Rocky_1
    {130, 70, 40},   // Sprite_Planet_Rocky_2
    {160, 160, 170}, // Sprite_SpaceShip_PLAYER
    {0, 200, 0},     // SpaceShip_Shield_GRN
    {200, 200, 0},   // SpaceShip_Shield_YLW
    {200, 0, 0},     // SpaceShip_Shield_RED
};

// The two sheets the game draws whole.
struct Whole_Sheet {
    BITMAP **sheet;
    int w, h;
    Rgb colour;
};

// Held as addresses of the globals, so one table lets the loops below fill, recognise and null
// them.
const Whole_Sheet WHOLE_SHEETS[] = {
    {&WallPaper, 8, 8, {12, 12, 24}},
    {&Info_Bracket, 60, 76, {0, 180, 255}},
};

// The packed value depends on the depth set at the time of the call, so compare it only with
// pixels of a bitmap made at that same depth.
int Colour_Of(Rgb c)
{
    return makecol(c.r, c.g, c.b);
}

bool started = false;

}  // namespace

void Start_Headless(int depth)
{
    if (!started) {
        // A failed start returns here with started still false, so the next test tries again. The
        // library registers its own shutdown through atexit, so no fixture has to do it.
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0) << allegro_error;
        started = true;
    }
    // Outside the guard, since tests in one process may ask for different depths after the single
    // start.
    set_color_depth(depth);
}

// The caller owns the result, and colour must already be packed for the current depth.
BITMAP *Solid_Bitmap(int w, int h, int colour)
{
    BITMAP *bmp = create_bitmap(w, h);
    clear_to_color(bmp, colour);
    return bmp;
}

// Overwrites both globals, so earlier surfaces must have been freed first. A new bitmap's contents
// are undefined, hence the clearing.
void Make_Surfaces()
{
    Buffer = create_bitmap(815, 615);
    RadarWindow = create_bitmap(115, 115);
    clear_to_color(Buffer, makecol(0, 0, 0));
    clear_to_color(RadarWindow, makecol(0, 0, 0));
}

void Make_Solid_Sprites()
{
    for (const Sprite_Rect &rect : SPRITE_ATLAS)
        *SPRITE_BITMAPS[rect.id] = Solid_Bitmap(rect.w, rect.h, Colour_Of(STAND_IN_COLOURS[rect.id]));
    for (const Whole_Sheet &s : WHOLE_SHEETS)
        *s.sheet = Solid_Bitmap(s.w, s.h, Colour_Of(s.colour));
    // Last, because the copies are made from the bitmaps filled above.
    ASSERT_TRUE(Make_Unturned_Copies());
}

// Matches by pointer against what the globals hold now, not by looking at pixels, so it works only
// between Make_Solid_Sprites and Free_Test_Bitmaps.
int Sprite_Colour(BITMAP *sprite)
{
    for (int id = 0; id < SPRITE_COUNT; id++)
        if (*SPRITE_BITMAPS[id] == sprite)
            return Colour_Of(STAND_IN_COLOURS[id]);
    for (const Whole_Sheet &s : WHOLE_SHEETS)
        if (*s.sheet == sprite)
            return Colour_Of(s.colour);
    ADD_FAILURE() << "not a stand-in sprite";
    return -1;
}

// Every global must be null or own a live bitmap here. Each is nulled once destroyed, so a second
// call does nothing, which Painted_Game relies on: it calls this in its set-up and again through
// Headless::TearDown.
void Free_Test_Bitmaps()
{
    Release_Unturned_Copies();
    for (BITMAP **sprite : SPRITE_BITMAPS) {
        if (*sprite)
            destroy_bitmap(*sprite);
        *sprite = nullptr;
    }
    for (const Whole_Sheet &s : WHOLE_SHEETS) {
        if (*s.sheet)
            destroy_bitmap(*s.sheet);
        *s.sheet = nullptr;
    }
    if (Buffer)
        destroy_bitmap(Buffer);
    if (RadarWindow)
        destroy_bitmap(RadarWindow);
    Buffer = RadarWindow = nullptr;
}

::testing::AssertionResult Load_Painted_Artwork()
{
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd) || chdir(VASTERON_DATA_DIR) != 0)
        return ::testing::AssertionFailure() << "cannot enter " << VASTERON_DATA_DIR;
    char why[ASSET_ERROR_SIZE] = "";
    const bool loaded = Load_Assets(why);
    // Done before the result is looked at, so a failed load also returns to the old folder.
    if (chdir(cwd) != 0)
        return ::testing::AssertionFailure() << "cannot return to " << cwd;
    if (!loaded)
        return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

void Headless::SetUp()
{
    // First, because every bitmap and packed colour made below takes its depth from here.
    Start_Headless(depth_);
    Reset_World();
    Make_Surfaces();
    Make_Solid_Sprites();
    // The artwork loading leaves this blender set; the radar's lines need it.
    set_trans_blender(255, 255, 255, 100);
}

void Headless::TearDown()
{
    Free_Test_Bitmaps();
    Reset_World();
}

void Painted_Game::SetUp()
{
    Headless::SetUp();
    Free_Test_Bitmaps();
    ASSERT_TRUE(Load_Painted_Artwork());
    Init_Game_Data();
}

void Painted_Game::TearDown()
{
    // Before the base tear-down, which would otherwise find the loaded artwork still in the
    // globals and destroy it itself.
    Release_Assets();
    Headless::TearDown();
}

void Painted_At_Depth::SetUp()
{
    Start_Headless(GetParam());
    ASSERT_TRUE(Load_Painted_Artwork());
}

void Painted_At_Depth::TearDown()
{
    Release_Assets();
    // The depth is library-wide state that outlives the fixture, so it goes back to the usual 32.
    set_color_depth(32);
}
