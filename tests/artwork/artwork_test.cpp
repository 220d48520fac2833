// The painted artwork: the same bytes on every run, every sprite inside its
// rectangle with the mask colour around it, the cockpit's gauge, window and
// plates where the instruments draw, a dim haze, and a font that fits the
// ten-row lines of the debug text.
#include <allegro.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "artwork/data_files.h"
#include "artwork/sprite_atlas.h"
#include "file_bytes.h"
#include "headless.h"
#include "instruments/cockpit_layout.h"
#include "world/numbers.h"

namespace {

// The font and the ten sheets, as the game reads them.
std::vector<std::string> Painted_Files()
{
    std::vector<std::string> files = {FONT_FILE};
    for (const char *sheet : SHEET_FILES)
        files.push_back(sheet);
    return files;
}

// Runs the painter into a fresh directory under /tmp; empty on failure.
std::string Paint_Into_New_Directory()
{
    // A writable array, not a pointer to a literal, because mkdtemp replaces the six X characters
    // in place. The finished name is then used for both painter arguments.
    char dir[] = "/tmp/vasteron_art_XXXXXX";
    if (!mkdtemp(dir))
        return "";
    // The icons go into the same directory, under hicolor/.
    std::string command = std::string("'") + VASTERON_PAINTER + "' '" + dir + "' '" + dir + "'";
    // The call waits for the painter to end, so its files are complete when the path is returned.
    // A nonzero result covers both a shell that could not start the painter and a painter that
    // reported failure.
    if (std::system(command.c_str()) != 0)
        return "";
    return dir;
}

void Remove_Directory(const std::string &dir)
{
    // An empty name is how Paint_Into_New_Directory reports failure, so there is no directory to
    // remove.
    if (dir.empty())
        return;
    std::filesystem::remove_all(dir);
}

// Frees the bitmap when its Bitmap goes out of scope, also when a failed ASSERT leaves the test
// early. The raw pointers the tests take with get() are borrowed and must not be destroyed.
struct Bitmap_Deleter {
    void operator()(BITMAP *b) const { destroy_bitmap(b); }
};
using Bitmap = std::unique_ptr<BITMAP, Bitmap_Deleter>;

// The painter runs once for the whole suite and the tests share its output through dir_. They must
// therefore only read that directory; a test that needs other files paints a second one, as the
// repeatability test does.
class Artwork : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Start_Headless(32);
        dir_ = Paint_Into_New_Directory();
    }
    static void TearDownTestSuite() { Remove_Directory(dir_); }

    // A fatal failure here keeps the test body from running, so one failed painting is reported as
    // such and not as a list of missing sheets.
    void SetUp() override { ASSERT_FALSE(dir_.empty()) << "the painter did not run"; }

    // A sheet as it was painted: 24 bits, no conversion.
    static Bitmap Sheet(const char *name)
    {
        // Without this the library would convert the picture to the current colour depth, and the
        // 24-bit channel readers used by the tests would take the wrong bits. The setting is
        // global, so it is put back right after the load. A failed load gives an empty Bitmap,
        // which callers must test before use.
        set_color_conversion(COLORCONV_NONE);
        BITMAP *b = load_bitmap((dir_ + "/" + name).c_str(), nullptr);
        set_color_conversion(COLORCONV_TOTAL);
        return Bitmap(b);
    }

    static std::string dir_;
};

std::string Artwork::dir_;

bool Is_Mask(BITMAP *b, int x, int y)
{
    // The mask colour depends on the bitmap's depth, so it is asked of the bitmap itself. Outside
    // the bitmap getpixel returns -1, which is not the mask: such a point would count as painted,
    // and callers that may step off the sheet ask Inside first.
    return getpixel(b, x, y) == bitmap_mask_color(b);
}

bool Inside(BITMAP *b, int x, int y)
{
    return x >= 0 && y >= 0 && x < b->w && y < b->h;
}

struct Mean_Colour {
    double r, g, b;
};

// Averages each channel over a rectangle whose two corners both belong to it: from 3 to 5 is three
// columns. The rectangle must hold at least one pixel, or the division by n gives no number. The
// bitmap must be 24 bits deep, as Sheet returns it.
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
    for (const std::string &name : Painted_Files()) {
        const Bytes first = Read_Bytes(dir_ + "/" + name), second = Read_Bytes(again + "/" + name);
        // Two empty reads would compare as equal, so the first must hold something before the
        // comparison means anything.
        EXPECT_FALSE(first.empty()) << name;
        EXPECT_TRUE(first == second) << name << " differs between two runs";
    }
    // The checks in the loop are non-fatal, so this line is reached and the second directory
    // removed even when files differ.
    Remove_Directory(again);
}

