#!/usr/bin/env bash
# Figures of the web build (printed, never asserted):
#   bash tools/web/benchmark.sh [WEB_OUT_DIR] [DESKTOP_BUILD]
# (defaults build-web and build): the download sizes (escape.data, or the
# data/ folder of files fetched one by one; beside those of the
# build that still mixed its sound in WebAssembly), then in Debian's
# headless chromium (no GPU) the CPU that all the browser's processes use on
# a still room view of a game without sound and on a bare page playing a
# silent looping buffer through a plain buffer source (the floor under any
# sound), the time to the first frame and to the faded-in title, the CPU on
# the still title and on a still room view with the music playing (and how
# far over the floor), the time from a click to its voice line reaching the
# output (measured in the page: the click event against the buffer source's
# start, plus the output's latency), and the title -> room fade at
# 800 x 600, 1280 x 800, 1920 x 1080 and on a 390 x 844 phone at x3; the
# start on a phone held sideways over DevTools' "Slow 4G" with the CPU 4x
# slower, cold (tests/web/start.mjs: to the title, from its tap to the first
# room, the bytes and requests), and Lighthouse's mobile audit
# (tools/web/lighthouse.sh), each beside the figures of the build that
# fetched the whole game before the title; last, the desktop game's own
# figures on the same machine (tools/benchmark.sh, one run) to compare with.
# Compare runs back to back: the machine may be busy.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(cd "${1:-build-web}" && pwd)
desktop=$(cd "${2:-build}" && pwd)
site=$out/site
[ -f "$site/escape.wasm" ] || { echo "no site in $site: run bash tools/web/build.sh first" >&2; exit 1; }

size() { stat -c %s "$1"; }
kib() { awk -v b="$1" 'BEGIN { printf "%8.1f KiB", b / 1024 }'; }
# The bytes of the files under a folder.
folder_bytes() { find "$1" -type f -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }
# The bytes of a file, or of the files under a folder, as tools/web/serve.py
# sends them to a browser that accepts Brotli: compressed where it
# compresses that kind of file and that makes it a twentieth smaller.
served() {
  /usr/bin/python3 - "$1" <<'PY'
import os, sys
sys.path.insert(0, "tools/web")
from serve import SiteHandler, brotli
encoding = "br" if brotli is not None else "gzip"
where = sys.argv[1]
paths = [where] if os.path.isfile(where) else [
    os.path.join(top, name) for top, _, names in os.walk(where) for name in names]
total = 0
for path in paths:
    packed = SiteHandler.compressed(path, encoding)
    total += len(packed) if packed is not None else os.path.getsize(path)
print(total)
PY
}
echo "Download sizes ($site):"
total=0
gztotal=0
files=(index.html page.js sound.js sw.js manifest.webmanifest icon-256.png icon.svg escape.js escape.wasm)
# The game's pictures, sounds and fonts: one package (escape.data), or one
# file each under data/, fetched as the game needs them.
if [ -f "$site/escape.data" ]; then
  files+=(escape.data)
  package_bytes=$(size "$site/escape.data")
  package_du=$package_bytes
else
  package_bytes=$(folder_bytes "$site/data")
  package_du=$(du -sb "$site/data" | cut -f1)
fi
for f in "${files[@]}"; do
  bytes=$(size "$site/$f")
  total=$((total + bytes))
  gz=$(served "$site/$f")
  gztotal=$((gztotal + gz))
  printf '  %-20s %s  (as served %s)\n' "$f" "$(kib "$bytes")" "$(kib "$gz")"
done
if [ ! -f "$site/escape.data" ]; then
  gz=$(served "$site/data")
  total=$((total + package_bytes))
  gztotal=$((gztotal + gz))
  printf '  %-20s %s  (as served %s: where tools/web/serve.py compresses)\n' \
    "data/ ($(find "$site/data" -type f | wc -l) files)" "$(kib "$package_bytes")" "$(kib "$gz")"
