// How long the game takes to compose one frame of each view with the painted
// artwork, at 16 and 32 bits, next to the floor of the library: clearing the
// back buffer and copying the shown part of it once. Each frame is drawn
// whole, as after anything drawn behind the frame's record; <view>_again is
// the same frame drawn again from the last, where only the frame count
// changed, which is all a frame at rest costs. The same views drawn through
// the plain library calls (plain_<view>) stand beside them.
//
// Run from anywhere: the artwork is read from the build's data directory.
//   vasteron_frame_bench [benchmark flags] [--vasteron_dump=DIR]
// --vasteron_dump writes the composed frame of every view at both depths as
// DIR/<view>_<depth>.bmp and exits; two dumps compare pixel for pixel when the
// artwork or the drawing code changes and the picture must not.
#include <allegro.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "artwork/assets.h"
#include "drawing/points_and_fills.h"
#include "program/frame_loop.h"
#include "world/flight_model.h"
#include "world/records.h"
#include "world/seed.h"

#include "artwork/asset_loading.h"
#include "plain_frame.h"
#include "world_setup.h"

namespace {

constexpr int DEPTHS[] = {16, 32};

// The heaviest view may take this many floors at either depth.
constexpr double TARGET = 3.0;

// Fast enough for the star field to shine at full brightness; heading 64
// flies straight up the screen.
constexpr float CRUISING_SPEED = 60.0f;
constexpr float HEADING_UP = 64.0f;

enum View { FLIGHT_AT_REST, FLIGHT_AT_SPEED_SCANNER, NEAR_MAP, FAR_MAP };

struct View_Scene {
    View view;
    const char *name;
};

constexpr View_Scene VIEW_SCENES[] = {
    {FLIGHT_AT_REST, "flight_at_rest"},
    {FLIGHT_AT_SPEED_SCANNER, "flight_at_speed_scanner"},
    {NEAR_MAP, "near_map"},
    {FAR_MAP, "far_map"},
};

int loaded_depth;        // depth of the artwork now in memory, 0 for none
BITMAP *Floor_Target;    // 800 x 600 memory bitmap of the loaded depth
// By depth and view, from the last timed run of the game's pass; 0 until then.
double view_ms[33][4];
double view_ratio[33][4];
double view_best_ratio[33][4];

using Pass = void (*)();

// The game's pass drawn whole: a point drawn into the back buffer outside
// the frame has the record forget the last frame.
void Whole_Frame_Pass()
{
    Fill_Box(Buffer, 0, 0, 0, 0, makecol(0, 0, 0));
    Run_Frame_Pass();
}

void Die(const char *what)
{
    std::fprintf(stderr, "vasteron_frame_bench: %s\n", what);
    std::exit(1);
}

// The painted artwork at `depth`, read the way the game reads it: from the
// working directory, converted to the colour depth chosen before the load.
void Load_At(int depth)
{
    if (loaded_depth == depth)
        return;
    if (loaded_depth) {
        destroy_bitmap(Floor_Target);
        Release_Assets();
    }
    set_color_depth(depth);

    char old_dir[4096];
    if (!getcwd(old_dir, sizeof old_dir) || chdir(VASTERON_DATA_DIR) != 0)
        Die("cannot enter the data directory " VASTERON_DATA_DIR);
    char why[ASSET_ERROR_SIZE];
    const bool loaded = Load_Assets(why);
    if (chdir(old_dir) != 0)
        Die("cannot return to the working directory");
    if (!loaded)
        Die(why);

    Floor_Target = create_bitmap(800, 600);
    if (!Floor_Target || bitmap_color_depth(Buffer) != depth || bitmap_color_depth(WallPaper) != depth)
        Die("the surfaces are not at the depth asked for");
    loaded_depth = depth;
}

// A fresh world seeded as at start-up, with the keys a player would hold for
// the view: the key is read every pass, so the view stays put.
void Set_Scene(View view)
{
    Reset_World();
    std::srand(1);
    Init_Game_Data();

    comp_angle = HEADING_UP;
    switch (view) {
    case FLIGHT_AT_REST:
        key[KEY_1] = 1;
        break;
    case FLIGHT_AT_SPEED_SCANNER:
        key[KEY_1] = 1;
        key[KEY_S] = 1;
        Space_Vessel[PLAYER].velocity = CRUISING_SPEED;
        break;
    case NEAR_MAP:
        key[KEY_2] = 1;
        break;
    case FAR_MAP:
        key[KEY_3] = 1;
        break;
    }
}

// Before each pass: the ship back at the start, where New Sol and its label
// fill the middle of the screen, whatever the last pass flew. No key moves
// it, so at rest this changes nothing.
void Hold_Scene()
{
    Vessel_Record &player = Space_Vessel[PLAYER];
    // The flight step of the pass moves the ship one step up before the
    // bodies are drawn: start one step below so they are drawn from 0, 0.
    player.x = 0;
    player.y = player.velocity;
}

void Draw_Floor()
{
    clear_to_color(Buffer, makecol(0, 0, 0));
    blit(Buffer, Floor_Target, 0, 0, 0, 0, 800, 600);
}

using Clock = std::chrono::steady_clock;

double Ms_Between(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// Times of a run of passes: the mean, and the quickest single pass, which
// other programs on the machine can only slow, never speed up.
struct Pass_Times {
    double total_ms = 0;
    double best_ms = 1e30;
    benchmark::IterationCount passes = 0;

    void Add(Clock::time_point start, Clock::time_point end)
    {
        const double ms = Ms_Between(start, end);
        total_ms += ms;
        best_ms = std::min(best_ms, ms);
        passes++;
    }
    double Mean_Ms() const { return total_ms / static_cast<double>(passes); }
};

// The floor over `passes` passes.
Pass_Times Time_Floor(benchmark::IterationCount passes)
{
    Pass_Times times;
    for (benchmark::IterationCount i = 0; i < passes; i++) {
        const auto start = Clock::now();
        Draw_Floor();
        benchmark::ClobberMemory();
        times.Add(start, Clock::now());
    }
    return times;
}

void Bench_Floor(benchmark::State &state, int depth)
{
    Load_At(depth);
    Pass_Times times;
    for (auto _ : state) {
        const auto start = Clock::now();
        Draw_Floor();
        benchmark::ClobberMemory();
        times.Add(start, Clock::now());
    }
    state.counters["ms"] = times.Mean_Ms();
    state.counters["best_ms"] = times.best_ms;
    state.counters["ratio"] = 1.0;
}

// The ratio is taken to a floor timed right after the view, outside the
// benchmark's clock: this machine's speed drifts from one second to the
// next, and a floor from another moment would carry that drift into it.
// best_ratio compares the quickest passes of both.
void Bench_View(benchmark::State &state, int depth, View view, Pass pass)
{
    Load_At(depth);
    Set_Scene(view);
    // The first pass scatters the star field and warms the caches: once a game.
    Hold_Scene();
    pass();

    Pass_Times times;
    for (auto _ : state) {
        const auto start = Clock::now();
        Hold_Scene();
        pass();
        benchmark::ClobberMemory();
        times.Add(start, Clock::now());
    }
    constexpr benchmark::IterationCount FEWEST_FLOOR_PASSES = 100;
    const Pass_Times floor = Time_Floor(std::max(state.iterations(), FEWEST_FLOOR_PASSES));

    const double ratio = times.Mean_Ms() / floor.Mean_Ms();
    const double best_ratio = times.best_ms / floor.best_ms;
    if (pass == Whole_Frame_Pass) {
        view_ms[depth][view] = times.Mean_Ms();
        view_ratio[depth][view] = ratio;
        view_best_ratio[depth][view] = best_ratio;
    }
    state.counters["ms"] = times.Mean_Ms();
    state.counters["floor_ms"] = floor.Mean_Ms();
    state.counters["ratio"] = ratio;
    state.counters["best_ratio"] = best_ratio;
}

void Register_All()
{
    for (int depth : DEPTHS) {
        const std::string bits = "/" + std::to_string(depth) + "bit";
        benchmark::RegisterBenchmark(("floor" + bits).c_str(), Bench_Floor, depth)
            ->Unit(benchmark::kMicrosecond);
        for (const View_Scene &scene : VIEW_SCENES) {
            benchmark::RegisterBenchmark((scene.name + bits).c_str(), Bench_View, depth, scene.view,
                                         Whole_Frame_Pass)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark((scene.name + std::string("_again") + bits).c_str(), Bench_View, depth,
                                         scene.view, Run_Frame_Pass)
                ->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(("plain_" + std::string(scene.name) + bits).c_str(), Bench_View, depth,
                                         scene.view, Plain_Frame_Pass)
                ->Unit(benchmark::kMicrosecond);
        }
    }
}

// The heaviest view at each depth against its target, after the table.
void Print_Verdict()
{
    for (int depth : DEPTHS) {
        int heaviest = -1;
        for (const View_Scene &scene : VIEW_SCENES)
            if (view_ratio[depth][scene.view] > 0 &&
                (heaviest < 0 || view_ratio[depth][scene.view] > view_ratio[depth][heaviest]))
                heaviest = scene.view;
        if (heaviest < 0)
            continue;
        const double ratio = view_ratio[depth][heaviest];
        std::printf("%d bits: heaviest view %s, %.3f ms = %.1f x the floor (quickest passes %.1f x),"
                    " target %.0f x: %s\n", depth, VIEW_SCENES[heaviest].name, view_ms[depth][heaviest],
                    ratio, view_best_ratio[depth][heaviest], TARGET, ratio <= TARGET ? "within" : "OVER");
    }
}

// One composed frame of every view at both depths, as BMP files.
int Dump_Frames(const char *dir)
{
    PALETTE palette;
    get_palette(palette);
    for (int depth : DEPTHS) {
        Load_At(depth);
        for (const View_Scene &scene : VIEW_SCENES) {
            Set_Scene(scene.view);
            Hold_Scene();
            Run_Frame_Pass();
            BITMAP *shown = create_sub_bitmap(Buffer, 0, 0, 800, 600);
            const std::string path =
                std::string(dir) + "/" + scene.name + "_" + std::to_string(depth) + ".bmp";
            if (!shown || save_bitmap(path.c_str(), shown, palette) != 0)
                Die(("cannot write " + path).c_str());
            destroy_bitmap(shown);
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0)
        Die(allegro_error);

    const char DUMP_FLAG[] = "--vasteron_dump=";
    for (int i = 1; i < argc; i++)
        if (std::strncmp(argv[i], DUMP_FLAG, sizeof DUMP_FLAG - 1) == 0)
            return Dump_Frames(argv[i] + sizeof DUMP_FLAG - 1);

    Register_All();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Print_Verdict();
    if (loaded_depth) {
        destroy_bitmap(Floor_Target);
        Release_Assets();
    }
    return 0;
}
