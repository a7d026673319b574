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
versions=$(bash "$web/sources.sh" "$cache" "${packages[@]}")
cc_version=$($cc --version | head -1)
# Bump when the build below changes.
recipe=1
key=$( (echo "$versions"; echo "$cc_version"; echo "recipe $recipe") | sha1sum | cut -c1-12)
deps=$cache/deps-$key
prefix=$deps/prefix
if [ -f "$deps/done" ]; then
  echo "$prefix"
  exit 0
fi
exec 9>"$cache/deps.lock"
flock 9
if [ -f "$deps/done" ]; then
  echo "$prefix"
  exit 0
fi

rm -rf "$deps"
mkdir -p "$deps/src" "$deps/obj" "$prefix/include" "$prefix/lib"
echo "$versions" >"$deps/versions.txt"
echo "$cc_version" >>"$deps/versions.txt"

apt_dir=$cache/apt
# shellcheck source=../web/private_apt.sh
. "$web/private_apt.sh"
wanted=()
while read -r name version; do wanted+=("$name=$version"); done <<<"$versions"
(cd "$deps/src" && apt-get "${apt_opts[@]}" -q source "${wanted[@]}" >&2)
srcdir() { find "$deps/src" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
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

# --- FreeType: TrueType and CFF outlines with hinting and the smooth
# renderer; no zlib (the shipped fonts are not compressed).
ft=$(srcdir freetype)
mkdir -p "$prefix/include/freetype2"
cp -r "$ft/include/." "$prefix/include/freetype2/"
sed -i -e 's|^#define FT_CONFIG_OPTION_USE_ZLIB|/* no zlib */|' \
  -e 's|^#define FT_CONFIG_OPTION_USE_LZW|/* no lzw */|' \
  "$prefix/include/freetype2/freetype/config/ftoption.h"
cat >"$prefix/include/freetype2/freetype/config/ftmodule.h" <<'MODULES'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, pshinter_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
MODULES
ft_files=()
for f in base/ftsystem.c base/ftdebug.c base/ftinit.c base/ftbase.c base/ftbbox.c base/ftbitmap.c \
  base/ftglyph.c base/ftstroke.c base/ftsynth.c base/ftmm.c base/ftgasp.c base/fttype1.c \
  base/ftfstype.c base/ftpatent.c base/ftcid.c autofit/autofit.c truetype/truetype.c cff/cff.c \
  psaux/psaux.c pshinter/pshinter.c psnames/psnames.c sfnt/sfnt.c smooth/smooth.c; do
  ft_files+=("$ft/src/$f")
done
compile freetype -DFT2_BUILD_LIBRARY -I"$prefix/include/freetype2" -- "${ft_files[@]}"

# --- SDL2_ttf without HarfBuzz.
ttf=$(srcdir libsdl2-ttf)
compile SDL2_ttf -I"$prefix/include/SDL2" -I"$prefix/include/freetype2" -- "$ttf/SDL_ttf.c"
cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"

# --- SDL2_image: PNG and JPEG through its built-in stb_image; the other
# formats' files compile to the "not supported" answers IMG.c refers to.
img=$(srcdir libsdl2-image)
img_files=()
for f in "$img"/IMG*.c; do
  case $f in *IMG_WIC.c) continue ;; esac
  img_files+=("$f")
done
compile SDL2_image -DLOAD_PNG -DLOAD_JPG -DUSE_STBIMAGE -I"$prefix/include/SDL2" -I"$img" \
  -- "${img_files[@]}"
cp "$img/SDL_image.h" "$prefix/include/SDL2/"

# --- libogg and libvorbis (vorbisfile gives the sound lengths).
ogg=$(srcdir libogg)
mkdir -p "$prefix/include/ogg"
cp "$ogg/include/ogg/ogg.h" "$ogg/include/ogg/os_types.h" "$prefix/include/ogg/"
cat >"$prefix/include/ogg/config_types.h" <<'TYPES'
#ifndef __CONFIG_TYPES_H__
#define __CONFIG_TYPES_H__
#include <stdint.h>
typedef int16_t ogg_int16_t;
typedef uint16_t ogg_uint16_t;
typedef int32_t ogg_int32_t;
typedef uint32_t ogg_uint32_t;
typedef int64_t ogg_int64_t;
typedef uint64_t ogg_uint64_t;
#endif
TYPES
compile ogg -I"$prefix/include" -- "$ogg/src/bitwise.c" "$ogg/src/framing.c"
vorbis=$(srcdir libvorbis)
vorbis_files=()
for f in "$vorbis"/lib/*.c; do
  case $f in */barkmel.c | */tone.c | */psytune.c | */vorbisfile.c) continue ;; esac
  vorbis_files+=("$f")
done
compile vorbis -I"$prefix/include" -I"$vorbis/include" -I"$vorbis/lib" -- "${vorbis_files[@]}"
compile vorbisfile -I"$prefix/include" -I"$vorbis/include" -- "$vorbis/lib/vorbisfile.c"
mkdir -p "$prefix/include/vorbis"
cp "$vorbis"/include/vorbis/*.h "$prefix/include/vorbis/"

# --- SDL2_mixer: Ogg Vorbis through its built-in stb_vorbis, nothing else.
mix=$(srcdir libsdl2-mixer)
mix_files=("$mix"/src/*.c "$mix"/src/codecs/*.c)
compile SDL2_mixer -DMUSIC_OGG -DOGG_USE_STB -I"$prefix/include/SDL2" -I"$mix/include" \
  -I"$mix/src" -I"$mix/src/codecs" -- "${mix_files[@]}"
cp "$mix/include/SDL_mixer.h" "$prefix/include/SDL2/"

# The licences, for the packages.
mkdir -p "$prefix/licences"
for p in libsdl2 freetype libsdl2-ttf libsdl2-image libogg libvorbis libsdl2-mixer; do
  cp "$(srcdir "$p")/debian/copyright" "$prefix/licences/$p.txt"
done

rm -rf "$deps/obj" "$deps/src"
touch "$deps/done"
echo "$prefix"
