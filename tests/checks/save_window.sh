#!/usr/bin/env bash
# The saved game in the real window (a private Xvfb, no window manager):
# play two clicks, close through the window's close control, start again,
# find "continue" on the title (its start-over choice in the corner), click,
# and find the view as it was. The game's data folder is a temporary one
# (XDG_DATA_HOME), never the user's.
#
# Usage: save_window.sh BUILD_DIR SOURCE_DIR
# Screenshots are left in BUILD_DIR/save_window/ to look at after a failure.
set -u

if [ $# -ne 2 ]; then
    echo "usage: save_window.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
BUILD_DIR=$(cd "$1" && pwd) || exit 2
SOURCE_DIR=$(cd "$2" && pwd) || exit 2
SHOTS="$BUILD_DIR/save_window"

work=$(mktemp -d)
export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
SAVE="$XDG_DATA_HOME/pomurin-escape/save"
xvfb_pid=""
game_pid=""

cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

note() { echo "save_window: $*"; }
fail() {
    echo "save_window: FAIL: $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output ---" >&2
        tail -n 20 "$work/game.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool import convert compare cc awk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$BUILD_DIR/escape" ] || fail "no $BUILD_DIR/escape: build the escape target first"
[ -d "$BUILD_DIR/img" ] || fail "no $BUILD_DIR/img: build the assets target first"
mkdir -p "$SHOTS" || fail "cannot make $SHOTS"

cc -O1 -o "$work/close_window" "$SOURCE_DIR/tests/window/close_window.c" -lX11 ||
    fail "cannot build tests/window/close_window.c (libx11-dev missing?)"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"
note "Xvfb on $DISPLAY"

# --- Helpers (as in window_smoke.sh) -----------------------------------------

start_game() {
    (cd "$BUILD_DIR" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ./escape) \
        >>"$work/game.log" 2>&1 &
    game_pid=$!
    wid=""
    # The window may be made twice (again for OpenGL): take the newest one,
    # once it is still there half a second later.
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
        sleep 0.3
        local found
        found=$(xdotool search --class '^pomurin-escape$' 2>/dev/null | tail -n 1)
        [ -n "$found" ] || continue
        sleep 0.5
        [ "$(xdotool search --class '^pomurin-escape$' 2>/dev/null | tail -n 1)" = "$found" ] || continue
        xdotool getwindowgeometry "$found" >/dev/null 2>&1 || continue
        wid=$found
        break
    done
    [ -n "$wid" ] || fail "no window of the game within 80 s"
}

geometry() {
    local shell_lines
    shell_lines=$(xdotool getwindowgeometry --shell "$wid") ||
        fail "cannot read the window's geometry"
    eval "$shell_lines"
}

to_window() {
    awk -v w="$WIDTH" -v h="$HEIGHT" -v lx="$1" -v ly="$2" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        printf "%d %d\n", (w - 800 * s) / 2 + lx * s, (h - 600 * s) / 2 + ly * s }'
}

# shot NAME LX LY LW LH: the rectangle of logical game pixels as NAME.png.
shot() {
    geometry
    read -r x1 y1 < <(to_window "$2" "$3")
    read -r x2 y2 < <(to_window "$(($2 + $4))" "$(($3 + $5))")
    import -window root "$work/root.png" || fail "screenshot failed"
    convert "$work/root.png" -crop "$((x2 - x1))x$((y2 - y1))+$((X + x1))+$((Y + y1))" +repage \
        "$SHOTS/$1.png" || fail "cannot crop"
}

