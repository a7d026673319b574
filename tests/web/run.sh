#!/usr/bin/env bash
# Serves a built site on 127.0.0.1 and drives Debian's chromium against it.
#   bash tests/web/run.sh test|bench SITE_DIR REFERENCE_DIR OUT_DIR
#   bash tests/web/run.sh start SITE_DIR REFERENCE_DIR OUT_DIR
# test and bench: browser.mjs (the browser test, the benchmark's figures);
# start: start.mjs, the start on a phone over a slow network (the reference
# frames are not used).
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
cp "$here/browser.mjs" "$here/start.mjs" "$runner/"
ln -sfn "$modules/node_modules" "$runner/node_modules"

web_serve "$site" "$out/server.log"
server=$WEB_SERVER url=$WEB_URL
trap 'kill "$server" 2>/dev/null || true' EXIT
if [ "$mode" = start ]; then
  node "$runner/start.mjs" "$url" "$out"
  exit
fi
# The test stops the server itself to try the offline copy.
POMURIN_SERVER_PID=$server POMURIN_SITE=$site node "$runner/browser.mjs" "$mode" "$url" "$references" "$out"
