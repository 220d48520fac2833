// Copying the back buffer's changed rows to the screen. The library hands
// each blit to the screen on to the X server as one picture, so copying a
// few rows also spares the server the rest.
#include "display/screen_copy.h"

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

void Find_Changed_Rows(BITMAP *source, BITMAP *target, int w, int h, Changed_Rows &changed)
{
    changed.runs = 0;
    w = std::min({w, source->w, target->w});
    h = std::min({h, source->h, target->h, MOST_COMPARED_ROWS});
    if (w <= 0 || h <= 0)
        return;
    // 15 bits take two bytes a pixel, like 16.
    const std::size_t bytes_per_pixel = static_cast<std::size_t>(bitmap_color_depth(source) + 7) / 8;
    const std::size_t bytes = static_cast<std::size_t>(w) * bytes_per_pixel;

    bool in_run = false;
    for (int y = 0; y < h; y++) {
        const bool differs = Row_Differs(source, target, y, bytes);
        if (differs && !in_run) {
            changed.first[changed.runs] = y;
            changed.count[changed.runs] = 0;
            changed.runs++;
        }
        if (differs)
            changed.count[changed.runs - 1]++;
        in_run = differs;
    }
    bmp_unwrite_line(source);
    bmp_unwrite_line(target);
}

void Copy_Changed_Rows(BITMAP *source, BITMAP *target, int w, const Changed_Rows &changed)
{
    w = std::min({w, source->w, target->w});
    for (int run = 0; run < changed.runs; run++)
        blit(source, target, 0, changed.first[run], 0, changed.first[run], w, changed.count[run]);
}
