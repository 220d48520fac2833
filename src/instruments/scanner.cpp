// Scanner labels: a bracket over every body of the flight view with the
// body's name and four lines of facts beside it.
#include "instruments/scanner.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/print_text.h"
#include "drawing/screen_coords.h"
#include "drawing/unturned_sprite.h"
#include "world/records.h"

namespace {

// Record 0 and everything from 99 up are never labelled.
constexpr int FIRST_LABELLED = 1;
constexpr int LAST_LABELLED = 98;

// The bracket's corner for a body at the player's own position: 5 columns
// left of and 60 rows above the body's point on the flight view (400, 275).
constexpr int BRACKET_LEFT = 395;
constexpr int BRACKET_TOP = 215;

constexpr int TEXT_COLUMN = 63;   // the text starts right of the bracket's edge

struct Label_Line {
    const char *Celestial_Record::*text;
    int row;   // below the bracket's top
    int r, g, b;
};

constexpr Label_Line LABEL_LINES[] = {
    {&Celestial_Record::name_line, 6, 255, 45, 0},
    {&Celestial_Record::desc_line, 20, 225, 120, 10},
    {&Celestial_Record::class_line, 34, 225, 120, 10},
    {&Celestial_Record::age_line, 48, 225, 120, 10},
    {&Celestial_Record::info_line, 62, 225, 120, 10},
};

// The player's integer position is negated as a double: no int can
// overflow, and the body's fraction survives until the one truncation.
int Label_Corner(int player, float body, int centre)
{
    return Clip_Coord(Trunc(-static_cast<double>(player) + body + centre));
}

void Draw_Label(const Celestial_Record &body, int left, int top)
{
    Draw_Unturned_Sprite(Buffer, Info_Bracket, left, top);
    if (!body.name_line)
        return;   // a nameless body gets the bracket alone

    const int column = Clip_Coord(static_cast<long long>(left) + TEXT_COLUMN);
    for (const Label_Line &line : LABEL_LINES) {
        const char *text = body.*line.text;
        if (!text)
            continue;   // a named body missing a fact line leaves it blank
        // The record's text is printed as it stands, never read as a format.
        Print_Line(Buffer, column, Clip_Coord(static_cast<long long>(top) + line.row), makecol(line.r, line.g, line.b),
                   text);
    }
}

}  // namespace

void Onscreen_Scanner(int px, int py)
{
    // In index order: a later label is drawn over an earlier one.
    for (int i = FIRST_LABELLED; i <= LAST_LABELLED; i++) {
        const Celestial_Record &body = Celestial_Object[i];
        if (body.type == NO_BODY)
            continue;
        Draw_Label(body, Label_Corner(px, body.x, BRACKET_LEFT), Label_Corner(py, body.y, BRACKET_TOP));
    }
}
