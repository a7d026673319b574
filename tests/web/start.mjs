// How fast the web build starts on a phone on a slow network, cold: Debian's
// chromium (headless, through puppeteer-core) with DevTools' "Slow 4G"
// network, the CPU slowed down 4 times, a phone held sideways (844 x 390 at
// x3, touch), a fresh profile (nothing cached, no offline copy of a previous
// run).
//   node start.mjs URL OUT_DIR [trace|profile]
// Prints (figures only, nothing is judged):
//   - from the navigation's start to the first frame the game shows, and to
//     the title shown whole (the first frame of the still title: its picture
//     above the blinking prompt no longer changes);
//   - from a tap at the title's centre to the first room shown whole: the
//     last frame of the fade into the room (the first moment after which no
//     frame comes for a second, that second not counted; a view held back
//     until its picture has arrived is waited for);
//   - the bytes that came over the network (the encoded sizes, as sent) and
//     the requests, before the title was shown whole and in all until the
//     network has been quiet for 3 s (at most 120 s after the room); the
//     offline copy's service worker counted too, and a request of the page
//     that the worker answers once only (as the worker's own request, if it
//     went over the network).
// Every request goes into OUT_DIR/start-requests.txt, every frame into
// start-frames.txt, the title and the room into start-title.png and
// start-room.png. With `trace`, a Chrome trace of the whole run (from before
// the navigation until 3 s after the room) goes into start-trace.json (read
// by trace_start.mjs); with `profile`, the trace and the page's JavaScript
// and WebAssembly sampled every 500 us into start.cpuprofile (read by
// profile_start.mjs). Both slow the page down a little.
import fs from 'node:fs';
import path from 'node:path';
import { PredefinedNetworkConditions } from 'puppeteer-core';
import { launchChromium } from './chromium.mjs';

const [url, outDir, record = ''] = process.argv.slice(2);
if (!url || !outDir || !['', 'trace', 'profile'].includes(record)) {
  console.error('usage: node start.mjs URL OUT_DIR [trace|profile]');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const Network = PredefinedNetworkConditions['Slow 4G'];
const CpuSlowdown = 4;
const Phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
const TitleWaiting = 300000;  // the whole game over Slow 4G takes about a minute
const RoomWaiting = 120000;
const QuietMs = 3000;
const QuietWaiting = 120000;
const StillMs = 1000;  // no frame for this long: the picture has settled
const AfterRoomMs = 3000;  // recorded after the room
const TraceCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'v8.execute',
  'blink.user_timing'];
const SampleUs = 500;

// In the page, before anything of it runs: every frame the game hands to
// Module.showFrame is timed, with a checksum of a sample of its rows above
// the title's prompt (which blinks) and the share of those samples that are
// not black (a picture, not a black or loading screen). The tap's time too.
function watchFrames() {
  const frames = window.startFrames = [];
  window.startTap = 0;
  const tapped = () => { if (!window.startTap) window.startTap = performance.now(); };
  window.addEventListener('touchstart', tapped, { capture: true });
  window.addEventListener('pointerdown', tapped, { capture: true });
  const Width = 800;
  const Rows = 500;
  function sample(heap, pixels) {
    let sum = 0x811c9dc5;
    let lit = 0;
    let count = 0;
    for (let y = 0; y < Rows; y += 4) {
      for (let x = 0; x < Width; x += 8) {
        const at = pixels + (y * Width + x) * 4;
        const r = heap[at];
        const g = heap[at + 1];
        const b = heap[at + 2];
        sum = Math.imul(sum ^ ((r << 16) | (g << 8) | b), 0x01000193) >>> 0;
        if (r + g + b > 48) ++lit;
        ++count;
      }
    }
    return { sum, lit: lit / count };
  }
  const hooked = new WeakSet();
  function hook(module) {
    if (!module || typeof module !== 'object' || hooked.has(module)) return;
    hooked.add(module);
    let inner;
    function shown(pixels, ...rest) {
      const frame = { t: performance.now(), sum: null, lit: 1 };
      try {
        if (module.HEAPU8 && typeof pixels === 'number') Object.assign(frame, sample(module.HEAPU8, pixels));
      } catch { /* a frame handed some other way: timed only */ }
      frames.push(frame);
      return inner.call(this, pixels, ...rest);
    }
    Object.defineProperty(module, 'showFrame', {
      configurable: true,
      enumerable: true,
      get: () => (inner ? shown : undefined),
      set: (f) => { if (f !== shown) inner = f; },
    });
  }
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    enumerable: true,
    get: () => module,
    set: (m) => { module = m; hook(m); },
  });
}

