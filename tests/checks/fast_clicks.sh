#!/usr/bin/env bash
# Fast real clicks in the real window (a private Xvfb): nine X clicks on the
# digit lock's leftmost dial, FAST_CLICK_MS apart (default 30), must turn it
# nine times. The dial's cell on the screen is compared with the cells drawn
# headless after 0..9 turns, which tells how many turns the game saw.
#
# Usage: fast_clicks.sh BUILD_DIR SOURCE_DIR
set -u

if [ $# -ne 2 ]; then
    echo "usage: fast_clicks.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd) || exit 2
source_dir=$(cd "$2" && pwd) || exit 2
spacing=${FAST_CLICK_MS:-30}
CHECK=fast_clicks
SHOTS="$build/fast_clicks"
# shellcheck source=../window/x_session.sh
. "$source_dir/tests/window/x_session.sh"
# The game keeps settings and progress in the player's folders: scratch ones here.
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"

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
        echo "wait 20" # the ring of the click has faded, as in the window's shot
        echo "shot turned$n"
    done
} >"$work/dial.txt"
SDL_AUDIODRIVER=dummy "$build/escape-replay" --assets "$build" --shots "$work" "$work/dial.txt" \
    >"$work/replay.log" || fail "the headless run failed: $(cat "$work/replay.log")"
for n in $(seq 0 9); do
    convert "$work/turned$n.png" -crop "$cell" +repage "$work/cell$n.png" || fail "no shot turned$n"
done

# --- The real window. -------------------------------------------------------
x_session_start "$source_dir" 1024x768
start_game "$build" ESCAPE_PASS_LOG="$work/passes" ./escape
for _ in $(seq 600); do
    grep -q '^first-frame' "$work/passes" 2>/dev/null && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its title showed"
    sleep 0.05
done
geometry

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
shot seen 140 120 100 160

turns=""
for n in $(seq 0 9); do
    [ "$(differing "$SHOTS/seen.png" "$work/cell$n.png")" = 0 ] && turns=$n
done
[ -n "$turns" ] || fail "the dial's cell matches no dial position (the clicks missed the lock?)"
note "nine clicks ${spacing} ms apart turned the dial $turns times"
[ "$turns" = 9 ] || fail "only $turns of nine clicks ${spacing} ms apart were seen"
