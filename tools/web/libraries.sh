# The libraries that the browser build and the Windows build compile alike
# from Debian's sources, after SDL2 itself: FreeType, SDL2_ttf, SDL2_image,
# libogg, libvorbis and SDL2_mixer. Sourced by tools/web/deps.sh and
# tools/windows/deps.sh, which define `compile LIB FLAGS... -- FILES...` for
# their compiler, `srcdir PACKAGE` and `$prefix`.

# --- FreeType: TrueType and CFF outlines with hinting and the smooth
# renderer; no zlib (no compressed fonts), so ftoption.h without it.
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
