// The painted artwork: the same bytes on every run, every sprite inside its
// rectangle with the mask colour around it, the cockpit's gauge, window and
// plates where the instruments draw, a dim haze, and a font that fits the
// ten-row lines of the debug text.
#include <allegro.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "headless.h"

#ifdef VASTERON_PAINTER

namespace {

// File names are relative to a painted directory, and their case matters on a case-sensitive file
// system: both logos end in capital .BMP. PaintingAgainGivesTheSameBytes reads each of these from
// two separate runs.
const char *const PAINTED_FILES[] = {
    "info_font_1.pcx", "Space_gui.bmp",       "Space_ship_1.bmp", "Star_Types.bmp",
    "Wallpaper.bmp",   "BMP_Planets_Gasoids.bmp", "BMP_Planets_Rocky.bmp", "Info_Bracket.bmp",
    "VYR_Logo.BMP",    "GAME_Logo.BMP",       "Gui_radar_stuff.bmp",
};

// Runs the painter into a fresh directory under /tmp; empty on failure.
std::string Paint_Into_New_Directory()
{
    // mkdtemp writes the chosen name over the six X's in place, so this must be a writable array
    // and not a pointer to a literal.
    char dir[] = "/tmp/vasteron_art_XXXXXX";
    if (!mkdtemp(dir))
        return "";
    // The icons go into the same directory, under hicolor/.
    std::string command = std::string("'") + VASTERON_PAINTER + "' '" + dir + "' '" + dir + "'";
    // The command goes through the shell, which is why each path stands in single quotes: a space
    // in the painter's path would otherwise split it. Any non-zero status counts as a failed
    // painting.
    if (std::system(command.c_str()) != 0)
        return "";
    return dir;
}

void Remove_Directory(const std::string &dir)
{
    // An empty name is how Paint_Into_New_Directory reports failure; TearDownTestSuite may pass it
    // on, and there is then no directory to remove.
    if (dir.empty())
        return;
    std::filesystem::remove_all(dir);
}

// A file that cannot be opened gives an empty vector and no error, so callers must check for
// emptiness where that matters.
std::vector<char> Read_File(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lets a Bitmap free its picture on every way out of a test, including the early return of a
// failed ASSERT. unique_ptr does not call the deleter for a null pointer, so a failed load may be
// held too.
struct Bitmap_Deleter {
    void operator()(BITMAP *b) const { destroy_bitmap(b); }
};
using Bitmap = std::unique_ptr<BITMAP, Bitmap_Deleter>;

// Paints once for the whole suite and shares the directory through the static dir_. The tests only
// read from it; one that changed a file there would disturb the others.
class Artwork : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Start_Headless(32);
        dir_ = Paint_Into_New_Directory();
    }
    static void TearDownTestSuite() { Remove_Directory(dir_); }

    // A fatal failure here makes the framework skip the test's body, so no test goes looking for
    // sheets in an empty path.
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "the painter did not run"; }

    // A sheet as it was painted: 24 bits, no conversion.
    static Bitmap Sheet(const char *name)
    {
        // With conversion on, load_bitmap would turn the picture into the current colour depth.
        // The setting is global to the library, so it is put back to COLORCONV_TOTAL straight
        // after the load. A missing or unreadable file comes back as null, which the callers
        // assert on.
        set_color_conversion(COLORCONV_NONE);
        BITMAP *b = load_bitmap((dir_ + "/" + name).c_str(), nullptr);
        set_color_conversion(COLORCONV_TOTAL);
        return Bitmap(b);
    }

    static std::string dir_;
};

std::string Artwork::dir_;

// The mask colour is taken from the bitmap's own depth, full red and blue without green at 24
// bits. getpixel gives -1 outside a bitmap, which is not the mask, so a point off the sheet would
// count as painted; use Inside first where that can happen.
bool Is_Mask(BITMAP *b, int x, int y)
{
    return getpixel(b, x, y) == bitmap_mask_color(b);
}

bool Inside(BITMAP *b, int x, int y)
{
    return x >= 0 && y >= 0 && x < b->w && y < b->h;
}

struct Mean_Colour {
    double r, g, b;
};

