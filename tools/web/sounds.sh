#!/usr/bin/env bash
# The web copy of sound/: the voice lines as they are; the music as it is if
# the whole download stays within its budget, otherwise re-encoded at the
# first of a few Ogg Vorbis settings that fits, best first: stereo at falling
# quality, then mono (cached by the track's checksum and the setting). When
# even the smallest music does not fit beside the voice lines as built (the
# hint sign's lines double their number), the voice lines are re-encoded at
# a lower quality and at 22.05 kHz, still clear for speech (the voice is
# low-passed at 7 kHz when it is made, so the lower rate loses nothing), and
# the music tried again; then once more at 16 kHz.
#   sounds.sh DESKTOP_SOUND_DIR OUT_SOUND_DIR OTHER_BYTES
# OTHER_BYTES: what the rest of the download takes (pictures, fonts, and an
# allowance for escape.wasm and escape.js).
set -euo pipefail
from=$1 to=$2 other=$3
source "$(dirname "$0")/env.sh"
budget=10000000  # 10 MB
rm -rf "$to"
mkdir -p "$to"
cp -a "$from/voice" "$to/voice"
voices=$(du -sb "$to/voice" | cut -f1)
music=$(du -sb "$from/bgm" | cut -f1)
mkdir -p "$WEB_CACHE/music" "$WEB_CACHE/voice"
# encode FILE SETTING KIND: the cached re-encoding's path.
encode() {
  local sum name cached
  sum=$(sha1sum "$1" | cut -c1-16)
  name=${2// /}
  cached=$WEB_CACHE/$3/$sum$name.ogg
  if [ ! -f "$cached" ]; then
    # shellcheck disable=SC2086 # the setting is several options
    oggdec -Q -o - "$1" | nice oggenc -Q $2 -o "$cached.tmp" -
    mv "$cached.tmp" "$cached"
  fi
  echo "$cached"
}
tracks=("$from"/bgm/*.ogg)
built=$music
# fit_music: the music as built or at the best setting that fits beside the
# voice lines now in $to/voice; false if none does.
fit_music() {
  if ((other + voices + built <= budget)); then
    rm -rf "$to/bgm"
    cp -a "$from/bgm" "$to/bgm"
    echo "music as built: $built bytes" >&2
    return 0
  fi
  local setting first predicted track
  for setting in "-q 2" "-q 1" "-q 0" "-q 1 --downmix" "-q 0 --downmix" "-q -1 --downmix" \
    "-q -1 --downmix --resample 32000"; do
    # The first track tells the others' size closely enough to skip a
    # setting that cannot fit.
    first=$(encode "${tracks[0]}" "$setting" music)
    predicted=$((built * $(stat -c %s "$first") / $(stat -c %s "${tracks[0]}")))
    ((other + voices + predicted * 21 / 20 <= budget)) || continue
    rm -rf "$to/bgm"
    mkdir -p "$to/bgm"
    for track in "${tracks[@]}"; do
      cp "$(encode "$track" "$setting" music)" "$to/bgm/$(basename "$track")"
    done
    music=$(du -sb "$to/bgm" | cut -f1)
    if ((other + voices + music <= budget)); then
      echo "music re-encoded ($setting): $music bytes" >&2
      return 0
    fi
  done
  return 1
}
fit_music && exit 0
# The voice lines smaller, in two steps: 22.05 kHz, then 16 kHz at the lowest
# quality (the voice is low-passed at 7 kHz when it is made, so even 16 kHz
# keeps all of it).
for setting in "-q 0 --resample 22050" "-q -1 --resample 16000"; do
  for line in "$from"/voice/*.ogg; do
    cp "$(encode "$line" "$setting" voice)" "$to/voice/$(basename "$line")"
  done
  voices=$(du -sb "$to/voice" | cut -f1)
  echo "voice lines re-encoded ($setting): $voices bytes" >&2
  fit_music && exit 0
done
echo "the music does not fit the download budget even in mono at quality -1" >&2
exit 1
