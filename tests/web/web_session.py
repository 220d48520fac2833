"""One session of the game's page in a real browser, for the web tests: the
site served on this machine, the browser started through its own automation
(Chromium through chromium-driver, WebKitGTK through WebKitWebDriver, both
with Selenium; Firefox through WebDriver BiDi, which it speaks itself), and
what a player does: load the page, hold keys, click, turn to another
program's window and back, hide the browser's window and show it again. The canvas is read as the browser shows it, from
the browser's screenshot of it; the page's words from its text. The page
knows nothing of the tests.

A test script takes its browser's name, the site's folder and the tools it
judges with; tests/web/run.sh gives it an X server and a window manager
(DISPLAY) first. Every wait is bounded, and says what it waited for when it
runs out; a test fails with one line on standard error.
"""

import base64
import contextlib
import functools
import http.server
import inspect
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

# How long each wait may take, in seconds: a busy machine makes a browser's
# start and the game's load slow, and a page that never gets there fails the
# test well within a minute.
BROWSER_START_S = 60
FIRST_FRAME_S = 30
WORDS_S = 20
SHOWN_S = 5
# How many screenshots a line of the debug text is looked for on.
READ_TRIES = 5

# The keys as WebDriver names them: the special ones by their code points.
KEYS = {
    'Up': '\ue013',
    'Down': '\ue015',
    'Left': '\ue012',
    'Right': '\ue014',
    'Escape': '\ue00c',
    'Space': ' ',
}

CANVAS_WIDTH = 800
CANVAS_HEIGHT = 600
# The cockpit along the bottom is in every frame: lit once the first is shown.
COCKPIT_BOX = '0,480,800,120'


class Failure(Exception):
    """What a test found wrong, in one line."""


def fail(what):
    raise Failure(what)


def wait_until(seconds, what, check):
    """Runs `check` every 20 ms until it gives something true, and gives
    that back; after `seconds` fails, naming `what` and what `check` last
    saw when it gives a (False, seen) pair instead of False."""
    deadline = time.monotonic() + seconds
    while True:
        got = check()
        seen = None
        if isinstance(got, tuple):
            got, seen = got
        if got:
            return got
        if time.monotonic() >= deadline:
            fail(f'waited {seconds} s for {what}' + (f'; last seen: {seen}' if seen else ''))
        time.sleep(0.02)


def run_tool(*command):
    """Runs one of the tests' own tools; its exit status and first line."""
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    return done.returncode, (done.stdout.strip().splitlines() or [''])[0]


# ---------------------------------------------------------------- the site


class Site:
    """The site's folder served on this machine, as any static web server
    serves it; each path of `refused` answers with its status instead (404
    for a file the server lacks, 403 for one it may not give)."""

    def __init__(self, folder, refused=None):
        refused = {'/' + path.lstrip('/'): status for path, status in (refused or {}).items()}

        class Handler(http.server.SimpleHTTPRequestHandler):
            def do_GET(self):
                status = refused.get(self.path.split('?')[0])
                if status:
                    self.send_error(status)
                else:
                    super().do_GET()

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), functools.partial(Handler, directory=folder))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.root = f'http://127.0.0.1:{self.server.server_address[1]}/'

    def close(self):
        self.server.shutdown()
        self.server.server_close()


def site_with_program(site, program_js, program_wasm, into):
    """A copy of the game's site in `into` with another program in the
    game's place, shown in the game's own page."""
    shutil.copytree(site, into)
    shutil.copy(program_js, os.path.join(into, 'vasteron.js'))
    shutil.copy(program_wasm, os.path.join(into, 'vasteron.wasm'))
    return into


# ---------------------------------------------------------------- the browsers


def running_as_root():
    return hasattr(os, 'geteuid') and os.geteuid() == 0


def find_program(*names):
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    fail('none of ' + ', '.join(names) + ' is installed: scripts/deps.sh browsers installs them')


