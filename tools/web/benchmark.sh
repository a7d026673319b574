#!/usr/bin/env bash
# Figures of the web build (printed, never asserted):
#   bash tools/web/benchmark.sh [WEB_OUT_DIR] [DESKTOP_BUILD]
# (defaults build-web and build): the download sizes, then in Debian's
# headless chromium the time to the first frame and to the faded-in title,
# and the CPU that the browser uses on the still title.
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
for f in index.html page.js escape.js escape.wasm escape.data; do
  bytes=$(size "$site/$f")
  total=$((total + bytes))
  gz=$(gzip -9c "$site/$f" | wc -c)
  printf '  %-12s %s  (gzip %s)\n' "$f" "$(kib "$bytes")" "$(kib "$gz")"
done
printf '  %-12s %s  (%.2f MiB)\n' "total" "$(kib "$total")" "$(awk -v b="$total" 'BEGIN { print b / 1048576 }')"
data=$out/data
for part in img sound/voice sound/bgm fonts; do
  printf '  in escape.data: %-12s %s\n' "$part" "$(kib "$(du -sb "$data/$part" | cut -f1)")"
done
for f in "$data"/fonts/*.ttf "$data"/fonts/*.otf; do
  printf '    font %-20s %s\n' "$(basename "$f")" "$(kib "$(size "$f")")"
done

bench=$(mktemp -d /tmp/pomurin-web-bench.XXXXXX)
trap 'rm -rf "$bench"' EXIT
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$desktop/escape-replay" --assets "$desktop" \
  --shots "$bench/reference" tests/web/reference.txt >/dev/null
echo "In headless chromium (software drawing, no GPU), viewport 800 x 600:"
bash tests/web/run.sh bench "$site" "$bench/reference" "$bench" | grep -v '^ok ' | sed 's/^/  /'
