// The sheets of the game's data: each painted onto a blank of the mask
// colour, every sprite at its place in the game's atlas, and written as a
// 24-bit BMP.
#pragma once

#include <allegro.h>

#include <functional>
#include <string>

#include "artwork/sprite_atlas.h"
#include "canvas.h"

// A full path in `dir`.
std::string Path_In(const char *dir, const char *name);

// A fresh 24-bit sheet filled with the mask colour; null when out of memory.
BITMAP *Mask_Sheet(int w, int h);

// Writes `sheet` as a BMP into `dir` and destroys it; 0 on success, with a
// message on standard error otherwise (a null sheet is out of memory).
int Save_Sheet(BITMAP *sheet, const char *dir, const char *name);

// A sheet of w x h painted by `painter` and saved as `name` in `dir`.
int Paint_Sheet(const char *dir, const char *name, int w, int h, const std::function<void(BITMAP *)> &painter);

// One of the game's sheets, just large enough for the sprites of the atlas
// that are cut from it.
int Paint_Atlas_Sheet(const char *dir, Sheet_Id id, const std::function<void(BITMAP *)> &painter);

// A layer of the size of a sprite's rectangle in the atlas, and the layer put
// onto the sheet at the rectangle's place.
Layer Sprite_Layer(Sprite_Id id);
void Put_Sprite(BITMAP *sheet, Sprite_Id id, const Layer &l, bool stipple = true);

// Both at once: a sprite painted by `paint` into a layer of its size and put
// at its place.
void Paint_Sprite(BITMAP *sheet, Sprite_Id id, const std::function<void(Layer &)> &paint, bool stipple = true);
