#!/usr/bin/env bash
# Prints figures about the built game; asserts nothing (the machines are
# shared and noisy, so read the numbers, compare runs by hand).
#   bash tools/benchmark.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
tmp=$(mktemp -d)
# The game saves into its data folder: a temporary one, never the user's.
export XDG_DATA_HOME="$tmp/data"
trap 'rm -rf "$tmp"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true' EXIT
export SDL_AUDIODRIVER=dummy

cpu_seconds() { # user+sys CPU seconds of a command
  /usr/bin/env time -f '%U %S %M' -o "$tmp/time" "$@" >/dev/null 2>&1 || true
  read -r user sys rss < <(tail -n 1 "$tmp/time")
  echo "$user $sys $rss"
}

: >"$tmp/empty.txt"
read -r u s rss < <(cpu_seconds "$build/escape-replay" --assets "$build" "$tmp/empty.txt")
printf 'start-up and loading (216 files): %.2f s CPU, %d MiB peak memory\n' \
  "$(echo "$u + $s" | bc -l)" $((rss / 1024))

passes=3000
printf 'until titlePhase Active 100\nclick 400 300\nuntil scene Play 100\nwait %d\n' "$passes" >"$tmp/play.txt"
read -r u2 s2 _ < <(cpu_seconds "$build/escape-replay" --assets "$build" "$tmp/play.txt")
per=$(echo "(($u2 + $s2) - ($u + $s)) * 1000 / ($passes + 130)" | bc -l)
printf 'one pass of the play scene, headless: %.3f ms CPU (budget 17 ms)\n' "$per"

# The real window at rest on the title: how much of a core the paced loop uses.
if command -v Xvfb >/dev/null; then
  Xvfb :97 -screen 0 1024x768x24 >/dev/null 2>&1 &
  xvfb=$!
  sleep 1
  (cd "$build" && DISPLAY=:97 exec ./escape) &
  game=$!
  sleep 3
  t0=$(awk '{print $14 + $15}' "/proc/$game/stat")
  sleep 5
  t1=$(awk '{print $14 + $15}' "/proc/$game/stat")
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  printf 'window host on the title: %.1f %% of one core\n' "$(echo "($t1 - $t0) * 100 / $hz / 5" | bc -l)"
fi

# What a save costs: the pass's share and the disk work of the helper thread,
# in a temporary data folder.
"$build/save-benchmark" "$XDG_DATA_HOME"
