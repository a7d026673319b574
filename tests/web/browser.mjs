// Drives Debian's chromium (headless, through puppeteer-core, no browser
// download) against the web build on a local server.
//   node browser.mjs test  URL REFERENCE_DIR OUT_DIR   the browser test
//   node browser.mjs bench URL REFERENCE_DIR OUT_DIR   figures for the benchmark
// The test: the title picture appears on the canvas, its prompt in the
// desktop's face; a click at the canvas's centre starts the sound (through
// the browser's own audio nodes, no AudioWorklet or ScriptProcessor) and
// leads to wall 0; M silences what the page plays and M again brings it
// back; a tab put in the background suspends its sound, which plays on when
// the tab shows again; a voice line starts within 50 ms of its click,
// measured in the page; a browser that cannot decode Ogg Vorbis plays the
// music and the voice lines decoded by the game; a click on the right edge
// strip turns to wall 1; a tap on the strip of a letterboxed, double-density
// window turns to wall 2, the canvas still at the game's own size and scaled
// by the browser (whole pixels at x2, smooth at 1920 x 1080); the game's
// progress is kept in the browser: after a reload the title offers "Click to
// Continue!", and its click leads back to wall 2; a second tab says that the
// game is open elsewhere; the game's files arrive while it plays (the title
// shows before room two's are asked for; a view whose picture the test holds
// back waits with a sign and loses no click); a damaged picture, a file
// missing while the game plays, a program cut short, a missing escape.wasm, a
// browser without WebAssembly and the page opened as a file show their
// messages; a page without IndexedDB plays on without saving, with one
// warning; after the server has gone, a reload plays the title from the
// offline copy; the console shows no error. The title -> room fade is timed
// at 800 x 600 and 1920 x 1080 (printed, not judged: the machine may be
// busy). Frames are compared with the headless reference shots (a faded frame
// differs by more than the limits: the test waits for the fades to end);
// screenshots go to OUT_DIR. The server's process id comes in
// POMURIN_SERVER_PID (stopped for the offline reload), the site's folder in
// POMURIN_SITE (opened as a file).
// The benchmark adds the browser's CPU on the still title and room, on a
// still room without sound, and on a bare page playing a silent looping
// buffer through a plain buffer source (what any sound costs the browser),
// and the time from a click to its voice line at the output.
import fs from 'node:fs';
import path from 'node:path';
import { launchChromium } from './chromium.mjs';

const [mode, url, referenceDir, outDir] = process.argv.slice(2);
if (!['test', 'bench'].includes(mode) || !url || !referenceDir || !outDir) {
  console.error('usage: node browser.mjs test|bench URL REFERENCE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const Width = 800;
const Height = 600;
const Waiting = 60000;  // a busy machine may be slow; never a timing figure

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

function reference(name) {
  return fs.readFileSync(path.join(referenceDir, `${name}.png`)).toString('base64');
}

// In the page: the mean difference per channel between the canvas's picture
// of logical rows [top, bottom) and a reference frame (PNG, base64). The
// picture's place is the page's letterbox; each logical pixel is the average
// of the device pixels that show it.
async function difference(page, png, top, bottom) {
  return page.evaluate(async (png, top, bottom, W, H) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = W;
    scratch.height = H;
    const sc = scratch.getContext('2d');
    sc.drawImage(image, 0, 0);
    const want = sc.getImageData(0, 0, W, H).data;
    const screen = document.getElementById('screen');
    const got = screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
    const sw = screen.width;
    const sh = screen.height;
    let shown;
    if (sw * H >= sh * W) {
      const w = Math.floor((sh * W + H / 2) / H);
      shown = { x: Math.floor((sw - w) / 2), y: 0, w, h: sh };
    } else {
      const h = Math.floor((sw * H + W / 2) / W);
      shown = { x: 0, y: Math.floor((sh - h) / 2), w: sw, h };
    }
    let sum = 0;
    let count = 0;
    for (let y = top; y < bottom; ++y) {
      const y0 = shown.y + Math.floor(y * shown.h / H);
      const y1 = Math.max(y0 + 1, shown.y + Math.floor((y + 1) * shown.h / H));
      for (let x = 0; x < W; ++x) {
        const x0 = shown.x + Math.floor(x * shown.w / W);
        const x1 = Math.max(x0 + 1, shown.x + Math.floor((x + 1) * shown.w / W));
        const mean = [0, 0, 0];
        for (let yy = y0; yy < y1; ++yy)
          for (let xx = x0; xx < x1; ++xx)
            for (let c = 0; c < 3; ++c) mean[c] += got[(yy * sw + xx) * 4 + c];
        const n = (y1 - y0) * (x1 - x0);
        for (let c = 0; c < 3; ++c) sum += Math.abs(mean[c] / n - want[(y * W + x) * 4 + c]);
        count += 3;
      }
    }
    return sum / count;
  }, png, top, bottom, Width, Height);
}

// Waits until the canvas shows the reference (mean difference below `limit`)
// and answers the last difference measured.
async function waitForPicture(page, name, top, bottom, limit) {
  const png = reference(name);
  const until = Date.now() + Waiting;
  let last = Infinity;
  while (Date.now() < until) {
    last = await difference(page, png, top, bottom);
    if (last < limit) return last;
    await new Promise((r) => setTimeout(r, 200));
  }
  return last;
}

async function screenshot(page, name) {
  const file = path.join(outDir, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

// The fade from the title into the room after a click at the window's centre,
// in ms: from the click to the last frame of the fade-in (the first moment
// after which no frame comes for a second: a still room presents nothing).
async function fadeTime(page, width, height) {
  await page.evaluate(() => {
    const show = Module.showFrame;
    window.fade = { clickAt: 0, last: 0 };
    window.addEventListener('mousedown', () => { window.fade.clickAt = performance.now(); },
      { capture: true, once: true });
    Module.showFrame = (pixels) => {
      if (window.fade.clickAt) window.fade.last = performance.now();
      show(pixels);
    };
  });
  await page.mouse.click(width / 2, height / 2);
  await page.waitForFunction(() => window.fade.last > 0 && performance.now() - window.fade.last > 1000,
    { timeout: Waiting, polling: 100 });
  return page.evaluate(() => window.fade.last - window.fade.clickAt);
}

// The message the page shows in place of the game ('' while none).
async function pageMessage(page, kind) {
  await page.waitForFunction((kind) => {
    const box = document.getElementById('loading');
    return box.dataset.message === kind && box.style.display !== 'none';
  }, { timeout: Waiting }, kind).catch(() => {});
  return page.evaluate(() => {
    const box = document.getElementById('loading');
    return box.dataset.message ? `${box.dataset.message}: ${document.getElementById('status').innerText}` : '';
  });
}

// A page in a context of its own (no service worker, no save, no lock),
// made ready by `prepare(page)` before it opens anything.
async function freshPage(prepare) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  if (prepare) await prepare(page);
  return { context, page };
}

// A reader whose browser prefers English: the game starts in English. The
// page opens with navigator.language(s) saying en-US, plays to the red memo
// and finds its remark on the message line nearer the English frame of
// escape-replay --language en than the Japanese one (the browser places
// Latin letters a pixel apart from the desktop's, so not equal to it).
async function englishStart(errors) {
  const english = await freshPage((page) => page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'language', { get: () => 'en-US', configurable: true });
    Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'en'], configurable: true });
  }));
  english.page.on('pageerror', (error) => errors.push(`page (English): ${error.message}`));
  await english.page.goto(url, { waitUntil: 'load', timeout: Waiting });
  await waitForPicture(english.page, 'title', 0, 500, 1);
  await english.page.mouse.click(Width / 2, Height / 2);
  await waitForPicture(english.page, 'wall0', 0, 400, 1);
  for (const [x, y, name] of [[140, 330, 'english_chest'], [300, 300, 'english_drawer']]) {
    await english.page.mouse.click(x, y);
    await waitForPicture(english.page, name, 0, 400, 1);
  }
  await english.page.mouse.click(400, 300);
  // The message line's rows, where the English and the Japanese differ.
  const inEnglish = reference('english_remark');
  const inJapanese = reference(path.join('ja', 'english_remark'));
  let fromEnglish = Infinity;
  let fromJapanese = 0;
  const until = Date.now() + Waiting;
  let clickedAt = Date.now();
  while (Date.now() < until) {
    fromEnglish = await difference(english.page, inEnglish, 310, 370);
    fromJapanese = await difference(english.page, inJapanese, 310, 370);
    if (fromEnglish < 0.75 * fromJapanese) break;
    // On a busy machine the memo's click can land before the game takes
    // clicks in the opened drawer: once taken, a click there does nothing, so
    // clicking again is safe.
    if (Date.now() - clickedAt > 3000) {
      await english.page.mouse.click(400, 300);
      clickedAt = Date.now();
    }
    await new Promise((r) => setTimeout(r, 100));
  }
  check(fromEnglish < 0.75 * fromJapanese,
    `with an English navigator.language the red memo's remark is in English (mean difference ${fromEnglish.toFixed(2)} from the English frame, ${fromJapanese.toFixed(2)} from the Japanese one)`);
  await screenshot(english.page, 'english_remark');
  await english.context.close();
}

