// Reading a file's bytes, already in memory, through the library's packfile
// layer: its picture loaders then read the very bytes the game has checked.
#pragma once

#include <allegro.h>

#include <cstddef>

struct Byte_Reader {
    const unsigned char *data;
    std::size_t size;
    std::size_t at;   // the next byte to read
};

// A packfile reading `reader` from where it stands to its end, as a file
// opened for reading would; null when out of memory. `reader` must outlive
// it. Closed with pack_fclose, which leaves the bytes alone.
PACKFILE *Open_Byte_Reader(Byte_Reader &reader);
