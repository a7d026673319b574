#!/usr/bin/env bash
# Prints figures about the built game; asserts nothing (the machines are
# shared and noisy, so read the numbers, compare runs by hand, and note the
# load printed first).
#   bash tools/benchmark.sh [BUILD_DIR] [RUNS]
#
# In the real window under a private Xvfb, RUNS times (default 3): the time
# from start to the first title frame, the share of a core on the still
# title (20 s), during the fades from the title into play, and on a still
# play view (20 s), the resident memory after loading, and the pass
# intervals logged by the game itself (ESCAPE_PASS_LOG). Headless: the decode
# floor (tools/bench/decode_floor) and the walkthrough's speed and memory
# (tools/bench/replay_speed). About three minutes with the default 3 runs.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
src=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
# The game saves into its data folder: a temporary one, never the user's.
export XDG_DATA_HOME="$tmp/data"
export XDG_CONFIG_HOME="$tmp/config"
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy
hz=$(getconf CLK_TCK)

echo "machine: $(nproc) cores, load: $(uptime | sed 's/.*load average: //')"

# min / median / max of the numbers on stdin, one a line.
spread() { sort -g | awk '{ v[NR] = $1 } END { printf "%.2f / %.2f / %.2f", v[1], v[int((NR + 1) / 2)], v[NR] }'; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_mib() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
# Share of a core in per cent between two tick counts over SECONDS.
share() { echo "($2 - $1) * 100 / $hz / $3" | bc -l; }

# --- Decode floor and the headless walkthrough ------------------------------
"$build/decode_floor" "$build" >"$tmp/floor"
floor_all=$(awk '/^all/ { print $(NF - 1) }' "$tmp/floor")
floor_start=$(awk '/^pictures/ { print $(NF - 1) }' "$tmp/floor")
"$build/replay_speed" "$build" "$src/tests/scenarios/walkthrough.txt" >"$tmp/replay" || true

# --- The real window ---------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$tmp/display")"

for run in $(seq "$runs"); do
    log="$tmp/passes.$run"
    start=$(date +%s%N)
    (cd "$build" && ESCAPE_PASS_LOG="$log" exec ./escape) &
    game=$!
    for _ in $(seq 600); do grep -q '^first-frame' "$log" 2>/dev/null && break; sleep 0.05; done
    first=$(awk '/^first-frame/ { print $2 }' "$log")
    echo "$(((first - start) / 1000000))" >>"$tmp/first_frame"
    wid=$(xdotool search --class '^pomurin-escape$' | head -n 1)
    sleep 2  # the title's fade-in
    rss_mib "$game" >>"$tmp/rss_loaded"
    t0=$(ticks "$game")
    sleep 20
    t1=$(ticks "$game")
    share "$t0" "$t1" 20 >>"$tmp/cpu_title"
    # The title's fade-out and the play scene's fade-in: 127 passes, 2.2 s.
    xdotool mousemove --window "$wid" 400 300 click 1
    t0=$(ticks "$game")
    sleep 2.2
    t1=$(ticks "$game")
    share "$t0" "$t1" 2.2 >>"$tmp/cpu_fade"
    sleep 1
    t0=$(ticks "$game")
    sleep 20
    t1=$(ticks "$game")
    share "$t0" "$t1" 20 >>"$tmp/cpu_play"
    rss_mib "$game" >>"$tmp/rss_played"
    kill "$game"
    wait "$game" 2>/dev/null || true
    game=""
    # The intervals between pass starts, in ms, of 2,000 passes after the
    # first 100 (start-up), the fade included.
    awk '/^pass/ { if (p) print ($2 - p) / 1e6; p = $2 }' "$log" | sed -n '101,2100p' >"$tmp/intervals.$run"
done

echo
echo "figure                                   min / median / max over $runs runs"
printf '%-40s %s\n' "start to first title frame (ms)" "$(spread <"$tmp/first_frame")"
printf '%-40s %s\n' "decode floor, 216 files (ms)" "$floor_all"
printf '%-40s %s\n' "decode floor, pictures+voices (ms)" "$floor_start"
printf '%-40s %s\n' "first frame / floor of 216 files" \
    "$(awk -v f="$floor_all" '{ print $1 / f }' "$tmp/first_frame" | spread)"
printf '%-40s %s\n' "first frame / floor pictures+voices" \
    "$(awk -v f="$floor_start" '{ print $1 / f }' "$tmp/first_frame" | spread)"
printf '%-40s %s\n' "CPU, still title (% of a core, 20 s)" "$(spread <"$tmp/cpu_title")"
printf '%-40s %s\n' "CPU, still play view (% of a core, 20 s)" "$(spread <"$tmp/cpu_play")"
printf '%-40s %s\n' "CPU, fades (% of a core, 2.2 s)" "$(spread <"$tmp/cpu_fade")"
printf '%-40s %s\n' "resident after loading (MiB)" "$(spread <"$tmp/rss_loaded")"
printf '%-40s %s\n' "resident after 45 s of play (MiB)" "$(spread <"$tmp/rss_played")"
echo
echo "pass intervals (ms), 2,000 passes a run: min median p99 max, count under 17.0"
for run in $(seq "$runs"); do
    sort -g "$tmp/intervals.$run" | awk -v run="$run" '{ v[NR] = $1; if ($1 < 17.0) short++ }
        END { printf "  run %d: %.3f %.3f %.3f %.3f, %d under 17.0 (of %d)\n", run, v[1],
              v[int((NR + 1) / 2)], v[int(NR * 0.99 + 0.5)], v[NR], short, NR }'
done
echo
echo "headless walkthrough (tools/bench/replay_speed):"
sed 's/^/  /' "$tmp/replay"
echo "machine load at the end: $(uptime | sed 's/.*load average: //')"

# What a save costs: the pass's share and the disk work of the helper thread,
# in a temporary data folder.
"$build/save-benchmark" "$XDG_DATA_HOME"
