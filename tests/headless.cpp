// Shared set-up for the headless tests.
#include "headless.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "assets.h"
#include "world/seed.h"

namespace {

// Ties a global sprite pointer to the size and colour of its solid substitute. The field holds the
// pointer's address, so one table lets Make_Solid_Sprites fill the globals, Sprite_Colour compare
// their current values and Free_Test_Bitmaps null them.
struct Stand_In {
    BITMAP **sprite;
    int w, h;
    // Kept as components because makecol packs them according to the colour depth, which is only
    // set at run time.
    int r, g, b;
};

// Sizes of the sprite rectangles; colours picked to be told apart at a glance
// and never the mask colour.
Stand_In STAND_INS[] = {
    {&GUI_OVERLAY_BMP, 790, 164, 90, 90, 100},
    {&GUI_MAIN_BMP, 377, 107, 40, 60, 200},
    {&Zoom_Status_Pic_1, 144, 34, 200, 200, 40},
    {&Zoom_Status_Pic_2, 144, 370, 200, 160, 40},
    {&Radar_HorizLine, 106, 2, 250, 250, 250},
    {&Radar_VertLine, 111, 104, 240, 240, 240},
    {&Radar_YellowSun, 19, 19, 255, 255, 0},
    {&Radar_RedGiant, 19, 19, 255, 60, 60},
    {&Radar_BlackHole, 19, 19, 120, 0, 160},
    {&Radar_Gasoid_1, 18, 18, 200, 140, 70},
    {&Radar_Gasoid_2, 18, 18, 180, 170, 120},
    {&Radar_Rocky_1, 18, 18, 40, 160, 80},
    {&Radar_Rocky_2, 18, 18, 150, 90, 60},
    {&Radar_Blue_Star, 18, 18, 80, 140, 255},
    {&Radar_Galaxy, 106, 26, 30, 30, 60},
    {&Radar_Ship, 8, 8, 10, 200, 10},
    {&Radar_Friendy_Ship, 8, 8, 10, 10, 200},
    {&Zoom_Ship_Icon, 15, 14, 0, 255, 120},
    {&Sprite_Yellow_Star, 199, 199, 254, 254, 1},
    {&Sprite_RedGiant_Star, 199, 200, 254, 1, 1},
    {&Sprite_Black_Hole, 100, 100, 60, 0, 80},
    {&Sprite_Blue_Star, 199, 199, 1, 1, 254},
    {&Sprite_Planet_Gasoid_1, 149, 149, 210, 120, 50},
    {&Sprite_Planet_Gasoid_2, 299, 149, 170, 150, 110},
    {&Sprite_Planet_Rocky_1, 100, 100, 20, 120, 200},
    {&Sprite_Planet_Rocky_2, 99, 100, 130, 70, 40},
    {&Sprite_SpaceShip_PLAYER, 49, 49, 160, 160, 170},
    {&SpaceShip_Shield_GRN, 50, 50, 0, 200, 0},
    {&SpaceShip_Shield_YLW, 50, 50, 200, 200, 0},
    {&SpaceShip_Shield_RED, 50, 50, 200, 0, 0},
    {&WallPaper, 8, 8, 12, 12, 24},
    {&Info_Bracket, 60, 76, 0, 180, 255},
};

bool started = false;

}  // namespace

// Call before any create_bitmap or makecol, since both follow the current colour depth. Allegro is
// installed once per process, while the depth is set again on each call that gets past the
// install.
void Start_Headless(int depth)
{
    if (!started) {
        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, atexit), 0) << allegro_error;
        started = true;
    }
    set_color_depth(depth);
}

// The caller owns the returned bitmap.
BITMAP *Solid_Bitmap(int w, int h, int colour)
{
    BITMAP *bmp = create_bitmap(w, h);
    clear_to_color(bmp, colour);
    return bmp;
}

void Make_Surfaces()
{
    // create_bitmap leaves its pixels undefined, hence the clearing below.
    Buffer = create_bitmap(815, 615);
    RadarWindow = create_bitmap(115, 115);
    clear_to_color(Buffer, makecol(0, 0, 0));
    clear_to_color(RadarWindow, makecol(0, 0, 0));
}

