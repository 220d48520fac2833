// The game's faster drawing gives the plain calls' pixels, byte for byte: a
// scripted flight through every view with the painted artwork, each frame
// drawn once through the plain library calls and once as the game draws it,
// from the same world, at the window's depths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/points_and_fills.h"
#include "drawing/unturned_sprite.h"
#include "headless.h"
#include "plain_frame.h"
#include "program/frame_loop.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

constexpr float KEEP = NAN;   // a step that leaves the player where it is

// A stretch of the flight: the keys held (U D space L R C S A 1 2 3), and
// where the player is put and how fast it flies when the stretch begins.
struct Flight_Step {
    const char *what;
    int frames;
    const char *keys;
    float x, y, velocity;
};

const Flight_Step FLIGHT[] = {
    {"at rest in the flight view", 5, "", KEEP, KEEP, KEEP},
    {"scanner labels on", 5, "S", KEEP, KEEP, KEEP},
    {"speeding up with the labels on", 60, "U", KEEP, KEEP, KEEP},
    {"at speed, turning, labels on", 40, "R", KEEP, KEEP, 900},
    {"near map at speed", 10, "2", KEEP, KEEP, KEEP},
    {"far map at speed", 10, "3", KEEP, KEEP, KEEP},
    {"back to the flight view, labels off", 10, "1A", 0, 0, 0},
    {"flying backwards and turning", 40, "DL", KEEP, KEEP, KEEP},
    {"beside the other ship, turning", 40, "R", 1400, 1000, 0},
    {"the other ship cut by the screen's corner", 20, "S", 1700, 1100, 0},
    {"among the planets at speed", 30, "", 9000, -8000, 4000},
    {"the near map far out", 5, "2", -300000, -600000, KEEP},
    {"the far map far out", 5, "3", 1800000, -162500, KEEP},
    {"beyond the int range", 5, "1S", 3e9f, -3e9f, KEEP},
    {"at the float's edge, near map", 5, "2", -1e30f, 1e30f, KEEP},
    {"at the float's edge, far map", 5, "3", 1e30f, 1e30f, KEEP},
    {"at the float's edge, flight view", 5, "1", -1e30f, -1e30f, 5000},
};

void Hold_Keys(const char *keys)
{
    for (int i = 0; i < KEY_MAX; i++)
        key[i] = 0;
    for (const char *k = keys; *k; k++) {
        switch (*k) {
        case 'U': key[KEY_UP] = 1; break;
        case 'D': key[KEY_DOWN] = 1; break;
        case ' ': key[KEY_SPACE] = 1; break;
        case 'L': key[KEY_LEFT] = 1; break;
        case 'R': key[KEY_RIGHT] = 1; break;
        case 'C': key[KEY_C] = 1; break;
        case 'S': key[KEY_S] = 1; break;
        case 'A': key[KEY_A] = 1; break;
        case '1': key[KEY_1] = 1; break;
        case '2': key[KEY_2] = 1; break;
        case '3': key[KEY_3] = 1; break;
        default: ADD_FAILURE() << "no key " << *k;
        }
    }
}

// Whether two bitmaps of one size and depth hold the same bytes; `row` is
// the first row where they differ, -1 when none does.
bool Same_Bytes(BITMAP *a, BITMAP *b, int &row)
{
    const std::size_t bytes = static_cast<std::size_t>(a->w) * ((bitmap_color_depth(a) + 7) / 8);
    for (row = 0; row < a->h; row++)
        if (std::memcmp(a->line[row], b->line[row], bytes) != 0)
            return false;
    row = -1;
    return true;
}

class Pixel_Identity : public Painted_At_Depth {
protected:
    void SetUp() override
    {
        Reset_World();
        Painted_At_Depth::SetUp();
        Init_Game_Data();
        plain_buffer_ = create_bitmap(Buffer->w, Buffer->h);
        plain_radar_ = create_bitmap(RadarWindow->w, RadarWindow->h);
    }
    void TearDown() override
    {
        destroy_bitmap(plain_buffer_);
        destroy_bitmap(plain_radar_);
        Painted_At_Depth::TearDown();
        Reset_World();
    }