// The bytes with one changed near the end (in the program's data, where
// it still compiles).
function flipped(full) {
  const bytes = Buffer.from(full);
  bytes[bytes.length - 100] ^= 0xff;
  return bytes;
}

// Answers the page's requests for `file` with `answer(the bytes as served)`.
function answering(file, answer) {
  return async (page) => {
    // The offline worker's own fetches would pass by the test.
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      if (!new URL(request.url()).pathname.endsWith('/' + file)) return request.continue();
      const full = Buffer.from(await (await fetch(request.url())).arrayBuffer());
      request.respond(await answer(full));
    });
  };
}

// The game's files arrive while it plays. In a page whose game files the
// test holds back (all but the title's fonts and picture), the title shows,
// and by then none of room two's files has been asked for. Then everything
// comes but wall 1's picture: a click on the right edge strip of wall 0
// shows the waiting sign, not a wrong picture; a second click there
// meanwhile is kept, and once wall 1 is let through it shows and that click
// turns on to wall 2.
async function filesOnTheirWay(errors) {
  const roomTwo = ['img/view/003.jpg', 'img/view/009.jpg', 'img/view/017.jpg', 'img/view/048.jpg'];
  const wallOne = 'img/view/055.jpg';
  const held = [];
  let holding = true;
  const { context, page } = await freshPage(async (page) => {
    await page.setBypassServiceWorker(true);
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      const { pathname } = new URL(request.url());
      const at = pathname.indexOf('/data/');
      const file = at < 0 ? '' : pathname.slice(at + '/data/'.length);
      const titles = file.startsWith('fonts/') || file === 'img/title/title2.png';
      if (!file || titles || (!holding && file !== wallOne)) return request.continue();
      held.push({ file, request });
    });
  });
  page.on('pageerror', (error) => errors.push(`page (files held): ${error.message}`));
  const letThrough = (which) => {
    for (const h of held.filter((h) => which(h.file))) {
      held.splice(held.indexOf(h), 1);
      h.request.continue();
    }
  };
  await page.goto(url, { waitUntil: 'load', timeout: Waiting });
  const title = await waitForPicture(page, 'title', 0, 500, 1);
  const asked = await page.evaluate(() => gameData.asked.slice(0, window.askedAtFrames[2]));
  check(title < 1 && asked.length > 0 && !asked.some((file) => roomTwo.includes(file)),
    `the title shows with only its own files (mean difference ${title.toFixed(2)}), before any of room two's is asked for (asked by then: ${asked.length})`);

  holding = false;
  letThrough((file) => file !== wallOne);
  await page.mouse.click(Width / 2, Height / 2);
  await waitForPicture(page, 'wall0', 0, 400, 1);
  await page.mouse.click(785, 200);
  const signShown = await page.waitForFunction(() => window.gameWaiting &&
    document.getElementById('waiting').style.display === 'block', { timeout: Waiting }).then(() => true, () => false);
  await screenshot(page, 'waiting');
  const stillWall0 = await difference(page, reference('wall0'), 0, 400);
  await page.mouse.click(785, 200);
  await new Promise((r) => setTimeout(r, 500));
  const stillWaiting = await page.evaluate(() => window.gameWaiting);
  check(signShown && stillWaiting && stillWall0 < 1,
    `a view whose picture is on its way waits with the sign (${signShown}), the frame before staying (mean difference from wall 0: ${stillWall0.toFixed(2)})`);
  letThrough((file) => file === wallOne);
  const wall2 = await waitForPicture(page, 'wall2', 0, 400, 1);
  const signGone = await page.evaluate(() => !window.gameWaiting && document.getElementById('waiting').style.display === 'none');
  check(wall2 < 1 && signGone,
    `once the picture arrives the sign goes and the click made meanwhile turns on to wall 2 (mean difference ${wall2.toFixed(2)})`);
  await context.close();
}

