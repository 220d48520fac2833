// Pictures the tests took, read by the tests' own rules: a PNG of any kind,
// as 8 bits of red, green, blue and coverage (alpha) a pixel. Shared by the
// judge of pictures and by the tools that read a screenshot with the
// library's calls (png_bitmap.h).
#pragma once

#include <cstdio>
#include <vector>

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;   // 4 bytes a pixel, row after row

    const unsigned char *At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Reads a PNG, whatever its colour type and bit depth: palettes and grey
// expanded, 16 bits cut to their high 8 (an 8-bit value v is stored as v *
// 257), alpha 255 where the file has none. No gamma is applied.
bool Read_Png(std::FILE *file, Picture &picture);
