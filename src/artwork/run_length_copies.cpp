// The run-length copies of the pictures drawn unturned, made at load. They
// are made here rather than by get_rle_sprite, which reads every pixel
// through getpixel and costs the start-up several milliseconds; the layout is
// the library's own, so draw_rle_sprite draws them.
#include "artwork/run_length_copies.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "artwork/assets.h"

namespace {

// Every sprite, then the two sheets drawn whole.
constexpr int COPY_COUNT = SPRITE_COUNT + 2;

BITMAP *Picture(int i)
{
    if (i < SPRITE_COUNT)
        return *SPRITE_BITMAPS[i];
    return i == SPRITE_COUNT ? WallPaper : Info_Bracket;
}

struct Unturned_Copy {
    BITMAP *picture;   // what the copy was made from
    RLE_SPRITE *runs;
};

Unturned_Copy Copies[COPY_COUNT];
int Times_Made;

// A run holds at most 127 solid or 128 see-through pixels; the layout keeps
// its length in one signed byte's range at every depth.
constexpr int LONGEST_SOLID_RUN = 127;
constexpr int LONGEST_CLEAR_RUN = 128;

// The pixel of a row as draw_sprite reads it, for each depth.
struct Pixel_8 {
    uint32_t operator()(const unsigned char *row, int x) const { return row[x]; }
};
struct Pixel_16 {
    uint32_t operator()(const unsigned char *row, int x) const
    {
        uint16_t p;
        std::memcpy(&p, row + 2 * x, sizeof p);
        return p;
    }
};
struct Pixel_24 {
    uint32_t operator()(const unsigned char *row, int x) const
    {
        const unsigned char *p = row + 3 * x;
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16;
    }
};
struct Pixel_32 {
    uint32_t operator()(const unsigned char *row, int x) const
    {
        uint32_t p;
        std::memcpy(&p, row + 4 * x, sizeof p);
        return p;
    }
};

// Writes the runs of `picture` into `out` (Word: the layout's word at this
// depth), or only counts them when `out` is null; returns the words. Each row
// is its runs, a positive count of solid pixels followed by the pixels or a
// negative count of see-through ones, then the mask colour as its end.
template <typename Word, typename Pixel>
std::size_t Encode(BITMAP *picture, Pixel pixel, Word *out)
{
    const uint32_t mask = bitmap_mask_color(picture);
    std::size_t n = 0;
    for (int y = 0; y < picture->h; y++) {
        const unsigned char *row = reinterpret_cast<const unsigned char *>(bmp_read_line(picture, y));
        std::size_t run_at = 0;
        int run = 0;   // > 0 solid, < 0 see-through, 0 before the row's first run
        for (int x = 0; x < picture->w; x++) {
            const uint32_t p = pixel(row, x);
            const bool solid = p != mask;
            if (solid ? run > 0 && run < LONGEST_SOLID_RUN : run < 0 && run > -LONGEST_CLEAR_RUN) {
                run += solid ? 1 : -1;
            } else {
                run_at = n++;
                run = solid ? 1 : -1;
            }
            if (out) {
                out[run_at] = static_cast<Word>(run);
                if (solid)
                    out[n] = static_cast<Word>(p);
            }
            n += solid;
        }
        if (out)
            out[n] = static_cast<Word>(mask);
        n++;
    }
    bmp_unwrite_line(picture);
    return n;
}

template <typename Word, typename Pixel>
RLE_SPRITE *Copy_In(BITMAP *picture, Pixel pixel)
{
    const std::size_t bytes = Encode<Word>(picture, pixel, static_cast<Word *>(nullptr)) * sizeof(Word);
    RLE_SPRITE *copy = static_cast<RLE_SPRITE *>(std::malloc(sizeof(RLE_SPRITE) + bytes));
    if (!copy)
        return nullptr;
    copy->w = picture->w;
    copy->h = picture->h;
    copy->color_depth = bitmap_color_depth(picture);
    copy->size = static_cast<int>(bytes);
    Encode<Word>(picture, pixel, reinterpret_cast<Word *>(copy->dat));
    return copy;
}

}  // namespace

RLE_SPRITE *Run_Length_Copy(BITMAP *picture)
{
    switch (bitmap_color_depth(picture)) {
    case 8:
        return Copy_In<int8_t>(picture, Pixel_8{});
    case 15:
    case 16:
        return Copy_In<int16_t>(picture, Pixel_16{});
    case 24:
        return Copy_In<int32_t>(picture, Pixel_24{});
    default:
        return Copy_In<int32_t>(picture, Pixel_32{});
    }
}

void Free_Run_Length_Copy(RLE_SPRITE *copy)
{
    std::free(copy);
}

bool Make_Unturned_Copies()
{
    Release_Unturned_Copies();
    Times_Made++;
    for (int i = 0; i < COPY_COUNT; i++) {
        BITMAP *picture = Picture(i);
        if (!picture)
            continue;
        Copies[i] = {picture, Run_Length_Copy(picture)};
        if (!Copies[i].runs) {
            Release_Unturned_Copies();
            return false;
        }
    }
    return true;
}

void Release_Unturned_Copies()
{
    for (Unturned_Copy &copy : Copies) {
        Free_Run_Length_Copy(copy.runs);
        copy = {};
    }
}

int Unturned_Copies_Made()
{
    return Times_Made;
}

const RLE_SPRITE *Unturned_Copy_Of(BITMAP *picture)
{
    for (const Unturned_Copy &copy : Copies)
        if (copy.picture == picture)
            return copy.runs;
    return nullptr;
}
