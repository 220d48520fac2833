"""The processor time of the game's page a frame, beside the floor page's
(bench/floor_page.cpp shown in the same page: the same start, devices and
wait for the retrace, and one box of 16 pixels sent a frame), at rest and
flying (Up and S held through the browser's automation), in each browser;
and the Linux game and its X server, at rest and flying, beside them.

For each browser's processes: the renderer (the page's own process: Chromium's
renderer, WebKitGTK's web process with its compositor, Firefox's content
process), its GPU process, the browser's own process, its others, and the X
server. Each figure is the median of ROUNDS rounds of SECONDS seconds, the
game's and the floor's taken in turn, in milliseconds of processor time a
frame of the 70 a second. Fails when the game's page, renderer and GPU
together, takes more than 1.5 times the floor's at rest or 2 times flying in
Chromium; the other browsers' figures are shown beside.
  web_cpu.py SITE FLOOR_JS FLOOR_WASM GAME DATA_DIR [BROWSERS] [ROUNDS] [SECONDS]
Run by scripts/web_cpu.sh, under tests/web/run.sh's X session.
"""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'web'))
import web_session as web  # noqa: E402

FRAMES_A_SECOND = 70
TARGETS = {'rest': 1.5, 'flying': 2.0}
TICKS = os.sysconf('SC_CLK_TCK')
PARTS = ('renderer', 'gpu', 'browser', 'other', 'x')
PART_NAMES = {'renderer': 'renderer', 'gpu': 'GPU', 'browser': 'browser', 'other': 'others', 'x': 'X server'}


def processes():
    """Every process: its parent, its name, its command line and its
    processor time so far, in clock ticks."""
    found = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as stat:
                text = stat.read()
            with open(f'/proc/{entry}/cmdline', 'rb') as cmdline:
                arguments = cmdline.read().split(b'\0')
        except OSError:
            continue
        name = text[text.index('(') + 1:text.rindex(')')]
        fields = text[text.rindex(')') + 2:].split()
        found[int(entry)] = {'parent': int(fields[1]), 'name': name,
                             'arguments': [a.decode(errors='replace') for a in arguments],
                             'ticks': int(fields[11]) + int(fields[12])}
    return found


def descendants(table, root):
    kids = {root}
    grew = True
    while grew:
        grew = False
        for pid, process in table.items():
            if process['parent'] in kids and pid not in kids:
                kids.add(pid)
                grew = True
    return kids - {root}


def part_of(process):
    """Which part of a browser a process is, by its name or its type."""
    name = process['name']
    arguments = ' '.join(process['arguments'])
    if name == 'Xvfb':
        return 'x'
    if '--type=renderer' in arguments or name in ('WebKitWebProces', 'Isolated Web Co', 'Web Content'):
        return 'renderer'
    if '--type=gpu-process' in arguments or name in ('WebKitGPUProces', 'GPU Process'):
        return 'gpu'
    if ('--type=' not in arguments and name.startswith('chromium')) or name in ('MiniBrowser', 'firefox-esr', 'firefox'):
        return 'browser'
    return 'other'


def measure(seconds, x_server):
    """Each part's processor time over `seconds`, of this script's own
    descendants and the X server, in seconds."""
    me = os.getpid()
    before = processes()
    time.sleep(seconds)
    after = processes()
    spent = dict.fromkeys(PARTS, 0.0)
    for pid in descendants(after, me) | {x_server}:
        if pid in after and pid in before and after[pid]['name'] != 'sh':
            spent[part_of(after[pid])] += (after[pid]['ticks'] - before[pid]['ticks']) / TICKS
    return spent


def x_server_pid():
    """The X server of the session this script runs in, which started it."""
    table = processes()
    for pid in descendants(table, os.getppid()):
        if table[pid]['name'] == 'Xvfb':
            return pid
    web.fail('no Xvfb started beside this script: run it through scripts/web_cpu.sh')


def page_round(name, folder, scene, seconds, tools, x_server):
    with web.game_page(name, folder, tools) as page:
        site, browser = page.site, page.browser
        browser.open(site.root)
        web.wait_until(web.FIRST_FRAME_S, 'the page to start its program',
                       lambda: (browser.evaluate('document.getElementById("panel").hidden'), page.words()))
        time.sleep(2)
        if scene == 'flying':
            browser.key('down', 'Up')
            browser.key('down', 's')
            time.sleep(1)
        return measure(seconds, x_server)


