// Preloaded into the game by flush_test.sh: a few times, right after a frame
// is copied to the screen, as the game begins to draw the next one, the
// whole process stops (SIGSTOP) so that nothing of it can talk to the X
// server any more; the test then reads the window from the server and lets
// the game go on, and the pixels the window should show are saved beside
// the test's picture. A frame the game has not sent is not in the window.
// Every call goes on to the library unaltered.
//
// It stops either at set frames, saving the screen's pixels as the game
// copied them, or, with VASTERON_STOP_AT_EDGES, at each frame that lights
// a pixel of the window's last column or last row that no earlier stop lit,
// saving the frame as drawn in the back buffer, whence the copies came: all
// of its window's part must reach the window, edges and all.
//
// Environment:
//   VASTERON_STOP_DIR       where stop_<n>.ppm goes, once the game goes on
//   VASTERON_STOP_FIRST     the frame of the first stop (default 70)
//   VASTERON_STOP_EVERY     frames between stops (default 20)
//   VASTERON_STOPS          how many stops (default 5)
//   VASTERON_STOP_AT_EDGES  when set, stops at the edges instead, twice at most
#include <allegro.h>
#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

long Setting(const char *name, long fallback)
{
    const char *text = std::getenv(name);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

// The window's size, the part of the back buffer it shows.
constexpr int WINDOW_W = 800;
constexpr int WINDOW_H = 600;

// The top-left 800 x 600 of `bitmap` as a binary PPM picture.
bool Save_Window_Part(BITMAP *bitmap, const char *path)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const int depth = bitmap_color_depth(bitmap);
    std::fprintf(file, "P6\n%d %d\n255\n", WINDOW_W, WINDOW_H);
    for (int y = 0; y < WINDOW_H; y++)
        for (int x = 0; x < WINDOW_W; x++) {
            const int pixel = getpixel(bitmap, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(getr_depth(depth, pixel)),
                                          static_cast<unsigned char>(getg_depth(depth, pixel)),
                                          static_cast<unsigned char>(getb_depth(depth, pixel))};
            std::fwrite(rgb, 1, 3, file);
        }
    return std::fclose(file) == 0;
}

bool copied;             // to the screen, since the game last began a frame
BITMAP *drawn_frame;     // what the game copies to the screen from: its back buffer
long frames;
long stops;
bool column_lit, row_lit;   // the window's last column, its last row, at an earlier stop

// Whether the frame drawn lights a pixel of the window's last column or row
// that no earlier stop lit; if so, notes that a stop lit it. Black is 0 at
// every depth.
bool Lights_New_Edge()
{
    bool column = false, row = false;
    for (int y = 0; y < WINDOW_H && !column; y++)
        column = getpixel(drawn_frame, WINDOW_W - 1, y) != 0;
    for (int x = 0; x < WINDOW_W && !row; x++)
        row = getpixel(drawn_frame, x, WINDOW_H - 1) != 0;
    const bool new_edge = (column && !column_lit) || (row && !row_lit);
    if (new_edge) {
        column_lit = column_lit || column;
        row_lit = row_lit || row;
    }
    return new_edge;
}

bool At_Edges()
{
    static const bool at_edges = std::getenv("VASTERON_STOP_AT_EDGES") != nullptr;
    return at_edges;
}

// Whether to stop at the frame just copied.
bool Stop_Here()
{
    if (At_Edges())
        return drawn_frame && Lights_New_Edge();
    static const long first = Setting("VASTERON_STOP_FIRST", 70);
    static const long every = Setting("VASTERON_STOP_EVERY", 20);
    static const long most = Setting("VASTERON_STOPS", 5);
    return stops < most && frames >= first && (frames - first) % every == 0;
}

// The game's first makecol after a copy is makecol(0, 0, 0), the black it
// begins the next frame with: by then the copies are sent, and the back
// buffer still holds the frame they came from.
void Begin_Frame()
{
    if (!copied)
        return;
    copied = false;
    frames++;
    if (!Stop_Here())
        return;
    kill(getpid(), SIGSTOP);
    char path[512], kept[520];
    std::snprintf(path, sizeof path, "%s/stop_%ld.ppm", std::getenv("VASTERON_STOP_DIR"), stops);
    std::snprintf(kept, sizeof kept, "%s.part", path);
    if (Save_Window_Part(At_Edges() ? drawn_frame : screen, kept))
        std::rename(kept, path);
    stops++;
}

}  // namespace

extern "C" int makecol(int red, int green, int blue)
{
    static auto *const real = reinterpret_cast<int (*)(int, int, int)>(dlsym(RTLD_NEXT, "makecol"));
    Begin_Frame();
    return real(red, green, blue);
}

extern "C" void blit(BITMAP *source, BITMAP *dest, int source_x, int source_y, int dest_x, int dest_y,
                     int width, int height)
{
    static auto *const real = reinterpret_cast<void (*)(BITMAP *, BITMAP *, int, int, int, int, int, int)>(
        dlsym(RTLD_NEXT, "blit"));
    real(source, dest, source_x, source_y, dest_x, dest_y, width, height);
    if (dest == screen) {
        copied = true;
        drawn_frame = source;
    }
}
