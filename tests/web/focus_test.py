"""The page and the browser around it: with Up held, the page losing the
focus to another program's window stops the speeding up, as no key going
up would ever reach it; a hidden page pauses the game, which goes on when
it is shown again; and the game's keys never scroll the page or reach the browser, in a
window smaller than the canvas, where there would be something to scroll.
  focus_test.py BROWSER SITE read_debug_text=... font=... picture_check=...
"""

import json
import time

import web_session as web

# How long the page is hidden, and when in that time its count is read first.
HIDDEN_S = 4
WATCH_HIDDEN = ('(() => { window.countLine = {}; const canvas = document.getElementById("screen"); '
                'const line = () => Array.from(canvas.getContext("2d").getImageData(0, 10, 250, 10).data).join(); '
                'document.addEventListener("visibilitychange", () => { if (document.hidden) '
                'setTimeout(() => { window.countLine.hidden = line(); }, 1500); '
                'else window.countLine.shown = line(); }); return true; })()')
SCROLLED = '[window.scrollX, window.scrollY, document.scrollingElement.scrollLeft, document.scrollingElement.scrollTop]'


def test(name, site_folder, tools):
    done = []
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        page.await_first_frame()

        # Up held, and the page loses the focus to another window.
        page.click_into()
        browser.key('down', 'Up')
        web.wait_until(web.SHOWN_S, 'Up held to speed the ship up', lambda: (float(page.number(2)) > 0, 'no speed'))
        page.focus_elsewhere(0.5)
        first = page.number(2)
        time.sleep(0.5)
        then = page.number(2)
        browser.key('up', 'Up')
        if float(then) != float(first):
            web.fail(f'Up still held after the page lost the focus: the velocity went on from {first} to {then}')
        done.append(f'Up let go with the focus, the velocity staying at {then}')

        # A hidden page pauses the game; shown again, it goes on. No
        # screenshot shows a hidden page: the test's own listener reads the
        # frame count's line off the canvas itself, a while after the page
        # is hidden (the frame under way then may still come) and as it is
        # shown again, before the game can draw anew. A game crawling on in
        # the browser's held-back timeouts changes it in between.
        browser.evaluate(WATCH_HIDDEN)
        page.hidden_for(HIDDEN_S)
        watched = browser.evaluate('window.countLine')
        if not watched.get('hidden') or not watched.get('shown'):
            web.fail(f'the count\'s line was not read while the page was hidden: {json.dumps(watched)}')
        if watched['hidden'] != watched['shown']:
            web.fail(f'the game drew on while its page was hidden for {HIDDEN_S} s')
        after = int(page.number(1))
        time.sleep(0.5)
        later = int(page.number(1))
        if later <= after:
            web.fail(f'the game did not go on once its page was shown again: its count stayed at {after}')
        done.append(f'hidden {HIDDEN_S} s the game drew nothing, and then went on')

        # The keys are the game's, and the page stays where it is, in a
        # window smaller than the canvas.
        browser.resize(640, 480)
        # Whether the browser was kept from acting on each key.
        page.listen_to_keys('key', 'defaultPrevented')
        for key in ('Down', 'Up', 'Left', 'Right', 'Space'):
            page.hold(key, 0.1)
        heard = page.keys_heard()
        kept = {key for key, prevented in heard if not prevented}
        if not heard or kept:
            web.fail(f'the browser acted on keys of the game: {json.dumps(heard)}')
        scrolled = browser.evaluate(SCROLLED)
        if any(scrolled):
            web.fail(f'the game\'s keys scrolled the page to {scrolled}')
        done.append(f'{len(heard)} key events of the game, none acted on by the browser, the page unscrolled')
        return '; '.join(done)


if __name__ == '__main__':
    web.main(test)
