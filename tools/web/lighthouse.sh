#!/usr/bin/env bash
# Lighthouse's audit of the web build's page on a phone (printed, never
# judged):
#   bash tools/web/lighthouse.sh SITE_DIR OUT_DIR
# Serves SITE_DIR on 127.0.0.1 with tools/web/serve.py and runs Lighthouse
# (pinned in tools/web/lighthouse, installed once into the cache folder) with
# its mobile defaults against Debian's chromium, headless: a phone's screen,
# and its simulated throttling (the page loads at full speed, and Lighthouse
# works out from what it saw how long a slow 4G network and a 4x slower CPU
# would have taken). Prints the performance score, total blocking time,
# first and largest contentful paint, speed index, the accessibility score
# and the titles of the accessibility audits that failed; the whole report
# goes to OUT_DIR/lighthouse.json.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
site=$1 out=$2
source "$here/env.sh"
web_install chromium nodejs
modules=$(web_npm_modules "$here/lighthouse")
mkdir -p "$out"
web_serve "$site" "$out/lighthouse-server.log"
server=$WEB_SERVER
trap 'kill "$server" 2>/dev/null || true' EXIT

report=$out/lighthouse.json
CHROME_PATH=${CHROMIUM:-/usr/bin/chromium} node "$modules/node_modules/lighthouse/cli/index.js" "$WEB_URL" \
  --only-categories=performance,accessibility --output=json --output-path="$report" \
  --chrome-flags="--headless=new --no-sandbox --disable-gpu --mute-audio" --quiet
node - "$report" <<'JS'
const lhr = JSON.parse(require('node:fs').readFileSync(process.argv[2], 'utf8'));
const score = (category) => {
  const value = lhr.categories[category]?.score;
  return value === null || value === undefined ? 'none' : Math.round(value * 100);
};
const audit = (id) => lhr.audits[id]?.displayValue || 'none';
const settings = lhr.configSettings;
const t = settings.throttling;
console.log(`Lighthouse ${lhr.lighthouseVersion}, ${settings.formFactor}, ${settings.screenEmulation.width} x ${settings.screenEmulation.height} at x${settings.screenEmulation.deviceScaleFactor}, ` +
  `throttling ${settings.throttlingMethod} (${t.rttMs} ms round trip, ${t.throughputKbps} kbit/s down, CPU ${t.cpuSlowdownMultiplier}x slower)`);
if (lhr.runtimeError) console.log(`the audit failed: ${lhr.runtimeError.code}: ${lhr.runtimeError.message}`);
for (const warning of lhr.runWarnings || []) console.log(`warning: ${warning}`);
// What the largest paint was (the page's text and pictures count, the
// game's canvas does not).
const largest = lhr.audits['largest-contentful-paint-element']?.details?.items?.[0]?.items?.[0]?.node;
const what = largest ? ` (${largest.selector}: "${(largest.nodeLabel || '').split('\n')[0]}")` : '';
console.log(`performance score ${score('performance')}: total blocking time ${audit('total-blocking-time')}, ` +
  `first contentful paint ${audit('first-contentful-paint')}, largest contentful paint ${audit('largest-contentful-paint')}${what}, ` +
  `speed index ${audit('speed-index')}`);
const failed = lhr.categories.accessibility.auditRefs
  .map((ref) => lhr.audits[ref.id])
  .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'manual');
console.log(`accessibility score ${score('accessibility')}` +
  (failed.length ? `; failed: ${failed.map((a) => a.title).join('; ')}` : '; no audit failed'));
JS