// The requests of the page and of its service worker, from the DevTools
// protocol: when each was sent and finished (the browser's monotonic clock,
// in seconds) and its bytes as they came over the network.
const requests = new Map();
let lastActivity = Date.now();
function listen(session, who) {
  session.on('Network.requestWillBeSent', (e) => {
    lastActivity = Date.now();
    if (/^(data|blob):/.test(e.request.url)) return;
    const key = `${who}:${e.requestId}`;
    const known = requests.get(key);
    // A redirect reuses the request's id: the next hop is a request too.
    if (known) {
      Object.assign(known, { done: e.timestamp, bytes: e.redirectResponse?.encodedDataLength || 0 });
      requests.set(`${key}:${e.timestamp}`, known);
    }
    requests.set(key, { who, url: e.request.url, type: e.type, sent: e.timestamp, wallTime: e.wallTime,
      done: null, bytes: 0, failed: false, viaWorker: false, cached: false });
  });
  // A page's request that its service worker answers goes over the network
  // as the worker's own request, if at all: counted there.
  // One answered from the browser's cache did not go over the network.
  session.on('Network.responseReceived', (e) => {
    const request = requests.get(`${who}:${e.requestId}`);
    if (request && e.response.fromServiceWorker) request.viaWorker = true;
    if (request && (e.response.fromDiskCache || e.response.fromPrefetchCache)) request.cached = true;
  });
  session.on('Network.requestServedFromCache', (e) => {
    const request = requests.get(`${who}:${e.requestId}`);
    if (request) request.cached = true;
  });
  session.on('Network.loadingFinished', (e) => {
    lastActivity = Date.now();
    const request = requests.get(`${who}:${e.requestId}`);
    if (request) Object.assign(request, { done: e.timestamp, bytes: e.encodedDataLength });
  });
  session.on('Network.loadingFailed', (e) => {
    lastActivity = Date.now();
    const request = requests.get(`${who}:${e.requestId}`);
    if (request) Object.assign(request, { done: e.timestamp, failed: true });
  });
}

// The same phone and network for a target: the commands, sent at once
// (their answers to be awaited). The browser's cache stays on: the profile
// is new, so it starts empty, and a file fetched twice in the run (the page,
// then the offline copy) comes the second time from the cache, as on a
// phone's first visit.
function emulate(session, cpu) {
  return [
    session.send('Network.enable'),
    session.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: Network.latency,
      downloadThroughput: Network.download,
      uploadThroughput: Network.upload,
    }),
    ...(cpu ? [session.send('Emulation.setCPUThrottlingRate', { rate: CpuSlowdown })] : []),
  ];
}

const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;
const megabytes = (bytes) => `${(bytes / 1048576).toFixed(2)} MiB (${bytes} bytes)`;
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

