#!/usr/bin/env bash
# The real game in a real X display (a private Xvfb, no window manager):
# the title shows, a click starts the game at another window size, a click
# on the right edge strip turns the wall, and the window's close control
# ends the game with exit code 0.
#
# Usage: window_smoke.sh BUILD_DIR SOURCE_DIR
# BUILD_DIR holds the escape binary with its img/ and sound/. Screenshots
# are left in BUILD_DIR/window_smoke/ to look at after a failure.
set -u

if [ $# -ne 2 ]; then
    echo "usage: window_smoke.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
BUILD_DIR=$(cd "$1" && pwd) || exit 2
SOURCE_DIR=$(cd "$2" && pwd) || exit 2
TITLE="脱出ゲーム ぽむりんと共に"
CHECK=window_smoke
SHOTS="$BUILD_DIR/window_smoke"
# shellcheck source=../window/x_session.sh
. "$SOURCE_DIR/tests/window/x_session.sh"

[ -x "$BUILD_DIR/escape" ] || fail "no $BUILD_DIR/escape: build the escape target first"
[ -d "$BUILD_DIR/img" ] || fail "no $BUILD_DIR/img: build the assets target first"
x_session_start "$SOURCE_DIR"
# The settings the game keeps (the window size after the resize below) go
# to a scratch folder, not to the player's own.
export XDG_CONFIG_HOME="$work/config"
# The game saves its progress into its data folder: a scratch one too.
export XDG_DATA_HOME="$work/data"

# The pictures to wait for, drawn headless: the title after its fade-in, the
# first wall, and the wall to its right.
printf '%s\n' "until titlePhase Active 200" "shot ref-title" "click 400 300" \
    "until playPhase Active 300" "shot ref-wall" "click 790 200" "wait 5" "shot ref-next-wall" \
    >"$work/refs.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$BUILD_DIR/escape-replay" --assets "$BUILD_DIR" \
    --shots "$work" "$work/refs.txt" >"$work/refs.log" ||
    fail "the headless run for the reference pictures failed: $(cat "$work/refs.log")"

start_build_game() {
    start_game "$BUILD_DIR" ./escape
    # The title bar text, byte for byte.
    local name
    name=$(xdotool getwindowname "$wid") || fail "cannot read the window's title"
    [ "$name" = "$TITLE" ] || fail "the window is titled \"$name\", not \"$TITLE\""
}

# --- 1. The title shows; the close control ends the game with 0. -----------
start_build_game
note "window $wid is up"
wait_for_picture title ref-title 30
shot title # the whole window, for the record
note "the title shows"
close_and_expect_zero
note "closed through the close control, exit code 0"

# --- A close request at once, while the game is still loading: kept for the
# first pass after loading, which ends the game with 0. ----------------------
start_build_game
close_and_expect_zero
note "closed at once after the window showed, exit code 0"

# --- 2. At another window size, clicks land on the game's pixels. ---------
start_build_game
xdotool windowsize "$wid" 1000 900 || fail "cannot resize the window"
sleep 1
geometry
[ "$WIDTH" -eq 1000 ] && [ "$HEIGHT" -eq 900 ] ||
    fail "the window is ${WIDTH}x${HEIGHT} after asking for 1000x900"
wait_for_picture title-view ref-title 30
shot letterboxed
convert "$SHOTS/letterboxed.png" -crop 1000x70+0+0 +repage "$work/bar.png"
at_least 0.002 "$(brightness "$work/bar.png")" ||
    fail "no black bar above the picture in a 1000x900 window (see $SHOTS/letterboxed.png)"
at_least "$(brightness "$SHOTS/title-view.png")" 0.02 ||
    fail "the title does not show in the 1000x900 window (see $SHOTS/letterboxed.png)"
note "the title shows letterboxed at 1000x900"

click_logical 400 300
wait_for_picture first-wall ref-wall 30
[ "$(differing "$SHOTS/title-view.png" "$SHOTS/first-wall.png")" -gt 0 ] ||
    fail "the click on the title did not start the game (see $SHOTS/first-wall.png)"
at_least "$(brightness "$SHOTS/first-wall.png")" 0.02 ||
    fail "the play scene's view stays black (see $SHOTS/first-wall.png)"
note "the click on the title started the game"

click_logical 790 200
wait_for_picture next-wall ref-next-wall 20
changed=$(differing "$SHOTS/first-wall.png" "$SHOTS/next-wall.png")
[ "$changed" -gt 8000 ] ||
    fail "the click at the right edge strip (790, 200) did not turn the wall: $changed pixels changed (see $SHOTS/first-wall.png, $SHOTS/next-wall.png)"
note "the click at (790, 200) turned to the next wall ($changed pixels changed)"

close_and_expect_zero
note "passed"