TEST_F(Artwork, SheetsReachTheExtentOfTheirRectangles)
{
    for (int id = 0; id < SHEET_COUNT; id++) {
        // Starts at 1, so a sheet that no atlas entry uses must still have at least one pixel. For
        // the others the reach is the furthest right and bottom edge: a rectangle at x 108 that is
        // 111 wide needs a sheet of at least 219 columns.
        int reach_w = 1, reach_h = 1;
        for (const Sprite_Rect &r : SPRITE_ATLAS)
            if (r.sheet == id) {
                reach_w = std::max(reach_w, r.x + r.w);
                reach_h = std::max(reach_h, r.y + r.h);
            }
        Bitmap s = Sheet(SHEET_FILES[id]);
        ASSERT_TRUE(s) << SHEET_FILES[id];
        EXPECT_EQ(bitmap_color_depth(s.get()), 24) << SHEET_FILES[id];
        EXPECT_GE(s->w, reach_w) << SHEET_FILES[id];
        EXPECT_GE(s->h, reach_h) << SHEET_FILES[id];
    }
}

// What must be opaque inside a rectangle: some of it, its middle pixel as
// well, or all of it.
enum Opaque { SOME, MIDDLE, ALL };

// Sets how strict the sprite test is. A sprite not listed falls under MIDDLE, so a new one with a
// see-through centre has to be added to the SOME group, and one that must cover its whole
// rectangle to ALL.
Opaque Opacity_Of(Sprite_Id id)
{
    switch (id) {
    case RECT_GUI_MAIN_BMP:
    case RECT_RADAR_HORIZLINE:
        return ALL;
    case RECT_GUI_OVERLAY_BMP:
    case RECT_RADAR_VERTLINE:
    case RECT_RADAR_SHIP:
    case RECT_RADAR_FRIENDY_SHIP:
    case RECT_SPACESHIP_SHIELD_GRN:
    case RECT_SPACESHIP_SHIELD_YLW:
    case RECT_SPACESHIP_SHIELD_RED:
        return SOME;
    default:
        return MIDDLE;
    }
}

TEST_F(Artwork, EverySpriteSitsInItsRectangleWithTheMaskAroundIt)
{
    for (const Sprite_Rect &r : SPRITE_ATLAS) {
        Bitmap s = Sheet(SHEET_FILES[r.sheet]);
        ASSERT_TRUE(s) << SHEET_FILES[r.sheet];
        BITMAP *b = s.get();
        // The ring of pixels just outside the rectangle: mask, or off the sheet.
        int painted_around = 0;
        // The two rows above and below include the corners, and the side columns further down
        // leave them out, so each pixel of the ring is counted once. A 4 x 2 sprite has two rows
        // of 6 and two columns of 2, 16 pixels in all. Inside comes first in the test because a
        // sprite may touch the edge of its sheet.
        for (int x = r.x - 1; x <= r.x + r.w; x++)
            for (int y : {r.y - 1, r.y + r.h})
                painted_around += Inside(b, x, y) && !Is_Mask(b, x, y);
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x : {r.x - 1, r.x + r.w})
                painted_around += Inside(b, x, y) && !Is_Mask(b, x, y);
        EXPECT_EQ(painted_around, 0) << r.name << " spills out of its rectangle";

        // Counts the pixels that are not mask. One is enough for SOME, while ALL needs the count
        // to equal the area, so a single hole fails it.
        int opaque = 0;
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x; x < r.x + r.w; x++)
                opaque += !Is_Mask(b, x, y);
        EXPECT_GT(opaque, 0) << r.name << " is empty";
        const Opaque must_be = Opacity_Of(r.id);
        if (must_be == ALL) {
            EXPECT_EQ(opaque, r.w * r.h) << r.name << " has see-through holes";
        }
        if (must_be == MIDDLE) {
            EXPECT_FALSE(Is_Mask(b, r.x + r.w / 2, r.y + r.h / 2)) << r.name << " is see-through in the middle";
        }
    }
}