def native_round(game, data, scene, seconds, x_server):
    process = subprocess.Popen([game], cwd=data, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = web.wait_until(web.BROWSER_START_S, "the Linux game's window", lambda: subprocess.run(
            ['xdotool', 'search', '--onlyvisible', '--pid', str(process.pid)], stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL, text=True).stdout.split()[:1])[0]
        time.sleep(2)
        if scene == 'flying':
            subprocess.run(['xdotool', 'windowactivate', '--sync', window, 'keydown', 'Up', 'keydown', 's'],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
            time.sleep(1)
        spent = measure(seconds, x_server)
        return {'game': spent['other'], 'x': spent['x']}
    finally:
        subprocess.run(['xdotool', 'keyup', 'Up', 'keyup', 's'], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        process.terminate()
        process.wait()


def per_frame(spent, seconds):
    return {part: value * 1000 / (seconds * FRAMES_A_SECOND) for part, value in spent.items()}


def medians(rounds):
    return {part: statistics.median(r[part] for r in rounds) for part in rounds[0]}


def main():
    if len(sys.argv) < 6:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    site, floor_js, floor_wasm, game, data = sys.argv[1:6]
    browsers = (sys.argv[6] if len(sys.argv) > 6 else 'chromium,webkit,firefox').split(',')
    rounds = int(sys.argv[7]) if len(sys.argv) > 7 else 3
    seconds = float(sys.argv[8]) if len(sys.argv) > 8 else 10
    tools = {}
    x_server = x_server_pid()
    scratch = tempfile.mkdtemp(prefix='vasteron-floor-')
    failed = []
    try:
        floor = web.site_with_program(site, floor_js, floor_wasm, os.path.join(scratch, 'site'))
        rows = []
        for scene in ('rest', 'flying'):
            native = [per_frame(native_round(game, data, scene, seconds, x_server), seconds) for _ in range(rounds)]
            native = medians(native)
            print(f'Linux game, {scene}: the game {native["game"]:.3f} ms a frame, the X server {native["x"]:.3f}',
                  flush=True)
            rows.append(('Linux game', scene, native))
            for name in browsers:
                results = {'game': [], 'floor': []}
                for _ in range(rounds):
                    for kind, folder in (('game', site), ('floor', floor)):
                        spent = per_frame(page_round(name, folder, scene, seconds, tools, x_server), seconds)
                        results[kind].append(spent)
                        print(f'{name}, {scene}, {kind}: ' + ', '.join(
                            f'{PART_NAMES[p]} {spent[p]:.3f}' for p in PARTS) + ' ms a frame', flush=True)
                game_m, floor_m = medians(results['game']), medians(results['floor'])
                ratio = (game_m['renderer'] + game_m['gpu']) / max(floor_m['renderer'] + floor_m['gpu'], 1e-9)
                rows.append((name, scene, game_m, floor_m, ratio))
                if name == 'chromium' and ratio > TARGETS[scene]:
                    failed.append(f'Chromium {scene}: the game\'s page takes {ratio:.2f} times its floor, over '
                                  f'{TARGETS[scene]}')
        print()
        print('Milliseconds of processor time a frame, medians of', rounds, 'rounds of', seconds, 's')
        print('| browser | scene | page | ' + ' | '.join(PART_NAMES[p] for p in PARTS) +
              ' | renderer + GPU | game / floor |')
        print('|---|---|---|' + '---|' * (len(PARTS) + 2))
        for row in rows:
            if row[0] == 'Linux game':
                print(f'| Linux game | {row[1]} | the game itself | {row[2]["game"]:.3f} | | | | '
                      f'{row[2]["x"]:.3f} | | |')
                continue
            name, scene, game_m, floor_m, ratio = row
            for kind, m in (('game', game_m), ('floor', floor_m)):
                print(f'| {name} | {scene} | {kind} | ' + ' | '.join(f'{m[p]:.3f}' for p in PARTS) +
                      f' | {m["renderer"] + m["gpu"]:.3f} | ' + (f'{ratio:.2f}' if kind == 'game' else '') + ' |')
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    for line in failed:
        print('FAIL:', line)
    sys.exit(1 if failed else 0)


if __name__ == '__main__':
    web.run(main)
