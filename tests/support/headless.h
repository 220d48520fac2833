// Shared set-up for the tests that drive the game without a window: the
// library started with no system driver, memory bitmaps for the surfaces,
// solid-colour stand-ins for every sprite, and a zeroed world.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include "pixels.h"
#include "world_setup.h"

// Starts the library with no system driver (once per process) and selects
// `depth` for every bitmap made afterwards.
void Start_Headless(int depth);

// Buffer and RadarWindow as memory bitmaps of their real sizes.
void Make_Surfaces();

// Every sprite global as a bitmap of its atlas rectangle's size filled with
// one colour of its own (see Sprite_Colour), WallPaper as a small solid sheet
// and Info_Bracket as a solid one of 60 x 76, with their run-length copies as
// the loader makes them. Nothing is loaded from disk. A test that replaces
// one of them calls Make_Unturned_Copies again.
void Make_Solid_Sprites();

// The colour a stand-in sprite was filled with, by its global.
int Sprite_Colour(BITMAP *sprite);

// Destroys what the two Make_ functions made, the run-length copies too, and
// nulls the globals.
void Free_Test_Bitmaps();

// A fresh bitmap of w x h filled with one colour.
BITMAP *Solid_Bitmap(int w, int h, int colour);

// Loads the painted artwork with the game's own loader from the data folder,
// at the current colour depth, as the game does; the working directory is
// left as it was.
::testing::AssertionResult Load_Painted_Artwork();

// The common fixture: headless library at 32 bits (or the depth given),
// surfaces, stand-in sprites, the loader's translucency blender and a zeroed
// world; all freed afterwards.
class Headless : public ::testing::Test {
protected:
    explicit Headless(int depth = 32) : depth_(depth) {}
    void SetUp() override;
    void TearDown() override;
    int depth_;
};

// The game as it starts: the headless fixture with the painted artwork
// loaded in place of the stand-ins (so text is in the game's font), then the
// seeded star system.
class Painted_Game : public Headless {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The painted artwork loaded with the game's own loader at the depth the
// test is given, as the game loads it at that window depth; released after.
class Painted_At_Depth : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override;
    void TearDown() override;
};