// Averages each channel over a rectangle with both ends included, which must hold at least one
// pixel or the division has no meaning. Mask pixels are counted like others and would pull red and
// blue up. The 24-bit getters fit the unconverted sheets whatever the current colour depth is.
Mean_Colour Mean(BITMAP *s, int x0, int y0, int x1, int y1)
{
    Mean_Colour m{0, 0, 0};
    int n = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            int c = getpixel(s, x, y);
            m.r += getr24(c);
            m.g += getg24(c);
            m.b += getb24(c);
            n++;
        }
    return Mean_Colour{m.r / n, m.g / n, m.b / n};
}

TEST_F(Artwork, PaintingAgainGivesTheSameBytes)
{
    std::string again = Paint_Into_New_Directory();
    ASSERT_FALSE(again.empty());
    for (const char *name : PAINTED_FILES) {
        std::vector<char> first = Read_File(dir_ + "/" + name), second = Read_File(again + "/" + name);
        // Two missing files both read as empty and would compare equal, so emptiness has to be
        // ruled out separately.
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == second) << name << " differs between two runs";
    }
    Remove_Directory(again);
}

TEST_F(Artwork, SheetsReachTheExtentOfTheirRectangles)
{
    struct Extent {
        const char *file;
        int w, h;
    };
    // Each size is the furthest right and bottom edge among the file's entries in RECTS. For
    // Gui_radar_stuff.bmp, Radar_VertLine ends at 108 + 111 = 219 and Radar_Galaxy at 79 + 26 =
    // 105. Change both tables together.
    const Extent extents[] = {
        {"Space_gui.bmp", 790, 590},        {"Gui_radar_stuff.bmp", 219, 105}, {"Star_Types.bmp", 600, 400},
        {"BMP_Planets_Gasoids.bmp", 449, 149}, {"BMP_Planets_Rocky.bmp", 300, 100}, {"Space_ship_1.bmp", 50, 101},
    };
    for (const Extent &e : extents) {
        Bitmap s = Sheet(e.file);
        ASSERT_TRUE(s) << e.file;
        EXPECT_EQ(bitmap_color_depth(s.get()), 24) << e.file;
        // A larger sheet is accepted; a smaller one would cut a sprite short.
        EXPECT_GE(s->w, e.w) << e.file;
        EXPECT_GE(s->h, e.h) << e.file;
    }
    // These pictures have no rectangles in RECTS, so only their presence and depth are checked
    // here.
    for (const char *whole : {"Wallpaper.bmp", "Info_Bracket.bmp", "VYR_Logo.BMP", "GAME_Logo.BMP"}) {
        Bitmap s = Sheet(whole);
        ASSERT_TRUE(s) << whole;
        EXPECT_EQ(bitmap_color_depth(s.get()), 24) << whole;
    }
}

// What must be opaque inside a rectangle: some of it, its middle pixel as
// well, or all of it.
enum Opaque { SOME, MIDDLE, ALL };

struct Rect {
    const char *sprite, *file;
    int x, y, w, h;
    Opaque opaque;
};

