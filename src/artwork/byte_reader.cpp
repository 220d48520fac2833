// The packfile over bytes in memory: the library's table of file calls, each
// answering as its own file reader does at the same place in the same file.
#include "artwork/byte_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

Byte_Reader &Reader(void *userdata)
{
    return *static_cast<Byte_Reader *>(userdata);
}

int Close(void *)
{
    return 0;
}

int Get_Byte(void *userdata)
{
    Byte_Reader &r = Reader(userdata);
    return r.at < r.size ? r.data[r.at++] : EOF;
}

// Puts back the byte just read: the bytes never change, so only the place moves.
int Unget_Byte(int c, void *userdata)
{
    Byte_Reader &r = Reader(userdata);
    if (r.at == 0)
        return EOF;
    r.at--;
    return c;
}

long Read_Bytes(void *p, long n, void *userdata)
{
    Byte_Reader &r = Reader(userdata);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(n, 0L)), r.size - r.at);
    std::memcpy(p, r.data + r.at, count);
    r.at += count;
    return static_cast<long>(count);
}

int Put_Byte(int, void *)
{
    return EOF;   // opened for reading only
}

long Write_Bytes(const void *, long, void *)
{
    return 0;
}

// Forward only, as the library's own seek; past the end is an error that
// leaves the reader at the end.
int Skip(void *userdata, int offset)
{
    Byte_Reader &r = Reader(userdata);
    if (offset < 0)
        return -1;
    if (static_cast<std::size_t>(offset) > r.size - r.at) {
        r.at = r.size;
        return -1;
    }
    r.at += static_cast<std::size_t>(offset);
    return 0;
}

// True once every byte is read, not only after a read has failed.
int At_End(void *userdata)
{
    Byte_Reader &r = Reader(userdata);
    return r.at >= r.size;
}

int Has_Error(void *)
{
    return 0;
}

PACKFILE_VTABLE BYTE_READER_CALLS = {
    Close, Get_Byte, Unget_Byte, Read_Bytes, Put_Byte, Write_Bytes, Skip, At_End, Has_Error,
};

}  // namespace

PACKFILE *Open_Byte_Reader(Byte_Reader &reader)
{
    return pack_fopen_vtable(&BYTE_READER_CALLS, &reader);
}
