#!/usr/bin/env bash
# Makes the fuzz targets' first inputs in FUZZ_BUILD/seeds/TARGET: the
# saves, scenarios, play inputs, settings and command lines by make_seeds,
# and the pictures and sounds from the game's own (GAME_BUILD/img and
# sound, when built), made small: a view, a close-up, an icon and the
# title at their sizes, the shortest voice line, and short sounds made here.
# Each picture's first byte says which size it loads at, each sound's
# whether it is a voice or music (tests/fuzz/fuzz_picture.cpp, fuzz_sound.cpp).
# Usage: seeds.sh FUZZ_BUILD GAME_BUILD SOURCE_DIR
set -euo pipefail
fuzz=$(cd "$1" && pwd)
game=$2
src=$(cd "$3" && pwd)
seeds="$fuzz/seeds"
rm -rf "$seeds"
mkdir -p "$seeds/picture" "$seeds/sound"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

SDL_AUDIODRIVER=dummy "$fuzz/make_seeds" "$src" "$seeds" >"$work/make_seeds.log" 2>&1 ||
    { cat "$work/make_seeds.log"; exit 1; }

# seed TARGET FIRST_BYTE FILE
seed() {
    { printf "\\x$2"; cat "$3"; } >"$seeds/$1/$(basename "$3").$2"
}

# The game's pictures, at their sizes with little detail left; made here
# when the game's are not built.
picture() {  # SOURCE SIZE OUT OPTIONS...
    local source=$1 size=$2 out=$3
    shift 3
    if [ -f "$source" ]; then
        convert "$source" -strip "$@" "$out"
    else
        convert -size "$size" gradient:white-navy -strip "$@" "$out"
    fi
}
picture "$game/img/view/000.jpg" 800x400 "$work/view.jpg" -quality 5
picture "$game/img/item/000.png" 400x400 "$work/item.png" -colors 4
picture "$game/img/ico/000.png" 100x100 "$work/icon.png" -colors 16
picture "$game/img/title/title2.png" 800x600 "$work/title.png" -colors 2
convert -size 100x100 xc:orange -strip -interlace JPEG -quality 10 "$work/progressive.jpg"
seed picture 00 "$work/view.jpg"
seed picture 01 "$work/item.png"
seed picture 02 "$work/icon.png"
seed picture 03 "$work/title.png"
seed picture 02 "$work/progressive.jpg"

# The shortest voice line, and a short mono and stereo sound.
voice=$(ls -S "$game"/sound/voice/*.ogg 2>/dev/null | tail -1 || true)
[ -n "$voice" ] && seed sound 00 "$voice"
sox -n -r 22050 -c 1 -C 0 "$work/beep.ogg" synth 0.05 sine 440 2>/dev/null
sox -n -r 44100 -c 2 -C 0 "$work/stereo.ogg" synth 0.05 sine 440 sine 660 2>/dev/null
seed sound 00 "$work/beep.ogg"
seed sound 01 "$work/stereo.ogg"

for target in "$seeds"/*/; do
    echo "$(basename "$target"): $(ls "$target" | wc -l) seeds"
done