    // One frame both ways from the same world; the game's pass is the one
    // whose world goes on.
    void Both_Ways(const Flight_Step &step, int frame_of_step)
    {
        Save_World(*before_);
        std::srand(1);   // the first pass scatters the star field from it
        Plain_Frame_Pass();
        blit(Buffer, plain_buffer_, 0, 0, 0, 0, Buffer->w, Buffer->h);
        blit(RadarWindow, plain_radar_, 0, 0, 0, 0, RadarWindow->w, RadarWindow->h);
        Save_World(*after_plain_);

        Restore_World(*before_);
        std::srand(1);
        Run_Frame_Pass();
        Save_World(*after_game_);

        const std::string where = std::string(step.what) + ", frame " + std::to_string(frame_of_step);
        int row;
        EXPECT_TRUE(Same_Bytes(Buffer, plain_buffer_, row)) << where << ": the back buffer differs from row " << row;
        EXPECT_TRUE(Same_Bytes(RadarWindow, plain_radar_, row)) << where << ": the radar window differs from row " << row;
        EXPECT_EQ(std::memcmp(after_plain_.get(), after_game_.get(), sizeof(World_State)), 0)
            << where << ": the world went on differently";
    }

    // One frame both ways from the same world, the plain calls' frame drawn
    // into bitmaps of its own: the game's back buffer keeps its last frame,
    // as in the window, and draws again only what changed. After each pass,
    // `unrecorded` draws the same into both frames straight through the
    // library, where the game's record cannot see it. The first row where
    // the back buffer or the radar window differs, or -1.
    int Frames_Apart(const std::function<void(int)> &unrecorded, int frame_of_flight)
    {
        Save_World(*before_);
        std::swap(Buffer, plain_buffer_);
        std::swap(RadarWindow, plain_radar_);
        std::srand(1);
        Plain_Frame_Pass();
        if (unrecorded)
            unrecorded(frame_of_flight);
        std::swap(Buffer, plain_buffer_);
        std::swap(RadarWindow, plain_radar_);
        Save_World(*after_plain_);

        Restore_World(*before_);
        std::srand(1);
        Run_Frame_Pass();
        if (unrecorded)
            unrecorded(frame_of_flight);
        Save_World(*after_game_);
        EXPECT_EQ(std::memcmp(after_plain_.get(), after_game_.get(), sizeof(World_State)), 0)
            << "frame " << frame_of_flight << ": the world went on differently";

        int row;
        if (!Same_Bytes(Buffer, plain_buffer_, row))
            return row;
        if (!Same_Bytes(RadarWindow, plain_radar_, row))
            return row;
        return -1;
    }

    // The flight, each frame drawn apart as above; the first frame where the
    // frames differ, -1 when none does, and in `row` where.
    int Fly_Apart(const std::function<void(int)> &unrecorded, int &row)
    {
        int frame_of_flight = 0;
        for (const Flight_Step &step : FLIGHT) {
            if (!std::isnan(step.x))
                Place_Player(step.x, step.y);
            if (!std::isnan(step.velocity))
                Space_Vessel[PLAYER].velocity = step.velocity;
            for (int i = 0; i < step.frames; i++, frame_of_flight++) {
                Hold_Keys(step.keys);
                row = Frames_Apart(unrecorded, frame_of_flight);
                if (row != -1 || HasFailure())
                    return frame_of_flight;
            }
        }
        return -1;
    }

    BITMAP *plain_buffer_ = nullptr;
    BITMAP *plain_radar_ = nullptr;
    std::unique_ptr<World_State> before_ = std::make_unique<World_State>();
    std::unique_ptr<World_State> after_plain_ = std::make_unique<World_State>();
    std::unique_ptr<World_State> after_game_ = std::make_unique<World_State>();
};

TEST_P(Pixel_Identity, EveryViewOfAScriptedFlightIsThePlainCallsFrame)
{
    for (const Flight_Step &step : FLIGHT) {
        Vessel_Record &player = Space_Vessel[PLAYER];
        if (!std::isnan(step.x))
            Place_Player(step.x, step.y);
        if (!std::isnan(step.velocity))
            player.velocity = step.velocity;
        for (int i = 0; i < step.frames; i++) {
            Hold_Keys(step.keys);
            Both_Ways(step, i);
            if (HasFailure())
                return;   // one frame's story is enough
        }
    }
}

// The flight again, the game's frames one after another as in the window:
// each is drawn again only where it differs from the last, and every pixel
// of it, kept or drawn again, is the plain calls' pixel.
TEST_P(Pixel_Identity, EveryFrameDrawnOnlyWhereItChangedIsThePlainCallsFrame)
{
    int row = -1;
    const int frame_of_flight = Fly_Apart(nullptr, row);
    EXPECT_EQ(frame_of_flight, -1) << "frame " << frame_of_flight << " of the flight differs from row " << row;
}

