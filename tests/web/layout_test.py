"""A letter follows the label on its key, as the browser reports it, and not
its place: with the X server's keyboard French (AZERTY), the key labelled A,
where a US keyboard has Q, hides the scanner labels, and the key labelled Q,
where a US keyboard has A, does nothing. The keys are pressed on the X
server's keyboard (xdotool), as a player's fingers would, so that the
browser reads them through the layout; what the browser reported is
checked too, or the test would prove nothing.
  layout_test.py BROWSER SITE frame_match=... read_debug_text=... font=... data=... picture_check=...
"""

import json
import subprocess
import time

import web_session as web


def press(keysym, seconds=0.15):
    """Holds the key that gives `keysym` in the X server's layout."""
    subprocess.run(['xdotool', 'keydown', keysym], check=True)
    time.sleep(seconds)
    subprocess.run(['xdotool', 'keyup', keysym], check=True)


def test(name, site_folder, tools):
    subprocess.run(['setxkbmap', 'fr'], check=True)
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        page.await_first_frame()
        page.click_into()
        page.listen_to_keys('key', 'code')

        press('s')
        page.await_view('s', 'the scanner labels after S')
        press('q')
        time.sleep(0.3)
        if not page.view_is('s')[0]:
            web.fail('the key labelled Q (where a US keyboard has A) hid the scanner labels')
        press('a')
        page.await_view('1', 'the scanner labels hidden by the key labelled A (where a US keyboard has Q)')

        heard = page.keys_heard()
        if ['a', 'KeyQ'] not in heard or ['q', 'KeyA'] not in heard:
            web.fail(f'the browser did not report a French layout: it heard {json.dumps(heard)}')
        return 'on a French keyboard the key labelled A hides the labels, the one labelled Q does nothing'


if __name__ == '__main__':
    web.main(test)