// Neighbours need at least one mask pixel between them: Radar_YellowSun ends at column 18 and
// Radar_RedGiant starts at 20, so column 19 belongs to the ring of both. The three shields name
// one and the same rectangle.
constexpr Rect RECTS[] = {
    {"GUI_OVERLAY_BMP", "Space_gui.bmp", 0, 0, 790, 164, SOME},
    {"GUI_MAIN_BMP", "Space_gui.bmp", 3, 172, 377, 107, ALL},
    {"Zoom_Status_Pic_1", "Space_gui.bmp", 400, 180, 144, 34, MIDDLE},
    {"Zoom_Status_Pic_2", "Space_gui.bmp", 400, 220, 144, 370, MIDDLE},
    {"Radar_HorizLine", "Gui_radar_stuff.bmp", 0, 0, 106, 2, ALL},
    {"Radar_VertLine", "Gui_radar_stuff.bmp", 108, 0, 111, 104, SOME},
    {"Radar_YellowSun", "Gui_radar_stuff.bmp", 0, 4, 19, 19, MIDDLE},
    {"Radar_RedGiant", "Gui_radar_stuff.bmp", 20, 4, 19, 19, MIDDLE},
    {"Radar_BlackHole", "Gui_radar_stuff.bmp", 80, 4, 19, 19, MIDDLE},
    {"Radar_Gasoid_1", "Gui_radar_stuff.bmp", 0, 24, 18, 18, MIDDLE},
    {"Radar_Gasoid_2", "Gui_radar_stuff.bmp", 20, 24, 18, 18, MIDDLE},
    {"Radar_Rocky_1", "Gui_radar_stuff.bmp", 60, 24, 18, 18, MIDDLE},
    {"Radar_Rocky_2", "Gui_radar_stuff.bmp", 80, 24, 18, 18, MIDDLE},
    {"Radar_Blue_Star", "Gui_radar_stuff.bmp", 40, 54, 18, 18, MIDDLE},
    {"Radar_Galaxy", "Gui_radar_stuff.bmp", 0, 79, 106, 26, MIDDLE},
    {"Radar_Ship", "Gui_radar_stuff.bmp", 60, 44, 8, 8, SOME},
    {"Radar_Friendy_Ship", "Gui_radar_stuff.bmp", 60, 54, 8, 8, SOME},
    {"Zoom_Ship_Icon", "Gui_radar_stuff.bmp", 90, 44, 15, 14, MIDDLE},
    {"Sprite_Yellow_Star", "Star_Types.bmp", 0, 0, 199, 199, MIDDLE},
    {"Sprite_RedGiant_Star", "Star_Types.bmp", 0, 200, 199, 200, MIDDLE},
    {"Sprite_Black_Hole", "Star_Types.bmp", 300, 97, 100, 100, MIDDLE},
    {"Sprite_Blue_Star", "Star_Types.bmp", 401, 0, 199, 199, MIDDLE},
    {"Sprite_Planet_Gasoid_1", "BMP_Planets_Gasoids.bmp", 0, 0, 149, 149, MIDDLE},
    {"Sprite_Planet_Gasoid_2", "BMP_Planets_Gasoids.bmp", 150, 0, 299, 149, MIDDLE},
    {"Sprite_Planet_Rocky_1", "BMP_Planets_Rocky.bmp", 0, 0, 100, 100, MIDDLE},
    {"Sprite_Planet_Rocky_2", "BMP_Planets_Rocky.bmp", 201, 0, 99, 100, MIDDLE},
    {"Sprite_SpaceShip_PLAYER", "Space_ship_1.bmp", 0, 0, 49, 49, MIDDLE},
    {"SpaceShip_Shield_GRN", "Space_ship_1.bmp", 0, 51, 50, 50, SOME},
    {"SpaceShip_Shield_YLW", "Space_ship_1.bmp", 0, 51, 50, 50, SOME},
    {"SpaceShip_Shield_RED", "Space_ship_1.bmp", 0, 51, 50, 50, SOME},
};

TEST_F(Artwork, EverySpriteSitsInItsRectangleWithTheMaskAroundIt)
{
    for (const Rect &r : RECTS) {
        Bitmap s = Sheet(r.file);
        ASSERT_TRUE(s) << r.file;
        BITMAP *b = s.get();
        // The ring of pixels just outside the rectangle: mask, or off the sheet.
        int painted_around = 0;
        // The rows above and below run one pixel further at both ends, so they take in the ring's
        // corners. For GUI_MAIN_BMP at (3, 172), 377 x 107, that is columns 2 to 380 on rows 171
        // and 279.
        for (int x = r.x - 1; x <= r.x + r.w; x++)
            for (int y : {r.y - 1, r.y + r.h})
                painted_around += Inside(b, x, y) && !Is_Mask(b, x, y);
        // The two side columns cover only the rectangle's own rows, as the corners are already
        // counted. Inside comes before Is_Mask because a sprite at the sheet's edge has part of
        // its ring off the sheet.
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x : {r.x - 1, r.x + r.w})
                painted_around += Inside(b, x, y) && !Is_Mask(b, x, y);
        EXPECT_EQ(painted_around, 0) << r.sprite << " spills out of its rectangle";

        int opaque = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x; x < r.x + r.w; x++)
                opaque += !Is_Mask(b, x, y);
        EXPECT_GT(opaque, 0) << r.sprite << " is empty";
        // Every pixel must be painted: for GUI_MAIN_BMP that means 377 * 107 = 40339.
        if (r.opaque == ALL) {
            EXPECT_EQ(opaque, r.w * r.h) << r.sprite << " has see-through holes";
        }
        // Integer division picks the middle: a 19 x 19 sprite at (20, 4) is tested at (20 + 9, 4 +
        // 9) = (29, 13).
        if (r.opaque == MIDDLE) {
            EXPECT_FALSE(Is_Mask(b, r.x + r.w / 2, r.y + r.h / 2)) << r.sprite << " is see-through in the middle";
        }
    }
}

