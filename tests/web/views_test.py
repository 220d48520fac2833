"""The page shows each view exactly as the Linux game composes it headless at
24 bits: the start, the scanner labels on, the near map and the far map, at
rest at the start point, and then flying after Up is held, compared pixel
for pixel (all but the frame count's line) with the frame of the same flight.
  views_test.py BROWSER SITE frame_match=... read_debug_text=... font=... data=... picture_check=...
"""

import time

import web_session as web


def test(name, site_folder, tools):
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        page.await_first_frame()
        page.await_view('1', 'the flight view at the start')
        page.hold('s')
        page.await_view('s', 'the scanner labels after S')
        page.hold('a')
        page.hold('2')
        page.await_view('a2', 'the near map after A and 2')
        page.hold('3')
        page.await_view('3', 'the far map after 3')
        page.hold('1')
        page.await_view('1', 'the flight view again after 1')

        # Up held for a while, then the ship flies on: the frame on the canvas
        # is the one of the flight whose velocity and x its debug text reads.
        page.hold('Up', 0.3)
        time.sleep(0.2)

        def flying():
            shot = page.shot()
            velocity, x = page.read_number(2, shot), page.read_number(3, shot)
            if velocity is None or x is None:
                return False, f'the debug text unreadable on {shot}'
            if float(velocity) <= 0:
                web.fail(f'Up held for 0.3 s left the velocity at {velocity}')
            keys = f'up:{velocity}:{x}'
            return page.view_is(keys, shot)

        web.wait_until(web.SHOWN_S, 'the canvas flying after Up, as the same flight drawn headless', flying)
        return 'every view matches the Linux frame at 24 bits: the start, the scanner, both maps, and flying'


if __name__ == '__main__':
    web.main(test)
