// Reads a 64-bit Windows program file's header: the lowest Windows version
// it claims to run on (its operating system and subsystem versions), then
// every function it imports, one a line.
// usage: program_header PROGRAM.exe
//   prints "os MAJOR.MINOR subsystem MAJOR.MINOR", then "DLL FUNCTION" lines;
//   exit 1 when the file is not such a program
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<unsigned char> Bytes;

bool Fits(uint64_t offset, uint64_t size)
{
    return offset <= Bytes.size() && size <= Bytes.size() - offset;
}

uint32_t U16(uint64_t at)
{
    return Fits(at, 2) ? Bytes[at] | Bytes[at + 1] << 8 : 0;
}

uint32_t U32(uint64_t at)
{
    return Fits(at, 4) ? U16(at) | U16(at + 2) << 16 : 0;
}

uint64_t U64(uint64_t at)
{
    return static_cast<uint64_t>(U32(at)) | static_cast<uint64_t>(U32(at + 4)) << 32;
}

struct Section {
    uint32_t address, size, file_offset;
};
std::vector<Section> Sections;

// The file offset of an address in the loaded program; 0 when no section holds it.
uint64_t File_Offset(uint32_t address)
{
    for (const Section &s : Sections)
        if (address >= s.address && address - s.address < s.size)
            return s.file_offset + (address - s.address);
    return 0;
}

std::string Text_At(uint32_t address)
{
    std::string text;
    for (uint64_t at = File_Offset(address); at && Fits(at, 1) && Bytes[at]; at++)
        text += static_cast<char>(Bytes[at]);
    return text;
}

int Refuse(const char *why)
{
    std::fprintf(stderr, "%s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return Refuse("usage: program_header PROGRAM.exe");
    std::ifstream file(argv[1], std::ios::binary);
    Bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (U16(0) != 0x5A4D)
        return Refuse("not a Windows program: no MZ header");
    const uint64_t pe = U32(0x3C);
    if (U32(pe) != 0x00004550)
        return Refuse("not a Windows program: no PE header");
    const uint32_t sections = U16(pe + 6);
    const uint32_t optional_size = U16(pe + 20);
    const uint64_t optional = pe + 24;
    if (U16(optional) != 0x20B)
        return Refuse("not a 64-bit Windows program");
    std::printf("os %u.%u subsystem %u.%u\n", U16(optional + 40), U16(optional + 42), U16(optional + 48),
                U16(optional + 50));

    const uint64_t table = optional + optional_size;
    for (uint32_t i = 0; i < sections; i++) {
        const uint64_t s = table + i * 40;
        Sections.push_back({U32(s + 12), U32(s + 8) > U32(s + 16) ? U32(s + 8) : U32(s + 16), U32(s + 20)});
    }
    // The import directory: the second of the data directories.
    const uint32_t imports = U32(optional + 112 + 8);
    for (uint64_t d = File_Offset(imports); d && Fits(d, 20) && U32(d + 12); d += 20) {
        const std::string dll = Text_At(U32(d + 12));
        const uint32_t lookup = U32(d) ? U32(d) : U32(d + 16);
        for (uint64_t t = File_Offset(lookup); t && Fits(t, 8) && U64(t); t += 8) {
            const uint64_t entry = U64(t);
            if (entry >> 63)
                std::printf("%s #%u\n", dll.c_str(), static_cast<unsigned>(entry & 0xFFFF));
            else
                std::printf("%s %s\n", dll.c_str(), Text_At(static_cast<uint32_t>(entry) + 2).c_str());
        }
    }
    return 0;
}
