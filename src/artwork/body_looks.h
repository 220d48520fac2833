// What each body type looks like: its picture in the flight view, and its
// icon, the same small picture on the radar and on both maps.
#pragma once

#include <allegro.h>

struct Body_Look {
    int type;
    BITMAP **picture;   // the sprites are cut at start-up, so the table holds
    BITMAP **icon;      // where they will be, not what they are now
    bool star;          // stars are charted on both maps in range, planets on the near map only
};

// The look of a body type, or null for a code the game has no picture for
// (the empty record's NO_BODY among them).
const Body_Look *Find_Body_Look(int type);
