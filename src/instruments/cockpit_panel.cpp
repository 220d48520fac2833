// The cockpit's main panel picture. It goes down before the panel overlay,
// which covers it everywhere but through the overlay's see-through window.
#include "instruments/cockpit_panel.h"

#include <allegro.h>

#include "artwork/assets.h"
#include "drawing/unturned_sprite.h"
#include "instruments/cockpit_layout.h"

void Draw_GUI(int code)
{
    if (code == MAIN_PANEL)
        Draw_Unturned_Sprite(Buffer, GUI_MAIN_BMP, MAIN_PANEL_CORNER.x, MAIN_PANEL_CORNER.y);
}