TEST_F(Artwork, TheShieldIsAGreenRingWithASeeThroughMiddle)
{
    Bitmap s = Sheet("Space_ship_1.bmp");
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    const int x0 = 0, y0 = 51;
    int middle_painted = 0, ring_green = 0, ring_samples = 0;
    for (int y = 0; y < 50; y++)
        for (int x = 0; x < 50; x++) {
            // Distance from the pixel's centre to (24.5, 24.5), which is the centre of pixel (24,
            // 24). On that row the cleared disc reaches x = 41, at distance 17; x = 42 is exactly
            // 18 away and no longer counts.
            double d = std::hypot(x + 0.5 - 24.5, y + 0.5 - 24.5);
            if (d < 18)
                middle_painted += !Is_Mask(b, x0 + x, y0 + y);
        }
    // Sixteen points, 22.5 degrees apart, on a circle of radius 22.6. The first is at x = 24.5 +
    // 22.6 = 47.1, so pixel (47, 24) of the shield; the one opposite is pixel 1.
    for (int i = 0; i < 16; i++) {
        double a = i * 3.14159265 / 8;
        int x = static_cast<int>(24.5 + 22.6 * std::cos(a)), y = static_cast<int>(24.5 + 22.6 * std::sin(a));
        int c = getpixel(b, x0 + x, y0 + y);
        ring_samples++;
        ring_green += !Is_Mask(b, x0 + x, y0 + y) && getg24(c) > getr24(c) && getg24(c) > getb24(c);
    }
    EXPECT_EQ(middle_painted, 0);
    // Two of the sixteen samples may miss, so at least 14 must be green.
    EXPECT_GE(ring_green, ring_samples - 2);
}

// The overlay is drawn at (5, 432); these are its own pixels.
constexpr int OX = 5, OY = 432;

TEST_F(Artwork, GaugeBarsAreTheOverlaysOwnArtForwardAndReverseApart)
{
    Bitmap s = Sheet("Space_gui.bmp");
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    int holes = 0;
    // Screen positions become sheet positions by taking off the overlay's corner: x 138 to 148 is
    // sheet 133 to 143, and y 486 to 559 is sheet 54 to 127.
    for (int y = 486 - OY; y <= 559 - OY; y++)
        for (int x = 138 - OX; x <= 148 - OX; x++)
            holes += Is_Mask(b, x, y);
    EXPECT_EQ(holes, 0) << "the gauge columns must be opaque in both bars and between them";

    // Rows 527 to 529 lie between the bars and are left out of both means, though they must be
    // opaque too.
    Mean_Colour forward = Mean(b, 138 - OX, 486 - OY, 148 - OX, 526 - OY);
    Mean_Colour reverse = Mean(b, 138 - OX, 530 - OY, 148 - OX, 559 - OY);
    EXPECT_GT(forward.g, forward.r + 40) << "forward reads green";
    EXPECT_GT(reverse.r, reverse.g + 40) << "reverse reads red";
}

TEST_F(Artwork, TheOverlaysWindowShowsTheMainPanel)
{
    Bitmap s = Sheet("Space_gui.bmp");
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    // The main panel is drawn at (153, 453), 377 x 107; only a two-pixel lip
    // of the frame may lie over its edge.
    int covered = 0;
    // The panel's last pixel is (153 + 377 - 1, 453 + 107 - 1) = (529, 559). Two pixels in from
    // each side leaves sheet columns 150 to 522 and rows 23 to 125, all of which must be mask.
    for (int y = 453 + 2 - OY; y <= 559 - 2 - OY; y++)
        for (int x = 153 + 2 - OX; x <= 529 - 2 - OX; x++)
            covered += !Is_Mask(b, x, y);
    EXPECT_EQ(covered, 0);
}

