// The game's window as the system gives it beyond the library: the display
// lost, what the library reads as it makes the window, the window's names,
// the screen drivers it opens with, and each frame sent on its way.
//
// The start, written out once: the calls of this seam and of the library in
// the order program/start_up.cpp makes them, and why each stands where it
// does.
//
//   End_When_The_Display_Is_Lost()   first, before anything talks to the
//                                      display
//   Set_Window_Icon()                before the library starts, which reads
//   Set_Window_Class()                 both as it makes the window
//   Hold_End_Requests()              (end_request.h) till they are taken,
//                                      none may reach the library's own
//                                      handlers, which shut it down from
//                                      inside the signal
//   Lend_Timer_Slack(slack)          (system.h) for the input thread the
//                                      library starts alone: the game's
//                                      thread, and the timer thread started
//                                      later, keep their precise sleeps
//   allegro_init()                   the library starts and makes the window,
//                                      not yet shown
//   Take_Back_Timer_Slack(own)       the game's thread sleeps precisely again
//   Take_End_Requests()              the game's handlers replace the library's
//   Name_Window(title)               the window made, not yet shown
//   set_gfx_mode(...)                opens the window, through the screen
//                                      drivers this system's side chooses
//   Desktop_Too_Small(...)           only when it fails: the words for a
//                                      desktop without the window's room
//
// Then, each frame, Send_To_Display() after the frame's copy to the screen.
#pragma once

// From now on a lost connection to the display, or a request the display
// refuses (the game's window destroyed under it), prints one line on standard
// error and ends the process with status -1 at once, from whichever thread
// met it, instead of hanging or aborting.
void End_When_The_Display_Is_Lost();

// Hands the library the game's emblem as the icon of the window it will make,
// which the window manager shows in the title bar and the task switcher.
void Set_Window_Icon();

// Hands the library the window's class, vasteron/Vasteron, by which a desktop
// matches the window to the game's desktop entry and icon.
void Set_Window_Class();

// Names the window by the process and machine it runs on, by which a desktop
// can end a game that stops answering, and by its title in UTF-8, as desktops
// read titles.
void Name_Window(const char *title);

// The screen drivers set_gfx_mode() tries are no call: each side's window
// file gives the library its list, or leaves the library's own.

// Whether the desktop has too little room for a window whose drawing area is
// `width` x `height` with the frame and title bar the system gives it; if so,
// says so in `why` (`size` bytes), in a player's words. Asked once the window
// could not be opened. X opens a window larger than its screen, so on Linux
// the answer is no; so it is in a page, whose canvas is always the game's
// size.
bool Desktop_Too_Small(int width, int height, char *why, int size);

// Sends what waits to the display at once, and waits till the display has
// taken it: the screen's pixels may lie in memory the display reads from, and
// must not change under a copy it has yet to make. Where the input comes over
// the same connection, as on X, whatever the display sent meanwhile is taken
// in too, keys and window messages, as the library's input thread would take
// it later; elsewhere that thread alone takes it, and a key held down that the
// system says is up is let go, as where the system showed another desktop
// and its release went there. Does nothing without a display.
void Send_To_Display();
