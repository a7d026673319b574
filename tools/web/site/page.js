// The page around the game: the loading bar while escape.wasm and the data
// package download, and the canvas that shows the game's 800 x 600 frames
// letterboxed and sharp at the screen's pixel density. The game hands each
// new frame to Module.showFrame; the canvas keeps it and draws it again when
// the window changes size.
'use strict';

(function () {
  const Width = 800;
  const Height = 600;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const statusLine = document.getElementById('status');

  // The frame at the game's own size; the canvas shows it scaled.
  const frame = document.createElement('canvas');
  frame.width = Width;
  frame.height = Height;
  const frameContext = frame.getContext('2d', { alpha: false });
  const frameImage = frameContext.createImageData(Width, Height);
  let hasFrame = false;
  const frameTimes = window.frameTimes = [];

  // The largest rectangle of the game's aspect inside the drawable, centred
  // (the same arithmetic as the desktop window's letterbox).
  function letterbox(w, h) {
    if (w * Height >= h * Width) {
      const shownW = Math.floor((h * Width + Height / 2) / Height);
      return { x: Math.floor((w - shownW) / 2), y: 0, w: shownW, h: h };
    }
    const shownH = Math.floor((w * Height + Width / 2) / Width);
    return { x: 0, y: Math.floor((h - shownH) / 2), w: w, h: shownH };
  }

  // The canvas's own pixels follow its size on screen times the pixel ratio.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
  }

  function draw() {
    fitCanvas();
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (!hasFrame) return;
    const shown = letterbox(canvas.width, canvas.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(frame, shown.x, shown.y, shown.w, shown.h);
  }

  window.addEventListener('resize', draw);
  // A move to a screen of another density changes the ratio without a resize.
  (function watchRatio() {
    const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () { draw(); watchRatio(); }, { once: true });
  })();

  function setProgress(fraction, text) {
    fill.style.width = Math.round(Math.min(1, Math.max(0, fraction)) * 100) + '%';
    if (text) statusLine.textContent = text;
  }

  function fail(text) {
    loading.classList.add('failed');
    loading.style.display = '';
    setProgress(1, text);
  }

  window.Module = {
    canvas: canvas,
    // Emscripten reports the data package as "Downloading data... (done/total)".
    setStatus: function (text) {
      const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (parts) {
        const done = Number(parts[1]);
        const total = Number(parts[2]);
        setProgress(total > 0 ? done / total : 0,
          '読み込み中… ' + (done / 1048576).toFixed(1) + ' / ' + (total / 1048576).toFixed(1) + ' MB');
      } else if (text === 'Running...') {
        setProgress(1, '起動中…');
      }
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    onAbort: function (what) { fail('エラー: ' + what); },
    // Called by the game with the address of an 800 x 600 RGBA frame.
    showFrame: function (pixels) {
      frameImage.data.set(Module.HEAPU8.subarray(pixels, pixels + Width * Height * 4));
      frameContext.putImageData(frameImage, 0, 0);
      if (!hasFrame) {
        hasFrame = true;
        loading.style.display = 'none';
      }
      // When the first frames showed (black at start-up, the loading line,
      // the title's first frame), for the benchmark.
      if (frameTimes.length < 3) frameTimes.push(performance.now());
      draw();
    },
  };
  window.addEventListener('error', function (event) { fail('エラー: ' + event.message); });
  draw();
})();
