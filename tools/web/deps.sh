#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's Emscripten from Debian's
# own source packages: SDL2, FreeType, SDL2_ttf, SDL2_image (its stb backend
# for PNG and JPEG), libogg + libvorbis (the sound lengths), SDL2_mixer (its
# built-in stb Ogg decoder). Static libraries and headers go to a prefix in
# the cache folder, keyed by the source versions, the Emscripten version and
# the recipe below, so they are built once and reused by every clone.
#
# The sources are compiled directly, a list of files per library with the
# configuration each library ships for Emscripten (SDL's
# SDL_config_emscripten.h) or a few defines, in one emcc call per folder.
# Not Emscripten's ports: they download their sources, and pointing them at
# these trees (EMCC_LOCAL_PORTS) does not work either, as each port's recipe
# lists the files of its own older release (Emscripten 3.1.6's SDL2 port is
# SDL 2.0.20; Debian 12 has 2.26.5, with files the recipe lacks). Not the
# libraries' own CMake or configure: their checks run the compiler hundreds
# of times, at several seconds each through emcc (SDL alone took most of an
# hour on a busy machine; these direct builds take about ten minutes).
# Usage: deps.sh CACHE_DIR   (prints the prefix on its last line)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$1
mkdir -p "$cache"

packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libogg libvorbis libsdl2-mixer)
toolchain=$(emcc --version)
toolchain=${toolchain%%$'\n'*}
# Bump when the build below changes.
recipe=2
# shellcheck source=library_cache.sh
. "$here/library_cache.sh"
library_cache_open

# compile LIB FLAGS... -- FILES...: objects into obj/LIB/<n>/, one emcc call
# per source folder (names repeat across folders), $(nproc) at a time; then
# the static library.
compile() {
  local lib=$1
  shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  local files=("$@")
  echo "== $lib (${#files[@]} files)" >&2
  local objdir=$deps/obj/$lib
  local n=0 dir running=0
  while read -r dir; do
    n=$((n + 1))
    mkdir -p "$objdir/$n"
    local group=()
    local f
    for f in "${files[@]}"; do [ "$(dirname "$f")" = "$dir" ] && group+=("$f"); done
    (cd "$objdir/$n" && nice emcc -c -Os -w "${flags[@]}" "${group[@]}") >&2 &
    running=$((running + 1))
    if [ "$running" -ge "$(nproc)" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done < <(printf '%s\n' "${files[@]}" | xargs -n1 dirname | sort -u)
  wait || true
  local made
  made=$(find "$objdir" -name '*.o' | wc -l)
  if [ "$made" -ne "${#files[@]}" ]; then
    echo "$lib: $made of ${#files[@]} files compiled" >&2
    exit 1
  fi
  rm -f "$prefix/lib/lib$lib.a"
  find "$objdir" -name '*.o' -print0 | sort -z | xargs -0 emar rcs "$prefix/lib/lib$lib.a"
}

# --- SDL2: its own Emscripten configuration (include/SDL_config.h picks
# SDL_config_emscripten.h); the generic code plus the Emscripten, dummy and
# generic back-ends of each subsystem.
sdl=$(srcdir libsdl2)
sdl_files=()
for d in . atomic audio audio/emscripten audio/disk audio/dummy cpuinfo dynapi events file \
  filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten libm \
  loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render \
  render/software render/opengles2 sensor sensor/dummy stdlib thread thread/generic timer \
  timer/unix video video/emscripten video/dummy video/yuv2rgb; do
  for f in "$sdl/src/$d"/*.c; do sdl_files+=("$(realpath "$f")"); done
done
compile SDL2 -I"$sdl/include" -I"$sdl/src" -- "${sdl_files[@]}"
mkdir -p "$prefix/include/SDL2"
cp "$sdl"/include/*.h "$prefix/include/SDL2/"

# FreeType, SDL2_ttf, SDL2_image, libogg, libvorbis and SDL2_mixer, as the
# other build compiles them.
# shellcheck source=/dev/null
source "$here/libraries.sh"

library_cache_close
