// The desktop menu's icon: the logo's emblem at 128 x 128, written as a PNG
// with stored (uncompressed) deflate blocks, so it needs no library.
#include "paint.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

uint32_t Crc32(const unsigned char *p, size_t n, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; i++) {
        crc ^= p[i];
        for (int k = 0; k < 8; k++)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t Adler32(const std::vector<unsigned char> &d)
{
    uint32_t a = 1, b = 0;
    for (unsigned char c : d) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void Put32(std::vector<unsigned char> &out, uint32_t v)
{
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void Chunk(std::vector<unsigned char> &out, const char *type, const std::vector<unsigned char> &data)
{
    Put32(out, static_cast<uint32_t>(data.size()));
    std::vector<unsigned char> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(body.data(), body.size()));
}

// An RGBA image as a PNG: 8 bits a channel, no filtering, a zlib stream of
// stored blocks.
std::vector<unsigned char> Png_Of(const Layer &l)
{
    std::vector<unsigned char> raw;
    for (int y = 0; y < l.h; y++) {
        raw.push_back(0);  // no filter on this row
        for (int x = 0; x < l.w; x++) {
            const Px &p = l.at(x, y);
            double a = Clamp01(p.a);
            // The layer holds colour blended against black; undo that so the
            // edges do not darken over a light desktop.
            double k = a > 0 ? 1 / a : 0;
            raw.push_back(static_cast<unsigned char>(Clamp01(p.r * k) * 255 + 0.5));
            raw.push_back(static_cast<unsigned char>(Clamp01(p.g * k) * 255 + 0.5));
            raw.push_back(static_cast<unsigned char>(Clamp01(p.b * k) * 255 + 0.5));
            raw.push_back(static_cast<unsigned char>(a * 255 + 0.5));
        }
    }

    std::vector<unsigned char> z{0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n >= raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<unsigned char>(n));
        z.push_back(static_cast<unsigned char>(n >> 8));
        z.push_back(static_cast<unsigned char>(~n));
        z.push_back(static_cast<unsigned char>(~n >> 8));
        z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
        at += n;
        if (last)
            break;
    }
    Put32(z, Adler32(raw));

    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    Put32(ihdr, static_cast<uint32_t>(l.w));
    Put32(ihdr, static_cast<uint32_t>(l.h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

}  // namespace

int Save_Desktop_Icon(const char *dir)
{
    Layer icon = Make_Layer(128, 128);
    Paint_Emblem(icon, 64, 64, 62);
    std::vector<unsigned char> png = Png_Of(icon);
    const char *path = Path_In(dir, "vasteron.png");
    FILE *f = std::fopen(path, "wb");
    bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (f)
        ok = std::fclose(f) == 0 && ok;
    if (!ok)
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
    return ok ? 0 : 1;
}
