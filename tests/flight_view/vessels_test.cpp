// The ships of the flight view: which vessels are drawn, where, turned by
// how much, the player's ship with its shield, and vessel 2 watching the player.
#include <gtest/gtest.h>

#include <cmath>

#include "artwork/assets.h"
#include "artwork/run_length_copies.h"
#include "drawing/unturned_sprite.h"
#include "flight_view/celestial_bodies.h"
#include "flight_view/player_ship.h"
#include "flight_view/star_field.h"
#include "flight_view/vessels.h"
#include "headless.h"
#include "program/frame_loop.h"
#include "world/control_state.h"
#include "world/flight_model.h"
#include "world/numbers.h"
#include "world/records.h"
#include "world/seed.h"

namespace {

// The ship picture as drawn faces -x: a hull with a nose of its own colour
// on the left edge, so a turn shows as where the nose ends up.
class Ships : public Headless {
protected:
    void SetUp() override
    {
        Headless::SetUp();
        hull_ = Sprite_Colour(Sprite_SpaceShip_PLAYER);
        nose_ = makecol(255, 128, 0);
        destroy_bitmap(Sprite_SpaceShip_PLAYER);
        Sprite_SpaceShip_PLAYER = Solid_Bitmap(49, 49, hull_);
        rectfill(Sprite_SpaceShip_PLAYER, 0, 20, 7, 28, nose_);
    }

    int black() const { return makecol(0, 0, 0); }
    void Clear_Buffer() { clear_to_color(Buffer, black()); }

    // Angle in degrees (screen convention, y down, 0 toward +x) of the nose
    // seen from the middle of a ship drawn with its corner at (x, y).
    double Nose_Angle(int x, int y) const
    {
        double sum_x = 0, sum_y = 0;
        int count = 0;
        for (int py = y - 10; py < y + 59; py++)
            for (int px = x - 10; px < x + 59; px++)
                if (getpixel(Buffer, px, py) == nose_) {
                    sum_x += px - (x + 24);
                    sum_y += py - (y + 24);
                    count++;
                }
        EXPECT_GT(count, 40) << "no nose near " << x << "," << y;
        return std::atan2(sum_y, sum_x) * 180.0 / PI;
    }