TEST_F(Artwork, ReadoutsLandOnDarkPlatesAndTheRadarCopiesInAFrame)
{
    Bitmap s = Sheet("Space_gui.bmp");
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    struct Area {
        const char *what;
        int x0, y0, x1, y1;  // sheet pixels, both ends included
    };
    // Seven characters of text (six figures and a sign) from each readout's
    // corner, ten rows tall: in the cockpit at (21, 439) and (76, 439), on both
    // legends (at sheet (400, 180) and (400, 220), drawn at (631, 20)) at
    // (647, 41) and (715, 41).
    const Area plates[] = {
        {"cockpit x", 21 - OX, 439 - OY, 21 - OX + 41, 439 - OY + 9},
        {"cockpit y", 76 - OX, 439 - OY, 76 - OX + 41, 439 - OY + 9},
        {"near map x", 400 + 16, 180 + 21, 400 + 16 + 41, 180 + 30},
        {"near map y", 400 + 84, 180 + 21, 400 + 84 + 41, 180 + 30},
        {"far map x", 400 + 16, 220 + 21, 400 + 16 + 41, 220 + 30},
        {"far map y", 400 + 84, 220 + 21, 400 + 84 + 41, 220 + 30},
    };
    // Each plate is 42 x 10 pixels, seven characters of six columns. One see-through pixel, or one
    // with a channel above 60, fails it.
    for (const Area &a : plates) {
        int bad = 0;
        for (int y = a.y0; y <= a.y1; y++)
            for (int x = a.x0; x <= a.x1; x++) {
                int c = getpixel(b, x, y);
                bad += Is_Mask(b, x, y) || getr24(c) > 60 || getg24(c) > 60 || getb24(c) > 60;
            }
        EXPECT_EQ(bad, 0) << a.what << ": white figures need a dark, opaque plate";
    }
    // The pixel ring around each radar copy: the cockpit's at (12, 454) and
    // the far legend's at (663, 58) of the screen, 106 x 106.
    const Area radars[] = {
        {"cockpit radar", 12 - OX - 1, 454 - OY - 1, 117 - OX + 1, 559 - OY + 1},
        {"far map radar", 400 + 32 - 1, 220 + 38 - 1, 400 + 137 + 1, 220 + 143 + 1},
    };
    // The areas already include the one-pixel ring: the cockpit's runs from sheet (6, 21) to (113,
    // 128), 108 pixels each way around a 106 x 106 copy. Corners are counted twice, which does not
    // matter when the expected total is zero.
    for (const Area &a : radars) {
        int holes = 0;
        for (int x = a.x0; x <= a.x1; x++)
            holes += Is_Mask(b, x, a.y0) + Is_Mask(b, x, a.y1);
        for (int y = a.y0; y <= a.y1; y++)
            holes += Is_Mask(b, a.x0, y) + Is_Mask(b, a.x1, y);
        EXPECT_EQ(holes, 0) << a.what << " has no frame";
    }
}

TEST_F(Artwork, TheHazeIsDimAndMostlySeeThrough)
{
    Bitmap s = Sheet("Wallpaper.bmp");
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    long see_through = 0, brightest = 0;
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) {
            if (Is_Mask(b, x, y)) {
                see_through++;
                continue;
            }
            int c = getpixel(b, x, y);
            // Keeps the strongest single channel of any painted pixel, not a mean, so one bright
            // dot is enough to break the limit below.
            brightest = std::max<long>(brightest, std::max(getr24(c), std::max(getg24(c), getb24(c))));
        }
    EXPECT_GT(see_through, static_cast<long>(b->w) * b->h / 2);
    EXPECT_LE(brightest, 90) << "the stars must stay visible over the haze";
    // A sheet of nothing but mask would pass both limits above; this demands some visible haze.
    EXPECT_GT(brightest, 0);
}

