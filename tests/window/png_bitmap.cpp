// load_bitmap() of a PNG, through the tests' own reading of it.
#include "png_bitmap.h"

#include <allegro.h>

#include <cstdio>

#include "png_picture.h"

namespace {

// The palette argument goes unused, as the pixels carry their own colour. Null comes back when the
// file cannot be opened or decoded; otherwise the caller owns the bitmap.
BITMAP *Load_Png_Bitmap(const char *path, RGB *)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    Picture picture;
    const bool read = Read_Png(file, picture);
    std::fclose(file);
    if (!read)
        return nullptr;
    BITMAP *bitmap = create_bitmap(picture.width, picture.height);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < picture.height; y++)
        for (int x = 0; x < picture.width; x++) {
            const unsigned char *p = picture.At(x, y);
            // makecol packs for the colour depth in force now, so set that depth before loading.
            putpixel(bitmap, x, y, makecol(p[0], p[1], p[2]));
        }
    return bitmap;
}

}  // namespace

void Let_Load_Bitmap_Read_Png()
{
    register_bitmap_file_type("png", Load_Png_Bitmap, nullptr);
}
