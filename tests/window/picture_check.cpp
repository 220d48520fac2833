// Judges the pictures a test took of the screen, a window or an icon by rules
// of its own, so that no picture program's version can change a verdict: a
// screenshot program only writes the file, and this reads it. It reads PNG
// of any kind, taken as 8 bits of red, green, blue and coverage (alpha), and
// the binary PPM that stop_after_copy writes, and refuses anything else.
//   picture_check same A B [X,Y,W,H]
//       A and B are the same size, and alike in every pixel of the box (or of
//       the whole): the same coverage, and the same colour unless both are
//       fully transparent, where no colour shows
//   picture_check changed A B X,Y,W,H LEAST
//       A and B are the same size, and at least LEAST pixels of the box differ
//   picture_check lit A X,Y,W,H
//       some pixel of the box is not black
// Exits 0 when the rule holds, 1 when it does not (saying how), 2 when a
// picture cannot be read or the box does not lie inside it.
#include <png.h>

#include "png_picture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Box {
    int x, y, w, h;
};

// Reads a binary PPM of 8-bit channels: "P6", width, height, 255, one
// whitespace, then the pixels. Comments are not expected and not taken.
bool Read_Ppm(std::FILE *file, Picture &picture)
{
    int max_value = 0;
    if (std::fscanf(file, "P6 %d %d %d", &picture.width, &picture.height, &max_value) != 3 || max_value != 255 ||
        picture.width <= 0 || picture.height <= 0 || !std::strchr(" \t\r\n", std::fgetc(file)))
        return false;
    picture.rgba.assign(static_cast<size_t>(picture.width) * picture.height * 4, 255);
    for (size_t pixel = 0; pixel < picture.rgba.size() / 4; pixel++)
        if (std::fread(&picture.rgba[pixel * 4], 1, 3, file) != 3)
            return false;
    return std::fgetc(file) == EOF;
}

bool Read(const char *path, Picture &picture)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "picture_check: cannot open %s\n", path);
        return false;
    }
    unsigned char magic[8] = {};
    const size_t got = std::fread(magic, 1, sizeof magic, file);
    std::rewind(file);
    bool read = false;
    const char *kind = "neither PNG nor binary PPM";
    if (got == sizeof magic && png_sig_cmp(magic, 0, sizeof magic) == 0) {
        kind = "a damaged PNG";
        read = Read_Png(file, picture);
    } else if (got >= 2 && magic[0] == 'P' && magic[1] == '6') {
        kind = "a damaged or unusual PPM";
        read = Read_Ppm(file, picture);
    }
    std::fclose(file);
    if (!read)
        std::fprintf(stderr, "picture_check: %s is %s\n", path, kind);
    return read;
}

bool Parse_Box(const char *text, Box &box)
{
    char end;
    return std::sscanf(text, "%d,%d,%d,%d%c", &box.x, &box.y, &box.w, &box.h, &end) == 4 && box.x >= 0 &&
           box.y >= 0 && box.w > 0 && box.h > 0;
}

bool Inside(const Box &box, const Picture &picture, const char *path)
{
    if (box.x + box.w <= picture.width && box.y + box.h <= picture.height)
        return true;
    std::fprintf(stderr, "picture_check: the box %dx%d+%d+%d does not lie inside %s, %dx%d\n", box.w, box.h,
                 box.x, box.y, path, picture.width, picture.height);
    return false;
}

bool Alike(const unsigned char *a, const unsigned char *b)
{
    if (a[3] != b[3])
        return false;
    return a[3] == 0 || std::memcmp(a, b, 3) == 0;
}

struct Difference {
    long count = 0;
    int first_x = -1, first_y = -1;
};

Difference Differing(const Picture &a, const Picture &b, const Box &box)
{
    Difference difference;
    for (int y = box.y; y < box.y + box.h; y++)
        for (int x = box.x; x < box.x + box.w; x++)
            if (!Alike(a.At(x, y), b.At(x, y)) && difference.count++ == 0) {
                difference.first_x = x;
                difference.first_y = y;
            }
    return difference;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: picture_check same A B [X,Y,W,H]\n"
                 "       picture_check changed A B X,Y,W,H LEAST\n"
                 "       picture_check lit A X,Y,W,H\n");
    return 2;
}

// Reads A and B and the box (the whole when none); returns 0 when both are
// read and the same size, 1 when their sizes differ, 2 when they cannot be read.
int Read_Pair(char **argv, int box_arg, int argc, Picture &a, Picture &b, Box &box)
{
    if (!Read(argv[2], a) || !Read(argv[3], b))
        return 2;
    if (a.width != b.width || a.height != b.height) {
        std::printf("%s is %dx%d, %s is %dx%d\n", argv[2], a.width, a.height, argv[3], b.width, b.height);
        return 1;
    }
    box = {0, 0, a.width, a.height};
    if (box_arg < argc && !Parse_Box(argv[box_arg], box))
        return Usage();
    return Inside(box, a, argv[2]) ? 0 : 2;
}

}  // namespace

int main(int argc, char **argv)
{
    const std::string rule = argc > 1 ? argv[1] : "";
    Picture a, b;
    Box box;
    if (rule == "same" && (argc == 4 || argc == 5)) {
        if (const int read = Read_Pair(argv, 4, argc, a, b, box))
            return read;
        const Difference difference = Differing(a, b, box);
        if (difference.count == 0)
            return 0;
        std::printf("%ld pixels differ, the first at (%d, %d)\n", difference.count, difference.first_x,
                    difference.first_y);
        return 1;
    }
    if (rule == "changed" && argc == 6) {
        char *end;
        const long least = std::strtol(argv[5], &end, 10);
        if (*end || least < 1)
            return Usage();
        if (const int read = Read_Pair(argv, 4, argc, a, b, box))
            return read;
        const Difference difference = Differing(a, b, box);
        if (difference.count >= least)
            return 0;
        std::printf("%ld pixels differ, fewer than %ld\n", difference.count, least);
        return 1;
    }
    if (rule == "lit" && argc == 4) {
        if (!Read(argv[2], a) || !Parse_Box(argv[3], box) || !Inside(box, a, argv[2]))
            return 2;
        for (int y = box.y; y < box.y + box.h; y++)
            for (int x = box.x; x < box.x + box.w; x++)
                if (std::memcmp(a.At(x, y), "\0\0\0", 3) != 0)
                    return 0;
        std::printf("every pixel of the box is black\n");
        return 1;
    }
    return Usage();
}
