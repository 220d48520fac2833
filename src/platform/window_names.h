// The names a desktop knows the game's window by.
#pragma once

// Hands the library the window's class, vasteron/Vasteron, by which a desktop
// matches the window to the game's desktop entry and icon. Called before the
// library starts: it reads the names when it makes the window.
void Set_Window_Class();

// Names the window the library has made and not yet shown by the process and
// machine it runs on, by which a desktop can end a game that stops answering,
// and by its title in UTF-8, as desktops read titles. Called once the library
// has started, before the window opens.
void Name_Window(const char *title);
