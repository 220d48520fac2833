"""The canvas is shown crisp in a large window: at the largest whole number
of the screen's pixels to each of its own that the page has room for, never
smoothed, centred, with no scroll bars. In a window of 1800 x 1400 that is
two: the browser's screenshot of the canvas is 1600 x 1200, each pixel of
the Linux game's frame a block of two by two, all alike.
  scale_test.py BROWSER SITE frame_match=... data=...   (run with a screen of 1920x1440)
"""

import web_session as web

WINDOW = (1800, 1400)

# Where the canvas lies and how large, as the page shows it.
PLACED = ('(() => { const r = document.getElementById("screen").getBoundingClientRect(); '
          'return [innerWidth, innerHeight, devicePixelRatio, r.left, r.top, r.width, r.height, '
          'document.documentElement.scrollWidth, document.documentElement.scrollHeight]; })()')


def test(name, site_folder, tools):
    with web.game_page(name, site_folder, tools, width=WINDOW[0], height=WINDOW[1]) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        width, height, ratio, left, top, shown_width, shown_height, scroll_width, scroll_height = \
            browser.evaluate(PLACED)
        # The largest whole number of the screen's pixels to the canvas's, at least one.
        scale = max(1, min(int(width * ratio) // 800, int(height * ratio) // 600))
        if scale < 2:
            web.fail(f'a window of {WINDOW[0]} x {WINDOW[1]} gave the page only {width} x {height}: no room to test')
        if abs(shown_width * ratio - 800 * scale) > 0.5 or abs(shown_height * ratio - 600 * scale) > 0.5:
            web.fail(f'the canvas is shown {shown_width} x {shown_height}, not {scale} of the screen\'s pixels to '
                     f'each of its own in a page of {width} x {height} at {ratio}')
        for start, shown, room in ((left, shown_width, width), (top, shown_height, height)):
            if abs(start - (room - shown) / 2) > 1:
                web.fail(f'the canvas is not centred: at {left}, {top} in a page of {width} x {height}')
        if scroll_width > width or scroll_height > height:
            web.fail(f'the page scrolls: {scroll_width} x {scroll_height} in a window of {width} x {height}')
        web.wait_until(web.FIRST_FRAME_S, f'the flight view at the start, each of its pixels {scale} x {scale} alike',
                       lambda: page.view_is('1'))
        return f'the canvas shown at {scale} of the screen\'s pixels to each of its own, crisp and centred'


if __name__ == '__main__':
    web.main(test)
