// Text in the game's font, formatted without touching the heap.
#include "drawing/print_text.h"

#include <cstdarg>
#include <cstdio>

#include "drawing/frame_record.h"

namespace {

// Longer than any line the game prints; a longer one is cut, never overrun.
constexpr int LINE_SIZE = 256;

void Draw_Text(BITMAP *bmp, const Drawn_Call &call)
{
    textout_ex(bmp, static_cast<const FONT *>(call.form), call.text, call.x, call.y, call.colour, -1);
}

}  // namespace

void Print_Line(BITMAP *bmp, int x, int y, int colour, const char *text)
{
    Drawn_Call call{};
    call.draw = Draw_Text;
    call.form = font;
    call.text = text;
    call.x = x;
    call.y = y;
    call.colour = colour;
    // Each glyph inks only its own cell, one after another from x.
    call.box = Box_At(x, y, text_length(font, text), text_height(font));
    Draw_Or_Note(bmp, call);
}

void Print_Text(BITMAP *bmp, int x, int y, int colour, const char *format, ...)
{
    char line[LINE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    Print_Line(bmp, x, y, colour, line);
}
