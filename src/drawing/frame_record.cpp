// The frame's record: the calls of this frame and the last, the tiles drawn
// again, and what the screen has yet to take.
#include "drawing/frame_record.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "artwork/run_length_copies.h"
#include "drawing/cleared_bitmap.h"

namespace {

// More than a frame of the game ever draws: the 999 stars, a hundred bodies
// and as many labels of six calls, the ships, the cockpit and the text. A
// frame that would overflow either is drawn whole at once instead.
constexpr int MOST_CALLS = 2048;
constexpr int MOST_TEXT_BYTES = 32768;

struct Frame_Calls {
    int count;
    Drawn_Call calls[MOST_CALLS];
    int text_used;
    char text[MOST_TEXT_BYTES];
};

// This frame's calls and the last frame's, in turn.
Frame_Calls Frames[2];
int This_Frame;

BITMAP *Target;         // the bitmap recorded, this frame or last
bool Recording;         // between Begin_Frame_Record and Draw_Recorded_Frame
bool Drawn_Whole;       // this frame was drawn whole at once, its record too full
// The target holds just what the last frame's calls leave, and nothing has
// changed what they would draw: its pictures, its size, its clipping.
bool Last_Frame_Holds;
int Last_Copies_Made;
int Last_W, Last_H;
int Clip_Left, Clip_Top, Clip_Right, Clip_Bottom;   // the target's, right and bottom excluded
int Clip_State;

Tile_Map Redrawn;   // this frame
Tile_Map Unsent;    // since the screen last took them
Box_List Boxes;     // the boxes of this frame's tiles as they are drawn

// Calls this many apart are still matched: a body or a star that comes into
// view or leaves it shifts the calls after it by one.
constexpr int LOOK_AHEAD = 8;

// The pixels copied from a surface by the last frame's first copy, to tell
// which of them the next frame's same copy changes: the radar window's
// shown 106 x 106 fits.
constexpr int MOST_KEPT_BYTES = 128 * 128 * 4;
unsigned char Kept_Pixels[MOST_KEPT_BYTES];
struct Kept_Copy {
    bool holds;
    BITMAP *source;
    int from_x, from_y, w, h;
};
Kept_Copy Kept;

bool Overlap(const Pixel_Box &a, const Pixel_Box &b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// What of `box` lies within the clipping of `bmp`.
Pixel_Box Clipped(const Pixel_Box &box, BITMAP *bmp)
{
    const bool clip = bmp->clip;
    return {std::max(box.left, clip ? bmp->cl : 0), std::max(box.top, clip ? bmp->ct : 0),
            std::min(box.right, clip ? bmp->cr : bmp->w), std::min(box.bottom, clip ? bmp->cb : bmp->h)};
}

bool Is_Empty(const Pixel_Box &box)
{
    return box.left >= box.right || box.top >= box.bottom;
}

bool Same_Text(const char *a, const char *b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

bool Same_Call(const Drawn_Call &a, const Drawn_Call &b)
{
    return a.draw == b.draw && a.picture == b.picture && a.form == b.form && a.x == b.x && a.y == b.y &&
           a.far_x == b.far_x && a.far_y == b.far_y && a.from_x == b.from_x && a.from_y == b.from_y &&
           a.w == b.w && a.h == b.h && a.colour == b.colour && a.angle == b.angle &&
           a.copies_surface == b.copies_surface && a.box.left == b.box.left && a.box.top == b.box.top &&
           a.box.right == b.box.right && a.box.bottom == b.box.bottom && Same_Text(a.text, b.text);
}

void Restore_Clip()
{
    set_clip_rect(Target, Clip_Left, Clip_Top, Clip_Right - 1, Clip_Bottom - 1);
    set_clip_state(Target, Clip_State);
}

// The part of a copy's source that lies on the source, which is all the copy
// can take: the kept pixels are these.
struct Source_Part {
    int x, y, w, h;
};

Source_Part Part_Of_Source(const Drawn_Call &copy)
{
    const int x = std::max(copy.from_x, 0), y = std::max(copy.from_y, 0);
    const int right = std::min(copy.from_x + copy.w, copy.picture->w);
    const int bottom = std::min(copy.from_y + copy.h, copy.picture->h);
    return {x, y, std::max(right - x, 0), std::max(bottom - y, 0)};
}

int Bytes_Per_Pixel(BITMAP *bmp)
{
    // 15 bits take two bytes a pixel, like 16.
    return (bitmap_color_depth(bmp) + 7) / 8;
}

// The pixels that cost as much as a box of their own, at the target's depth.
int Near_Box_Waste()
{
    return NEAR_BOX_WASTE_BYTES / (Target ? Bytes_Per_Pixel(Target) : 4);
}

bool Can_Keep(const Drawn_Call &copy)
{
    const Source_Part part = Part_Of_Source(copy);
    return is_memory_bitmap(copy.picture) &&
           static_cast<long long>(part.w) * part.h * Bytes_Per_Pixel(copy.picture) <= MOST_KEPT_BYTES;
}

// A copy matched with the last frame's same copy: the tiles where the
// pixels it takes have changed since, in pieces of 8 pixels of a row.
void Mark_Changed_Copy(const Drawn_Call &copy)
{
    if (!Kept.holds || Kept.source != copy.picture || Kept.from_x != copy.from_x || Kept.from_y != copy.from_y ||
        Kept.w != copy.w || Kept.h != copy.h || !Can_Keep(copy)) {
        Mark_Tiles(Redrawn, copy.box);
        return;
    }
    const Source_Part part = Part_Of_Source(copy);
    const int bytes = Bytes_Per_Pixel(copy.picture);
    const std::size_t row_bytes = static_cast<std::size_t>(part.w) * bytes;
    for (int row = 0; row < part.h; row++) {
        const unsigned char *now = copy.picture->line[part.y + row] + static_cast<std::size_t>(part.x) * bytes;
        const unsigned char *then = Kept_Pixels + row * row_bytes;
        for (int piece = 0; piece < part.w; piece += TILE_SIZE) {
            const int pixels = std::min(TILE_SIZE, part.w - piece);
            if (std::memcmp(now + piece * bytes, then + piece * bytes, static_cast<std::size_t>(pixels) * bytes) != 0) {
                const int x = copy.x + (part.x - copy.from_x) + piece, y = copy.y + (part.y - copy.from_y) + row;
                Mark_Tiles(Redrawn, {x, y, x + pixels, y + 1});
            }
        }
    }
}

void Keep_First_Copy(const Frame_Calls &frame)
{
    Kept.holds = false;
    for (int i = 0; i < frame.count; i++) {
        const Drawn_Call &copy = frame.calls[i];
        if (!copy.copies_surface)
            continue;
        if (!Can_Keep(copy))
            return;
        const Source_Part part = Part_Of_Source(copy);
        const int bytes = Bytes_Per_Pixel(copy.picture);
        const std::size_t row_bytes = static_cast<std::size_t>(part.w) * bytes;
        for (int row = 0; row < part.h; row++)
            std::memcpy(Kept_Pixels + row * row_bytes,
                        copy.picture->line[part.y + row] + static_cast<std::size_t>(part.x) * bytes, row_bytes);
        Kept = {true, copy.picture, copy.from_x, copy.from_y, copy.w, copy.h};
        return;
    }
}

void Matched(const Drawn_Call &call)
{
    if (call.copies_surface)
        Mark_Changed_Copy(call);
}

// How far ahead in `in` from `at` a call the same as `call` lies, or 0.
int Distance_To(const Frame_Calls &in, int at, const Drawn_Call &call)
{
    for (int ahead = 1; ahead <= LOOK_AHEAD && at + ahead < in.count; ahead++)
        if (Same_Call(in.calls[at + ahead], call))
            return ahead;
    return 0;
}

// The calls of both frames matched in order; every call left unmatched
// marks its tiles. Any matching in order would be exact; this one is quick
// and finds what a frame of the game shifts.
void Mark_Differences(const Frame_Calls &last, const Frame_Calls &now)
{
    int i = 0, j = 0;
    while (i < last.count && j < now.count) {
        if (Same_Call(last.calls[i], now.calls[j])) {
            Matched(now.calls[j]);
            i++;
            j++;
            continue;
        }
        const int gone = Distance_To(last, i, now.calls[j]);   // calls of the last frame not drawn now
        const int come = Distance_To(now, j, last.calls[i]);   // calls new in this one
        if (gone && (!come || gone <= come)) {
            for (const int resume = i + gone; i < resume; i++)
                Mark_Tiles(Redrawn, last.calls[i].box);
        } else if (come) {
            for (const int resume = j + come; j < resume; j++)
                Mark_Tiles(Redrawn, now.calls[j].box);
        } else {
            Mark_Tiles(Redrawn, last.calls[i++].box);
            Mark_Tiles(Redrawn, now.calls[j++].box);
        }
    }
    for (; i < last.count; i++)
        Mark_Tiles(Redrawn, last.calls[i].box);
    for (; j < now.count; j++)
        Mark_Tiles(Redrawn, now.calls[j].box);
}

// Each box of marked tiles cleared to black and every call that touches it
// drawn again in order, clipped to it.
void Draw_Marked_Tiles(const Frame_Calls &now)
{
    Boxes_Of_Tiles(Redrawn, Target->w, Target->h, Boxes);
    Merge_Near_Boxes(Boxes, Near_Box_Waste());
    for (int b = 0; b < Boxes.count; b++) {
        const Pixel_Box &whole = Boxes.boxes[b];
        const Pixel_Box box = {std::max(whole.left, Clip_Left), std::max(whole.top, Clip_Top),
                               std::min(whole.right, Clip_Right), std::min(whole.bottom, Clip_Bottom)};
        if (Is_Empty(box))
            continue;
        set_clip_rect(Target, box.left, box.top, box.right - 1, box.bottom - 1);
        Clear_Bitmap(Target, 0);
        for (int i = 0; i < now.count; i++)
            if (Overlap(now.calls[i].box, box))
                now.calls[i].draw(Target, now.calls[i]);
    }
    Restore_Clip();
}

// The record is too full for the frame: what is noted so far is drawn over
// black at once, and the rest of the frame is drawn as it comes.
void Draw_Whole_Frame_Now()
{
    const Frame_Calls &now = Frames[This_Frame];
    Recording = false;
    Drawn_Whole = true;
    Last_Frame_Holds = false;
    Restore_Clip();
    Clear_Bitmap(Target, 0);
    for (int i = 0; i < now.count; i++)
        now.calls[i].draw(Target, now.calls[i]);
    Mark_Tiles(Redrawn, {0, 0, Target->w, Target->h});
}

bool Note(const Drawn_Call &call, const Pixel_Box &box)
{
    Frame_Calls &now = Frames[This_Frame];
    if (now.count == MOST_CALLS)
        return false;
    Drawn_Call &noted = now.calls[now.count];
    noted = call;
    noted.box = box;
    if (call.text) {
        const std::size_t length = std::strlen(call.text);
        if (length >= static_cast<std::size_t>(MOST_TEXT_BYTES - now.text_used))
            return false;
        std::memcpy(now.text + now.text_used, call.text, length + 1);
        noted.text = now.text + now.text_used;
        now.text_used += static_cast<int>(length) + 1;
    }
    now.count++;
    return true;
}

// Whether this frame has noted a copy from `bmp`: drawn into now, it would
// no longer hold what the copy took.
bool Copied_From(BITMAP *bmp)
{
    const Frame_Calls &now = Frames[This_Frame];
    for (int i = 0; i < now.count; i++)
        if (now.calls[i].copies_surface && now.calls[i].picture == bmp)
            return true;
    return false;
}

}  // namespace

Pixel_Box Box_At(int x, int y, int w, int h)
{
    const auto in_range = [](long long v) {
        return static_cast<int>(std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX));
    };
    return {x, y, in_range(static_cast<long long>(x) + w), in_range(static_cast<long long>(y) + h)};
}

void Begin_Frame_Record(BITMAP *target)
{
    Last_Frame_Holds = Last_Frame_Holds && Target == target && Last_W == target->w && Last_H == target->h &&
                       Last_Copies_Made == Unturned_Copies_Made() && Clip_State == get_clip_state(target) &&
                       Clip_Left == target->cl && Clip_Top == target->ct && Clip_Right == target->cr &&
                       Clip_Bottom == target->cb;
    Target = target;
    Last_W = target->w;
    Last_H = target->h;
    Last_Copies_Made = Unturned_Copies_Made();
    Clip_Left = target->cl;
    Clip_Top = target->ct;
    Clip_Right = target->cr;
    Clip_Bottom = target->cb;
    Clip_State = get_clip_state(target);

    Frame_Calls &now = Frames[This_Frame];
    now.count = 0;
    now.text_used = 0;
    Clear_Tiles(Redrawn);
    Drawn_Whole = false;
    Recording = true;
    // A bitmap larger than the tiles is drawn as the calls come, over black.
    if (target->w > MOST_TILED_WIDTH || target->h > MOST_TILED_HEIGHT)
        Draw_Whole_Frame_Now();
}

void Draw_Recorded_Frame()
{
    const Frame_Calls &now = Frames[This_Frame];
    if (!Drawn_Whole) {
        Recording = false;
        if (Last_Frame_Holds)
            Mark_Differences(Frames[This_Frame ^ 1], now);
        else
            Mark_Tiles(Redrawn, {0, 0, Target->w, Target->h});
        Draw_Marked_Tiles(now);
    }
    Keep_First_Copy(now);
    Add_Tiles(Unsent, Redrawn);
    Last_Frame_Holds = !Drawn_Whole;
    This_Frame ^= 1;
}

void Take_Redrawn_Boxes(int w, int h, Box_List &boxes)
{
    Boxes_Of_Tiles(Unsent, w, h, boxes);
    Merge_Near_Boxes(boxes, Near_Box_Waste());
    Clear_Tiles(Unsent);
}

void Draw_Or_Note(BITMAP *bmp, const Drawn_Call &call)
{
    const Pixel_Box box = Clipped(call.box, bmp);
    if (Is_Empty(box))
        return;
    if (Recording && bmp == Target) {
        if (Note(call, box))
            return;
        Draw_Whole_Frame_Now();
    } else if (Recording && Copied_From(bmp)) {
        Draw_Whole_Frame_Now();
    } else if (!Recording && bmp == Target) {
        Last_Frame_Holds = false;
    }
    call.draw(bmp, call);
}
