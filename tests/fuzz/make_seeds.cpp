// Writes the fuzzer's seed files: good sheets of every kind the library
// reads, fonts of several sizes, the damaged files the loader refuses, and
// copies of the painted artwork.
//   fuzz_seeds OUT_DIR [PAINTED_DATA_DIR]
#include <allegro.h>
#include <dirent.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "font_grid.h"
#include "picture_bytes.h"

namespace {

// Set once in main before the first seed is made; Save and Saved_Pcx both build their paths from
// it.
std::string Out_Dir;
int Written = 0;

// Exits with status 1 on the first failed write, so a run that finishes has stored each seed it
// counted in Written.
void Save(const std::string &name, const Bytes &b)
{
    const std::string path = Out_Dir + "/" + name;
    if (!Write_Bytes(path, b)) {
        std::perror(path.c_str());
        std::exit(1);
    }
    Written++;
}

// Callers whose claimed size is huge pass `data` themselves, so the header can promise far more
// pixels than the seed carries.
Bmp_Fields Sized(int32_t w, int32_t h, long long data = -1)
{
    Bmp_Fields f;
    f.w = w;
    f.h = h;
    f.data = data;
    return f;
}

// Width and height keep the defaults of Bmp_Fields; only the format fields differ.
Bmp_Fields Of(uint32_t header, uint16_t bits, uint32_t compression = 0, std::vector<uint32_t> masks = {})
{
    Bmp_Fields f;
    f.header = header;
    f.bits = bits;
    f.compression = compression;
    f.masks = masks;
    return f;
}

// Goes through a scratch file because the picture is saved by path. It is removed again and
// bypasses Save, so it is neither left among the seeds nor counted.
Bytes Saved_Pcx(BITMAP *picture)
{
    const std::string path = Out_Dir + "/.picture.pcx";
    Save_Font_Picture(path.c_str(), picture);
    Bytes b = Read_Bytes(path);
    std::remove(path.c_str());
    return b;
}

Bytes Font_File(int glyphs, int glyph_w = 6, int glyph_h = 9, int per_row = 16)
{
    return Saved_Pcx(Font_Grid(glyphs, glyph_w, glyph_h, per_row));
}

// A size beyond the end gives the whole of `b`, not a read past it.
Bytes Cut(const Bytes &b, size_t size)
{
    return Bytes(b.begin(), b.begin() + std::min(size, b.size()));
}

// The same seed gives the same bytes on each run, since unsigned arithmetic wraps predictably.
// `first` replaces the first byte, so the caller decides whether it can pass for a format's
// signature: a BMP starts with 'B' and a PCX with 10, and 'G' is neither.
Bytes Garbage(size_t size, unsigned seed, unsigned char first)
{
    Bytes b(size);
    for (unsigned char &c : b) {
        seed = seed * 1103515245u + 12345u;
        // Takes bits 16 to 23, because the lowest bits of such a generator repeat after very few
        // steps.
        c = static_cast<unsigned char>(seed >> 16);
    }
    if (!b.empty())
        b[0] = first;
    return b;
}

void Sheets()
{
    // Every kind the checks accept.
    Save("good_24.bmp", Make_Bmp(Bmp_Fields()));
    Save("good_os2_24.bmp", Make_Bmp(Of(12, 24)));
    Save("good_os2_8.bmp", Make_Bmp(Of(12, 8)));
    Save("good_8.bmp", Make_Bmp(Of(40, 8)));
    Save("good_4.bmp", Make_Bmp(Of(40, 4)));
    Save("good_1.bmp", Make_Bmp(Of(40, 1)));
    Save("good_16.bmp", Make_Bmp(Of(40, 16)));
    Save("good_32.bmp", Make_Bmp(Of(40, 32)));
    Save("good_565.bmp", Make_Bmp(Of(40, 16, 3, {0xF800, 0x07E0, 0x001F})));
    Save("good_555.bmp", Make_Bmp(Of(40, 16, 3, {0x7C00, 0x03E0, 0x001F})));
    Save("good_32_masks.bmp", Make_Bmp(Of(40, 32, 3, {0xFF0000, 0xFF00, 0xFF})));
    // Odd widths exercise row padding: 33 one-bit pixels need 5 bytes and 9 four-bit pixels also
    // need 5, and a BMP row is padded to a multiple of four, here 8.
    Save("good_33x3_1bit.bmp", Make_Bmp([] { Bmp_Fields f = Of(40, 1); f.w = 33; f.h = 3; return f; }()));
    Save("good_9x3_4bit.bmp", Make_Bmp([] { Bmp_Fields f = Of(40, 4); f.w = 9; f.h = 3; return f; }()));
    Save("good_4096x1.bmp", Make_Bmp(Sized(4096, 1)));
    Save("good_1x4096.bmp", Make_Bmp(Sized(1, 4096)));

    // What the loader refuses.
    Save("width_times_height_overflows.bmp", Make_Bmp(Sized(0x40000000, 4, 200)));
    // 65536 * 65536 is 2^32, which becomes 0 in 32-bit arithmetic.
    Save("65536x65536.bmp", Make_Bmp(Sized(65536, 65536, 200)));
    Save("20000x20000_in_300_bytes.bmp", Make_Bmp(Sized(20000, 20000, 246)));
    Save("20000_rows.bmp", Make_Bmp(Sized(4, 20000, 200)));
    Save("no_width.bmp", Make_Bmp(Sized(0, 2, 200)));
    Save("negative_width.bmp", Make_Bmp(Sized(-4, 2, 200)));
    // A negative height is how a BMP says its rows run from the top down.
    Save("top_down.bmp", Make_Bmp(Sized(4, -2)));
    Bytes far_offset = Make_Bmp(Bmp_Fields());
    // Bytes 10 to 13 hold the pixel offset, low byte first, so this makes it 0x7FFFFFFF, the
    // largest signed 32-bit value.
    far_offset[10] = far_offset[11] = far_offset[12] = 0xFF;
    far_offset[13] = 0x7F;
    Save("huge_pixel_offset.bmp", far_offset);
    Save("offset_inside_header.bmp", Make_Bmp([] { Bmp_Fields f; f.offset = 20; return f; }()));
    Save("header_108.bmp", Make_Bmp(Of(108, 24)));
    Save("header_124.bmp", Make_Bmp(Of(124, 24)));
    Save("header_64.bmp", Make_Bmp(Of(64, 24)));
    Save("2_bits.bmp", Make_Bmp(Of(40, 2)));
    // Red and blue masks swapped compared with good_32_masks.bmp.
    Save("bgr_masks.bmp", Make_Bmp(Of(40, 32, 3, {0xFF, 0xFF00, 0xFF0000})));
    Save("jpeg_inside.bmp", Make_Bmp(Of(40, 24, 4)));
    // Two rows of 12 bytes need 24, and 23 are given.
    Save("pixels_one_byte_short.bmp", Make_Bmp([] { Bmp_Fields f; f.data = 2 * 12 - 1; return f; }()));
    const Bytes good = Make_Bmp(Sized(37, 11));
    // The two BMP headers take 14 + 40 bytes; 30 ends just after the bit depth.
    Save("cut_in_header.bmp", Cut(good, 30));
    Save("cut_in_pixels.bmp", Cut(good, good.size() / 2));
    Save("garbage.bmp", Garbage(good.size(), 7, 'G'));
    Save("empty", {});
}

// RLE8 (or, with `four_bits`, RLE4 of the low nibbles) of a w x h picture of
// colour indices, the bottom row first: runs where pixels repeat, copies of
// three or more where they do not, a row end after each row, the end mark.
Bytes Rle_Encoded(int w, int h, bool four_bits, unsigned (*pixel)(int x, int y))
{
    Bytes stream;
    for (int y = h - 1; y >= 0; y--) {
        int x = 0;
        while (x < w) {
            int run = 1;
            // A count is one byte, hence 255. Whole colour values are compared though only their
            // low bits are written, so equal low bits may be split into two runs, which still
            // decode to the same pixels.
            while (x + run < w && run < 255 && pixel(x + run, y) == pixel(x, y))
                run++;
            int copy = 0;
            // Stops before a pixel that equals its right neighbour, leaving it to start a run: 1 2
            // 3 4 4 gives a copy of 3, then a run of 2. The last pixel of a row has no neighbour
            // and may join the copy.
            while (x + copy < w && copy < 254 && (x + copy + 1 >= w || pixel(x + copy + 1, y) != pixel(x + copy, y)))
                copy++;
            // After a zero byte, 0, 1 and 2 mean row end, end mark and jump, so a copy must hold
            // at least three pixels. Shorter stretches go out as runs of one.
            if (run == 1 && copy >= 3) {
                stream.insert(stream.end(), {0, static_cast<unsigned char>(copy)});
                Bytes bytes;
                for (int i = 0; i < copy; i++) {
                    const unsigned v = pixel(x + i, y) & (four_bits ? 15 : 255);
                    if (!four_bits)
                        bytes.push_back(static_cast<unsigned char>(v));
                    else if (i % 2 == 0)
                        bytes.push_back(static_cast<unsigned char>(v << 4));
                    else
                        bytes.back() |= static_cast<unsigned char>(v);
                }
                // Copied bytes are padded to an even number: five RLE4 pixels fill 3 bytes and
                // take 4.
                bytes.resize((bytes.size() + 1) / 2 * 2, 0);
                stream.insert(stream.end(), bytes.begin(), bytes.end());
                x += copy;
            } else {
                const unsigned v = pixel(x, y) & (four_bits ? 15 : 255);
                // An RLE4 run alternates between the high and low nibble, so both hold the same
                // colour: 5 is written as 0x55.
                stream.insert(stream.end(), {static_cast<unsigned char>(run),
                                             static_cast<unsigned char>(four_bits ? v << 4 | v : v)});
                x += run;
            }
        }
        stream.insert(stream.end(), {0, 0});
    }
    stream.insert(stream.end(), {0, 1});
    return stream;
}

// Mixes patches where each pixel differs from the next, which become copies, with flat stretches
// up to nine wide, which become runs. Row 0 starts 0 7 14 21 28, then 0 0 0 0. Values can pass
// 255; the encoder masks them.
unsigned Bands(int x, int y)
{
    return (x / 5 + y / 3) % 6 == 0 ? unsigned(x * 7 + y) : unsigned(x / 9 + 3 * (y / 4));
}

void Rle_Sheets()
{
    // Every kind of step the library reads, and sheets made of them.
    Save("good_rle8_steps.bmp", Make_Rle_Bmp(4, 3, 8, {4, 5, 0, 0, 0, 3, 1, 2, 3, 0, 1, 9, 0, 0, 2, 7, 0, 0, 0, 1}));
    // Bottom row first: one pixel of 6, a jump two right and one up to the last column, one pixel
    // of 8, a row end, then four of 3. From the top the rows read 3333, 0008, 6000.
    Save("good_rle8_jumps.bmp", Make_Rle_Bmp(4, 3, 8, {1, 6, 0, 2, 2, 1, 1, 8, 0, 0, 4, 3, 0, 0, 0, 1}));
    // Only the bottom row is given; the fuzzer's own decoder expects index 0 in the two above.
    Save("good_rle8_ends_early.bmp", Make_Rle_Bmp(3, 3, 8, {3, 4, 0, 1}));
    Save("good_rle4_steps.bmp", Make_Rle_Bmp(5, 2, 4, {5, 0x12, 0, 0, 0, 5, 0x34, 0x56, 0x70, 0, 0, 0, 0, 1}));
    Save("good_rle8_61x37.bmp", Make_Rle_Bmp(61, 37, 8, Rle_Encoded(61, 37, false, Bands)));
    Save("good_rle4_61x37.bmp", Make_Rle_Bmp(61, 37, 4, Rle_Encoded(61, 37, true, Bands)));
    Save("good_rle8_300x1.bmp", Make_Rle_Bmp(300, 1, 8, Rle_Encoded(300, 1, false, Bands)));

    // What the loader refuses: runs, copies and jumps that leave their row
    // or the picture, streams cut short or without their end.
    Bytes past;
    for (int i = 0; i < 40; i++)
        past.insert(past.end(), {200, 0x17});
    Save("rle8_runs_past_a_row.bmp", Make_Rle_Bmp(4, 2, 8, past));
    Save("rle4_runs_past_a_row.bmp", Make_Rle_Bmp(4, 2, 4, past));
    // The pad byte and end mark are in place, so the copy of five in a row of four is the only
    // thing wrong.
    Save("rle8_copy_past_a_row.bmp", Make_Rle_Bmp(4, 2, 8, {0, 5, 1, 2, 3, 4, 5, 0, 0, 1}));
    Save("rle4_copy_past_a_row.bmp", Make_Rle_Bmp(4, 2, 4, {0, 5, 0x12, 0x34, 0x50, 0, 0, 1}));
    // Two rows up from the bottom one of two leaves the picture.
    Save("rle8_jump_past_the_top.bmp", Make_Rle_Bmp(4, 2, 8, {0, 2, 0, 2, 0, 1}));
    // Two pixels and a jump of three reach column 5 in a row of four.
    Save("rle8_jump_past_a_row.bmp", Make_Rle_Bmp(4, 2, 8, {2, 1, 0, 2, 3, 0, 0, 1}));
    Save("rle8_more_rows_than_its_height.bmp", Make_Rle_Bmp(4, 2, 8, {1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 1}));
    Save("rle8_no_end_mark.bmp", Make_Rle_Bmp(4, 2, 8, {4, 1, 0, 0, 4, 1, 0, 0}));
    Save("rle8_copy_without_padding.bmp", Make_Rle_Bmp(4, 2, 8, {0, 3, 1, 2, 3}));
    Bytes at_24 = Make_Rle_Bmp(4, 2, 8, {4, 1, 0, 1});
    // Byte 28 is the low byte of the bit depth; the compression field still says RLE8.
    at_24[28] = 24;
    Save("rle8_at_24_bits.bmp", at_24);
    const Bytes long_one = Make_Rle_Bmp(61, 37, 8, Rle_Encoded(61, 37, false, Bands));
    Save("rle8_cut_in_pixels.bmp", Cut(long_one, long_one.size() / 2));
}

void Fonts()
{
    Save("font_95.pcx", Font_File(95));
    Save("font_1.pcx", Font_File(1));
    Save("font_224.pcx", Font_File(224));
    Save("font_wide_boxes.pcx", Font_File(95, 13, 5, 8));

    // What the loader refuses.
    Save("half_a_font.pcx", Font_File(47));
    // One glyph more than font_224.pcx, the largest good font here.
    Save("too_many_glyphs.pcx", Font_File(225));
    // Eight bits deep like a real font picture, so only the missing glyph boxes set it apart.
    BITMAP *not_a_grid = create_bitmap_ex(8, 64, 64);
    clear_to_color(not_a_grid, 3);
    circlefill(not_a_grid, 32, 32, 20, 1);
    Save("not_a_grid.pcx", Saved_Pcx(not_a_grid));
    // The corners are inclusive, so 0 to 9 is ten pixels. Bytes of 0x20 lie below 0xC0 and so
    // stand for themselves in PCX run-length data.
    Save("24_bit.pcx", Make_Pcx(0, 0, 9, 9, 10, Bytes(400, 0x20), 8, 3));
    Save("monochrome.pcx", Make_Pcx(0, 0, 9, 9, 2, Bytes(40, 0x20), 1, 1));
    Save("window_turned_round.pcx", Make_Pcx(10, 0, 0, 10, 16, Bytes(400, 0x20)));
    Save("65536x65536.pcx", Make_Pcx(0, 0, 65535, 65535, 65535, Bytes(300, 0x20)));
    Save("no_bytes_a_line.pcx", Make_Pcx(0, 0, 9, 9, 0, Bytes(100, 0x20)));
    Bytes runs;
    // The top two bits mark a run and the low six hold its length, at most 63. Lines are 100
    // bytes, so the second run, from 63 to 126, crosses a line end.
    for (int i = 0; i < 99; i++)
        runs.insert(runs.end(), {0xC0 | 63, 0xFF});
    Save("runs_end_a_line_early.pcx", Make_Pcx(0, 0, 99, 99, 100, runs));
    Bytes raw = Make_Pcx(0, 0, 9, 9, 10, Bytes(100, 0x20));
    // Byte 2 of the header is the encoding, where 1 means run-length.
    raw[2] = 0;
    Save("not_run_length.pcx", raw);
    const Bytes font = Font_File(95);
    Save("font_cut_in_header.pcx", Cut(font, 30));
    // The last 769 bytes are the palette, a mark and 256 colours of three bytes. They are left out
    // before halving, so the cut falls ahead of them.
    Save("font_cut_in_pixels.pcx", Cut(font, (font.size() - 769) / 2));
    Save("garbage.pcx", Garbage(font.size(), 11, 'G'));
}

// Judges by the last dot, ignoring case: "A.BMP" counts, "a.bmp.txt" and "." do not.
bool Is_Picture(const char *name)
{
    const char *dot = std::strrchr(name, '.');
    return dot && (!strcasecmp(dot, ".bmp") || !strcasecmp(dot, ".pcx"));
}

// A missing directory is only reported, since the generated seeds are useful alone. The prefix
// keeps artwork from overwriting a generated seed of the same name.
void Painted(const std::string &dir)
{
    DIR *d = opendir(dir.c_str());
    if (!d) {
        std::fprintf(stderr, "no painted artwork in %s; seeding without it\n", dir.c_str());
        return;
    }
    while (dirent *entry = readdir(d))
        if (Is_Picture(entry->d_name))
            Save(std::string("painted_") + entry->d_name, Read_Bytes(dir + "/" + entry->d_name));
    closedir(d);
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR [PAINTED_DATA_DIR]\n", argv[0]);
        return 2;
    }
    // No window is needed, but the library must be up before Fonts creates its bitmaps.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        return 1;
    Out_Dir = argv[1];
    Sheets();
    Rle_Sheets();
    Fonts();
    if (argc == 3)
        Painted(argv[2]);
    std::printf("%d seed files in %s\n", Written, Out_Dir.c_str());
    return 0;
}
