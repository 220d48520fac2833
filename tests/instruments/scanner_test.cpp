// The scanner labels on memory bitmaps: which records get a label, where
// the bracket and the five lines go, and in which colours.
#include <gtest/gtest.h>

#include "artwork/assets.h"
#include "headless.h"
#include "instruments/scanner.h"
#include "program/frame_loop.h"
#include "world/control_state.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

class Scanner : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        black = makecol(0, 0, 0);
        name_colour = makecol(255, 45, 0);
        fact_colour = makecol(225, 120, 10);
        bracket = Sprite_Colour(Info_Bracket);
    }

    int Anywhere(int colour) { return Count_Colour(Buffer, colour); }

    ::testing::AssertionResult Bracket_At(int left, int top) { return Sprite_At(Buffer, Info_Bracket, left, top); }

    // A body with its five lines, nothing else of the record set.
    void Body(int index, int type, float x, float y, const char *name = "Name: Test",
              const char *desc = "desc", const char *cls = "class", const char *age = "age",
              const char *info = "info")
    {
        Celestial_Record &body = Place_Body(index, type, x, y);
        body.name_line = name;
        body.desc_line = desc;
        body.class_line = cls;
        body.age_line = age;
        body.info_line = info;
    }

    int black = 0;
    int name_colour = 0;
    int fact_colour = 0;
    int bracket = 0;
};

TEST_F(Scanner, RecordOneAtTheStartPoint)
{
    Init_Game_Data();
    Onscreen_Scanner(0, 0);

    EXPECT_TRUE(Bracket_At(395, 215));
    EXPECT_TRUE(Text_At(Buffer, 458, 221, "Name: New Sol", name_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 235, "The only star in this system", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 249, "Class: Yellow, Main Sequence", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 263, "Age: ~4.76 Billion Years", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 277, "Radiation: UV/X-Ray/Gamma/EM", fact_colour));
    // Every other body of the seed is labelled well off the screen.
    EXPECT_EQ(Anywhere(bracket), 60 * 76);
}

TEST_F(Scanner, OffOrInAMapViewNothingIsLabelled)
{
    struct View_Case {
        int scanner;
        int view_key;
        bool labelled;
    };
    const View_Case cases[] = {
        {0, KEY_1, false}, {1, KEY_1, true}, {1, KEY_2, false}, {1, KEY_3, false}};
    for (const View_Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "scanner " << c.scanner << ", view key " << c.view_key);
        Reset_World();
        Init_Game_Data();
        SCANNER_STATE = c.scanner;
        key[c.view_key] = 1;
        Run_Frame_Pass();
        if (c.labelled)
            EXPECT_EQ(getpixel(Buffer, 395, 215), bracket);
        else
            EXPECT_EQ(Anywhere(bracket), 0);
    }
}

TEST_F(Scanner, EmptyRecordNoBracketNamelessRecordBracketAlone)
{
    Body(1, YELLOW_STAR, 0, 0, nullptr);              // bracket, no text
    Body(2, 0, 200, 0);                       // type 0: nothing, texts or not
    Onscreen_Scanner(0, 0);

    EXPECT_TRUE(Bracket_At(395, 215));
    EXPECT_EQ(Anywhere(bracket), 60 * 76);
    EXPECT_EQ(Anywhere(name_colour), 0);
    EXPECT_EQ(Anywhere(fact_colour), 0);
    EXPECT_EQ(Anywhere(black), 815 * 615 - 60 * 76);
}

TEST_F(Scanner, OnlyRecordsOneToNinetyEightAreLabelled)
{
    struct Index_Case {
        int index;
        bool labelled;
    };
    for (const Index_Case &c : {Index_Case{0, false}, Index_Case{1, true}, Index_Case{98, true},
                                Index_Case{99, false}, Index_Case{100, false}, Index_Case{999, false}}) {
        Reset_World();
        clear_to_color(Buffer, black);
        Body(c.index, YELLOW_STAR, 0, 0);
        Onscreen_Scanner(0, 0);
        EXPECT_EQ(Anywhere(bracket), c.labelled ? 60 * 76 : 0) << "record " << c.index;
        EXPECT_EQ(Anywhere(name_colour) > 0, c.labelled) << "record " << c.index;
    }
}

