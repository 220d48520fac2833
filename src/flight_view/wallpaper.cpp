// The wallpaper behind the star field, in every view, its corner ten pixels
// left of the screen's edge.
#include "flight_view/wallpaper.h"

#include "artwork/assets.h"
#include "drawing/unturned_sprite.h"

namespace {

constexpr int WALLPAPER_LEFT = -10;
constexpr int WALLPAPER_TOP = 200;

}  // namespace

void Draw_Wallpaper()
{
    Draw_Unturned_Sprite(Buffer, WallPaper, WALLPAPER_LEFT, WALLPAPER_TOP);
}
