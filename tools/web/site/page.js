// The page around the game. Before the game starts it makes sure the game
// can run here: served over the web (not a file), a browser with
// WebAssembly, no other tab already playing on the same save, and a whole
// program: escape.wasm is fetched here, with the loading bar, and checked
// against the size and checksum written into the page when the site was
// built (it compiles meanwhile, from the stream, and runs only once its
// bytes have passed).
//
// The game's own files (pictures, sounds, fonts) are fetched one by one, in
// the order the site lists them: what the title's first frame draws, then
// the order a player needs them. The game starts as soon as the program and
// the title's files are there; the rest arrive while the player plays, each
// checked (its size, and its SHA-256 by the fetch's own integrity check),
// written into the game's file system and kept for offline play. A file
// the game needs before its turn is fetched at once (Module.data); a frame
// that waits for its picture stays unshown meanwhile, with a quiet sign of
// waiting (Module.showWaiting). Anything wrong shows one message, in
// Japanese with an English line under it, instead of the game.
//
// The game hands each new 800 x 600 frame to Module.showFrame; it goes into
// the canvas, which has the game's own size and which the browser scales to
// the window (letterboxed, whole pixels at whole multiples). The page also
// holds the fullscreen button, the pointer's shapes, the buttons beside the
// picture, the gamepad and the offline copy (sw.js); the sound is
// sound.js's, played by the browser's own audio nodes. The keyboard, the
// mouse and touch on the picture are the game's own (web_keys.cpp,
// web_input.cpp).
'use strict';