def find_minibrowser():
    """WebKitGTK's MiniBrowser, which its driver runs in automation mode:
    in a webkit folder of the library folders, as the installed package
    puts it."""
    for folder in ('/usr/lib', '/usr/libexec'):
        for root, _, files in os.walk(folder):
            if 'MiniBrowser' in files and 'webkit' in root.lower():
                return os.path.join(root, 'MiniBrowser')
    fail('no WebKitGTK MiniBrowser under /usr/lib: scripts/deps.sh browsers installs webkit2gtk-driver')


def new_driver(driver_class, options, executable):
    """A Selenium driver, whichever of its releases is installed: Debian 12's
    takes the driver program's path, later ones a Service holding it."""
    parameters = inspect.signature(driver_class.__init__).parameters
    if 'service' in parameters:
        module = sys.modules[driver_class.__module__.rsplit('.', 1)[0] + '.service']
        return driver_class(options=options, service=module.Service(executable_path=executable))
    return driver_class(options=options, executable_path=executable)


class Selenium_Browser:
    """Chromium or WebKitGTK, through its WebDriver with Selenium."""

    def __init__(self, name, width, height, extra_arguments=()):
        from selenium import webdriver

        self.name = name
        self.profile = tempfile.mkdtemp(prefix=f'vasteron-{name}-')
        if name == 'chromium':
            options = webdriver.ChromeOptions()
            options.binary_location = find_program('chromium', 'chromium-browser')
            for argument in ('--no-first-run', '--disable-background-networking', '--disable-component-update',
                             '--disable-sync', '--disable-default-apps', '--disable-features=Translate',
                             '--force-color-profile=srgb', '--password-store=basic',
                             f'--user-data-dir={self.profile}', f'--window-size={width},{height}',
                             *extra_arguments):
                options.add_argument(argument)
            if running_as_root():
                options.add_argument('--no-sandbox')
            self.driver = new_driver(webdriver.Chrome, options, find_program('chromedriver'))
        else:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = find_minibrowser()
            options.add_argument('--automation')
            self.driver = new_driver(webdriver.WebKitGTK, options, find_program('WebKitWebDriver'))
            self.driver.set_window_rect(0, 0, width, height)

    def open(self, url):
        self.driver.get(url)

    def evaluate(self, expression):
        return self.driver.execute_script('return ' + expression)

    def canvas_png(self):
        return self.driver.find_element('id', 'screen').screenshot_as_png

    def key(self, action, key):
        from selenium.webdriver.common.action_chains import ActionChains

        chain = ActionChains(self.driver)
        (chain.key_down if action == 'down' else chain.key_up)(KEYS.get(key, key))
        chain.perform()

    def click(self, element_id):
        self.driver.find_element('id', element_id).click()

    def resize(self, width, height):
        """The browser's window made this size, as a player drags it."""
        self.driver.set_window_size(width, height)

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


