// Showing the back buffer: only the rows that differ from what the screen
// already holds are copied, which leaves the screen exactly as a full copy
// would. At rest a frame differs from the last in the frame count alone.
#pragma once

#include <allegro.h>

#include "display/window_size.h"

// The rows compared: the window's. A run is at least one changed row with an
// unchanged one after it, so half of them, rounded up, is the most runs.
constexpr int MOST_COMPARED_ROWS = WINDOW_HEIGHT;
constexpr int MOST_CHANGED_RUNS = (MOST_COMPARED_ROWS + 1) / 2;

// The runs of rows where a frame differs from what the screen holds.
struct Changed_Rows {
    int runs;
    int first[MOST_CHANGED_RUNS];
    int count[MOST_CHANGED_RUNS];
};

// Notes the runs of rows of the top-left w x h of `source` that differ from
// the same rows of `target` in any byte. Both have the same colour depth and
// can be read row by row (memory bitmaps, the screen); only what lies on
// both, and no more than the first MOST_COMPARED_ROWS rows, is compared.
void Find_Changed_Rows(BITMAP *source, BITMAP *target, int w, int h, Changed_Rows &changed);

// Copies the noted runs of the top-left w columns from `source` to `target`,
// one blit a run. With neither bitmap drawn into since the runs were found,
// `target` then holds what blit(source, target, 0, 0, 0, 0, w, h) leaves.
void Copy_Changed_Rows(BITMAP *source, BITMAP *target, int w, const Changed_Rows &changed);