// A view that draws where the record does not see it: a mark moving across
// the bottom of the screen, drawn straight into the back buffer. The frame it
// is drawn in matches, but the record knows nothing of the mark, so where it
// stood a frame before nothing is drawn again, and the stale mark fails the
// comparison there. The same mark drawn through the game's own helper is seen:
// each next frame is then drawn whole, and the flight matches throughout.
TEST_P(Pixel_Identity, AChangeTheRecordMissesFailsTheComparison)
{
    constexpr int MARK_TOP = 580;
    const auto mark_at = [](int frame_of_flight) { return 20 + 6 * (frame_of_flight % 100); };
    int row = -1;
    const int missed = Fly_Apart(
        [&](int f) { Fill_Box(Buffer, mark_at(f), MARK_TOP, mark_at(f) + 3, MARK_TOP + 3, makecol(255, 255, 255)); },
        row);
    EXPECT_EQ(missed, -1) << "the mark drawn through the helper: frame " << missed << " differs from row " << row;

    Reset_World();
    Init_Game_Data();
    const int caught = Fly_Apart(
        [&](int f) { rectfill(Buffer, mark_at(f), MARK_TOP, mark_at(f) + 3, MARK_TOP + 3, makecol(255, 255, 255)); },
        row);
    EXPECT_EQ(caught, 1) << "the stale mark of frame 0 was not caught in frame 1";
    EXPECT_GE(row, MARK_TOP);
    EXPECT_LE(row, MARK_TOP + 3);
}

// What the faster path draws is the copy made at load, not the picture as it
// is now: a change to a picture shows only once the copies are made again.
// So with every picture that is drawn unturned painted over after its copy
// was made, the game's frames of the whole flight are still the plain calls'
// frames of the pictures as loaded. The two turned pictures, the ships and
// the map arrow, are drawn from the pictures themselves and stay as they are.
TEST_P(Pixel_Identity, TheGameDrawsEveryUnturnedPictureFromItsCopy)
{
    const int mark = makecol(20, 250, 30);   // solid, not the mask colour
    std::vector<BITMAP *> unturned = {WallPaper, Info_Bracket};
    for (BITMAP **sprite : SPRITE_BITMAPS)
        if (*sprite != Sprite_SpaceShip_PLAYER && *sprite != Zoom_Ship_Icon)
            unturned.push_back(*sprite);
    // The sprites are cut from the sheets: the sheets as loaded, to go back to.
    std::vector<BITMAP *> sheets, as_loaded;
    for (BITMAP **sheet : SHEET_BITMAPS) {
        sheets.push_back(*sheet);
        as_loaded.push_back(create_bitmap((*sheet)->w, (*sheet)->h));
        blit(*sheet, as_loaded.back(), 0, 0, 0, 0, (*sheet)->w, (*sheet)->h);
    }

    for (const Flight_Step &step : FLIGHT) {
        if (!std::isnan(step.x))
            Place_Player(step.x, step.y);
        if (!std::isnan(step.velocity))
            Space_Vessel[PLAYER].velocity = step.velocity;
        for (int i = 0; i < step.frames && !HasFailure(); i++) {
            Hold_Keys(step.keys);
            Save_World(*before_);
            for (std::size_t s = 0; s < sheets.size(); s++)
                blit(as_loaded[s], sheets[s], 0, 0, 0, 0, sheets[s]->w, sheets[s]->h);
            std::srand(1);
            Plain_Frame_Pass();
            blit(Buffer, plain_buffer_, 0, 0, 0, 0, Buffer->w, Buffer->h);
            blit(RadarWindow, plain_radar_, 0, 0, 0, 0, RadarWindow->w, RadarWindow->h);

            Restore_World(*before_);
            for (BITMAP *picture : unturned)
                clear_to_color(picture, mark);
            std::srand(1);
            Run_Frame_Pass();
            int row;
            EXPECT_TRUE(Same_Bytes(Buffer, plain_buffer_, row))
                << step.what << ", frame " << i << ": a picture was not drawn from its copy, from row " << row;
            EXPECT_TRUE(Same_Bytes(RadarWindow, plain_radar_, row))
                << step.what << ", frame " << i << ": a blip was not drawn from its copy, from row " << row;
        }
    }
    for (BITMAP *b : as_loaded)
        destroy_bitmap(b);
}

// Made again, the copies hold the picture as it is now.
TEST_P(Pixel_Identity, CopiesMadeAgainShowTheChangedPicture)
{
    const int shield_mark = makecol(255, 0, 0);
    clear_to_color(SpaceShip_Shield_GRN, shield_mark);
    Run_Frame_Pass();
    EXPECT_NE(getpixel(Buffer, 375, 250), shield_mark) << "the shield's corner is see-through in its copy";

    ASSERT_TRUE(Make_Unturned_Copies());
    Run_Frame_Pass();
    EXPECT_EQ(getpixel(Buffer, 375, 250), shield_mark);
}

INSTANTIATE_TEST_SUITE_P(WindowDepths, Pixel_Identity, ::testing::Values(15, 16, 32),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "bit";
                         });

}  // namespace