class Firefox_Browser:
    """Firefox ESR through WebDriver BiDi over its own remote-debugging port,
    with Python's websocket. Firefox refuses a websocket that sends an
    Origin header, so none is sent."""

    # Firefox's own preferences for a browser that nobody set up: no first
    # run's pages, no update or telemetry, nothing fetched beside the page.
    PREFERENCES = {
        'browser.shell.checkDefaultBrowser': False,
        'browser.startup.homepage_override.mstone': 'ignore',
        'browser.aboutwelcome.enabled': False,
        'datareporting.policy.dataSubmissionEnabled': False,
        'toolkit.telemetry.reportingpolicy.firstRun': False,
        'app.update.disabledForTesting': True,
        'network.captive-portal-service.enabled': False,
        'network.connectivity-service.enabled': False,
        'browser.safebrowsing.update.enabled': False,
        # Under automation Firefox would keep its window's focus whatever
        # window the X server gives the keyboard to.
        'focusmanager.testmode': False,
    }

    def __init__(self, width, height, preferences=None):
        import websocket

        self.name = 'firefox'
        self.profile = tempfile.mkdtemp(prefix='vasteron-firefox-')
        with open(os.path.join(self.profile, 'user.js'), 'w') as user:
            for name, value in {**self.PREFERENCES, **(preferences or {})}.items():
                user.write(f'user_pref({json.dumps(name)}, {json.dumps(value)});\n')
        with socket.socket() as probe:
            probe.bind(('127.0.0.1', 0))
            port = probe.getsockname()[1]
        self.process = subprocess.Popen(
            [find_program('firefox-esr', 'firefox'), '--remote-debugging-port', str(port), '--profile', self.profile,
             '--no-remote', '--new-instance', f'--width={width}', f'--height={height}', 'about:blank'],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.commands = 0

        def connected():
            if self.process.poll() is not None:
                fail(f'Firefox ended at start with status {self.process.returncode}')
            try:
                return websocket.create_connection(f'ws://127.0.0.1:{port}/session', suppress_origin=True,
                                                   timeout=BROWSER_START_S)
            except (OSError, websocket.WebSocketException) as error:
                return False, str(error)

        self.socket = wait_until(BROWSER_START_S, "Firefox's WebDriver BiDi to take a session", connected)
        self.command('session.new', capabilities={})
        self.context = self.command('browsingContext.getTree')['contexts'][0]['context']

    def command(self, method, **params):
        self.commands += 1
        self.socket.send(json.dumps({'id': self.commands, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.commands:
                if message.get('type') == 'error':
                    fail(f"Firefox's {method} failed: {message.get('error')}: {message.get('message')}")
                return message['result']

    def open(self, url):
        self.command('browsingContext.navigate', context=self.context, url=url, wait='complete')

    def evaluate(self, expression):
        result = self.command('script.evaluate', expression=f'JSON.stringify({expression})',
                              target={'context': self.context}, awaitPromise=True)
        if result.get('type') == 'exception':
            fail(f'the page could not evaluate {expression}: {result["exceptionDetails"].get("text")}')
        value = result['result'].get('value')
        return None if value is None else json.loads(value)

    def canvas_png(self):
        box = self.evaluate('(() => { const r = document.getElementById("screen").getBoundingClientRect();'
                            ' return [r.x, r.y, r.width, r.height]; })()')
        shot = self.command('browsingContext.captureScreenshot', context=self.context,
                            clip={'type': 'box', 'x': box[0], 'y': box[1], 'width': box[2], 'height': box[3]})
        return base64.b64decode(shot['data'])

    def key(self, action, key):
        self.command('input.performActions', context=self.context, actions=[
            {'type': 'key', 'id': 'keyboard', 'actions': [
                {'type': 'keyDown' if action == 'down' else 'keyUp', 'value': KEYS.get(key, key)}]}])

    def click(self, element_id):
        box = self.evaluate(f'(() => {{ const r = document.getElementById({json.dumps(element_id)})'
                            '.getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()')
        self.command('input.performActions', context=self.context, actions=[
            {'type': 'pointer', 'id': 'mouse', 'actions': [
                {'type': 'pointerMove', 'x': int(box[0]), 'y': int(box[1])},
                {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]}])

    def resize(self, width, height):
        self.command('browsingContext.setViewport', context=self.context, viewport={'width': width, 'height': height})

    def close(self):
        try:
            try:
                self.command('session.end')
            except Exception:
                pass
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)


BROWSERS = ('chromium', 'webkit', 'firefox')


def start_browser(name, width=1024, height=768, chromium_arguments=(), firefox_preferences=None):
    if name == 'firefox':
        return Firefox_Browser(width, height, firefox_preferences)
    if name in ('chromium', 'webkit'):
        return Selenium_Browser(name, width, height, chromium_arguments)
    fail(f'no browser named {name}: {", ".join(BROWSERS)}')


# ---------------------------------------------------------------- the game in its page


class Page:
    """The game's page in a browser, the site it comes from, and the tests'
    own tools that judge it."""

    def __init__(self, browser, tools, site=None):
        self.browser = browser
        self.tools = tools
        self.site = site
        self.scratch = tempfile.mkdtemp(prefix='vasteron-web-')
        self.shots = 0

    def close(self):
        shutil.rmtree(self.scratch, ignore_errors=True)

    def shot(self):
        """A screenshot of the canvas as the browser shows it, in a file."""
        self.shots += 1
        path = os.path.join(self.scratch, f'canvas-{self.shots}.png')
        with open(path, 'wb') as file:
            file.write(self.browser.canvas_png())
        return path

    def timed_shot(self):
        """A screenshot and the moment it shows, on the monotonic clock: the
        middle of the time the browser took to give it, and that time."""
        before = time.monotonic()
        path = self.shot()
        after = time.monotonic()
        return path, (before + after) / 2, after - before

    def words(self):
        """What the page says, when its words are shown; None when not."""
        return self.browser.evaluate(
            '(() => { const panel = document.getElementById("panel"); '
            'return panel.hidden ? null : document.getElementById("words").textContent; })()')

    def hold(self, key, seconds=0.15):
        """Holds `key` longer than a frame, as a player does."""
        self.browser.key('down', key)
        time.sleep(seconds)
        self.browser.key('up', key)

    def listen_to_keys(self, *fields):
        """From now on the test's own listener, after the page's, notes the
        `fields` (such as 'key', 'code', 'defaultPrevented') of each key
        going down; keys_heard() gives them, a list for each key."""
        noted = ', '.join(f'e.{field}' for field in fields)
        self.browser.evaluate('(() => { window.keysHeard = []; window.addEventListener("keydown", '
                              f'(e) => window.keysHeard.push([{noted}])); return true; }})()')

    def keys_heard(self):
        return self.browser.evaluate('window.keysHeard')

    def lit(self, path):
        status, said = run_tool(self.tools['picture_check'], 'lit', path, COCKPIT_BOX)
        if status == 2:
            fail(f'the screenshot of the canvas cannot be judged: {said}')
        return status == 0

    def await_first_frame(self):
        def shown():
            words = self.words()
            if words and not words.startswith('Vasteron is on its way'):
                fail(f'the page says instead of playing: {words}')
            return self.lit(self.shot()), 'the cockpit black'

        wait_until(FIRST_FRAME_S, "the game's first frame on the canvas, its cockpit lit", shown)

    def click_into(self):
        """Clicks the page on the X server, in the middle of the browser's
        window, as a player does, and waits till the page has the keyboard:
        a browser given its page by its automation may leave the keyboard in
        its own address bar, where no key reaches the page's events."""
        subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', 'Vasteron', 'windowactivate', '--sync',
                        'mousemove', '--window', '%1', '500', '400', 'click', '1'],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(SHOWN_S, "the page to have the keyboard after a click on it",
                   lambda: (self.browser.evaluate('document.hasFocus()'), 'the focus elsewhere'))

    def focus_elsewhere(self, seconds):
        """Another program's window takes the keyboard for `seconds`, as the
        player turns to it; then the player clicks the page again."""
        other = subprocess.Popen(['xmessage', '-name', 'elsewhere', 'another program'],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_until(SHOWN_S, 'another program\'s window to take the keyboard',
                       lambda: subprocess.run(['xdotool', 'search', '--onlyvisible', '--classname', 'elsewhere',
                                               'windowactivate', '--sync'], stdout=subprocess.DEVNULL,
                                              stderr=subprocess.DEVNULL).returncode == 0)
            wait_until(SHOWN_S, 'the page to lose the keyboard',
                       lambda: (not self.browser.evaluate('document.hasFocus()'), 'the page keeping it'))
            time.sleep(seconds)
        finally:
            other.kill()
            other.wait()
        self.click_into()

    def hidden_for(self, seconds):
        """The browser's window minimised for `seconds`, which hides the page,
        then shown again."""
        subprocess.run(['xdotool', 'search', '--onlyvisible', '--name', 'Vasteron', 'windowminimize', '--sync'],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(SHOWN_S, 'the page to be hidden with its window minimised',
                   lambda: (self.browser.evaluate('document.hidden'), 'the page shown'))
        time.sleep(seconds)
        subprocess.run(['xdotool', 'search', '--name', 'Vasteron', 'windowactivate', '--sync'],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(SHOWN_S, 'the page to be shown again with its window',
                   lambda: (not self.browser.evaluate('document.hidden'), 'the page hidden'))

    def read_number(self, line, path):
        """The number of the debug text's line (1 the frame count, 2 the
        velocity, 3 x, 4 y) on the screenshot at `path`; None when it cannot
        be read there."""
        status, said = run_tool(self.tools['read_debug_text'], path, self.tools['font'], str(line))
        return said if status == 0 else None

    def timed_number(self, line):
        """The number of the debug text's line as the canvas shows it, with
        the moment and the time of the screenshot it was read off (as
        timed_shot gives them). A browser's screenshot may catch the canvas
        halfway through a frame's boxes (WebKitGTK, seldom, under load): a
        line that cannot be read on one is read off the next, a few times
        at most."""
        for _ in range(READ_TRIES):
            path, at, took = self.timed_shot()
            value = self.read_number(line, path)
            if value is not None:
                return value, at, took
        fail(f'no number read off line {line} of the debug text in {READ_TRIES} screenshots, the last {path}')

    def number(self, line):
        """The number of the debug text's line as the canvas shows it now."""
        return self.timed_number(line)[0]

    def view_is(self, keys, path=None):
        """Whether the canvas shows, pixel for pixel, the frame the Linux game
        draws headless after `keys` (frame_match's KEYS), at 32 bits as on a
        24-bit X screen; and frame_match's word on it."""
        status, said = run_tool(self.tools['frame_match'], path or self.shot(), self.tools['data'], keys, '32')
        if status == 2:
            fail(f'frame_match could not compare the canvas with {keys}: {said}')
        return status == 0, said

    def await_view(self, keys, what):
        wait_until(SHOWN_S, what, lambda: self.view_is(keys))


@contextlib.contextmanager
def game_page(name, site_folder, tools, refused=None, **browser_options):
    """The site served (with `refused`'s files refused), the browser `name`
    started (with `browser_options`), and the Page of the two, all ended
    on leaving, however it is left."""
    with contextlib.ExitStack() as ending:
        site = Site(site_folder, refused)
        ending.callback(site.close)
        browser = start_browser(name, **browser_options)
        ending.callback(browser.close)
        page = Page(browser, tools, site)
        ending.callback(page.close)
        yield page


def tools_from(arguments):
    """The tools a test judges with, from NAME=PATH arguments."""
    tools = {}
    for argument in arguments:
        name, _, path = argument.partition('=')
        tools[name] = path
    return tools


def run(main):
    """Runs a measuring script's `main`; a failure ends it in one line."""
    try:
        main()
    except Failure as failure:
        print(f'FAIL: {failure}', file=sys.stderr)
        sys.exit(1)


def main(test):
    """Runs `test(browser_name, site_folder, tools)` with the command line's
    BROWSER SITE NAME=PATH...; prints PASS, or the failure in one line."""
    if len(sys.argv) < 3 or sys.argv[1] not in BROWSERS:
        print(f'usage: {sys.argv[0]} {"|".join(BROWSERS)} SITE [NAME=PATH...]', file=sys.stderr)
        sys.exit(2)
    name, site = sys.argv[1], sys.argv[2]
    try:
        said = test(name, site, tools_from(sys.argv[3:]))
    except Failure as failure:
        print(f'FAIL ({name}): {failure}', file=sys.stderr)
        sys.exit(1)
    print(f'PASS ({name}): {said}')
