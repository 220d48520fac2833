// Clearing a drawing surface. The library fills a row a pixel at a time and
// asks for each row through its bank switch; black is zero bytes, which the
// C library's fill writes many at once, a row a call.
#include "drawing/cleared_bitmap.h"

#include <cstring>

void Clear_Bitmap(BITMAP *bmp, int colour)
{
    if (colour != 0 || !is_memory_bitmap(bmp)) {
        clear_to_color(bmp, colour);
        return;
    }
    // 15 bits take two bytes a pixel, like 16.
    const int bytes_per_pixel = (bitmap_color_depth(bmp) + 7) / 8;
    if (bmp->cr <= bmp->cl)
        return;
    const std::size_t bytes = static_cast<std::size_t>(bmp->cr - bmp->cl) * bytes_per_pixel;
    for (int y = bmp->ct; y < bmp->cb; y++)
        std::memset(bmp->line[y] + static_cast<std::size_t>(bmp->cl) * bytes_per_pixel, 0, bytes);
}
