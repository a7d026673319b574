#!/usr/bin/env bash
# Builds the game for 64-bit Windows and packs it:
#   bash tools/windows/build.sh [OUT_DIR]        (default build-windows)
# Installs what is missing (Debian's MinGW-w64, NSIS, fontTools, zip),
# builds SDL2 and friends from Debian's source packages once into the cache
# folder (tools/windows/deps.sh), takes img/ and sound/ from the desktop build
# (ESCAPE_DESKTOP_BUILD, default build/, made by tools/setup.sh if missing),
# subsets the fonts as the browser build does, cross-compiles escape.exe and
# escape-replay.exe, and makes
#   OUT_DIR/pomurin-escape-VERSION-win64.zip     unzip and play
#   OUT_DIR/pomurin-escape-VERSION-setup.exe     the installer
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
out=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)
desktop=${ESCAPE_DESKTOP_BUILD:-$root/build}
# shellcheck source=../web/env.sh
source tools/web/env.sh
web_install g++-mingw-w64-x86-64-posix nsis python3-fonttools fonts-comic-neue dpkg-dev g++ cmake zip imagemagick
jobs=$(nproc)
cache=${POMURIN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pomurin-escape-windows}

if [ ! -f "$desktop/img/title/title2.png" ] || [ ! -d "$desktop/sound/bgm" ] ||
  [ ! -d "$desktop/icons/hicolor" ]; then
  bash tools/setup.sh
  desktop=$root/build
fi

prefix=$(bash tools/windows/deps.sh "$cache" | tail -1)
version=$(sed -n 's/^project(escape VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# The fonts, cut down to the game's characters by the browser build's tool.
mkdir -p "$out/tools"
g++ -std=c++20 -O1 -Isrc tools/web/font_texts.cpp -o "$out/tools/font_texts"
"$out/tools/font_texts" >"$out/tools/font_texts.txt.new"
if ! cmp -s "$out/tools/font_texts.txt.new" "$out/tools/font_texts.txt" || [ ! -d "$out/fonts" ]; then
  rm -rf "$out/fonts" && mkdir -p "$out/fonts"
  /usr/bin/python3 tools/web/fonts.py "$out/tools/font_texts.txt.new" "$out/fonts"
fi
mv "$out/tools/font_texts.txt.new" "$out/tools/font_texts.txt"

# The .exe's icon from the desktop icon's sizes.
icons=()
for size in 16 32 48 256; do icons+=("$desktop/icons/hicolor/${size}x${size}/apps/pomurin-escape.png"); done
convert "${icons[@]}" "ico:$out/tools/escape.ico.new"
cmp -s "$out/tools/escape.ico.new" "$out/tools/escape.ico" || cp "$out/tools/escape.ico.new" "$out/tools/escape.ico"

nice cmake -S . -B "$out/cmake" -DCMAKE_TOOLCHAIN_FILE="$root/tools/windows/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWIN_DEPS="$prefix" -DWIN_ICON="$out/tools/escape.ico" >/dev/null
nice cmake --build "$out/cmake" -j"$jobs" --target escape escape-replay
x86_64-w64-mingw32-strip -o "$out/escape.exe" "$out/cmake/escape.exe"
x86_64-w64-mingw32-strip -o "$out/escape-replay.exe" "$out/cmake/escape-replay.exe"
# escape-replay.exe reads img/, sound/ and fonts/ from one folder, as the game does.
mkdir -p "$out/data"
rm -rf "$out/data/img" "$out/data/sound" "$out/data/fonts"
cp -a "$desktop/img" "$desktop/sound" "$out/fonts" "$out/data/"

# The folder the packages hold.
name=pomurin-escape-$version-win64
stage=$out/$name
rm -rf "$stage"
mkdir -p "$stage/licences"
cp "$out/escape.exe" "$stage/"
cp -a "$desktop/img" "$desktop/sound" "$out/fonts" "$stage/"
cp "$prefix"/licences/*.txt "$stage/licences/"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/mingw-w64-runtime.txt" 2>/dev/null ||
  cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-runtime.txt"
sed "s/@VERSION@/$version/" tools/windows/README.txt | sed 's/$/\r/' >"$stage/README.txt"

rm -f "$out/$name.zip"
(cd "$out" && zip -qr -X "$name.zip" "$name")
nice makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$out/pomurin-escape-$version-setup.exe" \
  tools/windows/installer.nsi
ls -l "$out/$name.zip" "$out/pomurin-escape-$version-setup.exe"
