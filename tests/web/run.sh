#!/usr/bin/env bash
# Serves a built site on 127.0.0.1 and drives Debian's chromium against it.
#   bash tests/web/run.sh test|bench SITE_DIR REFERENCE_DIR OUT_DIR
#   bash tests/web/run.sh start|trace|profile SITE_DIR REFERENCE_DIR OUT_DIR
# test and bench: browser.mjs (the browser test, the benchmark's figures);
# start: start.mjs, the start on a phone over a slow network (the reference
# frames are not used); trace: the same start traced, and its long tasks
# (trace_start.mjs); profile: the same with the page's functions sampled
# too, and what ran in the long tasks (profile_start.mjs; the game's
# functions by name with a site whose escape.wasm keeps them).
# Installs chromium if missing; puppeteer-core (pinned in package-lock.json,
# no browser download) is installed once into the cache folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
mode=$1 site=$2 references=$3 out=$4
source "$here/../../tools/web/env.sh"
web_install chromium nodejs

# node_modules once per lock file, outside the clone.
modules=$(web_npm_modules "$here")
# The script runs beside its node_modules.
runner=$out/runner
mkdir -p "$runner"
cp "$here/browser.mjs" "$here/chromium.mjs" "$here/start.mjs" "$here/trace_start.mjs" "$here/profile_start.mjs" "$runner/"
ln -sfn "$modules/node_modules" "$runner/node_modules"

web_serve "$site" "$out/server.log"
server=$WEB_SERVER url=$WEB_URL
trap 'kill "$server" 2>/dev/null || true' EXIT
case $mode in
  start) node "$runner/start.mjs" "$url" "$out"; exit ;;
  trace|profile)
    node "$runner/start.mjs" "$url" "$out" "$mode"
    node "$runner/trace_start.mjs" "$out"
    if [ "$mode" = profile ]; then node "$runner/profile_start.mjs" "$out"; fi
    exit ;;
esac
# The test stops the server itself to try the offline copy.
POMURIN_SERVER_PID=$server POMURIN_SITE=$site node "$runner/browser.mjs" "$mode" "$url" "$references" "$out"
