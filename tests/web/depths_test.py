"""The web screen at each colour depth the library draws in, 15, 16, 24 and
32 bits: depths_page in the game's page draws bars of known colours, half
through a blit's box and half straight on the screen, and the canvas shows
each bar's colour as the library gives it at that depth, every pixel.
  depths_test.py BROWSER SITE depths_js=... depths_wasm=... depth_check=...
"""

import os
import tempfile

import web_session as web


def test(name, site_folder, tools):
    with tempfile.TemporaryDirectory(prefix='vasteron-depths-') as scratch:
        folder = web.site_with_program(site_folder, tools['depths_js'], tools['depths_wasm'],
                                       os.path.join(scratch, 'site'))
        with web.game_page(name, folder, tools) as page:
            for depth in (15, 16, 24, 32):
                page.browser.open(f'{page.site.root}?depth={depth}')

                def shows_bars():
                    status, said = web.run_tool(tools['depth_check'], page.shot(), str(depth))
                    if status == 2:
                        web.fail(f'the canvas at {depth} bits cannot be judged: {said}')
                    return status == 0, said

                web.wait_until(web.FIRST_FRAME_S, f'the bars at {depth} bits on the canvas', shows_bars)
    return 'the canvas shows every bar its colour at 15, 16, 24 and 32 bits, boxes and lines alike'


if __name__ == '__main__':
    web.main(test)
