#!/usr/bin/env bash
# The real game in a real X display (a private Xvfb, no window manager):
# the title shows (compared with the headless picture), the window's close
# control ends the game with exit code 0, also when used while it loads, a
# click starts the game at another window size (resized while loading), and a
# click on the right edge strip turns the wall.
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
SHOTS="$BUILD_DIR/window_smoke"

work=$(mktemp -d)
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

note() { echo "window_smoke: $*"; }
fail() {
    echo "window_smoke: FAIL: $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output ---" >&2
        tail -n 20 "$work/game.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool import convert compare identify cc awk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[ -x "$BUILD_DIR/escape" ] || fail "no $BUILD_DIR/escape: build the escape target first"
[ -d "$BUILD_DIR/img" ] || fail "no $BUILD_DIR/img: build the assets target first"
mkdir -p "$SHOTS" || fail "cannot make $SHOTS"

cc -O1 -o "$work/close_window" "$SOURCE_DIR/tests/window/close_window.c" -lX11 ||
    fail "cannot build tests/window/close_window.c (libx11-dev missing?)"

# --- The pictures to wait for, drawn headless: the title after its fade-in,
# the first wall, and the wall to its right. ---------------------------------
printf '%s\n' "until titlePhase Active 200" "shot ref-title" "click 400 300" \
    "until playPhase Active 300" "shot ref-wall" "click 790 200" "wait 5" "shot ref-next-wall" \
    >"$work/refs.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$BUILD_DIR/escape-replay" --assets "$BUILD_DIR" \
    --shots "$work" "$work/refs.txt" >"$work/refs.log" ||
    fail "the headless run for the reference pictures failed: $(cat "$work/refs.log")"

# --- The display: Xvfb picks a free number itself and writes it to fd 3. ---
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number within 10 s"
export DISPLAY=":$(head -n 1 "$work/display")"
note "Xvfb on $DISPLAY"

# --- Helpers --------------------------------------------------------------

start_game() {
    (cd "$BUILD_DIR" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ./escape) \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    wid=""
    for _ in $(seq 300); do
        wid=$(xdotool search --class '^escape$' 2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
        sleep 0.1
    done
    [ -n "$wid" ] || fail "no window of the game within 30 s"
    # The title bar text, byte for byte. (xdotool's --name search does not
    # match non-ASCII titles, so the window is found by its class.)
    local name
    name=$(xdotool getwindowname "$wid") || fail "cannot read the window's title"
    [ "$name" = "$TITLE" ] || fail "the window is titled \"$name\", not \"$TITLE\""
}

# The window's place on the screen: sets X, Y, WIDTH, HEIGHT.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$wid")" || fail "cannot read the window's geometry"
}

# shot NAME [LX LY LW LH]: what the screen shows of the window, or of the
# rectangle of logical game pixels given, as NAME.png.
shot() {
    geometry
    local crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
    if [ $# -eq 5 ]; then
        read -r x1 y1 < <(to_window "$2" "$3")
        read -r x2 y2 < <(to_window "$(($2 + $4))" "$(($3 + $5))")
        crop="$((x2 - x1))x$((y2 - y1))+$((X + x1))+$((Y + y1))"
    fi
    import -window root "$work/root.png" || fail "screenshot failed"
    convert "$work/root.png" -crop "$crop" +repage "$SHOTS/$1.png" || fail "cannot crop $crop"
}

# The window pixel that shows logical game pixel (LX, LY): the 800 x 600
# picture scaled to fit the window, centred between black bars.
to_window() {
    awk -v w="$WIDTH" -v h="$HEIGHT" -v lx="$1" -v ly="$2" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        printf "%d %d\n", (w - 800 * s) / 2 + lx * s, (h - 600 * s) / 2 + ly * s }'
}

# Mean brightness 0..1 of a picture.
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Pixels that differ between two pictures of the same size.
differing() {
    compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

# A click as a player makes it: move, press, hold a moment, release.
click_logical() {
    geometry
    read -r cx cy < <(to_window "$1" "$2")
    xdotool mousemove --window "$wid" "$cx" "$cy" || fail "cannot move the pointer"
    sleep 0.2
    xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1 || fail "cannot click"
}

# Waits until the view area shows the picture REF (a headless shot, scaled
# to the window's size): the picture itself, not merely a still one.
# NAME.png is what it showed last. Fails after `limit` seconds.
wait_for_picture() {
    local name=$1 ref=$2 limit=$3 error
    for _ in $(seq $((limit * 2))); do
        shot "$name" 0 0 800 400
        convert "$work/$ref.png" -crop 800x400+0+0 +repage \
            -resize "$(identify -format '%wx%h' "$SHOTS/$name.png")!" "$work/expected.png"
        # The root-mean-square difference, 0..1: scaling blurs a little.
        error=$(compare -metric RMSE "$SHOTS/$name.png" "$work/expected.png" null: 2>&1 |
            sed -n 's/.*(\(.*\)).*/\1/p')
        awk -v e="${error:-1}" 'BEGIN { exit !(e < 0.06) }' && return 0
        sleep 0.5
    done
    fail "the window did not show $ref within $limit s (see $SHOTS/$name.png, error $error)"
}

# Closes through the close control and expects exit code 0 within 5 s.
close_and_expect_zero() {
    "$work/close_window" "$wid" || fail "could not send the close request"
    for _ in $(seq 50); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "the game still runs 5 s after its window was closed"
    fi
    wait "$game_pid"
    local code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "the game ended with exit code $code after the close, not 0"
}

# --- 1. The title shows; the close control ends the game with 0. -----------
start_game
note "window $wid is up"
wait_for_picture title ref-title 30
shot title # the whole window, for the record
note "the title shows"
close_and_expect_zero
note "closed through the close control, exit code 0"

# --- A close request at once, while the game is still loading: kept for the
# first pass after loading, which ends the game with 0. ----------------------
start_game
close_and_expect_zero
note "closed at once after the window showed, exit code 0"

# --- 2. At another window size, clicks land on the game's pixels. ---------
start_game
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
