// Copying the back buffer's changed rows to the screen. The library hands
// each blit to the screen on to the X server as one picture, so copying a
// few rows also spares the server the rest.
#include "screen_copy.h"

#include <algorithm>
#include <cstring>

namespace {

bool Row_Differs(BITMAP *source, BITMAP *target, int y, std::size_t bytes)
{
    const void *from = reinterpret_cast<const void *>(bmp_read_line(source, y));
    const void *to = reinterpret_cast<const void *>(bmp_read_line(target, y));
    return std::memcmp(from, to, bytes) != 0;
}

}  // namespace

void Copy_Changed_Rows(BITMAP *source, BITMAP *target, int w, int h)
{
    // Only what lies on both is compared; blit would clip the rest away.
    w = std::min({w, source->w, target->w});
    h = std::min({h, source->h, target->h});
    if (w <= 0 || h <= 0)
        return;
    // 15 bits take two bytes a pixel, like 16.
    const std::size_t bytes_per_pixel = static_cast<std::size_t>(bitmap_color_depth(source) + 7) / 8;
    const std::size_t bytes = static_cast<std::size_t>(w) * bytes_per_pixel;
    int first = -1;   // the first row of the run of differing rows, -1 outside one
    for (int y = 0; y < h; y++) {
        const bool differs = Row_Differs(source, target, y, bytes);
        if (differs && first < 0)
            first = y;
        if (!differs && first >= 0) {
            blit(source, target, 0, first, 0, first, w, y - first);
            first = -1;
        }
    }
    bmp_unwrite_line(source);
    bmp_unwrite_line(target);
    if (first >= 0)
        blit(source, target, 0, first, 0, first, w, h - first);
}
