"""The page around the game: Escape ends the game, the page says so and
offers to fly again, which plays again; a file that fails to load is named
with why (a data file the server lacks, one it refuses, the game's own
program); opened straight from its folder the page plays or says in one
line what to do; and a browser without WebAssembly is told so.
  page_test.py BROWSER SITE read_debug_text=... font=... picture_check=...
"""

import json
import os
import time

import web_session as web


def words_of(page, what, start):
    return web.wait_until(web.WORDS_S, what,
                          lambda: ((page.words() or '').startswith(start), json.dumps(page.words())))


def loaded(name, site_folder, tools, refused, start, prepare=None, **browser_options):
    """The page served with `refused`'s files refused, in a browser made
    ready by `prepare` (when given), and what it says: it must begin with
    `start`."""
    with web.game_page(name, site_folder, tools, refused, **browser_options) as page:
        site, browser = page.site, page.browser
        if prepare:
            prepare(browser)
        browser.open(site.root)
        what = f'the page to say what stands in the way, beginning "{start.format(root=site.root)}"'
        words_of(page, what, start.format(root=site.root))
        return page.words()


def test(name, site_folder, tools):
    done = []
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        page.await_first_frame()
        browser.key('down', 'Escape')
        words_of(page, 'the page to say the game has ended, after Escape', 'Vasteron has ended.')
        browser.key('up', 'Escape')
        if not browser.evaluate('!document.getElementById("again").hidden'):
            web.fail('the page offers no way to fly again once the game has ended')
        browser.click('again')
        time.sleep(0.5)
        page.await_first_frame()
        if int(page.number(1)) > 70 * 30:
            web.fail('flying again did not start the game afresh: its frame count went on')
        done.append('Escape ends the game and the page flies again')

        # Opened from its folder: it plays, or says in one line what to do.
        browser.open('file://' + os.path.abspath(os.path.join(site_folder, 'index.html')))

        def plays_or_says():
            words = page.words()
            if words and not words.startswith('Vasteron is on its way'):
                return True, words
            return page.lit(page.shot()), 'the cockpit black'

        web.wait_until(web.WORDS_S, 'the page opened from its folder to play or to say why not', plays_or_says)
        words = page.words()
        if words and not words.startswith('Vasteron is on its way'):
            if '\n' in words or 'web server' not in words:
                web.fail(f'opened from its folder, the page says not in one line what to do: {json.dumps(words)}')
            done.append('opened from its folder it says: ' + words)
        else:
            done.append('opened from its folder it plays')

    loaded(name, site_folder, tools, {'data/Star_Types.bmp': 404},
           'cannot load Star_Types.bmp: file is missing from {root}data')
    loaded(name, site_folder, tools, {'data/Wallpaper.bmp': 403},
           'cannot load Wallpaper.bmp: cannot open it (the server answered 403')
    loaded(name, site_folder, tools, {'vasteron.wasm': 404},
           'Vasteron cannot load vasteron.wasm: the server answered 404')
    done.append('a data file missing, one refused and the program missing are named')

    # A browser without WebAssembly: Firefox with it turned off; Chromium,
    # whose switch for it is gone, with it taken away before any page's
    # script runs. WebKitGTK has neither.
    no_webassembly = 'Vasteron cannot run in this browser: it has no WebAssembly'
    if name == 'firefox':
        loaded(name, site_folder, tools, {}, no_webassembly, firefox_preferences={'javascript.options.wasm': False})
    elif name == 'chromium':
        loaded(name, site_folder, tools, {}, no_webassembly, prepare=lambda browser: browser.driver.execute_cdp_cmd(
            'Page.addScriptToEvaluateOnNewDocument', {'source': 'delete window.WebAssembly;'}))
    if name in ('firefox', 'chromium'):
        done.append('without WebAssembly it says so')
    else:
        done.append('WebAssembly cannot be taken from this browser, and is not tried without')
    return '; '.join(done)


if __name__ == '__main__':
    web.main(test)
