// Whole files as bytes, read and written in one go: for the loader's tests,
// the painter's tests and the fuzzer's tools alike.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// The whole file into `bytes`; false when it cannot be opened or read.
inline bool Read_Bytes(const std::string &path, Bytes &bytes)
{
    bytes.clear();
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    unsigned char chunk[65536];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    const bool read = !std::ferror(f);
    std::fclose(f);
    return read;
}

// The whole file, or nothing when there is none.
inline Bytes Read_Bytes(const std::string &path)
{
    Bytes bytes;
    Read_Bytes(path, bytes);
    return bytes;
}

inline bool Write_Bytes(const std::string &path, const unsigned char *data, std::size_t size)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && written;
}

inline bool Write_Bytes(const std::string &path, const Bytes &bytes)
{
    return Write_Bytes(path, bytes.data(), bytes.size());
}
