// The frame's record: a run of frames drawn through the record, each drawn
// again only where it differs from the last, leaves the back buffer byte for
// byte as each frame drawn whole over black would, whatever the calls do
// from one frame to the next; and the record forgets a frame it can no
// longer stand for.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/frame_record.h"
#include "drawing/opaque_copy.h"
#include "drawing/points_and_fills.h"
#include "drawing/print_text.h"
#include "drawing/rotated_sprite.h"
#include "drawing/unturned_sprite.h"
#include "headless.h"

namespace {

// One frame of a scene, drawn into `bmp` through the drawing helpers.
using Scene = std::function<void(BITMAP *bmp, int frame)>;

struct Scene_Case {
    const char *what;
    int frames;
    Scene draw;
};

// A picture with see-through holes and a colour a pixel, so that a pixel
// out of place shows: the stand-in sprites are solid.
void Paint_Pattern(BITMAP *picture)
{
    for (int y = 0; y < picture->h; y++)
        for (int x = 0; x < picture->w; x++)
            putpixel(picture, x, y,
                     (x * 7 + y * 3) % 11 == 0 ? bitmap_mask_color(picture) : makecol(x * 9 & 255, y * 5 & 255, 160));
}

const Scene_Case SCENES[] = {
    {"a picture moving a pixel a frame over another", 30,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, Sprite_Yellow_Star, 300, 175);
         Draw_Unturned_Sprite(bmp, SpaceShip_Shield_GRN, 280 + f, 200 + f / 3);
     }},
    {"a translucent picture over one that moves under it", 30,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, Radar_Blue_Star, 40 + 2 * f, 52);
         Draw_Unturned_Translucent(bmp, Radar_HorizLine, 30, 60);
     }},
    {"a ship turning and moving, past the left and top edges", 80,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, GUI_MAIN_BMP, -100, -20);
         Draw_Rotated_Sprite(bmp, Sprite_SpaceShip_PLAYER, -30 + 5 * f, -30 + 3 * f, itofix(f * 13 % 256));
         Draw_Rotated_Sprite(bmp, Zoom_Ship_Icon, 397, 297, itofix(f * 3));
     }},
    {"text over a picture, its length changing", 25,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, Sprite_Planet_Rocky_1, 0, 0);
         Print_Text(bmp, 10, 10, makecol(255, 150, 20), "Frames Drawn: %d", f * f * 37);
         Print_Line(bmp, 30 + f, 40, makecol(225, 120, 10), f % 2 ? "Class: G" : "Class: M, an old red giant");
     }},
    {"points that move, come into view and leave it", 40,
     [](BITMAP *bmp, int f) {
         for (int i = 0; i < 60; i++)
             Draw_Point(bmp, (i * 97 + f * (i % 5 - 2)) % 900 - 40, (i * 61 + f) % 700 - 40,
                        makecol(35 + i, 3 * f, i % 2 ? 35 : 0));
     }},
    {"fills that grow and shrink, the corners either way round", 30,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, GUI_OVERLAY_BMP, 5, 432);
         Fill_Box(bmp, 138, 486, 148, 526 - f, makecol(0, 0, 0));
         Fill_Box(bmp, 148, 559, 138, 530 + f % 7, makecol(0, 0, 0));
     }},
    {"a copy of a surface whose pixels change, and which moves", 30,
     [](BITMAP *bmp, int f) {
         clear_to_color(RadarWindow, makecol(0, 0, 0));
         Draw_Unturned_Sprite(RadarWindow, Radar_Galaxy, 0, 40);
         Draw_Unturned_Sprite(RadarWindow, Radar_YellowSun, 45 + f / 4, 45 - f / 3);
         Draw_Unturned_Translucent(RadarWindow, Radar_HorizLine, 0, 52);
         Draw_Unturned_Sprite(bmp, GUI_OVERLAY_BMP, 5, 432);
         const int at = f < 20 ? 12 : 663;
         Copy_Opaque(bmp, RadarWindow, 0, 0, at, f < 20 ? 454 : 58, 106, 106);
         Print_Text(bmp, 21, 439, makecol(255, 255, 255), "%d", f);
     }},
    {"another picture, colour or kind of call in the same place", 6,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, f % 2 ? Radar_Rocky_1 : Radar_Rocky_2, 200, 100);
         Fill_Box(bmp, 300, 100, 320, 120, f % 3 ? makecol(200, 30, 30) : makecol(30, 200, 30));
         Draw_Point(bmp, 400, 100, makecol(40 * f, 255, 0));
         Fill_Box(bmp, 20, 450, 200, 470, makecol(200, 200, 200));
         if (f % 2)
             Draw_Unturned_Translucent(bmp, Radar_HorizLine, 30, 455);
         else
             Draw_Unturned_Sprite(bmp, Radar_HorizLine, 30, 455);
     }},
    {"calls that come and go between others", 30,
     [](BITMAP *bmp, int f) {
         Draw_Unturned_Sprite(bmp, WallPaper, 100, 100);
         for (int i = 0; i < 12; i++)
             if ((f + i) % 3 != 0 || i == f % 12)
                 Draw_Unturned_Sprite(bmp, Radar_Rocky_2, 100 + 20 * i, 110);
         Draw_Unturned_Sprite(bmp, Info_Bracket, 120 + f, 100);
     }},
    {"more calls than the record holds, every other frame", 6,
     [](BITMAP *bmp, int f) {
         const int points = f % 2 ? 5000 : 40;
         for (int i = 0; i < points; i++)
             Draw_Point(bmp, i % 800, i / 800 + f, makecol(i & 255, f * 40, 0));
         Print_Text(bmp, 10, 10, makecol(255, 150, 20), "%d", f);
     }},
    {"more text than the record holds", 4,
     [](BITMAP *bmp, int f) {
         char line[200];
         std::memset(line, 'a' + f, sizeof line - 1);
         line[sizeof line - 1] = '\0';
         for (int i = 0; i < (f % 2 ? 400 : 3); i++)
             Print_Line(bmp, i % 13, i % 600, makecol(255, 45, 0), line);
     }},
    {"a drawing into the copied surface after the copy", 10,
     [](BITMAP *bmp, int f) {
         clear_to_color(RadarWindow, makecol(0, 0, 0));
         Draw_Unturned_Sprite(RadarWindow, Radar_RedGiant, f, f);
         Copy_Opaque(bmp, RadarWindow, 0, 0, 12, 454, 106, 106);
         Draw_Unturned_Sprite(RadarWindow, Radar_BlackHole, 30, 30);   // too late for the copy
         Draw_Point(bmp, 500, 300 + f, makecol(255, 255, 255));
     }},
};

