#!/usr/bin/env bash
# voice.sh LINE.txt VOICE.conf OUT.ogg
#
# Speaks one voice line: LINE.txt holds the shown text on its first line and
# the kana reading on its second; espeak-ng's Japanese voice reads the kana
# (it spells kanji and some marks out letter by letter, so readings hold
# none). The speech is trimmed of silence at both ends, brought to the common
# loudness, resampled to 44100 Hz mono and encoded as Ogg Vorbis.

source "$(dirname "$0")/common.sh"

[[ $# -eq 3 ]] || die "usage: voice.sh LINE.txt VOICE.conf OUT.ogg"
line=$1 conf=$2 out=$3
name=$(basename "$line" .txt)

need_tools espeak-ng sox soxi oggenc
[[ -r $line ]] || die "cannot read $line"
[[ -r $conf ]] || die "cannot read $conf"

# Settings: key=value lines, '#' starts a comment.
voice= pitch= speed= amplitude=
while IFS='=' read -r key value; do
  key=${key//[[:space:]]/}
  value=${value//[[:space:]]/}
  case $key in
    '' | '#'*) ;;
    voice) voice=$value ;;
    pitch) pitch=$value ;;
    speed) speed=$value ;;
    amplitude) amplitude=$value ;;
    *) die "$conf: unknown setting '$key'" ;;
  esac
done <"$conf"
[[ -n $voice && $pitch =~ ^[0-9]+$ && $speed =~ ^[0-9]+$ && $amplitude =~ ^[0-9]+$ ]] ||
  die "$conf: voice, pitch, speed and amplitude must all be set"

# espeak-ng quietly falls back to its plain voice when a variant is unknown.
if [[ $voice == *+* ]] &&
  ! espeak-ng --voices=variant | awk -v f="!v/${voice#*+}" '$5 == f { found = 1 } END { exit !found }'; then
  die "$conf: espeak-ng has no voice variant '${voice#*+}'"
fi

text=$(sed -n 1p "$line")
reading=$(sed -n 2p "$line")
[[ -n $text ]] || die "voice line $name: the text (line 1 of $line) is empty"
[[ -n $reading && $reading != '#'* ]] || die "voice line $name: no kana reading on line 2 of $line"

# espeak-ng switches to English to spell out what its Japanese voice cannot
# read ("Japanese letter", "Chinese letter"); such a reading must be fixed.
phonemes=$(espeak-ng -q -v "$voice" -x -- "$reading") || die "voice line $name: espeak-ng failed"
if [[ $phonemes == *'(en)'* ]]; then
  die "voice line $name: espeak-ng cannot read all of \"$reading\" (it spells it out: $phonemes); write it in kana"
fi

make_scratch
espeak-ng -v "$voice" -p "$pitch" -s "$speed" -a "$amplitude" -w "$SCRATCH/spoken.wav" -- "$reading" ||
  die "voice line $name: espeak-ng failed"

# Trim silence at both ends, leaving a breath of 30 ms before and 80 ms after.
sox "$SCRATCH/spoken.wav" "$SCRATCH/trimmed.wav" \
  silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse pad 0.03 0.08 ||
  die "voice line $name: sox failed to trim"

finish_sound "$SCRATCH/trimmed.wav" "$out" 1 0.3 8 "voice line $name" rate -v 44100
