#!/usr/bin/env bash
# The pointer's shapes in a real X display (a private Xvfb), read back from
# the X server (XFixes, tests/window/cursor_image.c):
# - the window host's six shapes, set one by one through platform.h
#   (escape_pointer_shapes): the system's arrow and hand, and the four way
#   arrows, all different, each way 32 x 32 with its hot spot at its tip;
# - the real game: over the first wall's left strip, which leads to the next
#   wall, the pointer is the left way arrow; over the chest of drawers it is
#   the hand; over the bare wall it is the arrow.
#
# Usage: pointer_shapes.sh BUILD_DIR SOURCE_DIR
set -u

if [ $# -ne 2 ]; then
    echo "usage: pointer_shapes.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd) || exit 2
source_dir=$(cd "$2" && pwd) || exit 2
CHECK=pointer_shapes
SHOTS="$build/pointer_shapes"
# shellcheck source=../window/x_session.sh
. "$source_dir/tests/window/x_session.sh"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"

for program in escape escape_pointer_shapes escape-replay; do
    [ -x "$build/$program" ] || fail "no $build/$program: build it first"
done
x_session_start "$source_dir"
cc -O1 -o "$work/cursor_image" "$source_dir/tests/window/cursor_image.c" -lX11 -lXfixes ||
    fail "cannot build tests/window/cursor_image.c (libxfixes-dev missing?)"

# The pointer as the X server shows it now: one line (size, hot spot, hash).
cursor() { "$work/cursor_image" "$@" || fail "cannot read the pointer's shape"; }

# --- 1. The host's shapes, one by one. --------------------------------------
mkfifo "$work/shapes" || fail "cannot make a FIFO"
exec 4<>"$work/shapes" # open both ways: neither side waits for the other
start_game "$build" sh -c 'exec ./escape_pointer_shapes <&4'
xdotool mousemove --window "$wid" 400 300 || fail "cannot move the pointer"
declare -A shape
for name in arrow hand left right up down; do
    before=$(grep -c '^shown' "$work/game.log")
    echo "$name" >&4
    for _ in $(seq 100); do
        [ "$(grep -c '^shown' "$work/game.log")" -gt "$before" ] && break
        sleep 0.05
    done
    grep -qx "shown $name" "$work/game.log" || fail "the shape $name was not set"
    sleep 0.2
    shape[$name]=$(cursor "$SHOTS/$name.pam")
    note "$name: ${shape[$name]}"
done
echo quit >&4
for _ in $(seq 50); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$game_pid" || fail "escape_pointer_shapes failed"
game_pid=""
exec 4>&-
distinct=$(printf '%s\n' "${shape[@]}" | sort -u | wc -l)
[ "$distinct" -eq 6 ] || fail "only $distinct of the six shapes differ"
for expected in "left 1,15" "right 30,15" "up 15,1" "down 15,30"; do
    read -r name hot <<<"$expected"
    [[ ${shape[$name]} == "32x32 hot $hot "* ]] ||
        fail "the way $name is ${shape[$name]}, not 32x32 with its tip at $hot"
done
note "the six shapes differ; each way arrow has its hot spot at its tip"

# --- 2. The real game over the first wall. ----------------------------------
printf '%s\n' "until titlePhase Active 200" "shot ref-title" "click 400 300" \
    "until playPhase Active 300" "expect currentView 0" "shot ref-wall" >"$work/refs.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/escape-replay" --assets "$build" \
    --shots "$work" "$work/refs.txt" >"$work/refs.log" ||
    fail "the headless run for the reference pictures failed: $(cat "$work/refs.log")"
start_game "$build" ./escape
wait_for_picture title ref-title 30
click_logical 400 300
wait_for_picture first-wall ref-wall 30

# expect_over LX LY NAME WHAT: with the pointer at logical (LX, LY), the
# game shows the shape NAME within 5 s.
expect_over() {
    local seen=""
    geometry
    read -r cx cy < <(to_window "$1" "$2")
    xdotool mousemove --window "$wid" "$cx" "$cy" || fail "cannot move the pointer"
    for _ in $(seq 50); do
        sleep 0.1
        seen=$(cursor)
        [ "$seen" = "${shape[$3]}" ] && return 0
    done
    cursor "$SHOTS/over-$3.pam" >/dev/null
    for name in "${!shape[@]}"; do
        [ "$seen" = "${shape[$name]}" ] && seen="$name"
    done
    fail "over $4 at ($1, $2) the pointer is $seen, not $3 (see $SHOTS/over-$3.pam)"
}
expect_over 15 200 left "the left strip"
expect_over 142 330 hand "the chest of drawers"
expect_over 590 200 arrow "the bare wall"
expect_over 15 200 left "the left strip again"
note "the left strip shows the left way, the chest the hand, the bare wall the arrow"
close_and_expect_zero
note "passed"
