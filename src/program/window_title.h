// The window's title, as the player's desktop shows it. The test scripts
// read it from its one line here (tests/support/x_session.sh): keep that
// line in this form, with no quote or backslash in the title.
#pragma once

constexpr char WINDOW_TITLE[] = "Vasteron 0.0.0.1a - [Engine Construction and Testing]";
