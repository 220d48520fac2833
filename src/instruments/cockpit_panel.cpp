// The cockpit's panel pictures. The main panel goes down first; the overlay
// covers it everywhere but through the overlay's see-through window.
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

void Draw_Panel_Overlay()
{
    Draw_Unturned_Sprite(Buffer, GUI_OVERLAY_BMP, OVERLAY_CORNER.x, OVERLAY_CORNER.y);
}