class Frame_Record : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        Start_Headless(GetParam());
        Reset_World();
        Make_Surfaces();
        Make_Solid_Sprites();
        set_trans_blender(255, 255, 255, 100);
        for (BITMAP *picture : {SpaceShip_Shield_GRN, Sprite_SpaceShip_PLAYER, Zoom_Ship_Icon, Radar_YellowSun,
                                Radar_Galaxy, Radar_HorizLine, GUI_OVERLAY_BMP, Info_Bracket})
            Paint_Pattern(picture);
        ASSERT_TRUE(Make_Unturned_Copies());
        whole_ = create_bitmap(Buffer->w, Buffer->h);
    }
    void TearDown() override
    {
        destroy_bitmap(whole_);
        Free_Test_Bitmaps();
        set_color_depth(32);
    }

    void Recorded(const Scene &scene, int frame)
    {
        Begin_Frame_Record(Buffer);
        scene(Buffer, frame);
        Draw_Recorded_Frame();
    }

    // The frame drawn at once over black, into a bitmap of its own.
    void Whole(const Scene &scene, int frame)
    {
        clear_to_color(whole_, makecol(0, 0, 0));
        scene(whole_, frame);
    }

    // The first row where the back buffer differs from the frame drawn whole, or -1.
    int First_Differing_Row()
    {
        const std::size_t bytes = static_cast<std::size_t>(Buffer->w) * ((bitmap_color_depth(Buffer) + 7) / 8);
        for (int y = 0; y < Buffer->h; y++)
            if (std::memcmp(Buffer->line[y], whole_->line[y], bytes) != 0)
                return y;
        return -1;
    }

    BITMAP *whole_ = nullptr;
};

TEST_P(Frame_Record, EveryFrameIsTheFrameDrawnWhole)
{
    for (const Scene_Case &scene : SCENES) {
        // Whatever the back buffer held before the first frame is gone. Drawn
        // through a helper, the record knows the last scene's frame is gone.
        Fill_Box(Buffer, 0, 0, Buffer->w - 1, Buffer->h - 1, makecol(90, 10, 200));
        for (int f = 0; f < scene.frames; f++) {
            Recorded(scene.draw, f);
            Whole(scene.draw, f);
            const int row = First_Differing_Row();
            EXPECT_EQ(row, -1) << scene.what << ", frame " << f << ": differs from row " << row;
            if (row != -1)
                break;
        }
    }
}

