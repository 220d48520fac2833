// The unturned-picture helpers draw as draw_sprite and draw_trans_sprite do:
// from a picture's run-length copy when it has one, and without one too.
#include <gtest/gtest.h>

#include <allegro.h>

#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/unturned_sprite.h"
#include "headless.h"

namespace {

// The stand-ins get their copies as the painted artwork does. Drawn through
// the helpers, every picture lands as draw_sprite or draw_trans_sprite puts
// it, over a busy background, and a bitmap without a copy is drawn too.
class Unturned : public Headless {
protected:
    explicit Unturned(int depth = 32) : Headless(depth) {}

    // A target with a pattern under the picture, so blending and
    // see-through pixels both show.
    BITMAP *Busy(int w, int h)
    {
        BITMAP *b = create_bitmap(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                putpixel(b, x, y, makecol(x * 5 % 256, y * 3 % 256, (x ^ y) % 256));
        return b;
    }

    void Expect_Drawn_Alike(BITMAP *picture, const char *what)
    {
        BITMAP *plain = Busy(120, 110), *ours = Busy(120, 110), *trans_plain = Busy(120, 110),
               *trans_ours = Busy(120, 110);
        draw_sprite(plain, picture, -3, 4);
        Draw_Unturned_Sprite(ours, picture, -3, 4);
        draw_trans_sprite(trans_plain, picture, 2, -5);
        Draw_Unturned_Translucent(trans_ours, picture, 2, -5);
        EXPECT_EQ(Differing_Pixels(ours, plain), 0) << what;
        EXPECT_EQ(Differing_Pixels(trans_ours, trans_plain), 0) << what << ", translucent";
        for (BITMAP *b : {plain, ours, trans_plain, trans_ours})
            destroy_bitmap(b);
    }
};

class Unturned_16 : public Unturned {
protected:
    Unturned_16() : Unturned(16) {}
};

TEST_F(Unturned, HelpersDrawAsTheLibraryCallsDo)
{
    // The radar's lines as painted: thin lines in a mostly see-through box.
    for (BITMAP **line : {&Radar_HorizLine, &Radar_VertLine}) {
        clear_to_color(*line, bitmap_mask_color(*line));
        rectfill(*line, 0, 0, 1, (*line)->h - 1, makecol(250, 250, 250));
        rectfill(*line, 0, 0, (*line)->w - 1, 1, makecol(240, 240, 240));
    }
    ASSERT_TRUE(Make_Unturned_Copies());
    Expect_Drawn_Alike(Radar_HorizLine, "the line across");
    Expect_Drawn_Alike(Radar_VertLine, "the line down");
    Expect_Drawn_Alike(Radar_Galaxy, "a solid stand-in");
    BITMAP *stranger = Solid_Bitmap(9, 9, makecol(200, 10, 10));
    Expect_Drawn_Alike(stranger, "a bitmap without a copy");
    destroy_bitmap(stranger);
}

TEST_F(Unturned_16, HelpersDrawAsTheLibraryCallsDo)
{
    rectfill(Radar_VertLine, 2, 2, 50, 50, bitmap_mask_color(Radar_VertLine));
    ASSERT_TRUE(Make_Unturned_Copies());
    Expect_Drawn_Alike(Radar_VertLine, "a stand-in with a see-through hole");
    Release_Unturned_Copies();
    Expect_Drawn_Alike(Radar_VertLine, "the same after the copies are gone");
}

}  // namespace
