# Sourced by the web scripts: installs what is missing (Debian 12, apt), and
# sets up Debian's Emscripten and the cache folder shared by every clone.
# Usage: web_install PACKAGE...
web_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}" >&2
  # Another apt run (a second clone's set-up) is waited for, not failed on.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}" >&2
}

# Built libraries and npm packages live outside the clone, so a fresh clone
# reuses them.
WEB_CACHE=${POMURIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pomurin-escape-web}
mkdir -p "$WEB_CACHE"
# Debian's Emscripten with Debian's Python, and Debian's acorn found even when
# the node on the PATH is not Debian's.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The node_modules of FOLDER's package.json and package-lock.json, installed
# once per lock file into the cache folder (no scripts run, no browser
# downloaded); prints the folder that holds node_modules.
web_npm_modules() {
  local folder=$1 key modules
  key=$(cat "$folder/package.json" "$folder/package-lock.json" | sha1sum | cut -c1-12)
  modules=$WEB_CACHE/npm-$key
  if [ ! -f "$modules/done" ]; then
    rm -rf "$modules"
    mkdir -p "$modules"
    cp "$folder/package.json" "$folder/package-lock.json" "$modules/"
    (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts \
      --cache "$WEB_CACHE/npm-cache" >&2) || { rm -rf "$modules"; return 1; }
    touch "$modules/done"
  fi
  echo "$modules"
}

# Serves SITE with tools/web/serve.py on 127.0.0.1 on a free port, its output
# in LOG; sets WEB_SERVER (its process id, for the caller to stop) and
# WEB_URL (its address, with the trailing slash). The server compresses the
# site before it answers (Brotli, with python3-brotli): a few seconds.
web_serve() {
  local site=$1 log=$2
  web_install python3-brotli
  POMURIN_SERVE_QUIET=1 /usr/bin/python3 -u "$(dirname "${BASH_SOURCE[0]}")/serve.py" "$site" --port 0 >"$log" 2>&1 &
  WEB_SERVER=$!
  WEB_URL=""
  for _ in $(seq 600); do
    WEB_URL=$(grep -so 'http://127.0.0.1:[0-9]*/' "$log" || true)
    [ -n "$WEB_URL" ] && return 0
    sleep 0.1
  done
  kill "$WEB_SERVER" 2>/dev/null || true
  cat "$log" >&2
  echo "the server did not start" >&2
  return 1
}