// Counts the page's script-run audio (AudioWorklet modules and nodes,
// ScriptProcessors) in window.scriptAudio: the game's sound runs none.
async function watchScriptAudio(page) {
  await page.evaluateOnNewDocument(() => {
    window.scriptAudio = 0;
    const Context = window.BaseAudioContext;
    if (!Context) return;
    const made = Context.prototype.createScriptProcessor;
    Context.prototype.createScriptProcessor = function (...args) {
      ++window.scriptAudio;
      return made.apply(this, args);
    };
    if (window.AudioWorklet) {
      const add = window.AudioWorklet.prototype.addModule;
      window.AudioWorklet.prototype.addModule = function (...args) {
        ++window.scriptAudio;
        return add.apply(this, args);
      };
    }
  });
}

// Waits until what the page plays (after its mute) is `loud` (a sample above
// 1/1000 within half a second) or silent (none within half a second);
// false if it never is. The first call puts an analyser on the page's
// output once the page has one.
async function waitForSound(page, loud) {
  for (const until = Date.now() + Waiting; Date.now() < until;) {
    const most = await page.evaluate(async () => {
      const sound = window.pageSound;
      if (!window.soundTap && sound.output) {
        window.soundTap = sound.context.createAnalyser();
        window.soundTap.fftSize = 2048;
        sound.output.connect(window.soundTap);
      }
      const tap = window.soundTap;
      if (!tap) return -1;
      const samples = new Float32Array(tap.fftSize);
      let most = 0;
      for (const until = performance.now() + 500; performance.now() < until;) {
        tap.getFloatTimeDomainData(samples);
        for (const v of samples) most = Math.max(most, Math.abs(v));
        await new Promise((r) => setTimeout(r, 20));
      }
      return most;
    });
    if (loud ? most > 0.001 : most === 0) return true;
    if (most < 0) await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

// CPU seconds of the browser and all its processes (renderer, GPU, ...).
function cpuSeconds(rootPid) {
  const ticks = 100;  // USER_HZ
  const children = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      children.set(Number(entry), { ppid: Number(fields[1]), cpu: Number(fields[11]) + Number(fields[12]) });
    } catch { /* gone meanwhile */ }
  }
  let total = 0;
  const pending = [rootPid];
  while (pending.length) {
    const pid = pending.pop();
    const info = children.get(pid);
    if (info) total += info.cpu;
    for (const [child, c] of children) if (c.ppid === pid) pending.push(child);
  }
  return total / ticks;
}

// CPU seconds of the browser's own threads named `name`: "Gamepad polling"
// reads the pads while a page listens for them, however still the page.
function threadSeconds(pid, name) {
  let total = 0;
  for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/task/${task}/stat`, 'utf8');
      if (stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')) !== name) continue;
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      total += Number(fields[11]) + Number(fields[12]);
    } catch { /* gone meanwhile */ }
  }
  return total / 100;  // USER_HZ
}

const { browser, profile } = await launchChromium('pomurin-chromium-', 180000);
let exitCode = 1;
// The CPU of the whole browser over `seconds`, as a share of one core.
async function cpuShare(seconds) {
  const pid = browser.process().pid;
  const before = cpuSeconds(pid);
  await new Promise((r) => setTimeout(r, seconds * 1000));
  return (100 * (cpuSeconds(pid) - before)) / seconds;
}
// Benchmark figures taken before the game's own page opens: the still room
// of a game without sound (a browser without Web Audio), then a bare page
// that plays a silent looping buffer through a plain buffer source, at the
// browser's default output and at the game's output settings: what the
// browser's audio costs before the game plays anything, the floor of any
// sound.
async function soundFigures() {
  const quiet = await freshPage((page) => page.evaluateOnNewDocument(() => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  }));
  await quiet.page.goto(url, { waitUntil: 'load', timeout: Waiting });
  await waitForPicture(quiet.page, 'title', 0, 500, 1);
  await quiet.page.mouse.click(Width / 2, Height / 2);
  await waitForPicture(quiet.page, 'wall0', 0, 400, 1);
  const options = await quiet.page.evaluate(() => pageSound.options);
  console.log(`browser CPU on a still room view without sound (no Web Audio): ${(await cpuShare(10)).toFixed(1)}% of a core`);
  await quiet.context.close();
  let floor = 0;
  for (const [what, settings] of [["the browser's default output", {}], [`the game's output settings (${JSON.stringify(options)})`, options]]) {
    floor = await silentBuffer(what, settings);
  }
  return floor;
}

// The CPU of a bare page playing a silent looping buffer with the audio
// context's `options`.
async function silentBuffer(what, options) {
  const bare = await freshPage(async (page) => {
    await page.setRequestInterception(true);
    page.on('request', (request) => request.respond({ status: 200, contentType: 'text/html', body: '<!doctype html><title>silence</title>' }));
  });
  await bare.page.goto(url + 'silence.html', { waitUntil: 'load', timeout: Waiting });
  await bare.page.evaluate((options) => {
    window.addEventListener('click', () => {
      const ctx = new AudioContext(options);
      const node = ctx.createBufferSource();
      node.buffer = ctx.createBuffer(1, ctx.sampleRate, ctx.sampleRate);
      node.loop = true;
      node.connect(ctx.destination);
      node.start();
      window.silence = ctx;
    }, { once: true });
  }, options);
  await bare.page.mouse.click(10, 10);
  await bare.page.waitForFunction(() => window.silence && window.silence.state === 'running', { timeout: Waiting });
  await new Promise((r) => setTimeout(r, 1000));
  const floor = await cpuShare(10);
  console.log(`browser CPU of a bare page playing a silent looping buffer at ${what} (the floor of any sound): ${floor.toFixed(1)}% of a core`);
  await bare.context.close();
  return floor;
}

// A fresh game, played up to a remark: the title's click, then under the
// desk, whose every click is voice line 8. Answers the page.
async function playToVoice(prepare) {
  const fresh = await freshPage(prepare);
  await fresh.page.goto(url, { waitUntil: 'load', timeout: Waiting });
  await waitForPicture(fresh.page, 'title', 0, 500, 1);
  await fresh.page.mouse.click(Width / 2, Height / 2);
  await waitForPicture(fresh.page, 'wall0', 0, 400, 1);
  await fresh.page.mouse.click(400, 350);
  return fresh;
}