TEST_F(Artwork, TheShieldIsAGreenRingWithASeeThroughMiddle)
{
    const Sprite_Rect &shield = SPRITE_ATLAS[RECT_SPACESHIP_SHIELD_GRN];
    Bitmap s = Sheet(SHEET_FILES[shield.sheet]);
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    int middle_painted = 0, ring_green = 0, ring_samples = 0;
    for (int y = 0; y < shield.h; y++)
        for (int x = 0; x < shield.w; x++) {
            // Measured from the middle of each pixel to the shield's centre at 24.5, 24.5, which
            // is the middle of pixel 24: 24 + 0.5 - 24.5 is 0. Pixels nearer than 18 must all be
            // mask.
            double d = std::hypot(x + 0.5 - 24.5, y + 0.5 - 24.5);
            if (d < 18)
                middle_painted += !Is_Mask(b, shield.x + x, shield.y + y);
        }
    for (int i = 0; i < 16; i++) {
        // Sixteen samples, 22.5 degrees apart, on a circle of radius 22.6. The first lands at x 47
        // (24.5 + 22.6 = 47.1, cut to 47) and the opposite one at x 1 (1.9, cut to 1), both in row
        // 24.
        double a = i * PI / 8;
        int x = shield.x + static_cast<int>(24.5 + 22.6 * std::cos(a));
        int y = shield.y + static_cast<int>(24.5 + 22.6 * std::sin(a));
        int c = getpixel(b, x, y);
        ring_samples++;
        // A sample counts when it is painted and green is its strongest channel. Two of the
        // sixteen may miss, which leaves room for shading or small gaps in the ring.
        ring_green += !Is_Mask(b, x, y) && getg24(c) > getr24(c) && getg24(c) > getb24(c);
    }
    EXPECT_EQ(middle_painted, 0);
    EXPECT_GE(ring_green, ring_samples - 2);
}

// Where the game draws on a sprite of the panel sheet, in the sheet's own
// pixels: a screen point less the corner the sprite is drawn at, plus where
// the sprite lies on its sheet.
Screen_Point On_Sheet(Sprite_Id sprite, Screen_Point drawn_at, int screen_x, int screen_y)
{
    // For example, a screen x of 300 on a sprite drawn at 250 is 50 pixels into the sprite; if the
    // sprite starts at 10 on its sheet, the result is 60. Drawing and artwork share the layout
    // constants, so moving an instrument moves what these tests look at.
    return {screen_x - drawn_at.x + SPRITE_ATLAS[sprite].x, screen_y - drawn_at.y + SPRITE_ATLAS[sprite].y};
}

Screen_Point On_Overlay(int screen_x, int screen_y)
{
    return On_Sheet(RECT_GUI_OVERLAY_BMP, OVERLAY_CORNER, screen_x, screen_y);
}

TEST_F(Artwork, GaugeBarsAreTheOverlaysOwnArtForwardAndReverseApart)
{
    Bitmap s = Sheet(SHEET_FILES[SHEET_GUI_OVERLAY]);
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    const Screen_Point forward_top = On_Overlay(GAUGE_LEFT, FORWARD_BAR_TOP);
    const Screen_Point forward_bottom = On_Overlay(GAUGE_RIGHT, FORWARD_BAR_BOTTOM);
    const Screen_Point reverse_top = On_Overlay(GAUGE_LEFT, REVERSE_BAR_TOP);
    const Screen_Point reverse_bottom = On_Overlay(GAUGE_RIGHT, REVERSE_BAR_BOTTOM);
    // The scan runs from the top of the forward bar to the bottom of the reverse bar, which takes
    // in the strip between them. It relies on the forward bar lying above the reverse one and on
    // both sharing the same left and right columns.
    int holes = 0;
    for (int y = forward_top.y; y <= reverse_bottom.y; y++)
        for (int x = forward_top.x; x <= forward_bottom.x; x++)
            holes += Is_Mask(b, x, y);
    EXPECT_EQ(holes, 0) << "the gauge columns must be opaque in both bars and between them";

    // Means are compared instead of single pixels, so shading and tick marks inside a bar do not
    // matter as long as its main colour leads by more than 40 of 255.
    Mean_Colour forward = Mean(b, forward_top.x, forward_top.y, forward_bottom.x, forward_bottom.y);
    Mean_Colour reverse = Mean(b, reverse_top.x, reverse_top.y, reverse_bottom.x, reverse_bottom.y);
    EXPECT_GT(forward.g, forward.r + 40) << "forward reads green";
    EXPECT_GT(reverse.r, reverse.g + 40) << "reverse reads red";
}

TEST_F(Artwork, TheOverlaysWindowShowsTheMainPanel)
{
    Bitmap s = Sheet(SHEET_FILES[SHEET_GUI_OVERLAY]);
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    // Only a two-pixel lip of the window's frame may lie over the main
    // panel's edge.
    const Sprite_Rect &panel = SPRITE_ATLAS[RECT_GUI_MAIN_BMP];
    // Both corners are inclusive. On a panel 100 pixels wide the columns checked are 2 to 97,
    // which leaves out two at each side for the lip; the rows work the same way.
    const Screen_Point first = On_Overlay(MAIN_PANEL_CORNER.x + 2, MAIN_PANEL_CORNER.y + 2);
    const Screen_Point last = On_Overlay(MAIN_PANEL_CORNER.x + panel.w - 3, MAIN_PANEL_CORNER.y + panel.h - 3);
    int covered = 0;
    for (int y = first.y; y <= last.y; y++)
        for (int x = first.x; x <= last.x; x++)
            covered += !Is_Mask(b, x, y);
    EXPECT_EQ(covered, 0);
}

