// What the page ran during its long tasks (start.mjs's start.cpuprofile,
// within trace_start.mjs's start-tasks.json):
//   node profile_start.mjs OUT_DIR [UNTIL_SECONDS]
// Prints, over the tasks longer than 50 ms that started before UNTIL_SECONDS
// after the page's request (all of them without it), the functions (the
// game's WebAssembly ones by name where escape.wasm keeps its names) with
// the most self time and the most total time, the time of the samples
// counted; then each task's three functions with the most self time.
import fs from 'node:fs';
import path from 'node:path';

const [outDir, until] = process.argv.slice(2);
const Top = 15;
const profile = JSON.parse(fs.readFileSync(path.join(outDir, 'start.cpuprofile'), 'utf8'));
const tasks = JSON.parse(fs.readFileSync(path.join(outDir, 'start-tasks.json'), 'utf8'))
  .filter((t) => until === undefined || t.start / 1000 <= Number(until));

const nodes = new Map(profile.nodes.map((n) => [n.id, n]));
for (const n of profile.nodes) for (const c of n.children || []) nodes.get(c).parent = n;
const file = (url) => (url || '').replace(/^.*\//, '').replace(/\?.*$/, '');
const name = (n) => {
  const f = n.callFrame;
  const wasm = /^wasm:/.test(f.url);
  return `${f.functionName || '(anonymous)'}${f.url ? ` ${wasm ? 'wasm' : `${file(f.url)}:${f.lineNumber + 1}`}` : ''}`;
};

// Each sample's time: the gap to the next one.
const samples = [];
let t = profile.startTime;
for (let i = 0; i < profile.samples.length; ++i) {
  t += profile.timeDeltas[i];
  const next = i + 1 < profile.samples.length ? t + profile.timeDeltas[i + 1] : profile.endTime;
  samples.push({ t, us: Math.max(0, next - t), node: nodes.get(profile.samples[i]) });
}

function tally(list) {
  const self = new Map();
  const total = new Map();
  let counted = 0;
  for (const s of list) {
    if (s.node.callFrame.functionName === '(idle)') continue;
    counted += s.us;
    const own = name(s.node);
    self.set(own, (self.get(own) || 0) + s.us);
    const seen = new Set();
    for (let n = s.node; n; n = n.parent) {
      const key = name(n);
      if (seen.has(key) || key === '(root)') continue;
      seen.add(key);
      total.set(key, (total.get(key) || 0) + s.us);
    }
  }
  const best = (map, count) => [...map].sort((a, b) => b[1] - a[1]).slice(0, count);
  return { counted, self: best(self, Top), total: best(total, Top) };
}

const within = (task) => samples.filter((s) => s.t >= task.ts && s.t < task.ts + task.dur);
const all = tally(tasks.flatMap(within));
const ms = (us) => (us / 1000).toFixed(1).padStart(7);
console.log(`${tasks.length} long tasks, ${ms(all.counted)} ms of samples in them`);
console.log('most self time:');
for (const [f, us] of all.self) console.log(`  ${ms(us)} ms  ${f}`);
console.log('most total time (the function and what it called):');
for (const [f, us] of all.total) console.log(`  ${ms(us)} ms  ${f}`);
console.log('each task, its three functions with the most self time:');
for (const task of tasks) {
  const one = tally(within(task));
  console.log(`${(task.start / 1000).toFixed(3).padStart(8)} s ${task.ms.toFixed(0).padStart(5)} ms: ` +
    one.self.slice(0, 3).map(([f, us]) => `${f} ${(us / 1000).toFixed(0)} ms`).join('; '));
}
