// The sheets of the flight view's bodies, and the faint haze behind the stars.
#pragma once

// Each writes its file into `dir`; 0 on success.
int Save_Star_Sheet(const char *dir);
int Save_Gas_Giant_Sheet(const char *dir);
int Save_Rocky_Sheet(const char *dir);
int Save_Wallpaper(const char *dir);
