// What a sheet or the font file must pass before the library reads it. Every
// size here is worked in long long from fields of at most 32 bits, so no sum or
// product can overflow, whatever the header claims.
#include "artwork/asset_checks.h"

#include <cstdint>
#include <vector>

namespace {

static_assert(PICTURE_SIZE_LIMIT == 4096, "the reasons below spell the limit out");

const char EMPTY[] = "file is empty";
const char TRUNCATED[] = "file is truncated";
const char BAD_WIDTH[] = "width is not between 1 and 4096 pixels";
const char BAD_HEIGHT[] = "height is not between 1 and 4096 pixels";
// Some encoders write each row's padding as pixels: the library would write
// those past the row, over the start of the row below and past the picture.
const char OVERRUN[] = "has a compressed run that overruns its row; save it uncompressed";

constexpr long long BMP_FILE_HEADER = 14;
constexpr long long WINDOWS_HEADER = 40;
constexpr long long OS2_HEADER = 12;
constexpr long long MASKS_SIZE = 12;  // three 32-bit colour masks after the header

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_RLE8 = 1;
constexpr uint32_t BI_RLE4 = 2;
constexpr uint32_t BI_BITFIELDS = 3;

constexpr long long PCX_HEADER = 128;

uint32_t Read16(const unsigned char *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t Read32(const unsigned char *p)
{
    return Read16(p) | Read16(p + 2) << 16;
}

// The colour masks the library reads a BI_BITFIELDS picture with; it refuses
// any others.
bool Masks_Readable(uint32_t bits, const unsigned char *masks)
{
    const uint32_t r = Read32(masks), g = Read32(masks + 4), b = Read32(masks + 8);
    if (bits == 16)
        return (r == 0xF800 && g == 0x07E0 && b == 0x001F) || (r == 0x7C00 && g == 0x03E0 && b == 0x001F);
    return r == 0xFF0000 && g == 0x00FF00 && b == 0x0000FF;
}

// Walks the run-length compressed pixels of an RLE8 or RLE4 picture from
// `at` the way the library decodes them: rows from the bottom one up, each
// from the left. The library writes every run and every copied stretch into
// its row unchecked, and moves by every jump unchecked, so each must stay
// inside its row and the picture; and the data must end with the
// end-of-picture mark, after the last row at the latest.
const char *Walk_Rle(const unsigned char *data, std::size_t size, std::size_t at, long long width,
                     long long height, bool four_bits)
{
    long long x = 0, row = height - 1;
    for (;;) {
        if (size - at < 2)
            return TRUNCATED;
        const long long count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) {   // `count` pixels of one value (RLE4: two alternating)
            if (x + count > width)
                return OVERRUN;
            x += count;
            continue;
        }
        switch (code) {
        case 0:   // end of the row
            x = 0;
            // Past the top row the library stops reading: only the mark may follow.
            if (--row < 0) {
                if (size - at < 2)
                    return TRUNCATED;
                if (data[at] != 0 || data[at + 1] != 1)
                    return "has more compressed rows than its height";
                return nullptr;
            }
            break;
        case 1:   // end of the picture; rows not reached stay colour 0
            return nullptr;
        case 2: {   // a jump right and up
            if (size - at < 2)
                return TRUNCATED;
            const long long right = data[at], up = data[at + 1];
            at += 2;
            if (x + right > width || row - up < 0)
                return "has a compressed jump that leaves the picture";
            x += right;
            row -= up;
            break;
        }
        default: {   // `code` pixels as they stand, padded to a 16-bit word
            if (x + code > width)
                return OVERRUN;
            const long long bytes = four_bits ? (code + 3) / 4 * 2 : (code + 1) / 2 * 2;
            if ((long long)(size - at) < bytes)
                return TRUNCATED;
            at += bytes;
            x += code;
            break;
        }
        }
    }
}

struct Pcx_Picture {
    long long width, height, bytes_per_line;
};

// Walks the run-length data scanline by scanline the way the library decodes
// it: a run that reaches past the end of its line is cut there. Fills `pixels`
// (width x height) when given. False when the data ends before the last line.
bool Walk_Pcx_Rows(const unsigned char *data, std::size_t size, const Pcx_Picture &pcx,
                   unsigned char *pixels)
{
    std::size_t at = PCX_HEADER;
    for (long long y = 0; y < pcx.height; y++) {
        long long x = 0;
        while (x < pcx.bytes_per_line) {
            if (at >= size)
                return false;
            unsigned char value = data[at++];
            long long run = 1;
            if ((value & 0xC0) == 0xC0) {
                run = value & 0x3F;
                if (at >= size)
                    return false;
                value = data[at++];
            }
            if (pixels)
                for (long long i = x; i < x + run && i < pcx.width; i++)
                    pixels[y * pcx.width + i] = value;
            x += run;
        }
    }
    return true;
}

const char *Read_Pcx_Header(const unsigned char *data, std::size_t size, Pcx_Picture &pcx)
{
    if (size == 0)
        return EMPTY;
    if (data[0] != 10)
        return "not a PCX file";
    if (size < std::size_t(PCX_HEADER))
        return TRUNCATED;
    if (data[2] != 1)
        return "is not run-length encoded";
    if (data[3] != 8 || data[65] != 1)
        return "is not a 256-colour PCX; save the font with 8 bits in one plane";
    pcx.width = (long long)Read16(data + 8) - Read16(data + 4) + 1;
    pcx.height = (long long)Read16(data + 10) - Read16(data + 6) + 1;
    pcx.bytes_per_line = Read16(data + 66);
    if (pcx.width < 1 || pcx.width > PICTURE_SIZE_LIMIT)
        return BAD_WIDTH;
    if (pcx.height < 1 || pcx.height > PICTURE_SIZE_LIMIT)
        return BAD_HEIGHT;
    if (pcx.bytes_per_line < pcx.width || pcx.bytes_per_line > PICTURE_SIZE_LIMIT)
        return "bytes per line do not fit the width";
    return nullptr;
}

// The pixel of a paletted picture, -1 off its edge, as the library's getpixel.
struct Index_Picture {
    const unsigned char *pixels;
    int w, h;
    int At(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w || y >= h)
            return -1;
        return pixels[(long long)y * w + x];
    }
};