// Overwrites the sprite pointers without destroying what they held, so any earlier bitmaps must be
// freed first.
void Make_Solid_Sprites()
{
    for (const Stand_In &s : STAND_INS)
        *s.sprite = Solid_Bitmap(s.w, s.h, makecol(s.r, s.g, s.b));
}

// Matches by pointer, not by pixels, so it works only while the solid sprites are in place. The
// colour is packed again at the current depth and so equals what getpixel returns from the sprite.
int Sprite_Colour(BITMAP *sprite)
{
    for (const Stand_In &s : STAND_INS)
        if (*s.sprite == sprite)
            return makecol(s.r, s.g, s.b);
    ADD_FAILURE() << "not a stand-in sprite";
    return -1;
}

// Nulling each pointer after destroying it makes a second call harmless; Painted_Game can reach
// this in both SetUp and TearDown.
void Free_Test_Bitmaps()
{
    for (const Stand_In &s : STAND_INS) {
        if (*s.sprite)
            destroy_bitmap(*s.sprite);
        *s.sprite = nullptr;
    }
    if (Buffer)
        destroy_bitmap(Buffer);
    if (RadarWindow)
        destroy_bitmap(RadarWindow);
    Buffer = RadarWindow = nullptr;
}

// Both corners are inclusive: columns 138 to 148 of a single row give at most 11. Positions
// outside the bitmap read as -1 and match no real colour.
int Count_Colour(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    int count = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (getpixel(bmp, x, y) == colour)
                count++;
    return count;
}

// The reference glyphs come from textout_ex, which never reads its text as a format.
::testing::AssertionResult Text_At(BITMAP *bmp, int x, int y, const char *text, int colour)
{
    const int w = text_length(font, text);
    const int h = text_height(font);
    BITMAP *glyphs = create_bitmap(w, h);
    clear_to_color(glyphs, makecol(0, 0, 0));
    // Background -1 draws only the glyph pixels, leaving the black around them.
    textout_ex(glyphs, font, text, 0, 0, colour, -1);
    int lit = 0;
    int wrong = 0;
    for (int gy = 0; gy < h; gy++)
        for (int gx = 0; gx < w; gx++) {
            const bool glyph = getpixel(glyphs, gx, gy) == colour;
            lit += glyph;
            // Counts mismatches both ways: a glyph pixel missing from bmp, and a pixel of the text
            // colour where the glyphs have none.
            wrong += glyph != (getpixel(bmp, x + gx, y + gy) == colour);
        }
    destroy_bitmap(glyphs);
    // Without this, text made only of spaces would match any area free of the colour.
    if (lit == 0)
        return ::testing::AssertionFailure() << "\"" << text << "\" has no glyph pixels";
    if (wrong)
        return ::testing::AssertionFailure()
               << wrong << " pixels differ from \"" << text << "\" at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}

// Probes a single font file to decide for the whole set.
bool Have_Painted_Artwork()
{
    const std::string font_file = std::string(VASTERON_DATA_DIR) + "/info_font_1.pcx";
    return access(font_file.c_str(), R_OK) == 0;
}

::testing::AssertionResult Load_Painted_Artwork()
{
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd) || chdir(VASTERON_DATA_DIR) != 0)
        return ::testing::AssertionFailure() << "cannot enter " << VASTERON_DATA_DIR;
    char why[ASSET_ERROR_SIZE] = "";
    const bool loaded = Load_Assets(why);
    // Goes back before the load result is looked at, so a failed load does not leave later tests
    // in the data directory.
    if (chdir(cwd) != 0)
        return ::testing::AssertionFailure() << "cannot return to " << cwd;
    if (!loaded)
        return ::testing::AssertionFailure() << why;
    return ::testing::AssertionSuccess();
}

// The depth comes first because the surfaces, sprites and blender below depend on it.
void Headless::SetUp()
{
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

// Without the artwork files the solid sprites stay and the test runs on them. A failed load ends
// the set-up before Init_Game_Data.
void Painted_Game::SetUp()
{
    Headless::SetUp();
    if (Have_Painted_Artwork()) {
        Free_Test_Bitmaps();
        ASSERT_TRUE(Load_Painted_Artwork());
    }
    Init_Game_Data();
}

void Painted_Game::TearDown()
{
    // Goes before the base TearDown, which destroys whatever sprite pointers are still non-null.
    Release_Assets();
    Headless::TearDown();
}
