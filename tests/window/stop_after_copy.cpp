// Preloaded into the game by flush_test.sh: a few times, right after a frame
// is copied to the screen, as the game begins to draw the next one, the
// whole process stops (SIGSTOP) so that nothing of it can talk to the X
// server any more; the test then reads the window from the server and lets
// the game go on, and the screen's pixels as the game copied them are saved
// beside the test's picture. A frame the game has not sent is not in the
// window. Every call goes on to the library unaltered.
//
// Environment:
//   VASTERON_STOP_DIR    where stop_<n>.ppm goes, once the game goes on
//   VASTERON_STOP_FIRST  the frame of the first stop (default 70)
//   VASTERON_STOP_EVERY  frames between stops (default 20)
//   VASTERON_STOPS       how many stops (default 5)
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

// The screen's top-left 800 x 600 as a binary PPM picture.
bool Save_Screen(const char *path)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return false;
    const int depth = bitmap_color_depth(screen);
    std::fprintf(file, "P6\n800 600\n255\n");
    for (int y = 0; y < 600; y++)
        for (int x = 0; x < 800; x++) {
            const int pixel = getpixel(screen, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(getr_depth(depth, pixel)),
                                          static_cast<unsigned char>(getg_depth(depth, pixel)),
                                          static_cast<unsigned char>(getb_depth(depth, pixel))};
            std::fwrite(rgb, 1, 3, file);
        }
    return std::fclose(file) == 0;
}

bool copied;   // to the screen, since the game last began a frame
long frames;
long stops;

// The game begins a frame with clear_to_color(Buffer, makecol(0, 0, 0)), the
// first call to the library after the copy of the last one and its sending.
void Begin_Frame()
{
    if (!copied)
        return;
    copied = false;
    frames++;
    static const long first = Setting("VASTERON_STOP_FIRST", 70);
    static const long every = Setting("VASTERON_STOP_EVERY", 20);
    static const long most = Setting("VASTERON_STOPS", 5);
    if (stops >= most || frames < first || (frames - first) % every != 0)
        return;
    kill(getpid(), SIGSTOP);
    char path[512], kept[520];
    std::snprintf(path, sizeof path, "%s/stop_%ld.ppm", std::getenv("VASTERON_STOP_DIR"), stops);
    std::snprintf(kept, sizeof kept, "%s.part", path);
    if (Save_Screen(kept))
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
    if (dest == screen)
        copied = true;
}