TEST_F(Artwork, TheFontCoversSpaceToTildeAndFitsTenRows)
{
    PALETTE pal;
    FONT *f = load_font((dir_ + "/info_font_1.pcx").c_str(), pal, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(get_font_ranges(f), 1);
    // Range -1 asks about the font as a whole. The end returned is the last character itself, '~'
    // at 126, not one past it.
    EXPECT_EQ(get_font_range_begin(f, -1), 32);
    EXPECT_EQ(get_font_range_end(f, -1), 126);
    EXPECT_GT(text_height(f), 0);
    EXPECT_LE(text_height(f), 10);

    // Each glyph alone on a cleared bitmap: its ink within the ten rows, and
    // no two printable glyphs alike.
    std::vector<std::vector<bool>> shapes;
    // The cell is larger than a glyph and the text starts at (2, 2), so ink straying above or
    // below its ten rows still lands on the bitmap and is seen.
    BITMAP *cell = create_bitmap(24, 24);
    for (int c = 32; c <= 126; c++) {
        char text[2] = {static_cast<char>(c), 0};
        // Clearing for each character keeps the previous one's ink out of the shape. The -1
        // background below leaves unpainted pixels at 0, so anything else is ink.
        clear_to_color(cell, 0);
        textout_ex(cell, f, text, 2, 2, makecol(255, 255, 255), -1);
        std::vector<bool> shape;
        // Start values outside the cell: a bottom still at -1 after the scan means that no pixel
        // was inked.
        int top = 99, bottom = -1;
        for (int y = 0; y < 24; y++)
            for (int x = 0; x < 24; x++) {
                bool ink = getpixel(cell, x, y) != 0;
                shape.push_back(ink);
                if (ink) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        // Space must be blank yet still advance the text. It is not added to the shapes, so
        // shapes[0] belongs to '!' and index i to character 33 + i.
        if (c == ' ') {
            EXPECT_EQ(bottom, -1) << "space has ink";
            EXPECT_GT(text_length(f, text), 0);
            continue;
        }
        ASSERT_GE(bottom, 0) << "'" << text << "' has no ink";
        EXPECT_GE(top, 2) << "'" << text << "' inks above its line";
        // The line starts at row 2, so the ten permitted rows are 2 to 11.
        EXPECT_LT(bottom, 2 + 10) << "'" << text << "' inks below its line";
        // Each glyph is compared with all earlier ones, which covers every pair once. A shape
        // holds all 24 x 24 pixels, so the same drawing at another height counts as different.
        for (size_t i = 0; i < shapes.size(); i++)
            EXPECT_NE(shapes[i], shape) << "'" << text << "' looks like '" << static_cast<char>(33 + i) << "'";
        shapes.push_back(shape);
    }
    destroy_bitmap(cell);
    destroy_font(f);
}

// The sizes of the hicolor theme the desktop's icons come in.
constexpr int ICON_SIZES[] = {16, 32, 48, 64, 128, 256};

// Each icon is a compressed RGBA PNG of its size: a round emblem, opaque at
// the middle and clear in the corners.
TEST_F(Artwork, TheDesktopIconsAreCompressedRoundPngsOfEverySize)
{
    for (int size : ICON_SIZES) {
        const std::string path =
            dir_ + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/vasteron.png";
        // libpng's simplified reader needs the structure zeroed and its version set before the
        // first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        EXPECT_EQ(image.width, static_cast<unsigned>(size)) << path;
        EXPECT_EQ(image.height, static_cast<unsigned>(size)) << path;
        // Set after the header is read, which fills in the file's own format, and before
        // PNG_IMAGE_SIZE, which depends on it. At size 16 the buffer is 16 * 16 * 4 = 1024 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << path;
        // Stored blocks would take more than the raw pixels.
        EXPECT_LT(Read_File(path).size(), rgba.size() * 3 / 4) << path << " is not compressed";

        // Pixels lie row by row, four bytes each with alpha last. At size 16 the middle (8, 8) is
        // byte (8 * 16 + 8) * 4 + 3 = 547.
        auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * size + x) * 4 + 3]; };
        // Two passes reach all four corners: at size 16 the first takes (0, 0) and (0, 15), the
        // second (15, 15) and (15, 0).
        for (int corner : {0, size - 1}) {
            EXPECT_EQ(alpha(corner, corner), 0) << path;
            EXPECT_EQ(alpha(corner, size - 1 - corner), 0) << path;
        }
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << path;
    }
}

}  // namespace

#else

// Stands in for the suite when VASTERON_PAINTER is not defined. It can share the name Artwork with
// the fixture only because the two are never compiled together.
TEST(Artwork, NeedsThePainter)
{
    // Reported as skipped, so a run without the painter is not mistaken for one that checked the
    // artwork.
    GTEST_SKIP() << "the artwork painter is not part of this build";
}

#endif
