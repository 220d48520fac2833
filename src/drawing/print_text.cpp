// Text in the game's font, formatted without touching the heap.
#include "drawing/print_text.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Longer than any line the game prints; a longer one is cut, never overrun.
constexpr int LINE_SIZE = 256;

}  // namespace

void Print_Text(BITMAP *bmp, int x, int y, int colour, const char *format, ...)
{
    char line[LINE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    textout_ex(bmp, font, line, x, y, colour, -1);
}
