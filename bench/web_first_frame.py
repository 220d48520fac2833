"""How long the game's page takes from navigation to its first frame on the
canvas, served from this machine, in each browser: the median of ROUNDS
fresh loads (each in a fresh browser, nothing cached). The frame is the one
whose count the first lit screenshot of the canvas reads: it was shown that
many frames of the 70 a second before the screenshot.
  web_first_frame.py SITE PICTURE_CHECK READ_DEBUG_TEXT FONT [BROWSERS] [ROUNDS]
Run by scripts/web_first_frame.sh, under tests/web/run.sh's X session.
"""

import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import web_session as web  # noqa: E402


def first_frame_ms(name, site, tools):
    browser = web.start_browser(name)
    page = web.Page(browser, tools)
    try:
        asked = time.monotonic()
        browser.open(site.root)

        def lit():
            shot, at, _ = page.timed_shot()
            count = page.read_number(1, shot) if page.lit(shot) else None
            return [count, at] if count is not None else False

        count, at = web.wait_until(web.FIRST_FRAME_S, 'the first frame', lit)
        return (at - asked - int(count) / 70) * 1000
    finally:
        page.close()
        browser.close()


def main():
    if len(sys.argv) < 5:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    site_folder, picture_check, read_debug_text, font = sys.argv[1:5]
    browsers = (sys.argv[5] if len(sys.argv) > 5 else 'chromium,webkit,firefox').split(',')
    rounds = int(sys.argv[6]) if len(sys.argv) > 6 else 5
    tools = {'picture_check': picture_check, 'read_debug_text': read_debug_text, 'font': font}
    site = web.Site(site_folder)
    try:
        for name in browsers:
            times = [first_frame_ms(name, site, tools) for _ in range(rounds)]
            print(f'{name}: first frame {statistics.median(times):.0f} ms after navigation (median of {rounds}: '
                  + ', '.join(f'{t:.0f}' for t in times) + ')', flush=True)
    finally:
        site.close()


if __name__ == '__main__':
    web.run(main)