// Each frame here draws the same: only the first is drawn at all, unless
// the back buffer or the pictures changed behind the record's back.
TEST_P(Frame_Record, AFrameTheRecordCannotStandForIsDrawnWhole)
{
    const Scene same = [](BITMAP *bmp, int) {
        Draw_Unturned_Sprite(bmp, SpaceShip_Shield_GRN, 375, 250);
        Print_Line(bmp, 10, 10, makecol(255, 150, 20), "Frames Drawn: 0");
    };
    auto boxes = std::make_unique<Box_List>();
    Recorded(same, 0);
    Take_Redrawn_Boxes(800, 600, *boxes);
    Recorded(same, 0);
    Take_Redrawn_Boxes(800, 600, *boxes);
    EXPECT_EQ(boxes->count, 0) << "a frame the same as the last drew something again";

    struct Behind {
        const char *what;
        std::function<void()> change;
    };
    const Behind behind[] = {
        {"a point drawn into the back buffer between frames",
         [] { Draw_Point(Buffer, 376, 251, makecol(255, 255, 255)); }},
        {"a picture drawn into the back buffer between frames",
         [] { Draw_Unturned_Sprite(Buffer, Radar_Ship, 0, 0); }},
        {"the pictures' copies made anew from a changed picture", [] {
             clear_to_color(SpaceShip_Shield_GRN, makecol(0, 255, 0));
             ASSERT_TRUE(Make_Unturned_Copies());
         }},
        {"a back buffer of another size", [] {
             destroy_bitmap(Buffer);
             Buffer = create_bitmap(640, 480);
             clear_to_color(Buffer, makecol(7, 7, 7));
         }},
    };
    for (const Behind &b : behind) {
        SCOPED_TRACE(b.what);
        b.change();
        if (whole_->w != Buffer->w) {
            destroy_bitmap(whole_);
            whole_ = create_bitmap(Buffer->w, Buffer->h);
        }
        Recorded(same, 0);
        Take_Redrawn_Boxes(800, 600, *boxes);
        Whole(same, 0);
        EXPECT_EQ(First_Differing_Row(), -1);
        ASSERT_EQ(boxes->count, 1);
        EXPECT_EQ(boxes->boxes[0].right - boxes->boxes[0].left, std::min(Buffer->w, 800)) << "not drawn whole";
        EXPECT_EQ(boxes->boxes[0].bottom - boxes->boxes[0].top, std::min(Buffer->h, 600)) << "not drawn whole";
    }
}

bool Covered(const Box_List &boxes, int x, int y)
{
    for (int i = 0; i < boxes.count; i++)
        if (x >= boxes.boxes[i].left && x < boxes.boxes[i].right && y >= boxes.boxes[i].top && y < boxes.boxes[i].bottom)
            return true;
    return false;
}

// What the screen is to take: the window's part of the tiles drawn again
// since it last took them, from the frames between, and little beside.
TEST_P(Frame_Record, TheScreenTakesTheTilesDrawnAgainSinceItLastTookAny)
{
    const Scene moving = [](BITMAP *bmp, int f) { Draw_Point(bmp, 100 + 20 * f, 100 + 150 * f, makecol(255, 255, 255)); };
    auto boxes = std::make_unique<Box_List>();
    Recorded(moving, 0);
    Take_Redrawn_Boxes(800, 600, *boxes);
    Recorded(moving, 1);
    Recorded(moving, 2);
    Take_Redrawn_Boxes(800, 600, *boxes);
    // The point left its first tile and passed through a second to a third.
    const struct {
        int x, y;
    } passed[] = {{100, 100}, {120, 250}, {140, 400}};
    for (const auto &at : passed)
        EXPECT_TRUE(Covered(*boxes, at.x, at.y)) << at.x << ", " << at.y;
    int covered = 0;
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++)
            covered += Covered(*boxes, x, y);
    EXPECT_LE(covered, 3 * 64 + 2 * NEAR_BOX_WASTE_BYTES / ((bitmap_color_depth(Buffer) + 7) / 8));
    Take_Redrawn_Boxes(800, 600, *boxes);
    EXPECT_EQ(boxes->count, 0);
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, Frame_Record, ::testing::Values(15, 16, 32),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