(function () {
  const Width = 800;
  const Height = 600;
  const site = JSON.parse(document.getElementById('site').textContent);
  const versioned = (name) => name + '?v=' + site.version;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const statusLine = document.getElementById('status');
  const notice = document.getElementById('notice');
  const fullscreenButton = document.getElementById('fullscreen');
  const waitingSign = document.getElementById('waiting');
  let failed = false;
  let playing = false;
  // Emscripten's escape.js finds its settings in the global Module.
  const Module = window.Module = {};
  // When the frames showed, for the benchmark and the browser test, and how
  // many of the game's files had been asked for by then (data.asked).
  const frameTimes = window.frameTimes = [];
  const askedAtFrames = window.askedAtFrames = [];

  // ---- Messages -----------------------------------------------------------

  const Messages = {
    file: ['このページはファイルから直接開いても遊べません。ウェブサーバーで配信して、そのアドレスを開いてください。',
      'This page cannot run from a file: serve its folder with a web server (python3 tools/web/serve.py) and open that address.'],
    noWasm: ['このブラウザは WebAssembly に対応していないため、遊べません。新しいブラウザで開いてください。',
      'This browser has no WebAssembly: open the game in a current Chrome, Firefox, Safari or Edge.'],
    wasm: ['ゲームの本体（escape.wasm）を読み込めませんでした。ページを再読み込みしてください。',
      'escape.wasm could not be downloaded. Reload the page; if this stays, the site is incomplete.'],
    data: ['ゲームのデータが正しく届きませんでした（途中で切れたか、壊れています）。ページを再読み込みしてください。',
      'The game\'s data arrived incomplete or damaged. Reload the page; if this stays, the site is incomplete.'],
    script: ['ゲームのプログラム（escape.js）を読み込めませんでした。ページを再読み込みしてください。',
      'escape.js could not be downloaded. Reload the page; if this stays, the site is incomplete.'],
    assets: ['ゲームの絵・音・文字を読み込めませんでした。ページを再読み込みしてください。',
      'A picture, sound or font of the game could not be loaded. Reload the page.'],
    otherTab: ['このゲームは別のタブですでに開いています。そちらで遊ぶか、そのタブを閉じてからこのページを再読み込みしてください。',
      'The game is already open in another tab: play there, or close that tab and reload this page.'],
    error: ['エラーが起きたため、ゲームを続けられません。ページを再読み込みしてください。',
      'Something went wrong and the game stopped. Reload the page.'],
    noStorage: ['このブラウザではこのページの保存ができないため、進み具合は保存されません。',
      'This browser keeps no storage for this page (a private window?): you can play, but progress is not saved.'],
  };

  // Replaces the game with one message; the first message stays.
  function fail(kind, detail) {
    if (failed) return;
    failed = true;
    if (detail) console.warn('pomurin-escape: ' + detail);
    const [japanese, english] = Messages[kind];
    loading.classList.add('failed');
    loading.style.display = '';
    loading.dataset.message = kind;
    canvas.style.display = 'none';
    fullscreenButton.style.display = 'none';
    showWays(0);
    statusLine.textContent = japanese;
    const line = document.createElement('span');
    line.className = 'english';
    line.textContent = english;
    statusLine.appendChild(line);
  }

  function showNotice(kind) {
    const [japanese, english] = Messages[kind];
    notice.textContent = japanese + ' ' + english;
    notice.dataset.message = kind;
    notice.style.display = 'block';
    setTimeout(() => { notice.style.display = 'none'; }, 8000);
  }

  function setProgress(done, total) {
    if (failed) return;
    fill.style.width = (total > 0 ? Math.round(100 * Math.min(1, done / total)) : 0) + '%';
    statusLine.textContent = '読み込み中… ' + (done / 1048576).toFixed(1) + ' / ' +
      (total / 1048576).toFixed(1) + ' MB';
  }

  // ---- The canvas ---------------------------------------------------------

  // The largest rectangle of the game's aspect inside w x h, centred (the
  // same arithmetic as the desktop window's letterbox).
  function letterbox(w, h) {
    if (w * Height >= h * Width) {
      const shownW = Math.floor((h * Width + Height / 2) / Height);
      return { x: Math.floor((w - shownW) / 2), y: 0, w: shownW, h: h };
    }
    const shownH = Math.floor((w * Height + Width / 2) / Width);
    return { x: 0, y: Math.floor((h - shownH) / 2), w: w, h: shownH };
  }

  // Places the canvas in the window, in the screen's own pixels: nearest
  // pixels when the picture is a whole multiple of the game's size, smooth
  // scaling otherwise. Nothing is redrawn: the browser scales the canvas.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(document.documentElement.clientWidth * ratio));
    const h = Math.max(1, Math.round(document.documentElement.clientHeight * ratio));
    const shown = letterbox(w, h);
    canvas.style.left = shown.x / ratio + 'px';
    canvas.style.top = shown.y / ratio + 'px';
    canvas.style.width = shown.w / ratio + 'px';
    canvas.style.height = shown.h / ratio + 'px';
    // The game maps the pointer with this size (web_input.cpp).
    Module.screenSize = [Math.round(shown.w / ratio), Math.round(shown.h / ratio)];
    const whole = shown.w % Width === 0 && shown.w * Height === shown.h * Width;
    canvas.classList.toggle('whole', whole);
    window.pageScale = { scale: shown.w / Width, filter: whole ? 'nearest' : 'smooth' };
    placeWayButtons(shown.x / ratio, shown.y / ratio, shown.w / ratio, shown.h / ratio);
    waitingSign.style.left = (shown.x + shown.w) / ratio - 34 + 'px';
    waitingSign.style.top = (shown.y + shown.h) / ratio - 34 + 'px';
  }

  // ---- The pointer's shapes -----------------------------------------------

  // The game's shapes (platform.h, PointerShape) in its order: the arrow, a
  // hand over what answers a click, and an arrow pointing the way over an
  // edge strip that leads somewhere, its hot spot at the tip.
  function wayCursor(degrees, tipX, tipY, fallback) {
    const svg = '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">' +
      '<path transform="rotate(' + degrees + ' 16 16)" d="M2 12h15V5l13 11-13 11v-7H2z" ' +
      'fill="#fff" stroke="#000" stroke-width="1.5" stroke-linejoin="round"/></svg>';
    return 'url("data:image/svg+xml,' + encodeURIComponent(svg) + '") ' + tipX + ' ' + tipY + ', ' + fallback;
  }
  const cursors = ['default', 'pointer', wayCursor(180, 2, 16, 'w-resize'), wayCursor(0, 30, 16, 'e-resize'),
    wayCursor(-90, 16, 2, 'n-resize'), wayCursor(90, 16, 30, 's-resize')];
  Module.pointerShape = (shape) => { canvas.style.cursor = cursors[shape] || 'default'; };

  // ---- The buttons beside the picture -------------------------------------

  // In the bars of a window wider than the picture (a phone held sideways):
  // turn left in the left bar, turn right in the right one, back under it;
  // each shown while the game says its way leads somewhere (Module.showWays:
  // bit 0 left, 1 right, 2 back). A tap is the game's Left, Right or
  // Backspace key. They take no keyboard focus: the keys are the game's.
  const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
  const japanese = language === '' || /^ja/i.test(language);
  const wayButtons = [
    { id: 'way-left', bit: 1, key: 'Left', label: ['左を向く', 'Turn left'] },
    { id: 'way-right', bit: 2, key: 'Right', label: ['右を向く', 'Turn right'] },
    { id: 'way-back', bit: 4, key: 'Backspace', label: ['戻る', 'Back'] },
  ].map((way) => Object.assign(way, { button: document.getElementById(way.id) }));
  // The smallest button a finger hits surely, the largest worth the room,
  // and the room kept round it, in CSS pixels.
  const SmallestButton = 44;
  const LargestButton = 64;
  const ButtonMargin = 8;
  let ways = 0;
  let buttonsFit = false;
  for (const way of wayButtons) {
    way.button.setAttribute('aria-label', way.label[japanese ? 0 : 1]);
    way.button.title = way.label[japanese ? 0 : 1];
    if (!japanese) way.button.lang = 'en';
    way.button.addEventListener('click', () => {
      way.button.blur();
      const keys = Module.playerKeys;
      if (playing && keys && Module._pagePlayerKey) Module._pagePlayerKey(keys[way.key], 1);
    });
  }
  function showWayButtons() {
    for (const way of wayButtons) {
      way.button.style.display = buttonsFit && playing && (ways & way.bit) ? 'block' : 'none';
    }
  }
  function showWays(mask) {
    ways = mask;
    showWayButtons();
  }
  Module.showWays = showWays;
  // The picture's place in CSS pixels.
  function placeWayButtons(left, top, width, height) {
    const right = document.documentElement.clientWidth - left - width;
    const size = Math.min(LargestButton, Math.floor(Math.min(left, right)) - 2 * ButtonMargin);
    buttonsFit = size >= SmallestButton && height >= 3 * size;
    if (buttonsFit) {
      const place = (way, x, y) => {
        Object.assign(way.button.style, { left: x + 'px', top: y + 'px', width: size + 'px', height: size + 'px' });
      };
      const middle = top + (height - size) / 2;
      place(wayButtons[0], (left - size) / 2, middle);
      place(wayButtons[1], left + width + (right - size) / 2, middle);
      place(wayButtons[2], left + width + (right - size) / 2, top + height - size - 2 * ButtonMargin);
    }
    showWayButtons();
  }

  window.addEventListener('resize', layout);
  // A move to a screen of another density changes the ratio without a resize.
  (function watchRatio() {
    const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () { layout(); watchRatio(); }, { once: true });
  })();
  layout();

  function showFrame(pixels) {
    if (failed) return;
    const bytes = new Uint8ClampedArray(Module.HEAPU8.buffer, pixels, Width * Height * 4);
    context.putImageData(new ImageData(bytes, Width, Height), 0, 0);
    if (!playing) {
      playing = true;
      loading.style.display = 'none';
      canvas.style.display = 'block';
      document.body.classList.add('playing');
      if (document.fullscreenEnabled) fullscreenButton.style.display = 'block';
      showWayButtons();
    }
    if (frameTimes.length < 3) {
      frameTimes.push(performance.now());
      askedAtFrames.push(data.asked.length);
    }
    restOnceStill();
  }

  // The game's other files follow once the title stands still (its fade-in
  // drawn: no frame for a moment), so that their arrival takes nothing from
  // the fade's frames; or at the player's first press, or after a few
  // seconds in any case. A file the game needs before is fetched at once.
  const StillMs = 300;
  const RestAtTheLatestMs = 4000;
  let restTimer = 0;
  let restLatest = 0;
  // The black frame and the loading line come before the title: the pause
  // after them is the game loading, not the title standing still.
  const FramesBeforeTheTitle = 2;
  let framesShown = 0;
  function restOnceStill() {
    if (data.fetchingTheRest) return;
    if (!restLatest) restLatest = setTimeout(data.fetchTheRest, RestAtTheLatestMs);
    if (++framesShown <= FramesBeforeTheTitle) return;
    clearTimeout(restTimer);
    restTimer = setTimeout(data.fetchTheRest, StillMs);
  }
  ['pointerdown', 'keydown', 'touchstart'].forEach((type) => window.addEventListener(type,
    () => { if (playing) data.fetchTheRest(); }, { capture: true, passive: true }));

  // The game waits for a picture on its way (web_files.cpp): the sign shows
  // if the wait lasts a moment, so that a picture arriving at once shows no
  // flicker.
  const WaitingSignAfterMs = 300;
  let waitingTimer = 0;
  Module.showWaiting = (on) => {
    clearTimeout(waitingTimer);
    window.gameWaiting = on;
    if (!on) {
      waitingSign.style.display = 'none';
      return;
    }
    waitingTimer = setTimeout(() => {
      if (!failed) waitingSign.style.display = 'block';
    }, WaitingSignAfterMs);
  };

  // ---- Fullscreen ---------------------------------------------------------

  fullscreenButton.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  });
  document.addEventListener('fullscreenchange', () => {
    fullscreenButton.style.display = document.fullscreenElement || !playing ? 'none' : 'block';
  });

  // ---- The gamepad --------------------------------------------------------

  // Read on the display's frames only while a pad is connected: a page
  // without one polls nothing. A pad with the standard mapping: the d-pad or
  // the left stick, A, B, Y, the shoulder buttons and Start, each the game's
  // key once per press (the stick once per push past half way, let go below
  // a third).
  const padButtons = [[0, 'PadA'], [1, 'PadB'], [3, 'PadY'], [4, 'PadLeftShoulder'],
    [5, 'PadRightShoulder'], [9, 'Enter']];
  const padWays = [['PadLeft', 14, 0, -1], ['PadRight', 15, 0, 1], ['PadUp', 12, 1, -1], ['PadDown', 13, 1, 1]];
  const StickPushed = 0.5;
  const StickLetGo = 0.3;
  const padsHeld = new Map();  // pad index -> the set of its keys held
  let padPolling = false;
  function pressed(pad, index) {
    const button = pad.buttons[index];
    return Boolean(button && (button.pressed || button.value > 0.5));
  }
  function readPads() {
    const pads = navigator.getGamepads ? Array.from(navigator.getGamepads()).filter((pad) => pad && pad.connected) : [];
    if (!pads.length) {
      padPolling = false;
      padsHeld.clear();
      return;
    }
    const keys = Module.playerKeys;
    for (const pad of pads) {
      const before = padsHeld.get(pad.index) || new Set();
      const now = new Set();
      for (const [index, key] of padButtons) if (pressed(pad, index)) now.add(key);
      for (const [key, dpad, axis, sign] of padWays) {
        const value = (pad.axes[axis] || 0) * sign;
        if (pressed(pad, dpad) || value > StickPushed || (before.has(key) && value > StickLetGo)) now.add(key);
      }
      for (const key of now) {
        if (!before.has(key) && playing && keys && Module._pagePlayerKey) Module._pagePlayerKey(keys[key], 0);
      }
      padsHeld.set(pad.index, now);
    }
    requestAnimationFrame(readPads);
  }
  function pollPads() {
    if (padPolling) return;
    padPolling = true;
    requestAnimationFrame(readPads);
  }
  window.addEventListener('gamepadconnected', pollPads);
  window.addEventListener('gamepaddisconnected', (event) => {
    if (event.gamepad) padsHeld.delete(event.gamepad.index);
  });

  // ---- One game at a time -------------------------------------------------

  // Holds the game's lock while this page lives. A reload's new page waits a
  // moment for the old one to let go; a second tab gets false.
  function holdTheGame() {
    if (navigator.locks) {
      return new Promise((resolve) => {
        const giveUp = new AbortController();
        const timer = setTimeout(() => giveUp.abort(), 1500);
        navigator.locks.request('pomurin-escape', { signal: giveUp.signal }, () => {
          clearTimeout(timer);
          resolve(true);
          return new Promise((release) => {
            window.addEventListener('pagehide', (event) => { if (!event.persisted) release(); });
          });
        }).catch(() => resolve(false));
      });
    }
    if (!window.BroadcastChannel) return Promise.resolve(true);
    // Without Web Locks (pages not served securely): ask the other tabs.
    const channel = new BroadcastChannel('pomurin-escape');
    let answered = false;
    let mine = false;
    channel.onmessage = (event) => {
      if (event.data === 'who' && mine) channel.postMessage('here');
      if (event.data === 'here') answered = true;
    };
    channel.postMessage('who');
    return new Promise((resolve) => setTimeout(() => {
      mine = !answered;
      resolve(mine);
    }, 300));
  }

  // ---- The download -------------------------------------------------------

  // CRC-32 (the zlib one), as written into the page by the site's build.
  const crcTable = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    crcTable[n] = c >>> 0;
  }
  // Carried on piece by piece as the bytes arrive (start with 0), so that
  // no long stretch of the page's time goes to it.
  function crc32(crc, bytes) {
    crc = (crc ^ 0xffffffff) >>> 0;
    for (let i = 0; i < bytes.length; ++i) crc = crcTable[(crc ^ bytes[i]) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  // The loading bar counts the bytes the title waits for: the program and
  // the title's own files.
  const received = {};
  const total = Object.values(site.files).reduce((sum, f) => sum + f.size, 0) +
    site.data.slice(0, site.first).reduce((sum, f) => sum + f[1], 0);
  function progress() {
    setProgress(Object.values(received).reduce((sum, n) => sum + n, 0), total);
  }

  // The same stream in pieces of at most 64 KiB, each handed on in a task of
  // its own: the browser's compiler takes each piece on the page's thread,
  // and a fast network's few large pieces would hold the page for long.
  function inPieces(stream) {
    const PieceBytes = 65536;
    const reader = stream.getReader();
    let left = null;  // the rest of the last piece read
    return new ReadableStream({
      async pull(controller) {
        if (!left || left.length === 0) {
          const { done, value } = await reader.read();
          if (done) return controller.close();
          left = value;
        }
        await new Promise((resolve) => setTimeout(resolve, 0));
        controller.enqueue(left.subarray(0, PieceBytes));
        left = left.subarray(PieceBytes);
      },
      cancel(reason) { return reader.cancel(reason); },
    }, { highWaterMark: 0 });
  }

  // Fetches the program with the loading bar; answers its bytes, or null
  // with the message already shown. With `compile`, the program is compiled
  // from a copy of the stream while it downloads; the answer then also
  // holds that compilation (`compiled`), to be used only once the bytes have
  // passed the check.
  async function download(name, kind, compile) {
    const expected = site.files[name];
    // The browser's own SHA-256, off the page's thread, where it has one (a
    // page served securely); the CRC, piece by piece, where not.
    const digests = Boolean(window.crypto && crypto.subtle && expected.sha256);
    let bytes;
    let crc = 0;
    let compiled = null;
    try {
      const response = await fetch(versioned(name));
      if (!response.ok) throw new Error('HTTP ' + response.status);
      let body = response.body;
      if (compile && WebAssembly.compileStreaming) {
        const [checked, compiling] = body.tee();
        body = checked;
        compiled = WebAssembly.compileStreaming(new Response(inPieces(compiling),
          { headers: { 'Content-Type': 'application/wasm' } }));
        compiled.catch(() => {});  // a damaged download fails the check first
      }
      const parts = [];
      let length = 0;
      const reader = body.getReader();
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        if (!digests) crc = crc32(crc, value);
        length += value.length;
        received[name] = length;
        progress();
      }
      bytes = new Uint8Array(length);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
    } catch (error) {
      fail(kind, name + ': ' + error.message);
      return null;
    }
    const intact = bytes.length === expected.size && (digests
      ? await crypto.subtle.digest('SHA-256', bytes).then((d) => btoa(String.fromCharCode(...new Uint8Array(d))) === expected.sha256)
      : crc === expected.crc32);
    if (!intact) {
      fail(kind, name + ': ' + (bytes.length === expected.size ? 'damaged (its checksum differs)'
        : bytes.length + ' bytes, not the ' + expected.size + ' bytes built'));
      return null;
    }
    return compile ? { bytes, compiled } : bytes;
  }

  // Hands the game its checked program when escape.js asks for it: the
  // module compiled while it downloaded, or, where the browser could not
  // compile a stream, compiled from the checked bytes now. `program`
  // answers the download (null once the message is shown), `ready` the
  // title's files, which the game's main reads.
  function useProgram(program, ready) {
    Module.instantiateWasm = (imports, receive) => {
      Promise.all([program, ready]).then(async ([wasm]) => {
        if (!wasm || failed) return;
        statusLine.textContent = '起動中…';
        const compiled = wasm.compiled && await wasm.compiled.catch(() => null);
        Module.compiledWhileDownloading = Boolean(compiled);  // (the browser test)
        const made = compiled ? WebAssembly.instantiate(compiled, imports).then((instance) => ({ instance, module: compiled }))
          : WebAssembly.instantiate(wasm.bytes, imports);
        return made.then(({ instance, module }) => receive(instance, module));
      }).catch((error) => fail('error', 'escape.wasm: ' + error.message));
      return {};
    };
  }

  // ---- The offline copy ---------------------------------------------------

  // Each checked file goes into this build's cache as it arrives, under the
  // address it was fetched from: by the offline worker (sw.js) once it
  // serves the page (on its own thread), by the page before that. The
  // worker serves them from there and adds the page's own files. Nothing is
  // kept where the browser keeps no cache (a page not served securely, a
  // private window).
  const offline = ('serviceWorker' in navigator) && window.caches
    ? caches.open('pomurin-escape-' + site.version).catch(() => null) : Promise.resolve(null);
  // `response`: a Response, or the bytes with their type.
  function keepOffline(address, response, type) {
    const kept = response instanceof Response ? response
      : new Response(response, { headers: { 'Content-Type': type } });
    return offline.then((cache) => cache && cache.put(address, kept))
      .catch((error) => console.warn('pomurin-escape: ' + address + ' not kept offline (' + error.message + ')'));
  }
  function startOfflineWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((error) => {
      console.warn('pomurin-escape: no offline copy (' + error.message + ')');
    });
  }

  // ---- The game's files ---------------------------------------------------

  // The list the site was built with, in the order of fetching: the title's
  // files first (site.first of them), then as a player needs them. Each
  // file is fetched once, by at most FetchesAtOnce at a time, checked, and
  // written into the game's file system (once the program runs: the ones
  // before wait in `bytes`). The game asks through Module.data.
  const data = (function () {
    const FetchesAtOnce = 4;
    const files = new Map();
    const queue = [];  // not yet asked for, in order
    let fetching = 0;
    let fileSystem = null;  // the game's, once it runs
    let firstLeft = site.first;
    let onFirst = null;
    let restStarted = null;
    site.data.forEach(([path, size, integrity, version, ms], order) => {
      const file = { path, size, integrity, ms: ms === undefined ? -1 : ms, order,
        address: 'data/' + path + '?v=' + version, state: 'queued', bytes: null, waiting: [] };
      files.set(path, file);
      queue.push(file);
    });

    function write(file) {
      const folder = file.path.slice(0, file.path.lastIndexOf('/'));
      if (folder) fileSystem.mkdirTree('/' + folder);
      fileSystem.writeFile('/' + file.path, file.bytes, { canOwn: true });  // no copy
      file.bytes = null;
      file.state = 'written';
      for (const resolve of file.waiting) resolve();
      file.waiting = [];
    }

    function arrived(file, bytes) {
      file.bytes = bytes;
      file.state = 'arrived';
      ++api.arrived;
      if (fileSystem) write(file);
      if (file.order < site.first && --firstLeft === 0 && onFirst) onFirst();
    }

    // The page's share of each file's work waits for a moment when the page
    // has nothing more pressing (the game's passes come first), one file a
    // task, so that the files arriving together never hold the page long.
    const quietMoment = window.scheduler && window.scheduler.postTask
      ? () => window.scheduler.postTask(() => {}, { priority: 'background' })
      : () => new Promise((resolve) => setTimeout(resolve, 0));

    async function fetchFile(file) {
      file.state = 'fetching';
      api.asked.push(file.path);
      ++fetching;
      try {
        const throughWorker = Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);
        const response = await fetch(file.address, { integrity: file.integrity });
        if (!response.ok) throw new Error('HTTP ' + response.status);
        // Its bytes have passed the integrity check: the browser keeps a
        // copy for offline play, with no copy made by the page.
        if (!throughWorker) keepOffline(file.address, response.clone());
        const bytes = new Uint8Array(await response.arrayBuffer());
        await quietMoment();
        if (file.order < site.first) {
          received[file.path] = bytes.length;
          progress();
        }
        if (bytes.length !== file.size) throw new Error(bytes.length + ' bytes, not the ' + file.size + ' bytes built');
        arrived(file, bytes);
      } catch (error) {
        // A damaged file fails the integrity check; a missing one its status.
        fail('data', file.path + ': ' + error.message);
        return;
      }
      --fetching;
      next();
    }

    // Until the title stands still, only the title's files: the rest would
    // take from the program's share of a slow network, and from the title's
    // fade-in.
    function next() {
      while (!failed && fetching < FetchesAtOnce && queue.length &&
        (api.fetchingTheRest || queue[0].order < site.first)) fetchFile(queue.shift());
    }

    // The game needs the file now: asked for at once, beside the others.
    function hurry(file) {
      if (file.state !== 'queued') return;
      queue.splice(queue.indexOf(file), 1);
      fetchFile(file);
    }

    const api = {
      arrived: 0,
      count: files.size,
      // Starts fetching; `first` is called once the title's files are there.
      start(first) {
        onFirst = first;
        if (firstLeft === 0) first();
        next();
      },
      // The rest follows, in order.
      fetchTheRest() {
        if (api.fetchingTheRest) return;
        api.fetchingTheRest = true;
        restStarted();
        next();
      },
      // Answers once the rest is being fetched.
      theRest: new Promise((resolve) => { restStarted = resolve; }),
      fetchingTheRest: false,
      // Called before the game's main: from now on every file goes straight
      // into its file system.
      useFileSystem(fs) {
        fileSystem = fs;
        for (const file of files.values()) if (file.state === 'arrived') write(file);
      },
      onItsWay: (path) => {
        const file = files.get(path);
        return Boolean(file) && file.state !== 'written';
      },
      soundMs: (path) => {
        const file = files.get(path);
        return file ? file.ms : -1;
      },
      needed: (path) => {
        const file = files.get(path);
        if (file) hurry(file);
      },
      // The file's bytes once it is in the game's file system (sound.js).
      read(path) {
        const file = files.get(path);
        if (!file || file.state === 'written') return Promise.resolve(fileSystem.readFile('/' + path));
        hurry(file);
        return new Promise((resolve) => file.waiting.push(resolve))
          .then(() => fileSystem.readFile('/' + path));
      },
      // The files asked for so far, in order (the browser test, the benchmark).
      asked: [],
    };
    return api;
  })();
  window.gameData = data;

  // ---- Start --------------------------------------------------------------

  Object.assign(Module, {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    locateFile: (name) => versioned(name),
    onAbort: (what) => fail('error', String(what)),
    showFrame: showFrame,
    loadFailed: (what) => fail('assets', what + ' did not load'),
    storageOff: () => showNotice('noStorage'),
    pageSound: window.pageSound,
    data: data,
    // The files that arrived before the program ran go into its file
    // system before the game's main runs.
    preRun: [() => data.useFileSystem(Module.FS)],
  });
  window.addEventListener('error', (event) => fail('error', event.message));

  async function start() {
    if (location.protocol === 'file:') return fail('file');
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return fail('noWasm');
    }
    if (!(await holdTheGame())) return fail('otherTab');
    setProgress(0, total);
    const titleFiles = new Promise((resolve) => data.start(resolve));
    const program = download('escape.wasm', 'wasm', true);
    // escape.js runs while the program downloads, and asks for it once run.
    useProgram(program, titleFiles);
    const script = document.createElement('script');
    script.src = versioned('escape.js');
    script.onerror = () => fail('script', 'escape.js did not load');
    document.body.appendChild(script);
    const wasm = await program;
    if (!wasm || failed) return;
    // Kept offline, and the offline worker (which fetches the page for
    // itself) started, once the title stands still: its files and frames
    // come first.
    data.theRest.then(() => keepOffline(versioned('escape.wasm'), wasm.bytes, 'application/wasm'))
      .then(startOfflineWorker);
  }
  start();
})();
