// Fuzzing the checks that stand before the library's BMP and PCX readers:
// whatever bytes they accept, the library must read without crashing,
// hanging or swallowing memory, and give back what the header promised.
// The bytes go through a file, the way the game hands its sheets and font
// to the library: by name.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "artwork/asset_checks.h"
#include "file_bytes.h"

namespace {

std::string Work_Dir;

// The library is not instrumented, so to the fuzzer one accepted sheet looks
// like any other. These counters, which libFuzzer reads as coverage, tell
// kinds of accepted file apart (header, depth, masks, sizes, palette, glyph
// count), so it keeps one of each and mutates from there.
__attribute__((section("__libfuzzer_extra_counters"))) uint8_t Kind_Counters[160];

void Mark(int slot)
{
    Kind_Counters[slot]++;
}

// 0 for 1, 1 for 2 and 3, ... 12 for 4096.
int Log2(long long n)
{
    int log = 0;
    while (n > 1) {
        n >>= 1;
        log++;
    }
    return log;
}

void Remove_Work_Dir()
{
    std::remove((Work_Dir + "/sheet.bmp").c_str());
    std::remove((Work_Dir + "/font.pcx").c_str());
    rmdir(Work_Dir.c_str());
}

// A broken promise: the checks let through something the library could not
// handle. Abort, so the fuzzer keeps the input.
void Require(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "accepted by the checks, but %s\n", what);
    std::abort();
}

