#!/usr/bin/env bash
# Figures of the web build (printed, never asserted):
#   bash tools/web/benchmark.sh [WEB_OUT_DIR] [DESKTOP_BUILD]
# (defaults build-web and build): the download sizes (beside those of the
# build that still mixed its sound in WebAssembly), then in Debian's
# headless chromium (no GPU) the CPU that all the browser's processes use on
# a still room view of a game without sound and on a bare page playing a
# silent looping buffer through a plain buffer source (the floor under any
# sound), the time to the first frame and to the faded-in title, the CPU on
# the still title and on a still room view with the music playing (and how
# far over the floor), the time from a click to its voice line reaching the
# output (measured in the page: the click event against the buffer source's
# start, plus the output's latency), and the title -> room fade at
# 800 x 600, 1280 x 800, 1920 x 1080 and on a 390 x 844 phone at x3; last,
# the desktop game's own figures on the same machine (tools/benchmark.sh,
# one run) to compare with. Compare runs back to back: the machine may be
# busy.
set -euo pipefail
cd "$(dirname "$0")/../.."
out=$(cd "${1:-build-web}" && pwd)
desktop=$(cd "${2:-build}" && pwd)
site=$out/site
[ -f "$site/escape.wasm" ] || { echo "no site in $site: run bash tools/web/build.sh first" >&2; exit 1; }

size() { stat -c %s "$1"; }
kib() { awk -v b="$1" 'BEGIN { printf "%8.1f KiB", b / 1024 }'; }
echo "Download sizes ($site):"
total=0
gztotal=0
for f in index.html page.js sound.js sw.js manifest.webmanifest icon-256.png icon.svg \
  escape.js escape.wasm escape.data; do
  bytes=$(size "$site/$f")
  total=$((total + bytes))
  gz=$(gzip -9c "$site/$f" | wc -c)
  gztotal=$((gztotal + gz))
  printf '  %-20s %s  (gzip %s)\n' "$f" "$(kib "$bytes")" "$(kib "$gz")"
done
printf '  %-20s %s  (%.2f MiB; gzip %s, as tools/web/serve.py sends what compresses)\n' "total" "$(kib "$total")" \
  "$(awk -v b="$total" 'BEGIN { print b / 1048576 }')" "$(kib "$gztotal")"
printf '  the whole site folder: %s (of 10 MB)\n' "$(kib "$(du -sb "$site" | cut -f1)")"
# Measured on the build before the page played the sound with the browser's
# own nodes (SDL_mixer and an AudioWorklet, commit 6b615a3); the site without
# escape.data, whose pictures and sounds change on their own.
printf '  the site without escape.data: %s; before, with the sound mixed in WebAssembly: %s\n' \
  "$(kib $(($(du -sb "$site" | cut -f1) - $(size "$site/escape.data"))))" "$(kib 1406695)"
printf '  before, with the sound mixed in WebAssembly: escape.wasm %s, escape.js %s\n' \
  "$(kib 1078577)" "$(kib 220175)"
data=$out/data
for part in img sound/voice sound/bgm fonts; do
  printf '  in escape.data: %-12s %s\n' "$part" "$(kib "$(du -sb "$data/$part" | cut -f1)")"
done
for f in "$data"/fonts/*.ttf "$data"/fonts/*.otf; do
  printf '    font %-20s %s\n' "$(basename "$f")" "$(kib "$(size "$f")")"
done

bench=$(mktemp -d /tmp/pomurin-web-bench.XXXXXX)
trap 'rm -rf "$bench"' EXIT
bash tests/web/references.sh "$desktop" "$PWD" "$bench/reference" >/dev/null
echo "In headless chromium (software drawing, no GPU), machine load: $(uptime | sed 's/.*load average: //')"
bash tests/web/run.sh bench "$site" "$bench/reference" "$bench" | grep -v '^ok ' | sed 's/^/  /'
echo "The desktop game on the same machine (tools/benchmark.sh, one run):"
{ bash tools/benchmark.sh "$desktop" 1 || echo "(the desktop benchmark stopped: exit $?)"; } 2>&1 |
  grep -Ei 'machine|title|fade|still|stopped' | sed 's/^/  /' || true
