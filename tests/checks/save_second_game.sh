#!/usr/bin/env bash
# A second game started while another holds the save folder: its title says
# in one grey line that it does not save, it plays, and it writes nothing.
# The other game is stood in for by flock(1) holding the folder's lock.
#
# Usage: save_second_game.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd) || exit 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
folder="$work/shots/second/pomurin-escape"
mkdir -p "$folder"
cat >"$work/script.txt" <<'SCRIPT'
saving second
restart
until titlePhase Active 200
expect pixel 21 572 B0B8C8  # the line in the bottom left corner
shot title_second_game
click 400 300
until playPhase Active 200
click 790 200
expect currentView 1
savefile absent
close
SCRIPT
cd "$build" || exit 1
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy flock -o "$folder/lock" \
    ./escape-replay --assets . --shots "$work/shots" "$work/script.txt" >"$work/out" 2>"$work/err"
code=$?
fail() {
    echo "save_second_game: $*"
    echo "--- replay:"; cat "$work/out"; echo "--- stderr:"; cat "$work/err"
    exit 1
}
[ "$code" -eq 0 ] || fail "the replay failed (exit $code)"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on stderr"
grep -q "another running game keeps its save in $folder; this one plays without saving" \
    "$work/err" || fail "the line on stderr does not say why nothing is saved"
echo "save_second_game: the second game says so on its title and on stderr, plays, and saves nothing"