uint32_t Read16(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

int32_t Read32(const uint8_t *p)
{
    return int32_t(Read16(p) | Read16(p + 2) << 16);
}

std::string Write(const char *name, const uint8_t *data, size_t size)
{
    const std::string path = Work_Dir + "/" + name;
    Require(Write_Bytes(path, data, size), "the work file cannot be written");
    return path;
}

// The colour indices an RLE8 or RLE4 stream stands for, rows top first,
// decoded here from the format on its own: the check accepted the stream, so
// every run and jump stays inside the picture and the end mark is there.
// Marks each kind of step met, so the fuzzer keeps streams of each.
std::vector<int> Rle_Pixels(const uint8_t *data, size_t size, long long w, long long h, bool four_bits)
{
    std::vector<int> pixels(size_t(w * h), 0);
    size_t at = Read32(data + 10);
    long long x = 0, row = h - 1;
    for (;;) {
        Require(at + 2 <= size, "the compressed pixels run past the end of the file");
        const int count = data[at], code = data[at + 1];
        at += 2;
        if (count > 0) {
            Mark(92);
            for (int i = 0; i < count; i++, x++)
                pixels[size_t(row * w + x)] = four_bits ? (i % 2 ? code & 15 : code >> 4) : code;
        } else if (code == 0) {
            Mark(93);
            x = 0;
            if (--row < 0)
                return pixels;
        } else if (code == 1) {
            Mark(94);
            return pixels;
        } else if (code == 2) {
            Mark(95);
            x += data[at];
            row -= data[at + 1];
            at += 2;
        } else {
            Mark(96);
            for (int i = 0; i < code; i++, x++) {
                const uint8_t byte = data[at + (four_bits ? i / 2 : i)];
                pixels[size_t(row * w + x)] = four_bits ? (i % 2 ? byte & 15 : byte >> 4) : byte;
            }
            at += four_bits ? (code + 3) / 4 * 2 : (code + 1) / 2 * 2;
        }
    }
}

// A compressed sheet as the library reads it, in its own colour indices:
// each pixel must be the one the stream stands for. A run the library wrote
// past its row would show here as a pixel of the next row.
void Compare_Rle_Sheet(const std::string &path, const uint8_t *data, size_t size, long long w, long long h,
                       bool four_bits)
{
    const std::vector<int> expected = Rle_Pixels(data, size, w, h, four_bits);
    set_color_conversion(COLORCONV_NONE);
    BITMAP *picture = load_bitmap(path.c_str(), nullptr);
    set_color_conversion(COLORCONV_TOTAL);
    Require(picture != nullptr, "the library could not read the compressed BMP");
    Require(bitmap_color_depth(picture) == 8, "the compressed BMP is not paletted");
    for (long long y = 0; y < h; y++)
        for (long long x = 0; x < w; x++)
            Require(getpixel(picture, int(x), int(y)) == expected[size_t(y * w + x)],
                    "the library's pixels are not the compressed stream's");
    destroy_bitmap(picture);
}

// A sheet, at the depth the game might run in; the size's parity picks it so
// both conversions get their share.
void Load_Sheet(const uint8_t *data, size_t size)
{
    const bool os2 = Read32(data + 14) == 12;
    const long long w = os2 ? Read16(data + 18) : Read32(data + 18);
    const long long h = os2 ? Read16(data + 20) : Read32(data + 22);
    const int depth = size % 2 ? 16 : 32;

    const uint32_t bits = os2 ? Read16(data + 24) : Read16(data + 28);
    const int32_t compression = os2 ? 0 : Read32(data + 30);
    const bool masks = compression == 3;
    const long long header_end = 14 + (os2 ? 12 : 40) + (masks ? 12 : 0);
    const long long entries = (Read32(data + 10) - header_end) / (os2 ? 3 : 4);
    const int bits_kind = bits == 1 ? 0 : bits == 4 ? 1 : bits == 8 ? 2 : bits == 16 ? 3 : bits == 24 ? 4 : 5;
    Mark((os2 ? 12 : 0) + bits_kind * 2 + masks);
    Mark(24 + int(w % 32));
    Mark(56 + Log2(h));
    Mark(69 + Log2(w));
    Mark(82 + (entries == 0 ? 0 : entries < 16 ? 1 : entries < 256 ? 2 : entries == 256 ? 3 : 4));
    Mark(87 + compression);

    const std::string path = Write("sheet.bmp", data, size);
    if (compression == 1 || compression == 2)
        Compare_Rle_Sheet(path, data, size, w, h, compression == 2);
    set_color_depth(depth);
    BITMAP *sheet = load_bitmap(path.c_str(), nullptr);
    Require(sheet != nullptr, "the library could not read the BMP");
    Require(sheet->w == w && sheet->h == h, "the BMP's size is not the header's");
    Require(bitmap_color_depth(sheet) == depth, "the BMP is not in the window's depth");
    // Cut and draw a sprite from it, as the game does.
    BITMAP *sprite = create_sub_bitmap(sheet, 0, 0, sheet->w, sheet->h);
    BITMAP *target = create_bitmap(16, 16);
    Require(sprite && target, "no memory for a sprite");
    draw_sprite(target, sprite, -int(w / 2), -int(h / 2));
    destroy_bitmap(target);
    destroy_bitmap(sprite);
    destroy_bitmap(sheet);
}

// The font: its picture as the library decodes it must hold the glyph boxes
// the check counted, and the library's font must have exactly those glyphs.
void Load_Font_File(const uint8_t *data, size_t size)
{
    const long long w = (long long)Read16(data + 8) - Read16(data + 4) + 1;
    const long long h = (long long)Read16(data + 10) - Read16(data + 6) + 1;
    const std::string path = Write("font.pcx", data, size);
    set_color_depth(32);

    PALETTE palette;
    set_color_conversion(COLORCONV_NONE);
    BITMAP *picture = load_bitmap(path.c_str(), palette);
    set_color_conversion(COLORCONV_TOTAL);
    Require(picture != nullptr, "the library could not read the PCX");
    Require(picture->w == w && picture->h == h, "the PCX's size is not the header's");
    Require(bitmap_color_depth(picture) == 8, "the PCX is not paletted");
    std::vector<unsigned char> pixels(size_t(w * h));
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            pixels[size_t(y * w + x)] = static_cast<unsigned char>(getpixel(picture, x, y));
    destroy_bitmap(picture);
    const int glyphs = Count_Font_Glyphs(pixels.data(), int(w), int(h));
    Require(glyphs >= 1 && glyphs <= FONT_GLYPH_LIMIT, "the library's pixels hold another number of glyphs");
    Mark(100 + Log2(glyphs));
    Mark(110 + Log2(w));
    Mark(125 + Log2(h));

    FONT *f = load_font(path.c_str(), palette, nullptr);
    Require(f != nullptr, "the library could not make a font of it");
    Require(get_font_ranges(f) == 1, "the font is not one range");
    Require(get_font_range_begin(f, 0) == ' ', "the font does not start at space");
    Require(get_font_range_end(f, 0) == ' ' + glyphs - 1, "the font has another number of glyphs");
    Mark(140 + is_color_font(f));
    if (!Check_Font(f)) {
        Mark(142);
        // A font the game would keep: print every character it has.
        BITMAP *target = create_bitmap(64, 32);
        char text[2] = {0, 0};
        for (int c = ' '; c <= '~'; c++) {
            text[0] = char(c);
            textout_ex(target, f, text, 1, 1, makecol(255, 150, 20), -1);
        }
        destroy_bitmap(target);
    }
    destroy_font(f);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    const char *tmp = std::getenv("TMPDIR");
    std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/vasteron_fuzz_XXXXXX";
    if (!mkdtemp(&dir[0])) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    Work_Dir = dir;
    std::atexit(Remove_Work_Dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The two kinds never share a first byte: at most one check accepts.
    if (!Check_Bmp(data, size))
        Load_Sheet(data, size);
    if (!Check_Font_Grid(data, size))
        Load_Font_File(data, size);
    return 0;
}
