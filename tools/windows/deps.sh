#!/usr/bin/env bash
# Builds the libraries of the Windows build with Debian's MinGW-w64 from
# Debian's own source packages, the same ones the browser build uses: SDL2
# (its own CMake, static), FreeType, SDL2_ttf, SDL2_image (its stb backend for
# PNG and JPEG), libogg + libvorbis (the sound lengths), SDL2_mixer (its
# built-in stb Ogg decoder). Static libraries and headers go to a prefix in
# the cache folder, keyed by the source versions, the compiler's version and
# the recipe below, so they are built once and reused by every clone.
# The sources come through the browser build's private apt state
# (tools/web/sources.sh), so the system's apt configuration stays as it is.
# Usage: deps.sh CACHE_DIR   (prints the prefix on its last line)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web=$here/../web
cache=$1
mkdir -p "$cache"
cc=x86_64-w64-mingw32-gcc-posix
ar=x86_64-w64-mingw32-ar

packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libogg libvorbis libsdl2-mixer)
toolchain=$($cc --version | head -1)
# Bump when the build below changes.
recipe=1
# shellcheck source=../web/library_cache.sh
. "$web/library_cache.sh"
library_cache_open
jobs=$(nproc)

# compile LIB FLAGS... -- FILES...: one object per file, $jobs at a time,
# then the static library.
compile() {
  local lib=$1
  shift
  local flags=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  echo "== $lib ($# files)" >&2
  local objdir=$deps/obj/$lib
  mkdir -p "$objdir"
  local n=0 running=0 f
  for f in "$@"; do
    n=$((n + 1))
    nice "$cc" -c -O2 -w "${flags[@]}" "$f" -o "$objdir/$n.o" >&2 &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
  wait || true
  local made
  made=$(find "$objdir" -name '*.o' | wc -l)
  if [ "$made" -ne "$#" ]; then
    echo "$lib: $made of $# files compiled" >&2
    exit 1
  fi
  rm -f "$prefix/lib/lib$lib.a"
  find "$objdir" -name '*.o' -print0 | sort -z | xargs -0 "$ar" rcs "$prefix/lib/lib$lib.a"
}

# --- SDL2 with its own CMake: the Windows back-ends (Direct3D, WASAPI and
# DirectSound, the Windows video driver), static, with SDL2main.
sdl=$(srcdir libsdl2)
echo "== SDL2" >&2
nice cmake -S "$sdl" -B "$deps/obj/sdl" -DCMAKE_TOOLCHAIN_FILE="$here/toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF \
  -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_UNINSTALL=ON >&2
nice cmake --build "$deps/obj/sdl" -j"$jobs" >&2
cmake --install "$deps/obj/sdl" >&2

# FreeType, SDL2_ttf, SDL2_image, libogg, libvorbis and SDL2_mixer, as the
# other build compiles them.
# shellcheck source=/dev/null
source "$web/libraries.sh"

# The licences, for the packages.
mkdir -p "$prefix/licences"
for p in "${packages[@]}"; do
  cp "$(srcdir "$p")/debian/copyright" "$prefix/licences/$p.txt"
done

library_cache_close