// Clicks under the desk once no voice line plays, and answers the page's
// measure of the line it starts: from the click to the buffer source's start,
// and the output's latency on top ({} if no line started).
async function voiceAfterClick(page) {
  await page.waitForFunction(() => pageSound.voicesNow() === 0, { timeout: Waiting, polling: 50 });
  // The game learns that the line ended at its next pass: a click before it
  // would find the line still playing, and its remark would start no voice.
  await new Promise((resolve) => setTimeout(resolve, 150));
  await page.evaluate(() => { pageSound.starts.length = 0; });
  await page.mouse.click(400, 200);
  return page.waitForFunction(() => pageSound.starts.find((start) => !start.streamed),
    { timeout: Waiting, polling: 20 }).then((handle) => handle.jsonValue(), () => ({}));
}

// A voice line starts within 50 ms of its click, measured in the page: the
// click event's time against the buffer source's start, plus the output's
// latency. The line's first start also waits for its decoding, printed; the
// line is then clicked three times more, and the quickest of those is
// judged (a busy machine may hold the page's timers back now and then).
async function voiceLatency() {
  const { context, page } = await playToVoice();
  const first = await voiceAfterClick(page);
  const again = [];
  for (let i = 0; i < 3; ++i) again.push(await voiceAfterClick(page));
  const total = (start) => start.afterGestureMs + start.outputMs;
  const said = (start) => `${total(start).toFixed(1)} ms (${start.gameMs.toFixed(1)} ms until the game starts it, ` +
    `${start.decodeMs.toFixed(1)} ms decoding, ${start.outputMs.toFixed(1)} ms of output latency)`;
  if ([first, ...again].some((start) => start.at === undefined)) {
    check(false, 'a click under the desk starts its voice line each time');
  } else {
    const quickest = again.reduce((best, start) => (total(start) < total(best) ? start : best));
    console.log(`click to sound, a voice line's first start: ${said(first)}`);
    console.log(`click to sound, the same line again: ${again.map((start) => total(start).toFixed(1)).join(', ')} ms`);
    if (mode === 'bench') console.log(`click to sound, the quickest of those: ${said(quickest)}`);
    else check(total(quickest) <= 50, `a voice line starts within 50 ms of its click: ${said(quickest)}`);
  }
  await context.close();
}

