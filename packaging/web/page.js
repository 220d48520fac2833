// The page of Vasteron: it shows the game's canvas crisp and centred, gives
// the game the keyboard, loads the game (vasteron.js and vasteron.wasm; the
// game fetches its own data files), and says in words what stands in the
// way, and when the game has ended.
'use strict';

(function () {
  const WIDTH = 800;
  const HEIGHT = 600;
  const canvas = document.getElementById('screen');
  const panel = document.getElementById('panel');
  const words = document.getElementById('words');
  const again = document.getElementById('again');

  // ------------------------------------------------------------ the canvas on screen

  // A whole number of the screen's own pixels to each of the canvas's, as
  // many as the page has room for, at least one; the canvas's corner on a
  // whole pixel of the screen, so that nothing is smoothed.
  function place() {
    const ratio = window.devicePixelRatio || 1;
    const across = Math.floor(window.innerWidth * ratio);
    const down = Math.floor(window.innerHeight * ratio);
    const scale = Math.max(1, Math.floor(Math.min(across / WIDTH, down / HEIGHT)));
    canvas.style.width = (WIDTH * scale) / ratio + 'px';
    canvas.style.height = (HEIGHT * scale) / ratio + 'px';
    canvas.style.left = Math.floor((across - WIDTH * scale) / 2) / ratio + 'px';
    canvas.style.top = Math.floor((down - HEIGHT * scale) / 2) / ratio + 'px';
  }
  place();
  window.addEventListener('resize', place);

  // ------------------------------------------------------------ the keyboard

  // The game reads the keys wherever the page has the focus; the canvas
  // takes it when the page loads and on every click.
  function takeKeyboard() {
    canvas.focus({ preventScroll: true });
  }
  takeKeyboard();
  window.addEventListener('load', takeKeyboard);
  document.addEventListener('mousedown', takeKeyboard);

  // ------------------------------------------------------------ what the page says

  function say(text, offerAgain, againLabel) {
    words.textContent = text;
    again.hidden = !offerAgain;
    if (offerAgain)
      again.textContent = againLabel;
    panel.hidden = false;
  }
  again.addEventListener('click', () => window.location.reload());

  // Something stands in the way of loading the game.
  class Failure extends Error {}

  const OPENED_FROM_A_FOLDER =
    'Opened from a folder, the page may load nothing: serve its folder with a web server ' +
    '(python3 -m http.server in it) and open http://localhost:8000/';

  // Fetches FILE whole, or fails saying which file and why.
  async function load(file, as) {
    let response;
    try {
      response = await fetch(file, { cache: 'no-cache' });
    } catch (error) {
      if (window.location.protocol === 'file:')
        throw new Failure(OPENED_FROM_A_FOLDER);
      throw new Failure('Vasteron cannot load ' + file + ': the browser could not fetch it (' + error.message + ')');
    }
    if (!response.ok)
      throw new Failure(('Vasteron cannot load ' + file + ': the server answered ' + response.status + ' ' +
                         response.statusText).trim());
    try {
      return as === 'text' ? await response.text() : await response.arrayBuffer();
    } catch (error) {
      throw new Failure('Vasteron cannot load ' + file + ': the connection broke off (' + error.message + ')');
    }
  }

  // ------------------------------------------------------------ the game

  // The game has ended with `status`: its runtime ends as a program's does
  // once main has returned, with the library's exit routines (they let go
  // of the keyboard and stop the timer), and the page says so.
  function ended(status) {
    try {
      Module._End_Runtime(status);
    } catch (exit) {
      // The runtime's end is thrown as its exit status, and is not a failure.
    }
    if (status === 0)
      say('Vasteron has ended.', true, 'Fly again');
    else {
      // The game has said why in its own words.
      panel.hidden = false;
      again.textContent = 'Try again';
      again.hidden = false;
    }
  }

  // Runs the game's main, which sleeps in the browser's hands between its
  // frames, until it returns or exits.
  function play() {
    let running;
    try {
      running = Module.ccall('main', 'number', [], [], { async: true });
    } catch (error) {
      running = Promise.reject(error);
    }
    Promise.resolve(running).then(ended, (error) => {
      if (error && error.name === 'ExitStatus')
        ended(error.status);
      else
        say('Vasteron stopped: ' + error, true, 'Try again');
    });
  }

  function start(program, binary) {
    window.Module = {
      canvas: canvas,
      // The program's bytes, fetched above, made the runtime's module here
      // (every Emscripten asks for it so).
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(binary, imports).then(
          (made) => receive(made.instance, made.module),
          (error) => say('Vasteron cannot start: vasteron.wasm is no program for this browser (' + error.message + ')',
                         true, 'Try again'));
        return {};
      },
      noInitialRun: true,
      // The game's own words, when it cannot start.
      showMessage: (text) => say(text, false),
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      onRuntimeInitialized: () => {
        panel.hidden = true;
        takeKeyboard();
        play();
      },
      onAbort: (what) => say('Vasteron stopped: ' + what, true, 'Try again'),
    };
    const script = document.createElement('script');
    script.textContent = program;
    document.body.appendChild(script);
  }

  async function loadAndStart() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function')
      throw new Failure('Vasteron cannot run in this browser: it has no WebAssembly. ' +
                        'A browser of the last few years has it: Firefox, Chrome, Edge or Safari.');
    const [program, binary] = await Promise.all([load('vasteron.js', 'text'), load('vasteron.wasm', 'bytes')]);
    start(program, binary);
  }

  loadAndStart().catch((error) => {
    if (error instanceof Failure)
      say(error.message, true, 'Try again');
    else
      say('Vasteron cannot start: ' + error.message, true, 'Try again');
  });
})();