fi
printf '  %-20s %s  (%.2f MiB; as served %s: Brotli where tools/web/serve.py compresses)\n' "total" "$(kib "$total")" \
  "$(awk -v b="$total" 'BEGIN { print b / 1048576 }')" "$(kib "$gztotal")"
printf '  the whole site folder: %s (of 10 MB)\n' "$(kib "$(du -sb "$site" | cut -f1)")"
# Measured on the build before the page played the sound with the browser's
# own nodes (SDL_mixer and an AudioWorklet, commit 6b615a3); the site without
# escape.data, whose pictures and sounds change on their own.
printf '  the site without the pictures and sounds (escape.data or data/): %s; before, with the sound mixed in WebAssembly: %s\n' \
  "$(kib $(($(du -sb "$site" | cut -f1) - package_du)))" "$(kib 1406695)"
printf '  before, with the sound mixed in WebAssembly: escape.wasm %s, escape.js %s\n' \
  "$(kib 1078577)" "$(kib 220175)"
data=$out/data
for part in img sound/voice sound/bgm fonts; do
  [ -d "$data/$part" ] || continue
  printf '  of the pictures and sounds: %-12s %s\n' "$part" "$(kib "$(du -sb "$data/$part" | cut -f1)")"
done
for f in "$data"/fonts/*.ttf "$data"/fonts/*.otf; do
  [ -f "$f" ] || continue
  printf '    font %-20s %s\n' "$(basename "$f")" "$(kib "$(size "$f")")"
done

bench=$(mktemp -d /tmp/pomurin-web-bench.XXXXXX)
trap 'rm -rf "$bench"' EXIT
bash tests/web/references.sh "$desktop" "$PWD" "$bench/reference" >/dev/null
echo "In headless chromium (software drawing, no GPU), machine load: $(uptime | sed 's/.*load average: //')"
bash tests/web/run.sh bench "$site" "$bench/reference" "$bench" | grep -v '^ok ' | sed 's/^/  /'
# A phone on a slow network, cold (tests/web/start.mjs), and Lighthouse's
# audit on its mobile defaults; each beside the figures of the build that
# downloaded the whole game in one escape.data before the title (site
# version 6a82cfe1624d, measured on this machine). Every request,
# frame, screenshot and the Lighthouse report go to $out/start-benchmark.
start=$out/start-benchmark
echo "Start on a phone network (Slow 4G, 4x CPU, 844 x 390, cold):"
{ bash tests/web/run.sh start "$site" "$bench/reference" "$start" || echo "(the start-up benchmark stopped: exit $?)"; } 2>&1 |
  sed 's/^/  /'
echo "  before, the whole game in escape.data (7 runs, the machine busy): first frame 43.8-47.1 s, the title shown whole"
echo "    46.1-50.4 s, tap -> room 3.3-6.0 s; before the title 12 requests (and 5 from the browser's cache), 6.72 MiB;"
echo "    in all the same (the offline copy's worker took its files from the browser's cache)"
echo "Lighthouse (its mobile defaults, tools/web/lighthouse.sh; the report in $start/lighthouse.json):"
{ bash tools/web/lighthouse.sh "$site" "$start" || echo "(Lighthouse stopped: exit $?)"; } 2>&1 | sed 's/^/  /'
echo "  before, the whole game in escape.data (3 runs): performance 44-45, total blocking time 3,760-6,640 ms,"
echo "    first contentful paint 1.2-1.3 s, largest contentful paint 36.2-36.4 s (the hint to turn the phone, shown"
echo "    once the game plays), speed index 2.5-3.4 s; accessibility 100, no audit failed"
echo "The desktop game on the same machine (tools/benchmark.sh, one run):"
{ bash tools/benchmark.sh "$desktop" 1 || echo "(the desktop benchmark stopped: exit $?)"; } 2>&1 |
  grep -Ei 'machine|title|fade|still|stopped' | sed 's/^/  /' || true
