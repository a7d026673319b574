#!/usr/bin/env bash
# The game on Windows, under Wine. Builds escape.exe, escape-replay.exe and
# both packages (tools/windows/build.sh into BUILD_DIR/windows), then:
#  1. plays every scenario of tests/scenarios with escape-replay.exe and
#     expects what the Linux escape-replay gives: the same output, the same
#     exit code and the same shots;
#  2. starts escape.exe on a private Xvfb for a player named ぽむ: the title
#     shows, a click at the centre starts the game, a click on the right
#     strip turns the wall, closing the window writes the save in the
#     player's roaming folder, a second start offers to continue, and a
#     game started beside it says on its title that it does not save;
#  3. installs the installer silently into the Wine prefix, starts the
#     installed game, and uninstalls it silently, which keeps the save.
# No sound device: the game plays silently.
#
# Usage: windows.sh BUILD_DIR SOURCE_DIR
# Screenshots are left in BUILD_DIR/windows-shots/ to look at after a failure.
set -u

if [ $# -ne 2 ]; then
    echo "usage: windows.sh BUILD_DIR SOURCE_DIR" >&2
    exit 2
fi
BUILD_DIR=$(cd "$1" && pwd) || exit 2
SOURCE_DIR=$(cd "$2" && pwd) || exit 2
CHECK=windows
SHOTS="$BUILD_DIR/windows-shots"
# shellcheck source=../window/x_session.sh
. "$SOURCE_DIR/tests/window/x_session.sh"
# Wine is this check's own; MinGW-w64, NSIS and zip come with tools/windows/build.sh.
# shellcheck source=../../tools/web/env.sh
(cd "$SOURCE_DIR" && . tools/web/env.sh && web_install wine64 g++-mingw-w64-x86-64-posix nsis zip) ||
    fail "Wine and the Windows build tools could not be installed"

out=$BUILD_DIR/windows
note "building the Windows game and its packages (the first build of the libraries takes long)"
ESCAPE_DESKTOP_BUILD=$BUILD_DIR bash "$SOURCE_DIR/tools/windows/build.sh" "$out" \
    >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log" >&2; fail "the Windows build failed"; }
version=$(sed -n 's/^project(escape VERSION \([0-9.]*\).*/\1/p' "$SOURCE_DIR/CMakeLists.txt")
for f in escape.exe escape-replay.exe "pomurin-escape-$version-win64.zip" \
    "pomurin-escape-$version-setup.exe"; do
    [ -f "$out/$f" ] || fail "the build made no $out/$f"
done

# A Wine prefix of its own, kept between runs (its first start takes a
# while), for a player whose name is not ASCII.
export WINEPREFIX=$out/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" USER=ぽむ
wine=/usr/lib/wine/wine64
roaming="$WINEPREFIX/drive_c/users/ぽむ/AppData/Roaming"
programs="$WINEPREFIX/drive_c/users/ぽむ/AppData/Local/Programs"
SAVE="$roaming/pomurin-escape/save"
windows_cleanup() {
    /usr/lib/wine/wineserver64 -k 2>/dev/null
    x_session_cleanup
}
trap windows_cleanup EXIT
"$wine" cmd /c exit >/dev/null 2>&1 || fail "Wine does not start"

# --- 1. The scenarios: the same results as on Linux. -----------------------
# The same output (the warnings name other paths) and exit code; the same
# shots, but for the JPEG decoder's rounding (stb_image on Windows, libjpeg on
# Linux): no pixel off by more than 3%.
export SDL_AUDIODRIVER=dummy
for script in "$SOURCE_DIR"/tests/scenarios/*.txt; do
    name=$(basename "$script" .txt)
    SDL_VIDEODRIVER=dummy "$BUILD_DIR/escape-replay" --assets "$BUILD_DIR" \
        --shots "$work/linux/$name" "$script" >"$work/$name.linux" 2>/dev/null
    linux_code=$?
    # The longest scenario takes about a minute under Wine: a run that takes
    # five has hung.
    timeout 300 "$wine" "$out/escape-replay.exe" --assets "Z:$out/data" \
        --shots "Z:$work/windows/$name" "Z:$script" 2>"$work/$name.errors" |
        tr -d '\r' >"$work/$name.windows"
    windows_code=${PIPESTATUS[0]}
    [ "$windows_code" != 124 ] ||
        fail "$name: escape-replay.exe still ran after 5 minutes: $(tail -n 5 "$work/$name.windows")"
    [ "$windows_code" = "$linux_code" ] ||
        fail "$name: exit code $windows_code on Windows, $linux_code on Linux: $(tail -n 5 "$work/$name.windows" "$work/$name.errors")"
    diff "$work/$name.linux" "$work/$name.windows" >"$work/$name.diff" ||
        fail "$name: other output on Windows: $(head -n 20 "$work/$name.diff")"
    if [ -d "$work/linux/$name" ]; then
        (cd "$work/linux/$name" && find . -name '*.png') | while read -r picture; do
            [ -f "$work/windows/$name/$picture" ] || { echo "$picture"; continue; }
            [ "$(compare -metric AE -fuzz 3% "$work/linux/$name/$picture" \
                "$work/windows/$name/$picture" null: 2>&1)" = 0 ] || echo "$picture"
        done >"$work/$name.shots"
        if [ -s "$work/$name.shots" ]; then
            mkdir -p "$SHOTS/$name" && cp "$work/windows/$name"/*.png "$SHOTS/$name/"
            fail "$name: shots that differ on Windows: $(tr '\n' ' ' <"$work/$name.shots")"
        fi
    fi
    note "scenario $name: as on Linux ($(tail -n 1 "$work/$name.windows"))"
done
unset SDL_AUDIODRIVER

# --- 2. The window, as a player sees it. ------------------------------------
printf '%s\n' "until titlePhase Active 200" "shot ref-title" "click 400 300" \
    "until playPhase Active 300" "shot ref-wall" "click 790 200" "wait 5" "shot ref-next-wall" \
    >"$work/refs.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$BUILD_DIR/escape-replay" --assets "$BUILD_DIR" \
    --shots "$work" "$work/refs.txt" >"$work/refs.log" ||
    fail "the headless run for the reference pictures failed: $(cat "$work/refs.log")"
# The title of a second game, while flock(1) holds the first one's lock.
mkdir -p "$work/second/pomurin-escape"
printf '%s\n' "saving second" "restart" "until titlePhase Active 200" "shot ref-second-title" \
    >"$work/second.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy flock -o "$work/second/pomurin-escape/lock" \
    "$BUILD_DIR/escape-replay" --assets "$BUILD_DIR" --shots "$work" "$work/second.txt" \
    >"$work/second.log" 2>&1 || fail "the headless second game failed: $(cat "$work/second.log")"
x_session_start "$SOURCE_DIR" 1024x768

# Wine names the window's class after the program. A window named in
# $other_wid (the game already running) does not count.
other_wid=""
game_window() {
    xdotool search --onlyvisible --classname '^escape\.exe$' 2>/dev/null |
        grep -vx "${other_wid:-none}" | tail -n 1
}
# start_windows_game EXE: starts it with no sound device and waits for a
# window that lasts.
start_windows_game() {
    local seen=""
    # Japanese whatever display language Wine makes of this machine's locale:
    # the title is compared with the Linux game's.
    env -u SDL_VIDEODRIVER -u SDL_AUDIODRIVER "$wine" "$1" --language ja >"$work/game.log" 2>&1 &
    game_pid=$!
    wid=""
    for _ in $(seq 300); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
        wid=$(game_window)
        [ -n "$wid" ] && [ "$wid" = "$seen" ] && return 0
        seen=$wid
        sleep 0.2
    done
    fail "no lasting window of the game within 60 s"
}

rm -rf "$roaming/pomurin-escape"
game="Z:$out/pomurin-escape-$version-win64/escape.exe"
start_windows_game "$game"
wait_for_picture title ref-title 60
shot corner-new 660 540 140 60
shot line-new 0 555 420 40
note "the title shows"
click_logical 400 300
wait_for_picture first-wall ref-wall 30
click_logical 790 200
wait_for_picture next-wall ref-next-wall 20
note "a click at the centre starts the game, the right strip turns the wall"
close_and_expect_zero
[ -f "$SAVE" ] || fail "no save at $SAVE after the close"
grep -qx 'clickCount 1' "$SAVE" || fail "the save does not hold the one play click: $(cat "$SAVE")"
note "closing wrote the save in C:\\users\\ぽむ\\AppData\\Roaming\\pomurin-escape"

# title_adds NAME BEFORE LX LY LW LH WHAT: starts the game and waits for its
# title; the part given, shot as NAME, must differ from the first start's
# BEFORE, or the check fails saying that WHAT is missing.
title_adds() {
    start_windows_game "$game"
    wait_for_picture "title-$1" ref-title 60
    sleep 1
    shot "$1" "$3" "$4" "$5" "$6"
    local changed
    changed=$(differing "$SHOTS/$2.png" "$SHOTS/$1.png")
    [ "$changed" -gt 20 ] || fail "$7 ($changed pixels changed, see $SHOTS/$1.png)"
}

title_adds corner-saved corner-new 660 540 140 60 "the second start offers no continue"
click_logical 400 300
wait_for_picture continued ref-next-wall 30
note "the second start offers to continue and goes on at the same wall"

# A game started beside it plays without saving and says so in a grey line
# on its title; the running game's save stays as it was.
cp "$SAVE" "$work/save-before"
first_wid=$wid first_pid=$game_pid other_wid=$wid
title_adds line-second line-new 0 555 420 40 "the second game's title has no line about not saving"
# Drawn as on Linux, every character a glyph (a face cut down too far shows
# boxes): the window here is the game's own size, so pixels compare.
convert "$work/ref-second-title.png" -crop 420x40+0+555 +repage "$work/ref-line.png"
wrong=$(compare -metric AE -fuzz 10% "$work/ref-line.png" "$SHOTS/line-second.png" null: 2>&1)
[ "${wrong%%.*}" -lt 40 ] 2>/dev/null ||
    fail "the second game's line is drawn unlike on Linux: $wrong pixels differ (see $SHOTS/line-second.png)"
close_and_expect_zero
cmp -s "$SAVE" "$work/save-before" || fail "the second game changed the first one's save"
wid=$first_wid game_pid=$first_pid other_wid=""
note "a second game beside it says it does not save, and leaves the save alone"
close_and_expect_zero

# --- 3. The installer. -------------------------------------------------------
rm -rf "$programs/pomurin-escape"
"$wine" "$out/pomurin-escape-$version-setup.exe" /S >"$work/setup.log" 2>&1 ||
    fail "the silent install failed: $(cat "$work/setup.log")"
/usr/lib/wine/wineserver64 -w
installed="$programs/pomurin-escape"
for f in escape.exe uninstall.exe README.txt img/title/title2.png fonts/dial.ttf; do
    [ -f "$installed/$f" ] || fail "the installer put no $f in $installed"
done
ls "$roaming/Microsoft/Windows/Start Menu/Programs/"*.lnk >/dev/null 2>&1 ||
    fail "the installer made no Start menu entry"
start_windows_game 'C:\users\ぽむ\AppData\Local\Programs\pomurin-escape\escape.exe'
wait_for_picture installed-title ref-title 60
close_and_expect_zero
note "the silent install works and the installed game starts"
"$wine" "$installed/uninstall.exe" /S >"$work/uninstall.log" 2>&1
/usr/lib/wine/wineserver64 -w
[ ! -e "$installed/escape.exe" ] || fail "the silent uninstall left escape.exe"
[ -f "$SAVE" ] || fail "the silent uninstall deleted the save"
note "the silent uninstall removes the game and keeps the save"
note "passed"
