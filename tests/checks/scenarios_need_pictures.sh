#!/usr/bin/env bash
# The scenarios notice when the pictures are gone: an assets folder without
# img/ and sound/ is refused, and with every picture damaged (a file that is
# no picture) each scenario about what the player sees fails on its pixels.
# Usage: scenarios_need_pictures.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
tool="$build/escape-replay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
problems=0

# An empty folder is no assets folder.
mkdir "$work/empty"
"$tool" --assets "$work/empty" --shots "$work/shots" "$src/tests/scenarios/walkthrough.txt" \
    >"$work/empty.out" 2>&1
code=$?
[ "$code" = 2 ] || { echo "empty folder: exit code $code, expected 2"; problems=$((problems + 1)); }
grep -qxF "$work/empty: not an assets folder: it holds neither img/ nor sound/" "$work/empty.out" ||
    { echo "empty folder: no reason given in:"; head -c 2000 "$work/empty.out"; problems=$((problems + 1)); }

# The real sounds, and in place of each picture a file of the same name that
# holds text.
mkdir "$work/damaged"
ln -s "$build/sound" "$work/damaged/sound"
(cd "$build" && find img -type f ! -name '.*') | while read -r picture; do
    mkdir -p "$work/damaged/$(dirname "$picture")"
    echo "not a picture" >"$work/damaged/$picture"
done

for name in walkthrough scene_cycle inventory_and_strips replay_basics; do
    "$tool" --assets "$work/damaged" --shots "$work/shots" "$src/tests/scenarios/$name.txt" \
        >"$work/$name.out" 2>&1
    code=$?
    pixels=$(grep -c "^[0-9]*: pixel .* got 000000$" "$work/$name.out")
    if [ "$code" != 1 ] || [ "$pixels" = 0 ]; then
        echo "$name with damaged pictures: exit code $code and $pixels failed pixels, expected 1 and some"
        tail -n 5 "$work/$name.out"
        problems=$((problems + 1))
    else
        echo "$name with damaged pictures: $pixels pixels failed, $(tail -n 1 "$work/$name.out")"
    fi
done

exit $((problems > 0))
