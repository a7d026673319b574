#!/usr/bin/env bash
# The installed game: `cmake --install` into a scratch prefix puts every file
# in its place (and no tool or test); the prefix is then moved elsewhere and
# the game started from an unrelated folder in a private Xvfb: the title
# shows and the close control ends it with 0. With its data folder gone it
# exits with 1 and one line on stderr naming the folders it tried.
#
# Usage: install.sh BUILD_DIR SOURCE_DIR
set -u
BUILD_DIR=$(cd "${1:?usage: install.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
SOURCE_DIR=$(cd "${2:?usage: install.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
CHECK=install
SHOTS="$BUILD_DIR/install_check"
# shellcheck source=../window/x_session.sh
. "$SOURCE_DIR/tests/window/x_session.sh"

# --- 1. Installed into a prefix, every file in its place. -------------------
cmake --install "$BUILD_DIR" --prefix "$work/first" --strip >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
(cd "$work/first" && find . -type f -o -type l | sort) >"$work/files"
for file in games/pomurin-escape share/games/pomurin-escape/img/title/title2.png \
    share/games/pomurin-escape/img/icon.png share/games/pomurin-escape/sound/voice/000.ogg \
    share/applications/pomurin-escape.desktop share/man/man6/pomurin-escape.6.gz \
    share/icons/hicolor/scalable/apps/pomurin-escape.svg; do
    grep -qxF "./$file" "$work/files" || fail "the install has no $file"
done
for size in 16 32 48 64 128 256; do
    icon="share/icons/hicolor/${size}x${size}/apps/pomurin-escape.png"
    [ "$(identify -format '%wx%h' "$work/first/$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "$icon is missing or not ${size}x${size}"
done
ls "$work"/first/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "the install has no metainfo"
! grep -E 'escape-replay|escape_tests|imagegen|\.stamp|/games/escape$' "$work/files" ||
    fail "the install holds a tool, a test or a build file"
note "installed $(wc -l <"$work/files") files"

# --- 2. Moved elsewhere and started from an unrelated folder. ---------------
mkdir -p "$work/moved" "$work/elsewhere"
mv "$work/first" "$work/moved/prefix" || fail "cannot move the installed tree"
game="$work/moved/prefix/games/pomurin-escape"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"
x_session_start "$SOURCE_DIR"
start_game "$work/elsewhere" "$game"
wait_for_title installed-title
note "the moved game shows its title"
close_and_expect_zero
note "closed through the close control, exit code 0"

# --- 3. Without its data folder: exit 1 and the folders tried on stderr. ----
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD_DIR/CMakeCache.txt")
if [ -d "$configured/share/games/pomurin-escape" ]; then
    note "SKIP the missing-data part: a game is installed in $configured"
    exit 0
fi
mv "$work/moved/prefix/share/games/pomurin-escape" "$work/moved/data-away"
(cd "$work/elsewhere" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
    SDL_AUDIODRIVER=dummy "$game") >"$work/out" 2>"$work/err"
code=$?
[ "$code" -eq 1 ] || fail "without its data the game exited with $code, not 1"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on stderr: $(cat "$work/err")"
grep -qF "$work/moved/prefix/share/games/pomurin-escape" "$work/err" ||
    fail "the message does not name the installed data folder: $(cat "$work/err")"
grep -qF -- "--data DIR" "$work/err" || fail "the message does not say how to fix it"
[ ! -s "$work/out" ] || fail "output on stdout: $(cat "$work/out")"
note "without its data: exit 1, $(cat "$work/err")"
