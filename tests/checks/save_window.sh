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
CHECK=save_window
SHOTS="$BUILD_DIR/save_window"
# shellcheck source=../window/x_session.sh
. "$SOURCE_DIR/tests/window/x_session.sh"

export XDG_DATA_HOME="$work/data"
export XDG_CONFIG_HOME="$work/config"
SAVE="$XDG_DATA_HOME/pomurin-escape/save"

[ -x "$BUILD_DIR/escape" ] || fail "no $BUILD_DIR/escape: build the escape target first"
[ -d "$BUILD_DIR/img" ] || fail "no $BUILD_DIR/img: build the assets target first"
x_session_start "$SOURCE_DIR" 1024x768

# --- Helpers of this check ----------------------------------------------------

point_at() {
    geometry
    read -r cx cy < <(to_window "$1" "$2")
    xdotool mousemove --window "$wid" "$cx" "$cy" || fail "cannot move the pointer"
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

# Each start writes the game's output anew: warnings about the save from
# both runs are looked for at the end.
keep_log() { cat "$work/game.log" >>"$work/games.log"; }

# --- 1. No save: the title has no start-over choice; play two clicks. -----
start_game "$BUILD_DIR" ./escape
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
keep_log
note "played two clicks and closed through the close control"
[ -f "$SAVE" ] || fail "no save at $SAVE after the close"
grep -qx 'currentView 10' "$SAVE" || fail "the save does not hold the bed's view: $(cat "$SAVE")"
grep -qx 'clickCount 2' "$SAVE" || fail "the save does not hold two play clicks: $(cat "$SAVE")"
note "the save holds view 10 and two clicks"

# --- 2. Start again: the title offers to continue; the click continues. ---
start_game "$BUILD_DIR" ./escape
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
keep_log
grep -qx 'currentView 10' "$SAVE" || fail "the save changed without a click: $(cat "$SAVE")"
grep -q 'ignored\|cannot' "$work/games.log" && fail "the game warned about its save"
note "passed"
