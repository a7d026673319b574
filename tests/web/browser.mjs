// Drives Debian's chromium (headless, through puppeteer-core, no browser
// download) against the web build on a local server.
//   node browser.mjs test  URL REFERENCE_DIR OUT_DIR   the browser test
//   node browser.mjs bench URL REFERENCE_DIR OUT_DIR   figures for the benchmark
// The test: the title picture appears on the canvas, its prompt in the
// desktop's face; a click at the canvas's
// centre leads to wall 0; a click on the right edge strip turns to wall 1; a
// tap on the strip of a letterboxed, double-density canvas turns to wall 2;
// the game's progress is kept in the browser: after a reload the title offers
// "Click to Continue!", and its click leads back to wall 2; a page without
// IndexedDB plays on without saving, with one warning; the console shows no
// error. Frames are compared with the headless
// reference shots (a faded frame differs by more than the limits: the test
// waits for the fades to end); screenshots
// go to OUT_DIR.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [mode, url, referenceDir, outDir] = process.argv.slice(2);
if (!['test', 'bench'].includes(mode) || !url || !referenceDir || !outDir) {
  console.error('usage: node browser.mjs test|bench URL REFERENCE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const Chromium = process.env.CHROMIUM || '/usr/bin/chromium';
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

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'pomurin-chromium-'));
const browser = await puppeteer.launch({
  executablePath: Chromium,
  headless: true,
  userDataDir: profile,
  ignoreDefaultArgs: true,
  args: [
    '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`, '--remote-debugging-pipe', '--mute-audio', 'about:blank',
  ],
  pipe: true,
  protocolTimeout: 180000,
});
let exitCode = 1;
try {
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

  if (mode === 'bench') {
    // A still title view: the prompt blinks, nothing else moves.
    const session = await page.target().createCDPSession();
    await session.send('Performance.enable');
    const metrics = async () => Object.fromEntries(
      (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const seconds = 10;
    const pid = browser.process().pid;
    const cpu0 = cpuSeconds(pid);
    const m0 = await metrics();
    await new Promise((r) => setTimeout(r, seconds * 1000));
    const cpu1 = cpuSeconds(pid);
    const m1 = await metrics();
    console.log(`page load event (page, scripts, wasm and data downloaded): ${timing.loadEventMs.toFixed(0)} ms after navigation start`);
    console.log(`first frame (black, the game started): ${timing.frames[0].toFixed(0)} ms`);
    console.log(`the loading line: ${timing.frames[1].toFixed(0)} ms`);
    console.log(`first title frame (loading done, fade-in starts): ${timing.frames[2].toFixed(0)} ms`);
    console.log(`browser CPU on the still title: ${(100 * (cpu1 - cpu0) / seconds).toFixed(1)}% of a core (all processes)`);
    console.log(`page main thread busy: ${(100 * (m1.TaskDuration - m0.TaskDuration) / seconds).toFixed(1)}%` +
      ` (script ${(100 * (m1.ScriptDuration - m0.ScriptDuration) / seconds).toFixed(1)}%)`);
  }

  // Frames shown in the first second of the title's fade-out (every pass
  // draws a new frame then): one pass per 17 ms is 58.8.
  const counting = mode === 'bench' && page.evaluate(() => new Promise((done) => {
    let shown = 0;
    let from = 0;
    const show = Module.showFrame;
    Module.showFrame = (pixels) => {
      if (!from) from = performance.now();
      if (performance.now() - from < 1000) ++shown;
      else { Module.showFrame = show; done(shown); }
      show(pixels);
    };
  }));
  const audioBefore = await page.evaluate(() => Boolean(Module.SDL2 && Module.SDL2.audioContext));
  check(!audioBefore, 'no audio is opened before the first click');
  await page.mouse.click(Width / 2, Height / 2);
  const audioAfter = await page.waitForFunction(
    () => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state,
    { timeout: Waiting }).then((handle) => handle.jsonValue(), () => 'none');
  check(audioAfter === 'running', `the first click starts the audio (the audio context is ${audioAfter})`);
  if (counting) console.log(`passes in the first second of the fade-out (each shows a new frame): ${await counting}`);
  const wall0 = await waitForPicture(page, 'wall0', 0, 400, 1);
  check(wall0 < 1, `a click at the centre leads to wall 0 (mean difference ${wall0.toFixed(2)})`);
  await screenshot(page, 'wall0');

  await page.mouse.click(785, 200);
  const wall1 = await waitForPicture(page, 'wall1', 0, 400, 1);
  check(wall1 < 1, `a click on the right edge strip turns to wall 1 (mean difference ${wall1.toFixed(2)})`);
  check((await difference(page, reference('wall0'), 0, 400)) > 12, 'wall 1 differs from wall 0');
  await screenshot(page, 'wall1');

  // A wider window at double density: the picture letterboxed between black
  // bars, and a tap on the right edge strip (in the window's coordinates).
  await page.setViewport({ width: 1000, height: 600, deviceScaleFactor: 2, hasTouch: true });
  await page.waitForFunction(() => document.getElementById('screen').width === 2000, { timeout: Waiting });
  await page.touchscreen.tap(100 + 785, 200);
  const wall2 = await waitForPicture(page, 'wall2', 0, 400, 1.5);
  check(wall2 < 1.5, `a tap on the strip of a letterboxed double-density canvas turns to wall 2 (mean difference ${wall2.toFixed(2)})`);
  const bars = await page.evaluate(() => {
    const screen = document.getElementById('screen');
    const c = screen.getContext('2d');
    const left = c.getImageData(0, 0, 200, 1200).data;
    const right = c.getImageData(1800, 0, 200, 1200).data;
    let most = 0;
    for (const d of [left, right]) for (let i = 0; i < d.length; i += 4) most = Math.max(most, d[i], d[i + 1], d[i + 2]);
    return most;
  });
  check(bars === 0, 'the bars beside the letterboxed picture are black');
  await screenshot(page, 'wall2_letterboxed');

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
  await page.mouse.click(Width / 2, Height / 2);
  const continued = await waitForPicture(page, 'continued', 0, 400, 1);
  check(continued < 1, `the continue click leads back to wall 2 (mean difference ${continued.toFixed(2)})`);
  await screenshot(page, 'continued');

  // A page without IndexedDB (as in some private windows): the usual title,
  // one warning, and the game plays.
  const bare = await browser.newPage();
  const warnings = [];
  bare.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console (no IndexedDB): ${message.text()}`);
    if (['warn', 'warning'].includes(message.type())) warnings.push(message.text());
  });
  bare.on('pageerror', (error) => errors.push(`page (no IndexedDB): ${error.message}`));
  await bare.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined, configurable: true });
  });
  await bare.setViewport({ width: Width, height: Height, deviceScaleFactor: 1, hasTouch: true });
  await bare.goto(url, { waitUntil: 'load', timeout: Waiting });
  const bareTitle = await waitForPicture(bare, 'title', 500, 600, 1.5);
  check(bareTitle < 1.5, `without IndexedDB the title offers a new game (mean difference ${bareTitle.toFixed(2)})`);
  await bare.mouse.click(Width / 2, Height / 2);
  const bareWall = await waitForPicture(bare, 'wall0', 0, 400, 1);
  check(bareWall < 1, `without IndexedDB the game plays (mean difference ${bareWall.toFixed(2)})`);
  const storageWarnings = warnings.filter((w) => w.includes('pomurin-escape'));
  check(storageWarnings.length === 1, `without IndexedDB the page warns once: ${storageWarnings.join(" | ")}`);
  await bare.close();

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
