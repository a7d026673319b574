#!/usr/bin/env bash
# voice.sh LINE.txt VOICE.conf READINGS.conf HTSVOICE OUT.ogg READING_OUT
#
# Speaks one voice line in Pomurin's voice: Open JTalk reads the shown text
# (line 1 of LINE.txt, with the fixed readings of READINGS.conf put in) with
# the HTS voice HTSVOICE and the settings of VOICE.conf. The line is spoken
# sentence by sentence so that each ending sounds as written: "？" rises on
# its last syllable, "！" comes out higher and quicker, "・・・" trails off
# into a pause. The speech is trimmed of silence at both ends, brought to the
# common loudness, resampled to 44100 Hz mono and encoded as Ogg Vorbis.
# READING_OUT receives the katakana reading Open JTalk took, word by word,
# for the readings check.

source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/voice_text.sh"

[[ $# -eq 6 ]] || die "usage: voice.sh LINE.txt VOICE.conf READINGS.conf HTSVOICE OUT.ogg READING_OUT"
line=$1 conf=$2 readings=$3 htsvoice=$4 out=$5 reading_out=$6
name=$(basename "$line" .txt)

need_tools open_jtalk sox soxi oggenc
[[ -r $line ]] || die "cannot read $line"
[[ -r $htsvoice ]] ||
  die "Pomurin's voice $htsvoice is missing: run 'bash tools/sound/fetch_voice.sh' (or tools/setup.sh), then build again"
[[ -d $JTALK_DICTIONARY ]] ||
  die "Open JTalk's dictionary $JTALK_DICTIONARY is missing (Debian package open-jtalk-mecab-naist-jdic)"
read_voice_settings "$conf"

text=$(spoken_text "$line" "$readings") || exit 1
[[ -n $text ]] || die "voice line $name: the text (line 1 of $line) is empty"

make_scratch

# say N BODY HALF_TONES SPEED GAIN: one sentence into $SCRATCH/N.wav, its
# phoneme timings into $SCRATCH/N.trace.
say() {
  local n=$1 body=$2 tones=$3 speed=$4 gain=$5
  printf '%s\n' "$body" >"$SCRATCH/$n.txt"
  open_jtalk -x "$JTALK_DICTIONARY" -m "$htsvoice" -s 48000 -a "$all_pass" -fm "$tones" \
    -r "$speed" -jf "$intonation" -g "$gain" \
    -ow "$SCRATCH/$n.wav" -ot "$SCRATCH/$n.trace" "$SCRATCH/$n.txt" 2>"$SCRATCH/$n.err" ||
    die "voice line $name: open_jtalk failed on \"$body\": $(cat "$SCRATCH/$n.err")"
  [[ -s $SCRATCH/$n.wav ]] || die "voice line $name: open_jtalk spoke nothing for \"$body\""
}

# last_vowel N: start and end in seconds of the last vowel that N speaks, a
# long one whole, from the trace's phoneme labels (times in units of 100 ns).
last_vowel() {
  awk '/^\[Output label\]/ { on = 1; next } on && NF == 0 { exit }
    on && NF == 3 {
      p = $3; sub(/^[^-]*-/, "", p); sub(/\+.*/, "", p)
      if (p ~ /^([aiueo]|N)$/) { if (p != last || $1 != e) s = $1; e = $2; last = p }
      else last = ""
    }
    END { if (e) printf "%.3f %.3f\n", s / 1e7, e / 1e7 }' "$SCRATCH/$1.trace"
}

# Each sentence with its ending: the text cut after every 。？！ and after
# every run of ・ (or …).
: >"$SCRATCH/reading"
pieces=()
n=0
while IFS= read -r sentence; do
  [[ -n $sentence ]] || continue
  body=$sentence ending=plain
  case $sentence in
    *？ | *'?') ending=question ;;
    *！ | *'!') ending=exclaim ;;
    *・ | *…) ending=trail ;;
  esac
  # What is left without any word (a lone mark) is not spoken.
  [[ $(strip_marks "$body") ]] || continue
  n=$((n + 1))
  case $ending in
    exclaim) say "$n" "$body" "$(add "$half_tones" "$exclaim_half_tones")" \
      "$(add "$speed" "$exclaim_speed_up")" "$exclaim_gain_db" ;;
    trail) say "$n" "${body%%[・…]*}" "$half_tones" "$(add "$speed" "-$trail_slow_down")" 0 ;;
    question)
      # Said as a question, the last syllable is drawn out (a long vowel
      # keeps its voice, where Open JTalk whispers a short final one) and
      # glides up: its pitch bends by question_rise_cents from start to end.
      spoken=${body%[？?]}
      [[ $spoken == *[ーんンっッ] ]] || spoken+=ー
      say "$n" "$spoken" "$half_tones" "$speed" 0
      read -r from to < <(last_vowel "$n") || die "voice line $name: no vowel in \"$body\""
      sox "$SCRATCH/$n.wav" "$SCRATCH/$n.asked.wav" bend -f 50 -o 32 \
        "$(awk -v f="$from" -v t="$to" -v c="$question_rise_cents" 'BEGIN { printf "%.3f,%d,%.3f", f, c, t - f - 0.01 }')" ||
        die "voice line $name: sox failed to raise the question"
      mv -f "$SCRATCH/$n.asked.wav" "$SCRATCH/$n.wav"
      ;;
    *) say "$n" "$body" "$half_tones" "$speed" 0 ;;
  esac
  # The reading, less the long vowel a question adds.
  reading=$(trace_reading "$SCRATCH/$n.trace")
  if [[ $ending == question && $spoken != "${body%[？?]}" ]]; then
    reading=${reading% }
    reading=${reading%ー}
    reading=${reading% *:}
    reading+=' '
  fi
  printf '%s' "$reading" >>"$SCRATCH/reading"

  # The sentence from its first to its last sound; words that trail off
  # also fade over their last quarter second.
  sox "$SCRATCH/$n.wav" "$SCRATCH/$n.cut.wav" \
    silence 1 0.01 0.2% reverse silence 1 0.01 0.2% reverse ||
    die "voice line $name: sox failed to trim a sentence"
  if [[ $ending == trail ]]; then
    sox "$SCRATCH/$n.cut.wav" "$SCRATCH/$n.faded.wav" fade t 0 -0 0.25 &&
      mv -f "$SCRATCH/$n.faded.wav" "$SCRATCH/$n.cut.wav" ||
      die "voice line $name: sox failed to fade a sentence out"
  fi
  pieces+=("$SCRATCH/$n.cut.wav")
  case $ending in
    trail) gap=$trail_pause ;;
    *) gap=$sentence_pause ;;
  esac
  sox -n -r 48000 -c 1 "$SCRATCH/$n.gap.wav" trim 0 "$gap"
  pieces+=("$SCRATCH/$n.gap.wav")
done < <(printf '%s\n' "$text" | sed -e 's/\([。？！?!]\)/\1\n/g' -e 's/\([・…][・…]*\)/\1\n/g')
((n > 0)) || die "voice line $name: nothing to speak in \"$text\""

# The last pause goes; a breath of 30 ms before and 80 ms after, and the
# highest sibilance softened so the voice stays round.
unset 'pieces[-1]'
sox "${pieces[@]}" "$SCRATCH/spoken.wav" pad 0.03 0.08 lowpass -2 "$soften_hz" ||
  die "voice line $name: sox failed to join the sentences"

mkdir -p "$(dirname "$reading_out")" && cp "$SCRATCH/reading" "$reading_out" || die "cannot write $reading_out"
finish_sound "$SCRATCH/spoken.wav" "$out" 1 0.3 8 "voice line $name" rate -v 44100
