// The game's window in a web page: the page's canvas, which the library's
// web screen driver draws in, the page's title its window title. A page
// keeps its canvas while it stands, and its icon and names are the page's
// own; what is left is each frame sent, and the pause while the page is
// hidden.
#include "platform/window.h"

#include <allegro.h>
#include <emscripten.h>

void End_When_The_Display_Is_Lost()
{
    // Nothing to lose: the canvas lasts as long as the page, and so does the game.
}

void Set_Window_Icon()
{
    // The page's own icon stands beside it on the server.
}

void Set_Window_Class()
{
}

void Name_Window(const char *)
{
    // The library names the page by the window's title.
}

// The screen drivers are the library's own: in a page, its web canvas.

bool Desktop_Too_Small(int, int, char *, int)
{
    // The canvas is always the game's size; the page shows what room it has.
    return false;
}

namespace {

EM_JS(int, Page_Hidden, (void), {
    return document.hidden ? 1 : 0;
});

// Comes back once the page is shown again.
EM_ASYNC_JS(void, Wait_Till_Page_Shown, (void), {
    await new Promise((shown) => {
        const look = () => {
            if (!document.hidden) {
                document.removeEventListener('visibilitychange', look);
                shown();
            }
        };
        document.addEventListener('visibilitychange', look);
        look();
    });
});

}  // namespace

// Puts the frame's boxes on the canvas at once; the browser shows the
// canvas at its next paint. A hidden page is shown nothing, and a browser
// holds back its timeouts, waking the game as seldom as once a second: the
// game waits here till the page is shown again, and then goes on with the
// next frame, none made up for the time hidden.
void Send_To_Display()
{
    web_send_now();
    if (Page_Hidden())
        Wait_Till_Page_Shown();
}
