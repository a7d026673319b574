#!/usr/bin/env bash
# Builds the game for web browsers into a folder of static files:
#   bash tools/web/build.sh [OUT_DIR]      (default build-web; the site is OUT_DIR/site)
# Installs what is missing (Debian's emscripten, fonttools, dpkg-dev), builds
# SDL2 and friends from Debian's source packages once into the cache folder
# (tools/web/deps.sh), takes img/ and sound/ from the desktop build
# (ESCAPE_DESKTOP_BUILD, default build/, made by tools/setup.sh if missing),
# subsets the fonts, links escape.js / escape.wasm, and writes the site with
# the game's files one by one in the order a player needs them, and the
# checksums the page checks (tools/web/site.py).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
out=$(mkdir -p "${1:-build-web}" && cd "${1:-build-web}" && pwd)
desktop=${ESCAPE_DESKTOP_BUILD:-$root/build}
source tools/web/env.sh
web_install emscripten python3-fonttools fonts-comic-neue dpkg-dev g++ cmake vorbis-tools \
  libvorbis-dev
jobs=$(nproc)

# The pictures and sounds come from the desktop build's generators.
if [ ! -f "$desktop/img/title/title2.png" ] || [ ! -d "$desktop/sound/bgm" ]; then
  bash tools/setup.sh
  desktop=$root/build
fi

prefix=$(bash tools/web/deps.sh "$WEB_CACHE" | tail -1)

# The game's files: img/ as it is, sound/ (music re-encoded if the
# download would be too large), fonts/ subset to the game's characters.
data=$out/data
mkdir -p "$data"
rm -rf "$data/img" && cp -a "$desktop/img" "$data/img"
rm -rf "$data/fonts" && mkdir -p "$out/tools" "$data/fonts"
g++ -std=c++20 -O1 -Isrc tools/web/font_texts.cpp -o "$out/tools/font_texts"
"$out/tools/font_texts" >"$out/tools/font_texts.txt"
/usr/bin/python3 tools/web/fonts.py "$out/tools/font_texts.txt" "$data/fonts"
# The music's budget: everything else, with 1.5 MB for escape.wasm and escape.js.
other=$(($(du -sb "$data/img" | cut -f1) + $(du -sb "$data/fonts" | cut -f1) + 1500000))
bash tools/web/sounds.sh "$desktop/sound" "$data/sound" "$other"
rm -f "$out/data.sum" "$data/stamp"  # the link no longer packs the data
# The sounds' lengths, as the game measures them, for the page's list.
g++ -std=c++20 -O1 -Isrc tools/web/sound_lengths.cpp -lvorbisfile -o "$out/tools/sound_lengths"
(cd "$data" && find sound -name '*.ogg' -print0 | sort -z | xargs -0 "$out/tools/sound_lengths") \
  >"$out/tools/sound_lengths.txt"
# The order a player first needs the files in: the walkthrough, played with
# every file on its way (the pictures are the desktop's, so it passes).
"$desktop/escape-replay" --assets "$data" --needs "$out/tools/needs.txt" \
  tests/scenarios/walkthrough.txt >"$out/tools/needs.log" ||
  { cat "$out/tools/needs.log"; echo "the walkthrough did not pass on the web build's files" >&2; exit 1; }

nice emcmake cmake -S . -B "$out/cmake" -DCMAKE_BUILD_TYPE=Release -DWEB_DEPS="$prefix" >/dev/null
nice cmake --build "$out/cmake" -j"$jobs" --target escape

/usr/bin/python3 tools/web/site.py "$out/site" "$out/cmake" "$desktop/icons/hicolor" "$data/fonts" \
  "$data" "$out/tools/needs.txt" "$out/tools/sound_lengths.txt"
# The voice lines' licence (Open JTalk's HTS voice, CC BY 3.0) beside the fonts' licences.
cp tools/sound/voice.LICENSE.txt "$out/site/voice.LICENSE.txt"
