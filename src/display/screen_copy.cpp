// Copying the back buffer's changed boxes to the screen. The library hands
// each blit to the screen on to the X server as one picture, so copying a
// few boxes also spares the server the rest.
#include "display/screen_copy.h"

int Copy_Boxes(BITMAP *source, BITMAP *target, const Box_List &boxes)
{
    for (int i = 0; i < boxes.count; i++) {
        const Pixel_Box &box = boxes.boxes[i];
        blit(source, target, box.left, box.top, box.left, box.top, box.right - box.left, box.bottom - box.top);
    }
    return boxes.count;
}