const { browser, profile } = await launchChromium('pomurin-start-', 600000);
let exitCode = 1;
try {
  // The offline copy's worker fetches on its own, outside the page's
  // emulation: it is caught as it starts, held until it has the same
  // network, and counted. (The commands go out together, before the worker
  // is let run: puppeteer lets it run as soon as it sees it.)
  const top = await browser.target().createCDPSession();
  top.on('Target.attachedToTarget', async (event) => {
    const worker = top.connection().session(event.sessionId);
    try {
      listen(worker, 'worker');
      await Promise.all(emulate(worker, false));
    } catch (error) {
      console.error(`(the service worker's network may not be the phone's: ${error.message})`);
    }
    await worker.send('Runtime.runIfWaitingForDebugger').catch(() => {});
  });
  await top.send('Target.setAutoAttach', { autoAttach: true, waitForDebuggerOnStart: true, flatten: true,
    filter: [{ type: 'service_worker' }] });

  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.setViewport(Phone);
  await page.evaluateOnNewDocument(watchFrames);
  const session = await page.createCDPSession();
  listen(session, 'page');
  await Promise.all(emulate(session, true));
  console.log(`network: DevTools' "Slow 4G" (latency ${Network.latency} ms, down ${Network.download} bytes/s, ` +
    `up ${Network.upload} bytes/s); CPU ${CpuSlowdown}x slower; ${Phone.width} x ${Phone.height} at x${Phone.deviceScaleFactor}, touch; cold`);

  if (record) await page.tracing.start({ path: path.join(outDir, 'start-trace.json'), categories: TraceCategories });
  if (record === 'profile') {
    await session.send('Profiler.enable');
    await session.send('Profiler.setSamplingInterval', { interval: SampleUs });
    await session.send('Profiler.start');
  }
  await page.goto(url, { waitUntil: 'domcontentloaded', timeout: TitleWaiting });
  // The title shown whole: a picture (mostly not black) that then stays the
  // same above the prompt for a while.
  const titleFrame = await page.waitForFunction((stillMs) => {
    const frames = window.startFrames;
    if (!frames.length) return false;
    const last = frames[frames.length - 1];
    if (last.sum === null || last.lit < 0.5) return false;
    let first = frames.length - 1;
    while (first > 0 && frames[first - 1].sum === last.sum) --first;
    // The prompt's blinking shows frames with the same picture above it;
    // a title without frames since is just as still.
    return performance.now() - frames[first].t > stillMs && { index: first, t: frames[first].t, sum: last.sum };
  }, { timeout: TitleWaiting, polling: 250 }, StillMs).then((h) => h.jsonValue(), () => null);
  const navigation = await page.evaluate(() => {
    const entry = performance.getEntriesByType('navigation')[0];
    return { fetchStart: entry.fetchStart, domContentLoaded: entry.domContentLoadedEventEnd, load: entry.loadEventEnd,
      firstFrame: window.startFrames.length ? window.startFrames[0].t : null, frames: window.startFrames.length };
  });
  if (!titleFrame) {
    const status = await page.evaluate(() => document.getElementById('status')?.innerText || '');
    throw new Error(`no still title within ${seconds(TitleWaiting)} (${navigation.frames} frames; the page says: ${status}; ${errors.join('; ')})`);
  }
  await page.screenshot({ path: path.join(outDir, 'start-title.png') });

  // The tap on the title's centre, and the room after it.
  await page.touchscreen.tap(Phone.width / 2, Phone.height / 2);
  const room = await page.waitForFunction((titleSum, stillMs) => {
    const tap = window.startTap;
    const frames = window.startFrames;
    const last = frames[frames.length - 1];
    if (!tap || last.t < tap || last.sum === titleSum || last.lit < 0.5) return false;
    return performance.now() - last.t > stillMs &&
      { tap, last: last.t, frames: frames.filter((f) => f.t >= tap).length };
  }, { timeout: RoomWaiting, polling: 100 }, titleFrame.sum, StillMs).then((h) => h.jsonValue(), () => null);
  const tappedAt = Date.now();
  if (room) await page.screenshot({ path: path.join(outDir, 'start-room.png') });
  if (record) {
    await pause(AfterRoomMs);
    if (record === 'profile') {
      const { profile: samples } = await session.send('Profiler.stop');
      fs.writeFileSync(path.join(outDir, 'start.cpuprofile'), JSON.stringify(samples));
    }
    await page.tracing.stop();
  }

  // Until the network is quiet: nothing in flight, nothing new for 3 s.
  const busy = () => [...requests.values()].some((r) => r.done === null);
  while (Date.now() - tappedAt < QuietWaiting && (busy() || Date.now() - lastActivity < QuietMs)) await pause(200);
  const quiet = !busy() && Date.now() - lastActivity >= QuietMs;

  // The page's clock against the protocol's: the page's own request.
  const all = [...new Set(requests.values())];
  const own = all.find((r) => r.who === 'page' && r.type === 'Document');
  const pageMs = (timestamp) => timestamp * 1000 - (own.sent * 1000 - navigation.fetchStart);
  const before = (r, t) => r.done !== null && pageMs(r.done) <= t;
  const sum = (list) => list.reduce((total, r) => total + (r.viaWorker || r.cached ? 0 : r.bytes), 0);
  const requestsSaid = (list) => {
    const answered = list.filter((r) => r.viaWorker).length;
    const cached = list.filter((r) => r.cached && !r.viaWorker).length;
    const more = [answered && `${answered} of the page's answered by its service worker`,
      cached && `${cached} from the browser's cache`].filter(Boolean);
    return `${list.length - answered - cached} requests${more.length ? ` (and ${more.join(', ')})` : ''}`;
  };
  const untilTitle = all.filter((r) => pageMs(r.sent) <= titleFrame.t);
  const workerRequests = all.filter((r) => r.who === 'worker');

  console.log(`page's DOMContentLoaded: ${seconds(navigation.domContentLoaded)}, load event: ${seconds(navigation.load)} after navigation start`);
  console.log(`first frame (the game running): ${seconds(navigation.firstFrame)} after navigation start`);
  console.log(`the title shown whole (its first still frame): ${seconds(titleFrame.t)} after navigation start`);
  console.log(room ? `tap on the title -> the first room shown whole: ${seconds(room.last - room.tap)} (${room.frames} frames)`
    : `tap on the title -> the first room: no room within ${seconds(RoomWaiting)}`);
  console.log(`before the title: ${requestsSaid(untilTitle)}, ${megabytes(sum(all.filter((r) => before(r, titleFrame.t))))} over the network`);
  console.log(`in all${quiet ? ' (until the network was quiet for 3 s)' : ` (the network still busy ${seconds(QuietWaiting)} after the room)`}: ` +
    `${requestsSaid(all)}, ${megabytes(sum(all))}` +
    (workerRequests.length ? `; of them by the service worker: ${requestsSaid(workerRequests)}, ${megabytes(sum(workerRequests))}` : ''));
  const lines = all.sort((a, b) => a.sent - b.sent).map((r) =>
    `${(pageMs(r.sent) / 1000).toFixed(3).padStart(8)} s  ${r.done === null ? '     (unfinished)' : (pageMs(r.done) / 1000).toFixed(3).padStart(8) + ' s'}` +
    `  ${String(r.bytes).padStart(9)} B  ${(r.viaWorker ? 'page*' : r.who + (r.cached ? '+' : '')).padEnd(6)} ${r.failed ? 'FAILED ' : ''}${r.url}`);
  fs.writeFileSync(path.join(outDir, 'start-requests.txt'),
    `sent, finished (after navigation start), bytes over the network, by whom (page* a request of the page answered by the service worker, + from the browser's cache), address; the title at ${seconds(titleFrame.t)}\n` +
    lines.join('\n') + '\n');
  const frames = await page.evaluate(() => window.startFrames);
  fs.writeFileSync(path.join(outDir, 'start-frames.txt'),
    `each frame shown: after navigation start, the share of its samples not black, its checksum above the title's prompt; the tap at ${room ? seconds(room.tap) : '?'}\n` +
    frames.map((f) => `${(f.t / 1000).toFixed(3).padStart(8)} s  ${f.lit.toFixed(2)}  ${f.sum === null ? '-' : f.sum.toString(16).padStart(8, '0')}`).join('\n') + '\n');
  if (errors.length) console.log(`errors on the page: ${errors.join('; ')}`);
  exitCode = room ? 0 : 1;
} catch (error) {
  console.error(`the start-up benchmark stopped: ${error.message}`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
process.exit(exitCode);
