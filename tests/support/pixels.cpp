// Counting and matching what a drawing left in a bitmap.
#include "pixels.h"

#include <algorithm>

#include "headless.h"

// getpixel gives -1 for a point outside the bitmap, so a rectangle may overhang the edges without
// adding to the count. Sprite_At depends on that for its ring. A rectangle with x2 < x1 or y2 < y1
// counts 0.
int Count_Colour(BITMAP *bmp, int x1, int y1, int x2, int y2, int colour)
{
    int count = 0;
    for (int y = y1; y <= y2; y++)
        for (int x = x1; x <= x2; x++)
            if (getpixel(bmp, x, y) == colour)
                count++;
    return count;
}

int Count_Colour(BITMAP *bmp, int colour)
{
    return Count_Colour(bmp, 0, 0, bmp->w - 1, bmp->h - 1, colour);
}

int Lit_Pixels(BITMAP *bmp)
{
    // Taken as the total less the black ones; the bitmap must have the current depth for makecol's
    // black to match.
    return bmp->w * bmp->h - Count_Colour(bmp, makecol(0, 0, 0));
}

int Differing_Pixels(BITMAP *bmp, BITMAP *reference, int ref_x, int ref_y)
{
    int differing = 0;
    // Raw pixel values are compared, so both bitmaps need the same depth. Where the reference does
    // not reach, getpixel gives -1 and the pixel counts as differing.
    for (int y = 0; y < bmp->h; y++)
        for (int x = 0; x < bmp->w; x++)
            differing += getpixel(bmp, x, y) != getpixel(reference, ref_x + x, ref_y + y);
    return differing;
}

int Glyph_Pixels(const char *text)
{
    const int ink = makecol(255, 255, 255);
    BITMAP *glyphs = create_bitmap(text_length(font, text), text_height(font));
    clear_to_color(glyphs, makecol(0, 0, 0));
    // The background of -1 leaves the black cell alone, so only glyph pixels turn to ink.
    textout_ex(glyphs, font, text, 0, 0, ink, -1);
    const int lit = Count_Colour(glyphs, ink);
    destroy_bitmap(glyphs);
    return lit;
}

::testing::AssertionResult Sprite_At(BITMAP *bmp, BITMAP *sprite, int left, int top)
{
    const int colour = Sprite_Colour(sprite);
    const int right = left + sprite->w - 1, bottom = top + sprite->h - 1;
    // The part on the bitmap, and the ring just outside it.
    const int x1 = std::max(left, 0), y1 = std::max(top, 0);
    // Only the visible part is judged: a sprite 60 wide at left -10 has right 49, so columns 0 to
    // 49 are checked. A sprite wholly outside leaves x1 > x2 or y1 > y2.
    const int x2 = std::min(right, bmp->w - 1), y2 = std::min(bottom, bmp->h - 1);
    if (x1 > x2 || y1 > y2)
        return ::testing::AssertionFailure() << "(" << left << ", " << top << ") is off the bitmap";
    const int inside = Count_Colour(bmp, x1, y1, x2, y2, colour);
    if (inside != (x2 - x1 + 1) * (y2 - y1 + 1))
        return ::testing::AssertionFailure()
               << "only " << inside << " of " << (x2 - x1 + 1) * (y2 - y1 + 1) << " sprite pixels at (" << left
               << ", " << top << ")";
    // Counting a rectangle one pixel larger on each side and taking the inside away leaves the
    // ring: for a 3 x 2 sprite, 20 pixels less 6 are 14. A neighbour drawn in the same colour
    // would count too.
    const int around = Count_Colour(bmp, x1 - 1, y1 - 1, x2 + 1, y2 + 1, colour) - inside;
    if (around)
        return ::testing::AssertionFailure()
               << around << " pixels of the sprite's colour just outside it at (" << left << ", " << top << ")";
    return ::testing::AssertionSuccess();
}

// The reference glyphs come from textout_ex, which never reads its text as a format.
::testing::AssertionResult Text_At(BITMAP *bmp, int x, int y, const char *text, int colour)
{
    const int w = text_length(font, text);
    const int h = text_height(font);
    BITMAP *glyphs = create_bitmap(w, h);
    clear_to_color(glyphs, makecol(0, 0, 0));
    textout_ex(glyphs, font, text, 0, 0, colour, -1);
    int lit = 0;
    int wrong = 0;
    for (int gy = 0; gy < h; gy++)
        for (int gx = 0; gx < w; gx++) {
            // The colour must not be black, or the cleared cell itself would pass for glyphs.
            const bool glyph = getpixel(glyphs, gx, gy) == colour;
            lit += glyph;
            // Unequal answers catch both faults at once: a glyph pixel missing from bmp and a
            // pixel of the colour where no glyph has one.
            wrong += glyph != (getpixel(bmp, x + gx, y + gy) == colour);
        }
    destroy_bitmap(glyphs);
    // Text of spaces alone would match any area free of the colour, so it is refused as proving
    // nothing.
    if (lit == 0)
        return ::testing::AssertionFailure() << "\"" << text << "\" has no glyph pixels";
    if (wrong)
        return ::testing::AssertionFailure()
               << wrong << " pixels differ from \"" << text << "\" at (" << x << ", " << y << ")";
    return ::testing::AssertionSuccess();
}