// A browser that cannot decode Ogg Vorbis (the page is made to believe so):
// the game decodes the sounds, and the music and a voice line play.
async function fallbackDecoder() {
  const { context, page } = await playToVoice((page) => page.evaluateOnNewDocument(() => {
    const can = HTMLMediaElement.prototype.canPlayType;
    HTMLMediaElement.prototype.canPlayType = function (type) {
      return /ogg|vorbis/i.test(type) ? '' : can.call(this, type);
    };
    BaseAudioContext.prototype.decodeAudioData = () => Promise.reject(new DOMException('no Ogg', 'EncodingError'));
  }));
  const decoder = await page.evaluate(() => pageSound.decoder);
  const music = await waitForSound(page, true);
  const voice = await voiceAfterClick(page);
  check(decoder === 'game' && music && voice.at !== undefined,
    `a browser that cannot decode Ogg Vorbis plays the music and a voice line decoded by the game (decoder ${decoder}, music heard ${music}, line started ${voice.at !== undefined})`);
  await context.close();
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the canvas shows a frame of tests/web/reference_keys.txt,
// above the message line (its text is in the browser's language): the
// picture, and its top rows alone, where a ring round the ceiling would be
// lost in the whole. Answers the larger difference.
async function waitForKeysFrame(page, name) {
  const png = reference(name);
  const until = Date.now() + Waiting;
  let last = Infinity;
  while (Date.now() < until) {
    last = Math.max(await difference(page, png, 0, 40), await difference(page, png, 0, 300));
    if (last < 1) return last;
    await pause(100);
  }
  return last;
}

// The pointer's shapes, the keyboard, touch and a gamepad, in a game of its
// own, against the frames escape-replay made with the same keys
// (tests/web/reference_keys.txt):
// the page only passes the player's keys on, and the game does with them
// what it does on the desktop. A touch held on the right edge strip shows
// the reveal and clicks nothing; a mouse click just beside the left strip
// misses it, a tap there turns (a finger's tolerance). A gamepad (made up in
// the page) presses each key once per press, the stick with some slack, and
// the page asks for no animation frames while no pad is connected. In a
// phone's window held sideways the buttons beside the picture show,
// finger-sized, those whose ways lead somewhere: "turn right" turns, "back"
// comes down from the ceiling. The page keeps the game's keys from
// the browser: Tab leaves the focus where it is, and nothing of them scrolls.
async function playerInput(errors) {
  const { context, page } = await freshPage();
  page.on('pageerror', (error) => errors.push(`page (player's keys): ${error.message}`));
  await page.goto(url, { waitUntil: 'load', timeout: Waiting });
  await waitForPicture(page, 'title', 0, 500, 1);
  await page.mouse.click(Width / 2, Height / 2);
  await waitForPicture(page, 'wall0', 0, 400, 1);

  // The pointer's shape over an edge strip, the picture on the wall, and
  // the bare wall; then back where the title was clicked.
  const shapes = [];
  for (const [x, y, want] of [[785, 200, 'e-resize'], [15, 200, 'w-resize'], [392, 94, 'pointer'], [600, 100, 'default'], [400, 300, '']]) {
    await page.mouse.move(x, y);
    if (!want) break;
    const shape = await page.waitForFunction((want) => {
      const cursor = document.getElementById('screen').style.cursor;
      return (want === 'default' ? cursor === want : cursor.endsWith(want)) && cursor;
    }, { timeout: 5000 }, want).then((h) => h.jsonValue(), () => 'not ' + want);
    shapes.push(shape.startsWith('url(') ? 'an arrow cursor, else ' + shape.split(', ').pop() : shape);
  }
  check(shapes.every((shape) => !shape.startsWith('not ')),
    `the pointer is an arrow pointing the way over the right and left strips, a hand over the picture on the wall, the arrow elsewhere (${shapes.join('; ')})`);
  // A move seen in the same pass as a key would hide the ring the key shows.
  await pause(300);

  const keyed = [];
  for (const [key, name] of [['Tab', 'keys_tab'], ['Enter', 'keys_enter'], ['Backspace', 'keys_back'],
    ['ArrowRight', 'keys_right'], ['ArrowLeft', 'keys_left']]) {
    await page.keyboard.press(key);
    keyed.push(`${key} ${(await waitForKeysFrame(page, name)).toFixed(2)}`);
  }
  check(keyed.every((k) => Number(k.split(' ')[1]) < 1),
    `Tab rings the ceiling, Enter goes up to it, Backspace comes back, the arrows turn, as the desktop's keys do (mean differences: ${keyed.join(', ')})`);

  await page.touchscreen.touchStart(785, 200);
  await pause(700);
  const reveal = await waitForKeysFrame(page, 'keys_reveal');
  await page.touchscreen.touchEnd();
  const unturned = await waitForKeysFrame(page, 'keys_unturned');
  await page.touchscreen.tap(785, 200);
  const tapped = await waitForKeysFrame(page, 'keys_tapped');
  check(reveal < 1 && unturned < 1 && tapped < 1,
    `a touch held on the right strip shows the reveal and, once it has gone, the same wall (no click); a tap there turns (mean differences ${reveal.toFixed(2)}, ${unturned.toFixed(2)}, ${tapped.toFixed(2)})`);

  await page.mouse.click(38, 200);
  await pause(1000);
  const clicked = await waitForKeysFrame(page, 'keys_clicked_beside');
  await page.touchscreen.tap(38, 200);
  const tappedBeside = await waitForKeysFrame(page, 'keys_tapped_beside');
  check(clicked < 1 && tappedBeside < 1,
    `a click 8 px beside the left strip misses it, a tap there turns (mean differences ${clicked.toFixed(2)}, ${tappedBeside.toFixed(2)})`);

  // A made-up pad with the standard mapping, its keys caught before the
  // game (which would play them). Each step: buttons held, the stick's x,
  // and the keys it should press.
  // The animation frames the page asks for in half a second.
  const framesAsked = () => page.evaluate(async () => {
    let frames = 0;
    const ask = window.requestAnimationFrame;
    window.requestAnimationFrame = (f) => { ++frames; return ask.call(window, f); };
    await new Promise((r) => setTimeout(r, 500));
    window.requestAnimationFrame = ask;
    return frames;
  });
  const framesWithoutPad = await framesAsked();
  await page.evaluate(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
    window.madePad = { index: 0, id: 'made up', mapping: 'standard', connected: true, axes: [0, 0, 0, 0], buttons };
    window.padsNow = [window.madePad];
    Object.defineProperty(navigator, 'getGamepads', { value: () => window.padsNow, configurable: true });
    window.padKeys = [];
    window.gameKey = Module._pagePlayerKey;
    Module._pagePlayerKey = (key, gesture) => {
      const name = Object.keys(Module.playerKeys).find((k) => Module.playerKeys[k] === key);
      window.padKeys.push(gesture ? name + ' (gesture)' : name);
    };
    window.dispatchEvent(new Event('gamepadconnected'));
  });
  const padSteps = [
    [[5], 0, ['PadRightShoulder']],
    [[5], 0, []],  // still held: no second press
    [[], 0, []],
    [[0, 1, 3, 4, 9], 0, ['PadA', 'PadB', 'PadY', 'PadLeftShoulder', 'Enter']],
    [[], 0, []],
    [[15], 0.6, ['PadRight']],  // the d-pad and the stick together: one press
    [[], 0.4, []],  // the stick not yet let go
    [[], 0.2, []],
    [[], 0.6, ['PadRight']],
    [[], 0, []],
    [[12, 13, 14], 0, ['PadUp', 'PadDown', 'PadLeft']],
    [[], 0, []],
  ];
  const padFaults = [];
  for (const [buttons, x, want] of padSteps) {
    const got = await page.evaluate(async (buttons, x) => {
      window.padKeys.length = 0;
      window.madePad.buttons.forEach((b, i) => { b.pressed = buttons.includes(i); b.value = b.pressed ? 1 : 0; });
      window.madePad.axes[0] = x;
      await new Promise((r) => setTimeout(r, 150));
      return window.padKeys.slice();
    }, buttons, x);
    if (got.sort().join() !== want.slice().sort().join()) padFaults.push(`buttons ${buttons} stick ${x}: ${got.join() || 'none'}, not ${want.join() || 'none'}`);
  }
  await page.evaluate(async () => {
    window.padsNow = [];
    Module._pagePlayerKey = window.gameKey;
    await new Promise((r) => setTimeout(r, 200));
  });
  const framesAfterPad = await framesAsked();
  check(!padFaults.length && framesWithoutPad === 0 && framesAfterPad === 0,
    `a gamepad presses each key once per press, and no animation frame is asked for without one (${padFaults.join('; ') || 'keys as pressed'}; frames without a pad ${framesWithoutPad}, after it went ${framesAfterPad})`);

  // A phone held sideways: the 800 x 600 picture is 520 x 390 between bars of 162.
  await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, hasTouch: true });
  await page.waitForFunction(() => document.getElementById('screen').style.width === '520px', { timeout: Waiting });
  // The pointer's place on the smaller picture is a move: seen before the key.
  await pause(300);
  const shownButtons = () => page.evaluate(() => Object.fromEntries(['way-left', 'way-right', 'way-back'].map((id) => {
    const button = document.getElementById(id);
    const r = button.getBoundingClientRect();
    return [id, button.style.display === 'none' || !r.width ? null
      : { x: r.x, y: r.y, w: r.width, h: r.height, label: button.getAttribute('aria-label') }];
  })));
  const phone = await shownButtons();
  const sideways = phone['way-left'] && phone['way-right'] &&
    [phone['way-left'], phone['way-right']].every((b) => b.w >= 44 && b.h >= 44) &&
    phone['way-left'].x + phone['way-left'].w <= 162 && phone['way-right'].x >= 844 - 162;
  check(sideways, `in a phone's window held sideways the buttons beside the picture show, finger-sized, in the bars (${JSON.stringify(phone)})`);
  if (sideways) {
    const r = phone['way-right'];
    await page.touchscreen.tap(r.x + r.w / 2, r.y + r.h / 2);
  }
  const turned = await waitForKeysFrame(page, 'keys_button');
  check(turned < 1, `a tap on "turn right" beside the picture turns as the Right key does (mean difference ${turned.toFixed(2)})`);
  // Up to the ceiling, whose only way is back down.
  await page.keyboard.press('Enter');
  const up = await waitForKeysFrame(page, 'keys_up');
  const ceiling = await shownButtons();
  const back = ceiling['way-back'];
  if (back && !ceiling['way-left'] && !ceiling['way-right']) await page.touchscreen.tap(back.x + back.w / 2, back.y + back.h / 2);
  const down = await waitForKeysFrame(page, 'keys_down');
  check(up < 1 && down < 1 && back && back.w >= 44 && back.x >= 844 - 162,
    `on the ceiling only "back" shows, and its tap comes back down (mean differences ${up.toFixed(2)}, ${down.toFixed(2)}; ${JSON.stringify(ceiling)})`);
  await page.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  await page.waitForFunction(() => document.getElementById('screen').style.width === '800px', { timeout: Waiting });
  const desktop = await shownButtons();
  check(Object.values(desktop).every((b) => b === null), `without bars no button shows beside the picture (${JSON.stringify(desktop)})`);

  // The keys the game takes stay in the page; a key it does not take is the browser's.
  await page.evaluate(() => {
    window.keysSeen = [];
    window.addEventListener('keydown', (e) => window.keysSeen.push(`${e.key === ' ' ? 'Space' : e.key}${e.defaultPrevented ? '' : ' (browser)'}`));
  });
  for (const key of ['Tab', 'Space', 'ArrowDown', 'Backspace', 'Digit7', 'Enter', 'KeyQ']) await page.keyboard.press(key);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  const kept = await page.evaluate(() => ({ keys: window.keysSeen.join(', '), focus: document.activeElement.tagName }));
  check(kept.keys === 'Tab, Space, ArrowDown, Backspace, 7, Enter, q (browser), Shift (browser), Tab' &&
    kept.focus === 'BODY', `the game's keys stay in the page, the focus where it was (${JSON.stringify(kept)})`);
  await context.close();
}