    int hull_ = 0;
    int nose_ = 0;
};

// Degrees between two screen angles, 0 to 180.
double Angle_Gap(double a, double b)
{
    double gap = std::fmod(std::fabs(a - b), 360.0);
    return gap > 180 ? 360 - gap : gap;
}

// Half sizes equal to the offset from the player, so a vessel in range is
// drawn with its corner at (390, 263) however far away it is.
TEST_F(Ships, RangeEndsBelow1500BetweenTruncatedPositions)
{
    struct Case {
        float player_x, x, y;
        bool shown;
    };
    const Case cases[] = {
        {0, 1060, 1060, true},     // 1499.07
        {0, 1500, 0, false},
        {0.9f, 1500.5f, 0, false}, // taken between 0 and 1500
        {0, 1499.9f, 0, true},
        {0, -1499.9f, 0, true},
        {-0.9f, -1500.5f, 0, false},
        {0, 900, -1200, false},    // exactly 1500 on a slant
        {0, 900, -1199, true},
    };
    for (const Case &c : cases) {
        Clear_Buffer();
        Place_Vessel(PLAYER, c.player_x, 0);
        Place_Vessel(2, c.x, c.y, static_cast<int>(c.x), static_cast<int>(c.y));
        Draw_Space_Vessels();
        const auto where = ::testing::Message() << "player x " << c.player_x << ", vessel " << c.x << "," << c.y;
        EXPECT_EQ(getpixel(Buffer, 390 + 24, 263 + 24), c.shown ? hull_ : black()) << where;
        EXPECT_EQ(Lit_Pixels(Buffer), c.shown ? 49 * 49 : 0) << where;
    }
}

TEST_F(Ships, OnlyActiveVesselsInSlotsTwoToEight)
{
    for (int slot = 0; slot < SPACE_VESSEL_COUNT; slot++) {
        for (bool active : {true, false}) {
            Clear_Buffer();
            Reset_World();
            for (int i = 0; i < SPACE_VESSEL_COUNT; i++)
                Place_Vessel(i, 40, 40);
            for (int i = 0; i < SPACE_VESSEL_COUNT; i++)
                if (i != PLAYER)
                    Space_Vessel[i].active = i == slot && active;
            Draw_Space_Vessels();
            const bool shown = active && slot >= 2 && slot <= 8;
            EXPECT_EQ(Lit_Pixels(Buffer), shown ? 49 * 49 : 0) << "slot " << slot << (active ? " active" : " inactive");
        }
    }
}

TEST_F(Ships, VesselAtThePlayersPositionSitsTwoPixelsRightOfTheShip)
{
    Place_Vessel(PLAYER, 1234.7f, -56.2f);
    Place_Vessel(4, 1234.1f, -56.9f);
    Space_Vessel[PLAYER].nav_x = 9000;   // ships measure range from x and y
    Draw_Space_Vessels();
    EXPECT_EQ(Count_Colour(Buffer, 377, 250, 377 + 48, 250 + 48, hull_) +
                  Count_Colour(Buffer, 377, 250, 377 + 48, 250 + 48, nose_),
              49 * 49);
    EXPECT_EQ(getpixel(Buffer, 377, 270), nose_);
    EXPECT_EQ(Lit_Pixels(Buffer), 49 * 49);
}

// Only whole units turn a ship: each heading draws exactly what its whole
// part draws, and the nose points where that many units turn it.
TEST_F(Ships, HeadingTurnsTheShipByItsWholeUnits)
{
    struct Case {
        float heading;
        int whole;
        double nose_degrees;
    };
    const Case cases[] = {
        {0, 0, 180},     {-0.5f, 0, 180},  {0.99f, 0, 180},    {64, 64, 270},   {64.9f, 64, 270},
        {128, 128, 0},   {192.5f, 192, 90}, {32, 32, 225},     {160, 160, 45},  {255.9f, 255, 180 - 360.0 / 256},
    };
    BITMAP *reference = create_bitmap(815, 615);
    for (const Case &c : cases) {
        Clear_Buffer();
        Place_Vessel(PLAYER, 0, 0);
        Place_Vessel(3, 0, 0, 13, 13, c.heading);
        Draw_Space_Vessels();

        clear_to_color(reference, black());
        rotate_sprite(reference, Sprite_SpaceShip_PLAYER, 377, 250, itofix(c.whole));
        EXPECT_EQ(Differing_Pixels(Buffer, reference), 0) << "heading " << c.heading;
        EXPECT_LT(Angle_Gap(Nose_Angle(377, 250), c.nose_degrees), 2.0) << "heading " << c.heading;
    }
    destroy_bitmap(reference);
}

TEST_F(Ships, PlayerShipTurnsByThePlayersHeadingWhereverItIsPut)
{
    struct Case {
        float heading;
        int x, y;
        double nose_degrees;
    };
    const Case cases[] = {
        {0, 375, 250, 180}, {64, 100, 200, 270}, {128, 600, 50, 0}, {192, 375, 250, 90}, {248, 20, 300, 180 - 360.0 * 8 / 256},
    };
    for (const Case &c : cases) {
        Clear_Buffer();
        Space_Vessel[PLAYER].heading = c.heading;
        Draw_PlayerShip(Sprite_SpaceShip_PLAYER, c.x, c.y);
        EXPECT_LT(Angle_Gap(Nose_Angle(c.x, c.y), c.nose_degrees), 2.0) << "heading " << c.heading;
        EXPECT_EQ(getpixel(Buffer, c.x + 24, c.y + 24), hull_) << "heading " << c.heading;
    }
    // Unturned, the picture's corner is exactly where it was asked for.
    Clear_Buffer();
    Space_Vessel[PLAYER].heading = 0.7f;
    Draw_PlayerShip(Sprite_SpaceShip_PLAYER, 375, 250);
    EXPECT_EQ(getpixel(Buffer, 375, 250), hull_);
    EXPECT_EQ(getpixel(Buffer, 374, 250), black());
    EXPECT_EQ(getpixel(Buffer, 375, 249), black());
    EXPECT_EQ(getpixel(Buffer, 375 + 48, 250 + 48), hull_);
    EXPECT_EQ(Lit_Pixels(Buffer), 49 * 49);
}

// Ships whose corner lies left of, above, or both of the buffer: exactly what
// the library draws at a positive corner of a larger bitmap, shifted back.
TEST_F(Ships, ShipsCutByTheBuffersTopOrLeftEdgeAreDrawnWhole)
{
    constexpr int MARGIN = 100;
    struct Corner {
        const char *where;
        int x, y;
    } corners[] = {{"left", -20, 100}, {"above", 100, -30}, {"both", -20, -30}};
    BITMAP *reference = create_bitmap(815 + MARGIN, 615 + MARGIN);
    auto expect_shifted = [&](const char *who, const Corner &c, int units) {
        clear_to_color(reference, black());
        rotate_sprite(reference, Sprite_SpaceShip_PLAYER, c.x + MARGIN, c.y + MARGIN, itofix(units));
        EXPECT_EQ(Differing_Pixels(Buffer, reference, MARGIN, MARGIN), 0)
            << who << " " << c.where << ", heading " << units;
        EXPECT_GT(Lit_Pixels(Buffer), 100) << who << " " << c.where;
    };
    for (const Corner &c : corners) {
        for (int units : {0, 37, 64, 200}) {
            // Another vessel: its corner is its offset from the player plus (377, 250).
            Clear_Buffer();
            Place_Vessel(PLAYER, 0, 0);
            Place_Vessel(2, c.x - 377.0f, c.y - 250.0f, 13, 13, units + 0.5f);
            Draw_Space_Vessels();
            expect_shifted("vessel", c, units);

            // The player's own ship, wherever it is put.
            Clear_Buffer();
            Space_Vessel[PLAYER].heading = units;
            Draw_PlayerShip(Sprite_SpaceShip_PLAYER, c.x, c.y);
            expect_shifted("player", c, units);
        }
    }
    destroy_bitmap(reference);
}

// A full frame: the ship follows the player's heading and offset_x/offset_y,
// the shield stays unturned at (375, 250).
TEST_F(Ships, ShieldStaysUnturnedAtItsPlaceOverTheShip)
{
    const int shield = makecol(0, 200, 0);
    destroy_bitmap(SpaceShip_Shield_GRN);
    SpaceShip_Shield_GRN = Solid_Bitmap(50, 50, bitmap_mask_color(Buffer));
    rectfill(SpaceShip_Shield_GRN, 0, 0, 5, 5, shield);   // a mark at its top-left
    ASSERT_TRUE(Make_Unturned_Copies());

    Init_Game_Data();
    comp_angle = actual_angle = 64;   // the ship turned a quarter
    offset_x = 600;
    offset_y = 150;
    Run_Frame_Pass();

    EXPECT_EQ(Count_Colour(Buffer, 375, 250, 380, 255, shield), 36);
    EXPECT_EQ(Count_Colour(Buffer, 370, 245, 430, 305, shield), 36);
    EXPECT_LT(Angle_Gap(Nose_Angle(600, 150), 270), 2.0);
}

// The flight view's stacking, bottom to top: the bodies, the scanner labels,
// the other vessels, the player's ship, its shield. Each point of the frame
// names what must lie on top there.
TEST_F(Ships, FlightViewStacksBodiesLabelsVesselsShipAndShield)
{
    // A shield ring three pixels wide with a see-through middle, as painted.
    const int shield = Sprite_Colour(SpaceShip_Shield_GRN);
    destroy_bitmap(SpaceShip_Shield_GRN);
    SpaceShip_Shield_GRN = Solid_Bitmap(50, 50, shield);
    rectfill(SpaceShip_Shield_GRN, 3, 3, 46, 46, bitmap_mask_color(SpaceShip_Shield_GRN));
    ASSERT_TRUE(Make_Unturned_Copies());

    Init_Game_Data();   // New Sol's picture at (300, 175), the player's ship at (375, 250), unturned
    SCANNER_STATE = 1;  // New Sol's bracket at (395, 215)
    // A vessel under the bracket, beside the player's ship: corner (420, 180).
    Place_Vessel(4, 43, -70);
    // One under the player's ship, turned a quarter so that its nose points
    // up over the player's hull and its hull lies under the player's nose:
    // corner (376, 257).
    Place_Vessel(3, -1, 7, 13, 13, 64);
    Run_Frame_Pass();

    const int star = Sprite_Colour(Sprite_Yellow_Star), bracket = Sprite_Colour(Info_Bracket);
    struct On_Top {
        int x, y, colour;
        const char *what;
    };
    const On_Top points[] = {
        {310, 200, star, "New Sol's picture, where nothing else lies"},
        {400, 230, bracket, "the bracket over the body"},
        {444, 220, hull_, "the vessel over the bracket"},
        {400, 260, hull_, "the player's hull over the vessel's nose"},
        {380, 274, nose_, "the player's nose over the vessel's hull"},
        {376, 260, shield, "the shield over the player's ship"},
    };
    for (const On_Top &p : points)
        EXPECT_EQ(getpixel(Buffer, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
}

// Vessel 2 turns to face the player each frame, wherever the player is.
TEST_F(Ships, VesselTwoFacesThePlayer)
{
    struct Case {
        float dx, dy;   // the player's place relative to vessel 2
    };
    const Case cases[] = {
        {-300, 0}, {300, 0}, {0, -200}, {0, 200}, {-200, -200},
        {200, 200}, {250, -100}, {-120, 190}, {-400, 30}, {10, -180},
    };
    for (const Case &c : cases) {
        Clear_Buffer();
        Init_Game_Data();
        Space_Vessel[PLAYER].x = 1550 + c.dx;
        Space_Vessel[PLAYER].y = 1050 + c.dy;
        Aim_Ship_2();
        Draw_Space_Vessels();
        const int sx = static_cast<int>(-c.dx) + 390 - 13, sy = static_cast<int>(-c.dy) + 263 - 13;
        const double toward_player = std::atan2(c.dy, c.dx) * 180.0 / PI;
        EXPECT_LT(Angle_Gap(Nose_Angle(sx, sy), toward_player), 3.0) << "player at " << c.dx << "," << c.dy;
    }

    // And through the frame: the player parked up and to the left of it.
    Clear_Buffer();
    Init_Game_Data();
    Space_Vessel[PLAYER].x = 1550 - 150;
    Space_Vessel[PLAYER].y = 1050 - 120;
    Run_Frame_Pass();
    EXPECT_LT(Angle_Gap(Nose_Angle(150 + 377, 120 + 250), std::atan2(-120, -150) * 180.0 / PI), 3.0);
}

// A player flown impossibly far: every drawing routine still keeps to whole,
// clipped coordinates. What shares the player's place is drawn at the middle.
TEST_F(Ships, FarOutPlayerDrawsSafely)
{
    const float far[] = {3e9f, -3e9f, 1e30f, -1e30f};
    for (float x : far) {
        for (float y : far) {
            Clear_Buffer();
            clear_to_color(RadarWindow, black());
            Init_Game_Data();
            Place_Vessel(PLAYER, x, y);
            Space_Vessel[PLAYER].heading = 128;
            Space_Vessel[2].x = x;
            Space_Vessel[2].y = y;
            Celestial_Object[40] = Celestial_Object[1];   // the yellow star beside the player
            Celestial_Object[40].x = x;
            Celestial_Object[40].y = y;
            const auto where = ::testing::Message() << "player at " << x << "," << y;

            Shifting_Star_Background(5000);
            EXPECT_EQ(Lit_Pixels(Buffer), 0) << where;   // the field is far behind

            Draw_Celestial_Objects();
            EXPECT_EQ(Count_Colour(Buffer, 300, 175, 498, 373, Sprite_Colour(Sprite_Yellow_Star)), 199 * 199)
                << where;
            EXPECT_EQ(Lit_Pixels(Buffer), 199 * 199) << where;

            Draw_Space_Vessels();
            EXPECT_EQ(getpixel(Buffer, 377 + 24, 250 + 24), hull_) << where;
            Draw_PlayerShip(Sprite_SpaceShip_PLAYER, 375, 250);
            EXPECT_LT(Angle_Gap(Nose_Angle(375, 250), 0), 2.0) << where;
        }
    }

    // Placement and range from two places half the int range apart each way.
    Clear_Buffer();
    Init_Game_Data();
    Celestial_Object[40] = Celestial_Object[1];
    Celestial_Object[40].x = Celestial_Object[40].y = -3e9f;
    Space_Vessel[PLAYER].x = Space_Vessel[PLAYER].y = 3e9f;
    Space_Vessel[PLAYER].nav_x = Space_Vessel[PLAYER].nav_y = -3e9f;
    Space_Vessel[2].x = Space_Vessel[2].y = -3e9f;
    Draw_Celestial_Objects();   // in range by the navigation copy, far off screen
    Draw_Space_Vessels();       // out of range
    EXPECT_EQ(Lit_Pixels(Buffer), 0);
}

}  // namespace