differing() {
    compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

point_at() {
    geometry
    read -r cx cy < <(to_window "$1" "$2")
    xdotool mousemove --window "$wid" "$cx" "$cy" || fail "cannot move the pointer"
}

click_logical() {
    point_at "$1" "$2"
    sleep 0.2
    xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1 || fail "cannot click"
}

# settle NAME LIMIT LX LY LW LH: waits until the rectangle stops changing.
settle() {
    local name=$1 limit=$2
    shift 2
    shot "$name" "$@"
    for _ in $(seq $((limit * 2))); do
        sleep 0.5
        cp "$SHOTS/$name.png" "$work/before.png"
        shot "$name" "$@"
        [ "$(differing "$work/before.png" "$SHOTS/$name.png")" -eq 0 ] && return 0
    done
    fail "$name was still changing after $limit s (see $SHOTS/$name.png)"
}

# settle_bright NAME MIN LX LY LW LH: waits (30 s at most) until the
# rectangle is at least MIN bright (a fade from black has nearly ended),
# then until it stops changing.
settle_bright() {
    local name=$1 min=$2
    shift 2
    for _ in $(seq 60); do
        shot "$name" "$@"
        at_least "$(brightness "$SHOTS/$name.png")" "$min" && break
        sleep 0.5
    done
    at_least "$(brightness "$SHOTS/$name.png")" "$min" ||
        fail "$name stays dark (see $SHOTS/$name.png)"
    settle "$name" 20 "$@"
}

close_and_expect_zero() {
    "$work/close_window" "$wid" || fail "could not send the close request"
    for _ in $(seq 50); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game still runs 5 s after its window was closed"
    wait "$game_pid"
    local code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "the game ended with exit code $code after the close, not 0"
}

# --- 1. No save: the title has no start-over choice; play two clicks. -----
start_game
settle_bright title-new 0.7 0 0 800 400
shot corner-new 660 540 140 60
click_logical 400 300
settle_bright first-wall 0.65 0 0 800 400
click_logical 790 200  # the next wall
settle_bright next-wall 0.65 0 0 800 400
[ "$(differing "$SHOTS/first-wall.png" "$SHOTS/next-wall.png")" -gt 8000 ] ||
    fail "the click at the right edge did not turn the wall (see $SHOTS/next-wall.png)"
click_logical 600 300  # the bed
settle_bright bed 0.5 0 0 800 400
[ "$(differing "$SHOTS/next-wall.png" "$SHOTS/bed.png")" -gt 8000 ] ||
    fail "the click on the bed did not lead to it (see $SHOTS/bed.png)"
point_at 400 450
settle before-close 10 0 0 800 600
close_and_expect_zero
note "played two clicks and closed through the close control"
[ -f "$SAVE" ] || fail "no save at $SAVE after the close"
grep -qx 'currentView 10' "$SAVE" || fail "the save does not hold the bed's view: $(cat "$SAVE")"
grep -qx 'clickCount 2' "$SAVE" || fail "the save does not hold two play clicks: $(cat "$SAVE")"
note "the save holds view 10 and two clicks"

# --- 2. Start again: the title offers to continue; the click continues. ---
start_game
settle_bright title-saved 0.7 0 0 800 400
shot corner-saved 660 540 140 60
changed=$(differing "$SHOTS/corner-new.png" "$SHOTS/corner-saved.png")
[ "$changed" -gt 20 ] ||
    fail "no start-over choice in the title's corner ($changed pixels changed, see $SHOTS/corner-saved.png)"
note "the title shows the start-over choice ($changed pixels)"
click_logical 400 300
point_at 400 450
settle_bright after-continue-view 0.5 0 0 800 400
for _ in 1 2 3 4 5; do
    settle after-continue 10 0 0 800 600
    changed=$(differing "$SHOTS/before-close.png" "$SHOTS/after-continue.png")
    [ "$changed" -eq 0 ] && break
    sleep 1
done
[ "$changed" -eq 0 ] ||
    fail "the game continued with another picture: $changed pixels differ (see $SHOTS/before-close.png, $SHOTS/after-continue.png)"
note "continued: the window shows the same picture as when it was closed"
close_and_expect_zero
grep -qx 'currentView 10' "$SAVE" || fail "the save changed without a click: $(cat "$SAVE")"
grep -q 'ignored\|cannot' "$work/game.log" && fail "the game warned about its save"
note "passed"
