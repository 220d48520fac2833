// The .ico file: a header, a directory entry per picture, then each picture
// as a bottom-up 32-bit device-independent bitmap (blue, green, red,
// coverage), followed by its one-bit mask, rows padded to four bytes.
#include "ico_file.h"

#include <cstdint>
#include <cstdio>

#include "png_file.h"

namespace {

void Put16(std::vector<unsigned char> &out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char> &out, uint32_t v)
{
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// The mask's rows: one bit a pixel, set where the picture is see-through.
size_t Mask_Row_Bytes(int w)
{
    return (static_cast<size_t>(w) + 31) / 32 * 4;
}

std::vector<unsigned char> Picture(const Layer &l)
{
    std::vector<unsigned char> out;
    const size_t mask_row = Mask_Row_Bytes(l.w);
    // BITMAPINFOHEADER: the height counts the colour rows and the mask's.
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(l.w));
    Put32(out, static_cast<uint32_t>(2 * l.h));
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(l.w * l.h * 4 + mask_row * l.h));
    for (int i = 0; i < 4; i++)
        Put32(out, 0);
    for (int y = l.h - 1; y >= 0; y--)
        for (int x = 0; x < l.w; x++) {
            const Rgba8 c = Straight_Rgba8(l.at(x, y));
            out.insert(out.end(), {c.b, c.g, c.r, c.a});
        }
    for (int y = l.h - 1; y >= 0; y--) {
        std::vector<unsigned char> row(mask_row, 0);
        for (int x = 0; x < l.w; x++)
            if (Straight_Rgba8(l.at(x, y)).a < 128)
                row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace

int Write_Ico(const char *path, const std::vector<Layer> &layers)
{
    std::vector<unsigned char> out;
    Put16(out, 0);
    Put16(out, 1);   // an icon, not a cursor
    Put16(out, static_cast<unsigned>(layers.size()));
    std::vector<std::vector<unsigned char>> pictures;
    uint32_t offset = static_cast<uint32_t>(6 + 16 * layers.size());
    for (const Layer &l : layers) {
        if (l.w != l.h || l.w < 1 || l.w > 256) {
            std::fprintf(stderr, "vasteron_paint: %s: an icon must be square and at most 256 pixels\n", path);
            return 1;
        }
        pictures.push_back(Picture(l));
        // A width or height of 256 is written as 0.
        out.push_back(static_cast<unsigned char>(l.w & 0xff));
        out.push_back(static_cast<unsigned char>(l.h & 0xff));
        out.push_back(0);   // no palette
        out.push_back(0);
        Put16(out, 1);      // planes
        Put16(out, 32);     // bits a pixel
        Put32(out, static_cast<uint32_t>(pictures.back().size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(pictures.back().size());
    }
    for (const auto &p : pictures)
        out.insert(out.end(), p.begin(), p.end());

    std::FILE *file = std::fopen(path, "wb");
    if (!file) {
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
        return 1;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
        return 1;
    }
    return 0;
}