TEST_F(Scanner, LabelFollowsTheTruncatedPlayerThroughTheFrame)
{
    Body(1, YELLOW_STAR, 0, 0, nullptr);
    Space_Vessel[PLAYER].x = 10.7f;
    Space_Vessel[PLAYER].y = -20.9f;
    SCANNER_STATE = 1;
    Run_Frame_Pass();
    // The frame passes 10 and -20: the bracket's corner at (385, 235).
    EXPECT_EQ(getpixel(Buffer, 385, 235), bracket);
    EXPECT_NE(getpixel(Buffer, 384, 235), bracket);
    EXPECT_NE(getpixel(Buffer, 385, 234), bracket);
}

struct Place_Case {
    int px, py;
    float x, y;
    int left, top;
};

// One floating-point sum per axis, truncated toward zero at the end.
TEST_F(Scanner, PlacementTruncatesTheSumTowardZero)
{
    const Place_Case cases[] = {
        {395, 215, -0.5f, -0.5f, 0, 0},   // -0.5 goes to 0, not -1
        {10, 0, 0, 0, 385, 215},
        {0, 0, 0.75f, -0.75f, 395, 214},
        {0, 0, 100.5f, 200.25f, 495, 415},
        {400, 220, -0.25f, 4.75f, -5, 0},
        {-300, 100, -0.5f, 0.5f, 694, 115},
    };
    for (const Place_Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "player " << c.px << ", " << c.py << ", body " << c.x << ", " << c.y);
        Reset_World();
        clear_to_color(Buffer, black);
        Body(5, BLACK_HOLE, c.x, c.y, nullptr);
        Onscreen_Scanner(c.px, c.py);
        EXPECT_TRUE(Bracket_At(c.left, c.top));
    }
    // The text follows the bracket: name at (63, 6) for the -0.5 sum.
    Reset_World();
    clear_to_color(Buffer, black);
    Body(5, BLACK_HOLE, -0.5f, -0.5f, "Name: Edge");
    Onscreen_Scanner(395, 215);
    EXPECT_TRUE(Text_At(Buffer, 63, 6, "Name: Edge", name_colour));
    EXPECT_TRUE(Text_At(Buffer, 63, 20, "desc", fact_colour));
}

TEST_F(Scanner, RecordTextIsPrintedAsDataNeverAsAFormat)
{
    Body(1, YELLOW_STAR, 0, 0, "%s%n", "%d%x%n%s", "100%", "%%", "%p%n%n%n");
    Onscreen_Scanner(0, 0);
    EXPECT_TRUE(Text_At(Buffer, 458, 221, "%s%n", name_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 235, "%d%x%n%s", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 249, "100%", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 263, "%%", fact_colour));
    EXPECT_TRUE(Text_At(Buffer, 458, 277, "%p%n%n%n", fact_colour));
}

// A named record without one of its fact lines breaks the seed's rule; the
// missing line is left blank and the others keep their rows.
TEST_F(Scanner, MissingFactLineLeavesItsRowBlank)
{
    Body(1, YELLOW_STAR, 0, 0, "Name: Odd", nullptr, "class", nullptr, "info");
    Onscreen_Scanner(0, 0);
    EXPECT_TRUE(Text_At(Buffer, 458, 221, "Name: Odd", name_colour));
    EXPECT_EQ(Count_Colour(Buffer, 455, 235, 814, 248, fact_colour), 0);
    EXPECT_TRUE(Text_At(Buffer, 458, 249, "class", fact_colour));
    EXPECT_EQ(Count_Colour(Buffer, 455, 263, 814, 276, fact_colour), 0);
    EXPECT_TRUE(Text_At(Buffer, 458, 277, "info", fact_colour));
}

TEST_F(Scanner, LaterRecordIsDrawnOverAnEarlierOne)
{
    // Record 2's bare bracket falls on part of record 1's text and hides it.
    Body(1, YELLOW_STAR, 0, 0, "Name: First", "WWWWWWWWWWWWWWWWWWWW");
    Body(2, YELLOW_STAR, 70, 10, nullptr);
    Onscreen_Scanner(0, 0);
    EXPECT_TRUE(Bracket_At(465, 225));   // over the name and the first fact line
    EXPECT_EQ(Count_Colour(Buffer, 465, 225, 524, 300, fact_colour), 0);
    EXPECT_GT(Count_Colour(Buffer, 525, 235, 620, 242, fact_colour), 0);   // the rest still shows
}

}  // namespace
