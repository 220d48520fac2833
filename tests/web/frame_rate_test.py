"""The game in its page draws 70 frames a second, as on the desktop: held
over ten seconds, counted from its own frame counter read off two
screenshots of the canvas. Each screenshot is timed by the middle of the
time the browser took to give it, and the rate is judged by the slowest and
fastest it can be given those times.
  frame_rate_test.py BROWSER SITE read_debug_text=... font=... picture_check=...
"""

import time

import web_session as web

HELD_S = 10
LEAST_FPS = 68
MOST_FPS = 72


def test(name, site_folder, tools):
    with web.game_page(name, site_folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        page.await_first_frame()
        first, first_at, first_took = page.timed_number(1)
        time.sleep(HELD_S)
        last, last_at, last_took = page.timed_number(1)
        frames = int(last) - int(first)
        span = last_at - first_at
        slack = (first_took + last_took) / 2
        slowest = frames / (span + slack)
        fastest = frames / max(span - slack, 1e-3)
        said = (f'{frames} frames in {span:.2f} s (screenshots took {first_took * 1000:.0f} and '
                f'{last_took * 1000:.0f} ms): {frames / span:.2f} a second')
        if fastest < LEAST_FPS or slowest > MOST_FPS:
            web.fail(f'{said}, outside {LEAST_FPS} to {MOST_FPS}')
        return said


if __name__ == '__main__':
    web.main(test)
