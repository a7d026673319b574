#!/usr/bin/env bash
# Fast real clicks in the real window (a private Xvfb): nine X clicks on the
# digit lock's leftmost dial, FAST_CLICK_MS apart (default 30), must turn it
# nine times. The dial's cell on the screen is compared with the cells drawn
# headless after 0..9 turns, which tells how many turns the game saw.
#
# Usage: fast_clicks.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) || exit 2
spacing=${FAST_CLICK_MS:-30}
work=$(mktemp -d)
# The game keeps settings and progress in the player's folders: scratch ones here.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "fast_clicks: FAIL: $*" >&2
    exit 1
}
for tool in Xvfb xdotool import convert compare; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

# The way to the digit lock (view 8): the desk, the lock box, its lock.
route=("300 200" "200 200" "300 100")
dial="190 200"
cell="100x160+140+120" # the leftmost dial's cell, in game pixels

# --- The dial after 0..9 turns, drawn headless. -----------------------------
{
    echo "until titlePhase Active 200"
    echo "click 400 300"
    echo "until playPhase Active 300"
    for at in "${route[@]}"; do echo "click $at"; done
    echo "expect currentView 8"
    echo "shot turned0"
    for n in $(seq 9); do
        echo "click $dial"
        echo "shot turned$n"
    done
} >"$work/dial.txt"
SDL_AUDIODRIVER=dummy "$build/escape-replay" --assets "$build" --shots "$work" "$work/dial.txt" \
    >"$work/replay.log" || fail "the headless run failed: $(cat "$work/replay.log")"
for n in $(seq 0 9); do
    convert "$work/turned$n.png" -crop "$cell" +repage "$work/cell$n.png" || fail "no shot turned$n"
done

# --- The real window. -------------------------------------------------------
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n 1 "$work/display")"
(cd "$build" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ESCAPE_PASS_LOG="$work/passes" ./escape) &
game=$!
for _ in $(seq 600); do
    grep -q '^first-frame' "$work/passes" 2>/dev/null && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its title showed"
    sleep 0.05
done
wid=$(xdotool search --class '^pomurin-escape$' | head -n 1)
[ -n "$wid" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"

# Passes run while the game plays; waiting counts passes, not seconds, so
# that a busy machine only makes the check slower.
passes() { grep -c '^pass' "$work/passes"; }
wait_passes() {
    local until=$(($(passes) + $1))
    for _ in $(seq 1200); do
        [ "$(passes)" -ge "$until" ] && return 0
        sleep 0.05
    done
    fail "the game ran fewer than $1 passes in a minute"
}
click() {
    xdotool mousemove --window "$wid" $1 click 1
    wait_passes 10
}

wait_passes 80 # the title's fade-in
click "400 300"
wait_passes 140 # the fade into the first wall
for at in "${route[@]}"; do click "$at"; done
# shellcheck disable=SC2086
xdotool mousemove --window "$wid" $dial
wait_passes 5
xdotool click --repeat 9 --delay "$spacing" 1
wait_passes 40
import -window root "$work/screen.png"
convert "$work/screen.png" -crop "100x160+$((X + 140))+$((Y + 120))" +repage "$work/seen.png"

turns=""
for n in $(seq 0 9); do
    differ=$(compare -metric AE -fuzz 3% "$work/seen.png" "$work/cell$n.png" null: 2>&1)
    [ "${differ%%.*}" = 0 ] && turns=$n
done
[ -n "$turns" ] || fail "the dial's cell matches no dial position (the clicks missed the lock?)"
echo "fast_clicks: nine clicks ${spacing} ms apart turned the dial $turns times"
[ "$turns" = 9 ] || fail "only $turns of nine clicks ${spacing} ms apart were seen"
