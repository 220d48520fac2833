// Blank sheets, sprites put at their atlas places, and sheets written out.
#include "sheets.h"

#include <algorithm>
#include <cstdio>

#include "artwork/data_files.h"

// Carries a sheet from blank bitmap to file. Paint_Atlas_Sheet measures the size and hands over to
// Paint_Sheet, which runs the painter callback between allocation and Save_Sheet. Inside that
// callback Paint_Sprite places layers by the same SPRITE_ATLAS rectangles that set the size.
std::string Path_In(const char *dir, const char *name)
{
    return std::string(dir) + "/" + name;
}

BITMAP *Mask_Sheet(int w, int h)
{
    BITMAP *sheet = create_bitmap_ex(24, w, h);
    // The mask colour is asked of the sheet itself, so it matches 24 bits whatever the current
    // colour depth.
    if (sheet)
        clear_to_color(sheet, bitmap_mask_color(sheet));
    return sheet;
}

int Save_Sheet(BITMAP *sheet, const char *dir, const char *name)
{
    if (!sheet) {
        std::fprintf(stderr, "vasteron_paint: out of memory for %s\n", name);
        return 1;
    }
    const std::string path = Path_In(dir, name);
    const int failed = save_bmp(path.c_str(), sheet, nullptr);
    if (failed)
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path.c_str());
    // Freed even when the write failed, so callers must not use the sheet afterwards.
    destroy_bitmap(sheet);
    return failed ? 1 : 0;
}

int Paint_Sheet(const char *dir, const char *name, int w, int h, const std::function<void(BITMAP *)> &painter)
{
    BITMAP *sheet = Mask_Sheet(w, h);
    // A failed allocation skips the painter but still reaches Save_Sheet, which reports it.
    if (sheet)
        painter(sheet);
    return Save_Sheet(sheet, dir, name);
}

int Paint_Atlas_Sheet(const char *dir, Sheet_Id id, const std::function<void(BITMAP *)> &painter)
{
    int w = 1, h = 1;
    for (const Sprite_Rect &rect : SPRITE_ATLAS)
        if (rect.sheet == id) {
            // The furthest right edge wins: x = 10 with w = 5 needs 15 columns.
            w = std::max(w, rect.x + rect.w);
            h = std::max(h, rect.y + rect.h);
        }
    return Paint_Sheet(dir, SHEET_FILES[id], w, h, painter);
}

Layer Sprite_Layer(Sprite_Id id)
{
    return Make_Layer(SPRITE_ATLAS[id].w, SPRITE_ATLAS[id].h);
}

void Put_Sprite(BITMAP *sheet, Sprite_Id id, const Layer &l, bool stipple)
{
    Put_Layer(sheet, l, SPRITE_ATLAS[id].x, SPRITE_ATLAS[id].y, stipple);
}

void Paint_Sprite(BITMAP *sheet, Sprite_Id id, const std::function<void(Layer &)> &paint, bool stipple)
{
    Layer l = Sprite_Layer(id);
    paint(l);
    Put_Sprite(sheet, id, l, stipple);
}
