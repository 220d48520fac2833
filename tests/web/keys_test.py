"""Each of the game's keys, held through the browser's automation, acts while
it is held, as on the desktop. Keys whose effect at rest would not show are
held with a second key whose effect they undo: A keeps off the labels that S
would put on, with 1 held the view comes back from the far map once 3 is let
go, and Space stops the ship that Up would speed up. C held keeps the frame
count at 0. The views are read pixel for pixel, the numbers off the debug
text, a turn off the ship's box of the canvas.
  keys_test.py BROWSER SITE frame_match=... read_debug_text=... font=... data=... picture_check=...
"""

import time

import web_session as web

# The player's ship, in the middle of the flight view.
SHIP_BOX = '370,245,60,60'


def test(name, site_folder, tools):
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        key = browser.key
        browser.open(site.root)
        page.await_first_frame()
        seen = []

        def acts(held, what, check):
            web.wait_until(web.SHOWN_S, f'{what} while {held} is held', check)
            seen.append(held)

        key('down', 'c')
        acts('C', 'the frame count at 0', lambda: (page.number(1) == '0', 'another count'))
        key('up', 'c')

        key('down', 's')
        acts('S', 'the scanner labels on', lambda: page.view_is('s'))
        key('up', 's')
        page.hold('1')

        key('down', 'a')
        time.sleep(0.1)
        key('down', 's')
        time.sleep(0.3)
        if not page.view_is('1')[0]:
            web.fail('A held: S put the scanner labels on all the same')
        seen.append('A')
        key('up', 's')
        key('up', 'a')

        key('down', '2')
        acts('2', 'the near map', lambda: page.view_is('2'))
        key('up', '2')

        key('down', '3')
        acts('3', 'the far map', lambda: page.view_is('3'))
        key('up', '3')

        key('down', '1')
        time.sleep(0.1)
        key('down', '3')
        web.wait_until(web.SHOWN_S, 'the far map while 1 and 3 are held', lambda: page.view_is('3'))
        key('up', '3')
        acts('1', 'the flight view once 3 is let go', lambda: page.view_is('1'))
        key('up', '1')

        key('down', 'Up')
        acts('Up', 'the ship speeding up', lambda: (float(page.number(2)) > 0, 'no speed'))
        key('up', 'Up')

        key('down', 'Space')
        acts('Space', 'the ship stopped', lambda: (page.number(2) == '0.000000', 'the ship still moving'))
        key('down', 'Up')
        time.sleep(0.3)
        velocity = page.number(2)
        if velocity != '0.000000':
            web.fail(f'Space held: Up sped the ship up to {velocity}')
        key('up', 'Up')
        key('up', 'Space')

        key('down', 'Down')
        acts('Down', 'the ship flying backwards', lambda: (float(page.number(2)) < 0, 'no speed backwards'))
        key('up', 'Down')
        page.hold('Space')

        for turn in ('Left', 'Right'):
            before = page.shot()
            key('down', turn)

            def turned():
                status, said = web.run_tool(tools['picture_check'], 'changed', before, page.shot(), SHIP_BOX, '50')
                return status == 0, said

            acts(turn, 'the ship turning', turned)
            key('up', turn)
        return 'each key acts while held: ' + ' '.join(seen)


if __name__ == '__main__':
    web.main(test)
