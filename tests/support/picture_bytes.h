// Picture files built byte by byte, good and damaged, for the loader's tests
// and the fuzzer's seeds: BMP headers of every kind and PCX headers with
// whatever pixel data the caller gives.
#pragma once

#include <cstdint>
#include <vector>

#include "file_bytes.h"

inline void Put16(Bytes &b, uint32_t v)
{
    b.push_back(v & 255);
    b.push_back(v >> 8 & 255);
}

inline void Put32(Bytes &b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A 4 x 2 picture, 24 bits, bottom-up, Windows 3 header, unless told otherwise.
struct Bmp_Fields {
    uint32_t header = 40;
    int32_t w = 4, h = 2;
    uint16_t bits = 24;
    uint32_t compression = 0;
    long long offset = -1;  // -1: right after the header, masks and palette; never past them
    long long data = -1;    // bytes of pixel data; -1: all rows
    std::vector<uint32_t> masks;
};

inline Bytes Make_Bmp(const Bmp_Fields &f)
{
    const int colours = f.bits <= 8 ? 1 << f.bits : 0;
    const long long entry = f.header == 12 ? 3 : 4;
    const long long stride = ((long long)f.w * f.bits + 31) / 32 * 4;
    const long long data = f.data >= 0 ? f.data : stride * (f.h < 0 ? -(long long)f.h : f.h);
    const long long offset = f.offset >= 0 ? f.offset : 14 + f.header + 4 * f.masks.size() + colours * entry;
    Bytes b = {'B', 'M'};
    Put32(b, uint32_t(offset + data));
    Put32(b, 0);
    Put32(b, uint32_t(offset));
    Put32(b, f.header);
    if (f.header == 12) {
        Put16(b, f.w);
        Put16(b, f.h);
        Put16(b, 1);
        Put16(b, f.bits);
    } else {
        Put32(b, f.w);
        Put32(b, f.h);
        Put16(b, 1);
        Put16(b, f.bits);
        Put32(b, f.compression);
        Put32(b, uint32_t(data));
        for (int i = 0; i < 4; i++)
            Put32(b, 0);
        b.resize(14 + f.header);
    }
    for (uint32_t mask : f.masks)
        Put32(b, mask);
    for (long long i = 0; i < colours * entry; i++)
        b.push_back(static_cast<unsigned char>(i * 37));
    for (long long i = 0; i < data; i++)
        b.push_back(static_cast<unsigned char>(0x40 + i % 7));
    return b;
}

// An RLE8 (8 bits) or RLE4 (4 bits) BMP of w x h, Windows 3 header and a
// full palette, whose compressed pixels are `stream` as given.
inline Bytes Make_Rle_Bmp(int32_t w, int32_t h, uint16_t bits, const Bytes &stream)
{
    Bmp_Fields f;
    f.w = w;
    f.h = h;
    f.bits = bits;
    f.compression = bits == 8 ? 1 : 2;
    f.data = 0;
    Bytes b = Make_Bmp(f);
    b.insert(b.end(), stream.begin(), stream.end());
    const uint32_t file_size = uint32_t(b.size()), data_size = uint32_t(stream.size());
    for (int i = 0; i < 4; i++) {
        b[2 + i] = file_size >> (8 * i) & 255;
        b[34 + i] = data_size >> (8 * i) & 255;
    }
    return b;
}

// A paletted PCX header with the given window and bytes per line, followed by
// `data` as its encoded pixels.
inline Bytes Make_Pcx(int xmin, int ymin, int xmax, int ymax, int bytes_per_line, const Bytes &data,
                      int bits = 8, int planes = 1)
{
    Bytes b(128, 0);
    b[0] = 10;
    b[1] = 5;
    b[2] = 1;
    b[3] = static_cast<unsigned char>(bits);
    const int window[] = {xmin, ymin, xmax, ymax};
    for (int i = 0; i < 4; i++) {
        b[4 + 2 * i] = window[i] & 255;
        b[5 + 2 * i] = window[i] >> 8 & 255;
    }
    b[65] = static_cast<unsigned char>(planes);
    b[66] = bytes_per_line & 255;
    b[67] = bytes_per_line >> 8 & 255;
    for (unsigned char c : data)
        b.push_back(c);
    return b;
}
