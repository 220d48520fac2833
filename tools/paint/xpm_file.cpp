// The window's icon as XPM data: a palette of the colours used, then a row of
// colour codes per line of pixels.
#include "xpm_file.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "png_file.h"

namespace {

// Characters a code may use: printable, and neither a quote nor a backslash,
// which would need escaping inside a C string.
const std::string CODE_CHARS = [] {
    std::string s;
    for (char c = ' '; c <= '~'; c++)
        if (c != '"' && c != '\\')
            s += c;
    return s;
}();

std::string Code(size_t index, int chars)
{
    std::string code;
    for (int i = 0; i < chars; i++) {
        code += CODE_CHARS[index % CODE_CHARS.size()];
        index /= CODE_CHARS.size();
    }
    return code;
}

}  // namespace

int Write_Xpm(const char *path, const char *name, const Layer &l)
{
    // Index 0 is the transparent "None"; the colours follow in the order
    // they first appear, so the same layer always gives the same file.
    std::map<unsigned, size_t> index_of;
    std::vector<unsigned> colours;
    std::vector<size_t> pixels;
    for (int y = 0; y < l.h; y++)
        for (int x = 0; x < l.w; x++) {
            const Rgba8 c = Straight_Rgba8(l.at(x, y));
            if (c.a < 128) {
                pixels.push_back(0);
                continue;
            }
            const unsigned rgb = c.r << 16 | c.g << 8 | c.b;
            auto found = index_of.find(rgb);
            if (found == index_of.end()) {
                colours.push_back(rgb);
                found = index_of.emplace(rgb, colours.size()).first;
            }
            pixels.push_back(found->second);
        }
    const size_t codes = colours.size() + 1;
    if (codes > CODE_CHARS.size() * CODE_CHARS.size()) {
        std::fprintf(stderr, "vasteron_paint: %s has too many colours for two-character codes\n", path);
        return 1;
    }
    const int chars = codes <= CODE_CHARS.size() ? 1 : 2;

    std::FILE *file = std::fopen(path, "w");
    if (!file) {
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
        return 1;
    }
    std::fprintf(file, "/* XPM */\nstatic const char *const %s[] = {\n", name);
    std::fprintf(file, "\"%d %d %zu %d\",\n", l.w, l.h, codes, chars);
    std::fprintf(file, "\"%s c None\",\n", Code(0, chars).c_str());
    for (size_t i = 0; i < colours.size(); i++)
        std::fprintf(file, "\"%s c #%06X\",\n", Code(i + 1, chars).c_str(), colours[i]);
    for (int y = 0; y < l.h; y++) {
        std::string row;
        for (int x = 0; x < l.w; x++)
            row += Code(pixels[static_cast<size_t>(y) * l.w + x], chars);
        std::fprintf(file, "\"%s\"%s\n", row.c_str(), y + 1 < l.h ? "," : "");
    }
    std::fprintf(file, "};\n");
    bool ok = !std::ferror(file);
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
        std::fprintf(stderr, "vasteron_paint: cannot write %s\n", path);
    return ok ? 0 : 1;
}