TEST_F(Artwork, ReadoutsLandOnDarkPlatesAndTheRadarCopiesInAFrame)
{
    Bitmap s = Sheet(SHEET_FILES[SHEET_GUI_OVERLAY]);
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    struct Area {
        const char *what;
        Screen_Point corner;   // sheet pixels
        int w, h;
    };
    // Seven characters of text (six figures and a sign) from each readout's
    // corner, ten rows tall: in the cockpit and on both maps' legends.
    constexpr int FIGURES_W = 42, FIGURES_H = 10;
    // Both map legends are drawn at the same screen corner, so the near and far entries differ
    // only in the sprite they are looked up on.
    const Area plates[] = {
        {"cockpit x", On_Overlay(FLIGHT_READOUT.x_left, FLIGHT_READOUT.top), FIGURES_W, FIGURES_H},
        {"cockpit y", On_Overlay(FLIGHT_READOUT.y_left, FLIGHT_READOUT.top), FIGURES_W, FIGURES_H},
        {"near map x", On_Sheet(RECT_ZOOM_STATUS_PIC_1, MAP_LEGEND_CORNER, MAP_READOUT.x_left, MAP_READOUT.top),
         FIGURES_W, FIGURES_H},
        {"near map y", On_Sheet(RECT_ZOOM_STATUS_PIC_1, MAP_LEGEND_CORNER, MAP_READOUT.y_left, MAP_READOUT.top),
         FIGURES_W, FIGURES_H},
        {"far map x", On_Sheet(RECT_ZOOM_STATUS_PIC_2, MAP_LEGEND_CORNER, MAP_READOUT.x_left, MAP_READOUT.top),
         FIGURES_W, FIGURES_H},
        {"far map y", On_Sheet(RECT_ZOOM_STATUS_PIC_2, MAP_LEGEND_CORNER, MAP_READOUT.y_left, MAP_READOUT.top),
         FIGURES_W, FIGURES_H},
    };
    for (const Area &a : plates) {
        int bad = 0;
        for (int y = a.corner.y; y < a.corner.y + a.h; y++)
            for (int x = a.corner.x; x < a.corner.x + a.w; x++) {
                int c = getpixel(b, x, y);
                // A pixel is bad if it is see-through or if any channel is above 60. A plate that
                // hangs off the sheet fails too: getpixel gives -1 there, which reads as 255 in
                // each channel.
                bad += Is_Mask(b, x, y) || getr24(c) > 60 || getg24(c) > 60 || getb24(c) > 60;
            }
        EXPECT_EQ(bad, 0) << a.what << ": white figures need a dark, opaque plate";
    }
    // The pixel ring around each radar copy: the cockpit's, and the far
    // legend's, where the far map moves it.
    const Area radars[] = {
        {"cockpit radar", On_Overlay(RADAR_COPY_CORNER.x, RADAR_COPY_CORNER.y), RADAR_COPY_SIZE, RADAR_COPY_SIZE},
        {"far map radar",
         On_Sheet(RECT_ZOOM_STATUS_PIC_2, MAP_LEGEND_CORNER, RADAR_COPY_CORNER.x + FAR_MAP_RADAR_OFFSET.x,
                  RADAR_COPY_CORNER.y + FAR_MAP_RADAR_OFFSET.y),
         RADAR_COPY_SIZE, RADAR_COPY_SIZE},
    };
    for (const Area &a : radars) {
        // The ring lies one pixel outside the copied square, because the copy itself covers what
        // is within. The rows and columns below both pass over the corners, so a hole there counts
        // twice; that does no harm, as only a total of zero passes.
        const int x0 = a.corner.x - 1, y0 = a.corner.y - 1, x1 = a.corner.x + a.w, y1 = a.corner.y + a.h;
        int holes = 0;
        for (int x = x0; x <= x1; x++)
            holes += Is_Mask(b, x, y0) + Is_Mask(b, x, y1);
        for (int y = y0; y <= y1; y++)
            holes += Is_Mask(b, x0, y) + Is_Mask(b, x1, y);
        EXPECT_EQ(holes, 0) << a.what << " has no frame";
    }
}

