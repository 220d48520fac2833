// Reading the tests' PNG pictures.
#include "png_picture.h"

#include <png.h>

bool Read_Png(std::FILE *file, Picture &picture)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;   // before setjmp: nothing with a destructor may start after it
    // A libpng error in a later call jumps back here with a nonzero value, so this branch frees
    // both structs; the file stays the caller's to close.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Fills in opaque alpha only where the expanded image still has none, so transparency from the
    // file survives.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // The rows below are spaced at width * 4 bytes, so a 10-pixel row must decode to exactly 40 or
    // libpng would write past it.
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * 4)
        png_error(png, "not 8-bit RGBA after expansion");
    picture.width = static_cast<int>(png_get_image_width(png, info));
    picture.height = static_cast<int>(png_get_image_height(png, info));
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 0);
    rows.resize(picture.height);
    for (int y = 0; y < picture.height; y++)
        rows[y] = &picture.rgba[static_cast<size_t>(y) * picture.width * 4];
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so damage after the pixels also fails.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}
