#!/usr/bin/env bash
# assets.sh BUILD_DIR SOURCE_DIR
#
# Every file the game reads at start exists under the build folder, decodes,
# and has the size its place on screen needs (pictures) or a sane length and
# some sound in it (voice lines and music). One line per problem; exit 1 if
# there is any.
set -u
build=${1:?usage: assets.sh BUILD_DIR SOURCE_DIR}

problems=0
problem() {
  echo "$*"
  problems=$((problems + 1))
}

for tool in convert sox; do
  command -v "$tool" >/dev/null 2>&1 || { echo "the tool '$tool' is missing"; exit 1; }
done

# picture FILE FORMAT WIDTH HEIGHT: decodes as FORMAT at WIDTH x HEIGHT.
picture() {
  local file=$1 format=$2 width=$3 height=$4 got
  if [[ ! -f $file ]]; then
    problem "$file: missing"
    return
  fi
  # convert reads the whole picture, so a broken one fails here.
  if ! got=$(convert -regard-warnings "$file[0]" -format '%m %w %h' info: 2>&1); then
    problem "$file: does not decode: ${got//$'\n'/ }"
    return
  fi
  [[ $got == "$format $width $height" ]] ||
    problem "$file: is '$got', want '$format $width $height'"
}

# sound FILE MIN_S MAX_S: decodes as Ogg Vorbis, lasts MIN_S..MAX_S seconds
# and is not silent.
sound() {
  local file=$1 min=$2 max=$3 type stats length rms
  if [[ ! -f $file ]]; then
    problem "$file: missing"
    return
  fi
  type=$(soxi -t "$file" 2>/dev/null)
  if [[ $type != vorbis ]]; then
    problem "$file: is not Ogg Vorbis (${type:-unreadable})"
    return
  fi
  # sox decodes the whole file to measure it.
  if ! stats=$(sox "$file" -n stats 2>&1); then
    problem "$file: does not decode: ${stats//$'\n'/ }"
    return
  fi
  length=$(awk '/^Length s/ { print $3; exit }' <<<"$stats")
  rms=$(awk '/^RMS lev dB/ { print $4; exit }' <<<"$stats")
  awk -v d="$length" -v lo="$min" -v hi="$max" 'BEGIN { exit !(d != "" && d >= lo && d <= hi) }' ||
    problem "$file: lasts ${length:-?} s, want $min to $max s"
  # Every line and track is levelled to about -20 dB RMS; -45 dB is silence.
  awk -v r="$rms" 'BEGIN { exit !(r != "" && r != "-inf" && r > -45) }' ||
    problem "$file: is silent (RMS ${rms:-?} dB)"
}

num() { printf '%03d' "$1"; }
# How many of each the game reads, as the game itself counts them.
count() { awk -v k="$1" '$1 == k { print $2 }' <<<"$counts"; }
counts=$("$build/escape-replay" --counts) || { echo "escape-replay --counts failed"; exit 1; }

for i in $(seq 0 $(($(count view-pictures) - 1))); do picture "$build/img/view/$(num "$i").jpg" JPEG 800 400; done
for i in $(seq 0 $(($(count item-forms) - 1))); do picture "$build/img/item/$(num "$i").png" PNG 400 400; done
for i in $(seq 0 $(($(count item-forms) - 1))); do picture "$build/img/ico/$(num "$i").png" PNG 100 100; done
picture "$build/img/title/title2.png" PNG 800 600
picture "$build/img/title/ending2.png" PNG 800 600

for i in $(seq 0 $(($(count voices) - 1))); do sound "$build/sound/voice/$(num "$i").ogg" 0.3 8; done
for i in $(seq 0 $(($(count tracks) - 1))); do sound "$build/sound/bgm/$(num "$i").ogg" 60 150; done

# A build that failed half-way must not have left temporary files behind.
while IFS= read -r stray; do
  problem "$stray: half-written file left behind"
done < <(find "$build/sound" -name '*.part*' 2>/dev/null)

if ((problems > 0)); then
  echo "$problems problem(s) with the game's files"
  exit 1
fi
echo "all picture and sound files present and sane"