TEST_F(Artwork, TheHazeIsDimAndMostlySeeThrough)
{
    Bitmap s = Sheet(SHEET_FILES[SHEET_WALLPAPER]);
    ASSERT_TRUE(s);
    BITMAP *b = s.get();
    // brightest is the highest single channel of any painted pixel, not an average, so one bright
    // speck is enough to fail the limit of 90. It stays 0 when nothing is painted or when the
    // paint is pure black, and the last check refuses both.
    long see_through = 0, brightest = 0;
    for (int y = 0; y < b->h; y++)
        for (int x = 0; x < b->w; x++) {
            if (Is_Mask(b, x, y)) {
                see_through++;
                continue;
            }
            int c = getpixel(b, x, y);
            brightest = std::max<long>(brightest, std::max(getr24(c), std::max(getg24(c), getb24(c))));
        }
    EXPECT_GT(see_through, static_cast<long>(b->w) * b->h / 2);
    EXPECT_LE(brightest, 90) << "the stars must stay visible over the haze";
    EXPECT_GT(brightest, 0);
}

TEST_F(Artwork, TheFontCoversSpaceToTildeAndFitsTenRows)
{
    PALETTE pal;
    FONT *f = load_font((dir_ + "/" + FONT_FILE).c_str(), pal, nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(get_font_ranges(f), 1);
    // Index -1 asks about the font as a whole, and the end is the last character itself. One range
    // from 32 to 126 therefore means that no character in between is missing.
    EXPECT_EQ(get_font_range_begin(f, -1), 32);
    EXPECT_EQ(get_font_range_end(f, -1), 126);
    EXPECT_GT(text_height(f), 0);
    EXPECT_LE(text_height(f), 10);

    // Each glyph alone on a cleared bitmap: its ink within the ten rows, and
    // no two printable glyphs alike.
    std::vector<std::vector<bool>> shapes;
    BITMAP *cell = create_bitmap(24, 24);
    for (int c = 32; c <= 126; c++) {
        char text[2] = {static_cast<char>(c), 0};
        // The cell is reused, so it has to be wiped before each glyph or the ink of earlier ones
        // would add up.
        clear_to_color(cell, 0);
        // Drawn two rows down, so ink above the line shows up in rows 0 and 1 instead of being
        // clipped away. The ten allowed rows are then 2 to 11.
        textout_ex(cell, f, text, 2, 2, makecol(255, 255, 255), -1);
        std::vector<bool> shape;
        // Start values that no real row can have: bottom still at -1 after the scan means the
        // glyph has no ink.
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
        // Space must be blank yet still move the text on. Skipping it here also keeps shapes in
        // step with the characters: entry 0 is '!' (33) and entry 32 is 'A' (65), which the
        // message below uses to name the twin.
        if (c == ' ') {
            EXPECT_EQ(bottom, -1) << "space has ink";
            EXPECT_GT(text_length(f, text), 0);
            continue;
        }
        ASSERT_GE(bottom, 0) << "'" << text << "' has no ink";
        EXPECT_GE(top, 2) << "'" << text << "' inks above its line";
        EXPECT_LT(bottom, 2 + 10) << "'" << text << "' inks below its line";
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
        // The PNG library wants the structure zeroed and its version set before the first call.
        // The format is chosen after the header is read and before the buffer is sized, because
        // PNG_IMAGE_SIZE depends on it: a 16 x 16 RGBA picture takes 1024 bytes, so its file must
        // stay under 768.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str())) << path;
        EXPECT_EQ(image.width, static_cast<unsigned>(size)) << path;
        EXPECT_EQ(image.height, static_cast<unsigned>(size)) << path;
        image.format = PNG_FORMAT_RGBA;
        std::vector<unsigned char> rgba(PNG_IMAGE_SIZE(image));
        ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) << path;
        // Stored blocks would take more than the raw pixels.
        EXPECT_LT(Read_Bytes(path).size(), rgba.size() * 3 / 4) << path << " is not compressed";

        // Rows are stored top first without gaps, four bytes a pixel with alpha last. In the
        // 16-pixel icon the middle (8, 8) is pixel 136, so its alpha is byte 547.
        auto alpha = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * size + x) * 4 + 3]; };
        // Each pass checks one corner on each diagonal: 0 gives top left and bottom left, size - 1
        // gives bottom right and top right.
        for (int corner : {0, size - 1}) {
            EXPECT_EQ(alpha(corner, corner), 0) << path;
            EXPECT_EQ(alpha(corner, size - 1 - corner), 0) << path;
        }
        EXPECT_EQ(alpha(size / 2, size / 2), 255) << path;
    }
}

}  // namespace
