// The page's long tasks in a trace of the start (start.mjs's start-trace.json):
//   node trace_start.mjs OUT_DIR
// The page's main thread is the renderer's that evaluated page.js. Prints
// every task on it longer than 50 ms: when it started (after the
// navigation's start), how long it took, its kind (what took most of it)
// and what took its time (each traced event's own time, given to the
// nearest event around it that says what ran); then the blocking time (each task's time beyond
// 50 ms) summed by kind. The list goes into OUT_DIR/start-tasks.json too
// (profile_start.mjs reads it).
import fs from 'node:fs';
import path from 'node:path';

const outDir = process.argv[2];
const LongMs = 50;
const trace = JSON.parse(fs.readFileSync(path.join(outDir, 'start-trace.json'), 'utf8'));
const events = trace.traceEvents || trace;

const pageScript = events.find((e) => e.name === 'EvaluateScript' && /page\.js/.test(e.args?.data?.url || ''));
if (!pageScript) throw new Error('no EvaluateScript of page.js in the trace');
const { pid, tid } = pageScript;
const thread = events.filter((e) => e.pid === pid && e.tid === tid && e.ph === 'X' && e.dur !== undefined)
  .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
// Zero: the navigation's start (the page's own request without it).
const navigation = events.find((e) => e.name === 'navigationStart' && e.pid === pid &&
  /^http/.test(e.args?.data?.documentLoaderURL || '')) ||
  events.find((e) => e.name === 'ResourceSendRequest' && e.pid === pid && e.args?.data?.resourceType === 'Document');
const zero = navigation.ts;
const ms = (us) => us / 1000;
const file = (url) => (url || '?').replace(/^.*\//, '').replace(/\?.*$/, '') || '?';

// What an event is, in a few words; null for the task runners, message
// pumps and checkpoints that only run something else.
const Wrappers = /^(RunTask|ThreadControllerImpl::RunTask|Receive mojo (message|reply)|SimpleWatcher::OnHandleReady|EpollEvent|BlinkScheduler_PerformMicrotaskCheckpoint|V8\.StackGuard|V8\.HandleInterrupts|V8\.BytecodeBudgetInterrupt.*|RunPostTaskCallback)$/;
function said(e) {
  const data = e.args?.data || {};
  if (Wrappers.test(e.name)) return null;
  switch (e.name) {
    case 'EvaluateScript': return `EvaluateScript ${file(data.url)}`;
    case 'v8.compile': case 'v8.compileModule': return `compile ${file(data.url || e.args?.fileName)}`;
    case 'FunctionCall': return `FunctionCall ${data.functionName || '(anonymous)'} ${file(data.url)}:${data.lineNumber ?? '?'}`;
    case 'EventDispatch': return `EventDispatch ${data.type}`;
    case 'RunMicrotasks': return 'RunMicrotasks (promise callbacks)';
    default: return e.name;
  }
}
// Where a wrapper's own work came from: the code that posted the task, the
// interface of the message.
function where(e) {
  if (e.args?.src_func) return `${e.args.src_file.replace(/^.*\//, '')} ${e.args.src_func}`;
  const tag = e.args?.chrome_mojo_event_info?.mojo_interface_tag;
  return tag ? `${e.name} ${tag}` : e.name;
}
// The kind a task's blocking time is summed under.
function kind(name) {
  if (/GC|GC_/.test(name)) return 'garbage collection';
  if (/^(Layout|UpdateLayoutTree|Paint|PrePaint|Layerize|UpdateLayer|Commit|Decode Image|ParseHTML)/.test(name)) return 'style, layout, paint, parse, decode';
  if (/^v8\.wasm/.test(name)) return 'WebAssembly compile';
  return name.replace(/:[\d?]+$/, '');
}

// The outermost tasks longer than 50 ms, after the navigation's start.
const tasks = [];
let end = -Infinity;
for (const e of thread) {
  if (e.ts < end) continue;
  if (!/RunTask$/.test(e.name)) continue;
  end = e.ts + e.dur;
  if (ms(e.dur) > LongMs && e.ts >= zero) tasks.push(e);
}
const blocking = new Map();
const list = tasks.map((task) => {
  // Each event's own time (not in an event inside it) goes to the nearest
  // event around it, itself included, that says what ran.
  const inside = thread.filter((e) => e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur);
  const own = new Map();
  const stack = [];
  const owners = [];
  for (const e of inside) {
    while (stack.length && e.ts >= stack[stack.length - 1].ts + stack[stack.length - 1].dur) {
      stack.pop();
      owners.pop();
    }
    const parent = stack[stack.length - 1];
    const owner = said(e) || owners[owners.length - 1] || null;
    if (parent) own.set(parent, (own.get(parent) || 0) - e.dur);
    own.set(e, (own.get(e) || 0) + e.dur);
    stack.push(e);
    owners.push(owner);
    e.owner = owner;
  }
  const byWhat = new Map();
  for (const [e, us] of own) {
    const what = e.owner || `untraced work (in ${e === task ? 'the task' : where(e)})`;
    byWhat.set(what, (byWhat.get(what) || 0) + us);
  }
  const top = [...byWhat].sort((a, b) => b[1] - a[1]);
  const what = kind(top[0][0]);
  blocking.set(what, (blocking.get(what) || 0) + ms(task.dur) - LongMs);
  return { start: ms(task.ts - zero), ms: ms(task.dur), ts: task.ts, dur: task.dur, kind: what,
    inside: top.slice(0, 4).map(([w, us]) => `${w} ${ms(us).toFixed(0)} ms`) };
});
fs.writeFileSync(path.join(outDir, 'start-tasks.json'), JSON.stringify(list, null, 1));

console.log(`tasks longer than ${LongMs} ms on the page's main thread (renderer ${pid}), after the navigation's start:`);
for (const t of list) {
  console.log(`${(t.start / 1000).toFixed(3).padStart(8)} s  ${t.ms.toFixed(0).padStart(5)} ms  ${t.kind}`);
  console.log(`              ${t.inside.join('; ')}`);
}
const total = [...blocking.values()].reduce((a, b) => a + b, 0);
console.log(`blocking time (beyond ${LongMs} ms a task): ${total.toFixed(0)} ms in all, by kind:`);
for (const [what, b] of [...blocking].sort((a, b) => b[1] - a[1])) console.log(`  ${b.toFixed(0).padStart(6)} ms  ${what}`);