// Glyph boxes of a paletted font are framed in colour 255.
constexpr int GLYPH_BORDER = 255;

// The next glyph box at or after (x, y) in reading order: its top-left border
// corner is a border pixel with border to its right and below it and none
// diagonally inside. w and h are 0 when there is none.
void Find_Glyph_Box(const Index_Picture &pic, int &x, int &y, int &w, int &h)
{
    const int border = GLYPH_BORDER;
    while (pic.At(x, y) != border || pic.At(x + 1, y) != border || pic.At(x, y + 1) != border ||
           pic.At(x + 1, y + 1) == border) {
        if (++x >= pic.w) {
            x = 0;
            if (++y >= pic.h) {
                w = h = 0;
                return;
            }
        }
    }
    w = 0;
    while (pic.At(x + w + 1, y) == border && pic.At(x + w + 1, y + 1) != border && x + w + 1 <= pic.w)
        w++;
    h = 0;
    while (pic.At(x, y + h + 1) == border && pic.At(x + 1, y + h + 1) != border && y + h + 1 <= pic.h)
        h++;
}

}  // namespace

const char *Check_Bmp(const unsigned char *data, std::size_t size)
{
    if (size == 0)
        return EMPTY;
    if (size < 2 || data[0] != 'B' || data[1] != 'M')
        return "not a BMP file";
    if (size < std::size_t(BMP_FILE_HEADER + 4))
        return TRUNCATED;

    const long long offset = Read32(data + 10);
    const long long header = Read32(data + 14);
    if (header == 108 || header == 124)
        return "has a newer BMP header (version 4 or 5); save it as a Windows 3 BMP";
    if (header != WINDOWS_HEADER && header != OS2_HEADER)
        return "has a BMP header of an unknown kind; save it as a Windows 3 BMP";
    if (size < std::size_t(BMP_FILE_HEADER + header))
        return TRUNCATED;

    const unsigned char *info = data + BMP_FILE_HEADER;
    long long width, height;
    uint32_t bits, compression = BI_RGB;
    if (header == OS2_HEADER) {
        width = Read16(info + 4);
        height = Read16(info + 6);
        bits = Read16(info + 10);
    } else {
        width = int32_t(Read32(info + 4));
        height = int32_t(Read32(info + 8));
        bits = Read16(info + 14);
        compression = Read32(info + 16);
    }
    if (height < 0)
        return "stores its rows top-down; save it as a plain Windows 3 BMP";
    if (width < 1 || width > PICTURE_SIZE_LIMIT)
        return BAD_WIDTH;
    if (height < 1 || height > PICTURE_SIZE_LIMIT)
        return BAD_HEIGHT;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return "has a bit depth the library cannot read (1, 4, 8, 16, 24 or 32 bits)";
    const bool run_length = compression == BI_RLE8 || compression == BI_RLE4;
    if (run_length && bits != (compression == BI_RLE8 ? 8u : 4u))
        return "is run-length compressed at a depth other than RLE8's 8 bits or RLE4's 4 bits";

    long long header_end = BMP_FILE_HEADER + header;
    if (compression == BI_BITFIELDS) {
        if (bits != 16 && bits != 32)
            return "uses a compression the library cannot read; save it uncompressed";
        if (size < std::size_t(header_end + MASKS_SIZE))
            return TRUNCATED;
        if (!Masks_Readable(bits, data + header_end))
            return "has colour masks the library cannot read; save it as a 24-bit Windows 3 BMP";
        header_end += MASKS_SIZE;
    } else if (compression != BI_RGB && !run_length) {
        return "uses a compression the library cannot read; save it uncompressed";
    }

    if (offset < header_end)
        return "pixel data offset points into the header";
    if (offset > (long long)size)
        return "pixel data offset lies past the end of the file";
    if (run_length)
        return Walk_Rle(data, size, std::size_t(offset), width, height, compression == BI_RLE4);
    // Every row is padded to a whole number of 4-byte words.
    const long long stride = (width * bits + 31) / 32 * 4;
    if ((long long)size - offset < stride * height)
        return TRUNCATED;
    return nullptr;
}

