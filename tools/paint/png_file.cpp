// The desktop's icons as PNG files, through libpng.
#include "png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

Rgba8 Straight_Rgba8(const Px &p)
{
    const double a = Clamp01(p.a);
    // The layer holds colour blended against black; undo that so the edges
    // do not darken over a light desktop.
    const double k = a > 0 ? 1 / a : 0;
    auto byte = [](double v) { return static_cast<unsigned char>(Clamp01(v) * 255 + 0.5); };
    return Rgba8{byte(p.r * k), byte(p.g * k), byte(p.b * k), byte(a)};
}

namespace {

// libpng reports errors by longjmp; nothing with a destructor may be live in
// the frame it jumps back to, so the rows are made before it.
bool Write_Rows(std::FILE *file, int w, int h, png_bytep *rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int Write_Png(const char *path, const Layer &l)
{
    std::vector<unsigned char> pixels(static_cast<size_t>(l.w) * l.h * 4);
    std::vector<png_bytep> rows(l.h);
    for (int y = 0; y < l.h; y++) {
        rows[y] = &pixels[static_cast<size_t>(y) * l.w * 4];
        for (int x = 0; x < l.w; x++) {
            const Rgba8 c = Straight_Rgba8(l.at(x, y));
            png_bytep p = rows[y] + x * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    std::FILE *file = std::fopen(path, "wb");
    bool ok = file && Write_Rows(file, l.w, l.h, rows.data());
    if (file)
        ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
    return ok ? 0 : 1;
}
