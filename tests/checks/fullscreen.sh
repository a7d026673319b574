#!/usr/bin/env bash
# The desktop extras in a real X display of a wide (16:9) screen, with a
# small window manager (jwm) that does fullscreen as a desktop does:
# - the window's class, its UTF-8 and legacy titles and its icon;
# - F11 makes the window cover the screen, the picture between black bars;
#   a click maps to the right logical point (the title starts the game, the
#   right edge strip turns the wall, a click on a bar does nothing);
# - F11 again restores the 800 x 600 window; Alt+Enter and Escape likewise;
# - M and F11 are kept in the settings file, and the next start opens in
#   fullscreen;
# - M silences the sound device's output and M again brings it back (SDL's
#   disk audio driver writes what would be heard to a file).
#
# Usage: fullscreen.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "${1:?usage: fullscreen.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
SOURCE_DIR=$(cd "${2:?usage: fullscreen.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
TITLE="脱出ゲーム ぽむりんと共に"
SCREEN_W=1280
SCREEN_H=720
CHECK=fullscreen
SHOTS="$BUILD_DIR/fullscreen_check"
# shellcheck source=../window/x_session.sh
. "$SOURCE_DIR/tests/window/x_session.sh"

command -v jwm >/dev/null || fail "jwm is not installed"
[ -x "$BUILD_DIR/escape" ] || fail "no $BUILD_DIR/escape: build the escape target first"
x_session_start "$SOURCE_DIR" "${SCREEN_W}x${SCREEN_H}"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
settings="$XDG_CONFIG_HOME/pomurin-escape/settings"
HOME="$work" jwm >"$work/jwm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
trap 'kill "$wm_pid" 2>/dev/null; x_session_cleanup' EXIT

# press KEYS...: the keys, sent to the game's window once it has the focus.
press() {
    xdotool windowactivate --sync "$wid" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers "$@" || fail "cannot press $*"
}

# expect_size W H WHAT: waits up to 5 s until the window is W x H.
expect_size() {
    for _ in $(seq 50); do
        geometry
        [ "$WIDTH" -eq "$1" ] && [ "$HEIGHT" -eq "$2" ] && return 0
        sleep 0.1
    done
    fail "$3: the window is ${WIDTH}x${HEIGHT} at $X,$Y, not $1x$2"
}
expect_fullscreen() {
    expect_size "$SCREEN_W" "$SCREEN_H" "$1"
    [ "$X" -eq 0 ] && [ "$Y" -eq 0 ] || fail "$1: the window is at $X,$Y, not 0,0"
}

# --- 1. Class, titles and icon. ----------------------------------------------
start_game "$BUILD_DIR" ./escape
wait_for_title title
props=$(LC_ALL=C.UTF-8 xprop -id "$wid" WM_CLASS WM_NAME _NET_WM_NAME)
for want in 'WM_CLASS(STRING) = "pomurin-escape", "pomurin-escape"' \
    "WM_NAME(COMPOUND_TEXT) = \"$TITLE\"" "_NET_WM_NAME(UTF8_STRING) = \"$TITLE\""; do
    grep -qxF "$want" <<<"$props" || fail "the window has no $want, but: $props"
done
xprop -id "$wid" _NET_WM_ICON | grep -q 'Icon (' || fail "the window has no icon"
note "class, both titles and the icon are set"
expect_size 800 600 "at the start"

# --- 2. F11: fullscreen, letterboxed, clicks on the game's pixels. -----------
press F11
expect_fullscreen "after F11"
settle_view title-fullscreen 20
shot fullscreen
convert "$SHOTS/fullscreen.png" -crop 150x720+0+0 +repage "$work/left-bar.png"
at_least 0.002 "$(brightness "$work/left-bar.png")" ||
    fail "no black bar left of the picture in fullscreen (see $SHOTS/fullscreen.png)"
note "F11: the window covers the ${SCREEN_W}x${SCREEN_H} screen, bars at the sides"

click_logical 400 300
sleep 2.5
settle_view first-wall 20
[ "$(differing "$SHOTS/title-fullscreen.png" "$SHOTS/first-wall.png")" -gt 0 ] ||
    fail "the click on the title did not start the game (see $SHOTS/first-wall.png)"
# The left bar is outside the game: a click there must not reach the left
# edge strip, as it would if the picture were stretched over the screen.
click_window 60 300
sleep 1.5
settle_view still-first-wall 10
changed=$(differing "$SHOTS/first-wall.png" "$SHOTS/still-first-wall.png")
[ "$changed" -lt 100 ] || fail "a click on the black bar changed the view ($changed pixels)"
click_logical 795 200
sleep 0.5
settle_view next-wall 10
changed=$(differing "$SHOTS/first-wall.png" "$SHOTS/next-wall.png")
[ "$changed" -gt 8000 ] ||
    fail "the click at logical (795, 200) did not turn the wall: $changed pixels changed"
note "in fullscreen a click at logical (795, 200) turned the wall; one on the bar did nothing"

press F11
expect_size 800 600 "after F11 again"
note "F11 again: back to 800x600"
press alt+Return
expect_fullscreen "after Alt+Enter"
press Escape
expect_size 800 600 "after Escape"
note "Alt+Enter goes fullscreen, Escape leaves it"

# --- 3. M and F11 are kept; the next start opens in fullscreen. -------------
press m
press F11
expect_fullscreen "after F11 before closing"
close_and_expect_zero
grep -qx 'fullscreen = yes' "$settings" && grep -qx 'mute = yes' "$settings" ||
    fail "the settings file does not keep fullscreen and mute: $(cat "$settings" 2>&1)"
start_game "$BUILD_DIR" ./escape
expect_fullscreen "at the start after leaving in fullscreen"
press Escape
expect_size 800 600 "after Escape at the next start"
press m
close_and_expect_zero
grep -qx 'fullscreen = no' "$settings" && grep -qx 'mute = no' "$settings" ||
    fail "the settings file does not follow Escape and M: $(cat "$settings")"
note "mute and fullscreen are kept in $settings and applied at the next start"

# --- 4. M silences what the sound device plays, M again brings it back. ----
audio="$work/audio.raw"
# nonzero_after OFFSET: the bytes of sound written after OFFSET that are not 0.
nonzero_after() { tail -c +"$(($1 + 1))" "$audio" | tr -d '\000' | wc -c; }
start_game "$BUILD_DIR" env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$audio" ./escape
wait_for_title title-with-sound
sleep 2
[ "$(nonzero_after 0)" -gt 0 ] || fail "no sound reached the device before M"
press m
sleep 1  # what the device had buffered before the key
muted_from=$(stat -c %s "$audio")
sleep 2
[ "$(stat -c %s "$audio")" -gt $((muted_from + 44100)) ] || fail "the device stopped playing"
[ "$(nonzero_after "$muted_from")" -eq 0 ] || fail "sound reached the device after M"
press m
sleep 1
heard_from=$(stat -c %s "$audio")
sleep 2
[ "$(nonzero_after "$heard_from")" -gt 0 ] || fail "no sound reached the device after M again"
close_and_expect_zero
note "M silenced the sound device's output and M again brought it back"