bool Bmp_Has_Palette(const unsigned char *data, std::size_t size)
{
    if (size < std::size_t(BMP_FILE_HEADER + 4))
        return false;
    const long long header = Read32(data + 14);
    const std::size_t bits_at = header == OS2_HEADER ? BMP_FILE_HEADER + 10 : BMP_FILE_HEADER + 14;
    if (size < bits_at + 2)
        return false;
    return Read16(data + bits_at) <= 8;
}

const char *Check_Pcx(const unsigned char *data, std::size_t size)
{
    Pcx_Picture pcx{};
    if (const char *why = Read_Pcx_Header(data, size, pcx))
        return why;
    if (!Walk_Pcx_Rows(data, size, pcx, nullptr))
        return TRUNCATED;
    return nullptr;
}

const char *Check_Font_Grid(const unsigned char *data, std::size_t size)
{
    if (const char *why = Check_Pcx(data, size))
        return why;
    Pcx_Picture pcx{};
    Read_Pcx_Header(data, size, pcx);
    std::vector<unsigned char> pixels(std::size_t(pcx.width * pcx.height));
    Walk_Pcx_Rows(data, size, pcx, pixels.data());
    const int glyphs = Count_Font_Glyphs(pixels.data(), int(pcx.width), int(pcx.height));
    if (glyphs == 0)
        return "holds no glyph boxes; frame each character in colour 255";
    if (glyphs > FONT_GLYPH_LIMIT)
        return "holds more glyph boxes than there are characters from 32 to 255";
    return nullptr;
}

int Count_Font_Glyphs(const unsigned char *pixels, int w, int h)
{
    const Index_Picture pic{pixels, w, h};
    int x = 0, y = 0, box_w = 0, box_h = 0;
    int count = 0;
    for (;;) {
        Find_Glyph_Box(pic, x, y, box_w, box_h);
        if (box_w <= 0 || box_h <= 0)
            return count;
        // Past the limit the count no longer matters; stop before it could.
        if (++count > FONT_GLYPH_LIMIT)
            return count;
        x += box_w;
    }
}

const char *Check_Font(FONT *f)
{
    const int ranges = get_font_ranges(f);
    for (int c = ' '; c <= '~'; c++) {
        bool covered = false;
        for (int r = 0; r < ranges && !covered; r++)
            covered = get_font_range_begin(f, r) <= c && c <= get_font_range_end(f, r);
        if (!covered)
            return "font lacks characters between space and tilde";
    }
    if (text_height(f) <= 0)
        return "font has no height";
    return nullptr;
}

const char *Check_Sprite_Rect(int sheet_w, int sheet_h, int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return "sprite has no size";
    if (x < 0 || y < 0 || x >= sheet_w || y >= sheet_h)
        return "sprite's origin lies outside its sheet";
    return nullptr;
}