try {
  const floor = mode === 'bench' ? await soundFigures() : 0;
  const page = await browser.newPage();
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => errors.push(`request failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) errors.push(`HTTP ${response.status()}: ${response.url()}`);
  });
  // Touch from the start: switching it on later reloads the page.
  await page.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  await watchScriptAudio(page);

  await page.goto(url, { waitUntil: 'load', timeout: Waiting });
  await page.waitForFunction(() => window.frameTimes && window.frameTimes.length >= 3, { timeout: Waiting });
  const timing = await page.evaluate(() => {
    const navigation = performance.getEntriesByType('navigation')[0];
    return { frames: window.frameTimes, loadEventMs: navigation ? navigation.loadEventEnd : 0 };
  });

  // The title after its fade-in, above the blinking "Click to Start!".
  const title = await waitForPicture(page, 'title', 0, 500, 1);
  check(title < 1, `the title picture is on the canvas (mean difference ${title.toFixed(2)})`);
  await screenshot(page, 'title');
  // The prompt blinks: caught while shown, drawn by the shipped font subset
  // as the desktop's face draws it.
  const prompt = await waitForPicture(page, 'title', 512, 544, 1.5);
  check(prompt < 1.5, `"Click to Start!" is drawn as on the desktop (mean difference ${prompt.toFixed(2)})`);
  check(await page.evaluate(() => Module.compiledWhileDownloading === true),
    'escape.wasm was compiled while it downloaded');

  if (mode === 'bench') {
    console.log(`page load event (page and escape.js): ${timing.loadEventMs.toFixed(0)} ms after navigation start`);
    console.log(`first frame (black, the game started; escape.wasm and the data downloaded and checked): ${timing.frames[0].toFixed(0)} ms`);
    console.log(`the loading line: ${timing.frames[1].toFixed(0)} ms`);
    console.log(`first title frame (loading done, fade-in starts): ${timing.frames[2].toFixed(0)} ms`);
    console.log(`browser CPU on the still title (the prompt blinks): ${(await cpuShare(10)).toFixed(1)}% of a core (all processes)`);
  }

  const audioBefore = await page.evaluate(() => Boolean(pageSound.context));
  check(!audioBefore, 'no audio is opened before the first click');
  const fade800 = await fadeTime(page, Width, Height);
  const audioAfter = await page.waitForFunction(() => pageSound.context && pageSound.context.state,
    { timeout: Waiting }).then((handle) => handle.jsonValue(), () => 'none');
  check(audioAfter === 'running', `the first click starts the audio (the audio context is ${audioAfter})`);
  const wall0 = await waitForPicture(page, 'wall0', 0, 400, 1);
  check(wall0 < 1, `a click at the centre leads to wall 0 (mean difference ${wall0.toFixed(2)})`);
  await screenshot(page, 'wall0');
  if (mode === 'bench') {
    const padsBefore = threadSeconds(browser.process().pid, 'Gamepad polling');
    const room = await cpuShare(10);
    const pads = (100 * (threadSeconds(browser.process().pid, 'Gamepad polling') - padsBefore)) / 10;
    console.log(`browser CPU on a still room view with the music: ${room.toFixed(1)}% of a core (all processes), ` +
      `${(room - floor).toFixed(1)} points over the floor at the same settings, ` +
      `of which the browser's gamepad polling ${pads.toFixed(1)}`);
  }

  // M silences the sound, as on the desktop, and M again brings it back.
  const heard = await waitForSound(page, true);
  await page.keyboard.press('m');
  const muted = await waitForSound(page, false);
  await page.keyboard.press('m');
  const unmuted = await waitForSound(page, true);
  check(heard && muted && unmuted,
    `M silences the sound and M again brings it back (heard ${heard}, silent after M ${muted}, heard after M again ${unmuted})`);
  const scripts = await page.evaluate(() => window.scriptAudio);
  check(heard && scripts === 0,
    `the sound plays through the browser's own nodes, with no AudioWorklet or ScriptProcessor (${scripts} made)`);

  // Another tab in front: this one's sound is suspended, and plays on when
  // it shows again.
  const front = await browser.newPage();
  const audioState = (hidden, state) => page.waitForFunction(
    (hidden, state) => document.hidden === hidden && pageSound.context.state === state,
    { timeout: Waiting }, hidden, state).then(() => true, () => false);
  const suspended = await audioState(true, 'suspended');
  await front.close();
  await page.bringToFront();
  const resumed = await audioState(false, 'running');
  const playsOn = resumed && await waitForSound(page, true);
  check(suspended && playsOn,
    `a tab in the background suspends its sound, which plays on when it shows again (suspended ${suspended}, resumed ${resumed}, heard ${playsOn})`);

  await page.mouse.click(785, 200);
  const wall1 = await waitForPicture(page, 'wall1', 0, 400, 1);
  check(wall1 < 1, `a click on the right edge strip turns to wall 1 (mean difference ${wall1.toFixed(2)})`);
  check((await difference(page, reference('wall0'), 0, 400)) > 12, 'wall 1 differs from wall 0');
  await screenshot(page, 'wall1');

  // A wider window at double density: the picture letterboxed between black
  // bars (the fullscreen button in the right one), shown at twice its size with whole pixels, and a tap on the right
  // edge strip (in the window's coordinates).
  await page.setViewport({ width: 1000, height: 600, deviceScaleFactor: 2, hasTouch: true });
  await page.waitForFunction(() => document.getElementById('screen').style.left === '100px', { timeout: Waiting });
  const doubled = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    return { w: screen.width, h: screen.height, left: screen.getBoundingClientRect().left, ...window.pageScale };
  });
  check(doubled.w === Width && doubled.h === Height && doubled.left === 100 && doubled.filter === 'nearest',
    `at 1000 x 600 @2 the 800 x 600 canvas is shown at x2 with whole pixels, 100 px from the left (${JSON.stringify(doubled)})`);
  await page.touchscreen.tap(100 + 785, 200);
  const wall2 = await waitForPicture(page, 'wall2', 0, 400, 1);
  check(wall2 < 1, `a tap on the strip of a letterboxed double-density window turns to wall 2 (mean difference ${wall2.toFixed(2)})`);
  fs.writeFileSync(path.join(outDir, 'wall2_letterboxed.png'),
    Buffer.from(await page.screenshot({ encoding: 'base64' }), 'base64'));
  // The bars themselves, without the buttons the page puts in them.
  const wayButtons = (visibility) => page.evaluate((visibility) => {
    for (const button of document.querySelectorAll('.way')) button.style.visibility = visibility;
  }, visibility);
  await wayButtons('hidden');
  const shot = await page.screenshot({ encoding: 'base64' });
  await wayButtons('');
  const bars = await page.evaluate(async (png) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const c = scratch.getContext('2d');
    c.drawImage(image, 0, 0);
    // Below the fullscreen button in the top right corner.
    let most = 0;
    for (const x of [0, image.width - 200]) {
      const d = c.getImageData(x, 100, 200, image.height - 100).data;
      for (let i = 0; i < d.length; i += 4) most = Math.max(most, d[i], d[i + 1], d[i + 2]);
    }
    return most;
  }, shot);
  check(bars === 0, 'the bars beside the letterboxed picture are black');

  // The progress kept in the page's IndexedDB: once the save after the last
  // turn is copied there, a reload offers to continue, and continues at wall 2.
  await page.waitForFunction(() => {
    const s = Module.saveStorage;
    return s && s.state === 'ready' && s.persisted > 0 && !s.busy && !s.again;
  }, { timeout: Waiting });
  await page.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  await page.reload({ waitUntil: 'load', timeout: Waiting });
  const offered = await waitForPicture(page, 'title_continue', 500, 600, 1.5);
  check(offered < 1.5, `after a reload the title offers "Click to Continue!" and to start over (mean difference ${offered.toFixed(2)})`);
  const notStart = await difference(page, reference('title'), 500, 600);
  check(notStart > 2, `the continue prompt differs from the start prompt (mean difference ${notStart.toFixed(2)})`);
  await screenshot(page, 'title_continue');

  // A second tab while this one plays: its message, not a second game.
  const second = await browser.newPage();
  await second.goto(url, { waitUntil: 'load', timeout: Waiting });
  const otherTab = await pageMessage(second, 'otherTab');
  check(otherTab.startsWith('otherTab: このゲームは別のタブ') && otherTab.includes('already open in another tab'),
    `a second tab says that the game is open in another tab (${otherTab.replace(/\n/g, ' / ')})`);
  check(await second.evaluate(() => !window.frameTimes.length), 'the second tab starts no game');
  await second.close();

  await page.mouse.click(Width / 2, Height / 2);
  const continued = await waitForPicture(page, 'continued', 0, 400, 1);
  check(continued < 1, `the continue click leads back to wall 2 (mean difference ${continued.toFixed(2)})`);
  await screenshot(page, 'continued');

  // The same fade in a large window: the canvas stays at the game's size and
  // the browser scales it, smooth at x1.8.
  await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1, hasTouch: true });
  await page.reload({ waitUntil: 'load', timeout: Waiting });
  await waitForPicture(page, 'title_continue', 500, 600, 1.5);
  const large = await page.evaluate(() => ({ w: document.getElementById('screen').width, ...window.pageScale }));
  check(large.w === Width && large.filter === 'smooth',
    `at 1920 x 1080 the canvas stays 800 wide, scaled smoothly by the browser (${JSON.stringify(large)})`);
  const fade1080 = await fadeTime(page, 1920, 1080);
  console.log(`title -> room fade: ${fade800.toFixed(0)} ms at 800 x 600, ${fade1080.toFixed(0)} ms at 1920 x 1080 ` +
    `(x${(fade1080 / fade800).toFixed(2)}; 64 + 64 passes are 2.2 s)`);

  if (mode === 'bench') {
    // The fade in the windows players have, each reloaded at its size.
    for (const [w, h, ratio, mobile] of [[800, 600, 1, false], [1280, 800, 1, false], [1920, 1080, 1, false], [390, 844, 3, true]]) {
      await page.setViewport({ width: w, height: h, deviceScaleFactor: ratio, isMobile: mobile, hasTouch: true });
      await page.reload({ waitUntil: 'load', timeout: Waiting });
      await waitForPicture(page, 'title_continue', 500, 600, 1.5);
      const ms = await fadeTime(page, w, h);
      const scale = await page.evaluate(() => window.pageScale);
      console.log(`title -> room fade at ${w} x ${h} @${ratio}: ${ms.toFixed(0)} ms (picture x${scale.scale.toFixed(2)}, ${scale.filter})`);
    }
    await page.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  }

  // A voice line's time from its click to the output, and a browser that
  // cannot decode Ogg Vorbis, each in a game of its own.
  await voiceLatency();
  if (mode === 'test') await fallbackDecoder();
  if (mode === 'test') await playerInput(errors);
  if (mode === 'test') await filesOnTheirWay(errors);

  // Pages in contexts of their own: no IndexedDB; a damaged picture; no
  // escape.wasm.
  const bare = await freshPage();
  const warnings = [];
  bare.page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console (no IndexedDB): ${message.text()}`);
    if (['warn', 'warning'].includes(message.type())) warnings.push(message.text());
  });
  bare.page.on('pageerror', (error) => errors.push(`page (no IndexedDB): ${error.message}`));
  await bare.page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
  });
  await bare.page.goto(url, { waitUntil: 'load', timeout: Waiting });
  const bareTitle = await waitForPicture(bare.page, 'title', 500, 600, 1.5);
  check(bareTitle < 1.5, `without IndexedDB the title offers a new game (mean difference ${bareTitle.toFixed(2)})`);
  const bareNotice = await bare.page.evaluate(() => document.getElementById('notice').dataset.message);
  check(bareNotice === 'noStorage', `without IndexedDB the page says that progress is not saved (${bareNotice})`);
  await bare.page.mouse.click(Width / 2, Height / 2);
  const bareWall = await waitForPicture(bare.page, 'wall0', 0, 400, 1);
  check(bareWall < 1, `without IndexedDB the game plays (mean difference ${bareWall.toFixed(2)})`);
  const storageWarnings = warnings.filter((w) => w.includes('pomurin-escape'));
  check(storageWarnings.length === 1, `without IndexedDB the page warns once: ${storageWarnings.join(' | ')}`);
  await bare.context.close();

  await englishStart(errors);

  const site = process.env.POMURIN_SITE;
  for (const [what, prepare, address, kind, english] of [
    ['the title picture damaged', answering('title2.png', (full) => ({ status: 200, contentType: 'image/png', body: Buffer.concat([full.subarray(0, 100), Buffer.from(full.subarray(100)).map((b) => b ^ 0x55)]) })), url, 'data', 'incomplete or damaged'],
    ['no escape.wasm', answering('escape.wasm', () => ({ status: 404, contentType: 'text/plain', body: 'Not found' })), url, 'wasm', 'escape.wasm could not be downloaded'],
    ['escape.wasm cut to half (compiled as it streams)', answering('escape.wasm', (full) => ({ status: 200, contentType: 'application/wasm', body: full.subarray(0, full.length >> 1) })), url, 'wasm', 'escape.wasm could not be downloaded'],
    ['escape.wasm with one byte changed (its SHA-256 differs)', answering('escape.wasm', (full) => ({ status: 200, contentType: 'application/wasm', body: flipped(full) })), url, 'wasm', 'escape.wasm could not be downloaded'],
    ['escape.wasm with one byte changed, checked by its CRC where the page has no SHA-256 (not served securely)', async (page) => {
      await page.evaluateOnNewDocument(() => { Object.defineProperty(window.crypto, 'subtle', { get: () => undefined }); });
      await answering('escape.wasm', (full) => ({ status: 200, contentType: 'application/wasm', body: flipped(full) }))(page);
    }, url, 'wasm', 'escape.wasm could not be downloaded'],
    ['a browser without WebAssembly', (page) => page.evaluateOnNewDocument(() => { delete window.WebAssembly; }), url, 'noWasm', 'This browser has no WebAssembly'],
    ['the page opened as a file', null, site && `file://${path.resolve(site)}/index.html`, 'file', 'cannot run from a file'],
  ]) {
    if (!address) {
      check(false, `${what}: no site folder given (POMURIN_SITE)`);
      continue;
    }
    const broken = await freshPage(prepare);
    await broken.page.goto(address, { waitUntil: 'load', timeout: Waiting });
    const message = await pageMessage(broken.page, kind);
    const started = await broken.page.evaluate(() => window.frameTimes.length > 0 || typeof Module.HEAPU8 !== 'undefined');
    check(message.startsWith(kind + ': ') && message.includes(english) && !started,
      `${what}: the page says so and starts nothing (${message.replace(/\n/g, ' / ')})`);
    await screenshot(broken.page, `message_${kind}`);
    await broken.context.close();
  }

  // A file that goes missing after the title (a voice line, fetched while
  // the game plays) replaces the game with the same message.
  const lost = await freshPage(answering('sound/voice/000.ogg', () => ({ status: 404, contentType: 'text/plain', body: 'Not found' })));
  await lost.page.goto(url, { waitUntil: 'load', timeout: Waiting });
  const lostMessage = await pageMessage(lost.page, 'data');
  check(lostMessage.startsWith('data: ') && lostMessage.includes('incomplete or damaged'),
    `a voice line missing from the site: the page says so (${lostMessage.replace(/\n/g, ' / ')})`);
  await lost.context.close();

  // Offline: once the offline copy is ready, the server goes away and a
  // reload still plays the title.
  const offlineReady = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    return Boolean(registration.active);
  });
  // Every game file and the program kept as they arrived.
  const allKept = await page.waitForFunction(async () => {
    const version = JSON.parse(document.getElementById('site').textContent).version;
    const kept = await (await caches.open('pomurin-escape-' + version)).keys();
    return kept.filter((request) => /\/data\/|escape\.wasm/.test(request.url)).length >= gameData.count + 1;
  }, { timeout: Waiting, polling: 500 }).then(() => true, () => false);
  check(offlineReady && allKept, `the offline copy is installed after the first load, with every file (${allKept})`);
  const server = Number(process.env.POMURIN_SERVER_PID || 0);
  if (server) {
    process.kill(server);
    await new Promise((r) => setTimeout(r, 300));
    const before = errors.length;
    await page.reload({ waitUntil: 'load', timeout: Waiting });
    const offline = await waitForPicture(page, 'title_continue', 500, 600, 1.5);
    check(offline < 1.5, `with the server gone, a reload plays the title from the offline copy (mean difference ${offline.toFixed(2)})`);
    await screenshot(page, 'offline_title');
    await page.mouse.click(Width / 2, Height / 2);
    const offlineRoom = await waitForPicture(page, 'continued', 0, 400, 1);
    check(offlineRoom < 1, `offline, the title's click leads into the first room (mean difference ${offlineRoom.toFixed(2)})`);
    // The offline copy's worker asks the network first and fails, as it should.
    const kept = errors.slice(before).filter((e) => !/request failed|ERR_/.test(e));
    errors.splice(before, errors.length - before, ...kept);
  }

  check(errors.length === 0, `the console shows no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
  console.log(`screenshots in ${outDir}`);
  exitCode = failures.length ? 1 : 0;
} catch (error) {
  console.log(`FAIL ${error.stack || error}`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(exitCode);
