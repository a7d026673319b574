# What Open JTalk is given to speak and what it reads; sourced by voice.sh
# and by the readings check, not run.
#
# Japanese text only: the sed and awk below work on characters, not bytes.
export LC_ALL=C.UTF-8

JTALK_DICTIONARY=${JTALK_DICTIONARY:-/var/lib/mecab/dic/open-jtalk/naist-jdic}

# spoken_text LINE.txt READINGS.conf: the shown text (line 1 of LINE.txt)
# with the readings that READINGS.conf fixes for this line put in place of
# their words. READINGS.conf has one fix a line, fields separated by tabs:
# the line's number, the word as it is shown, what Open JTalk is to read
# instead, and a comment that starts with '#' if any; a line that starts with
# '#' is a comment.
spoken_text() {
  local line=$1 readings=$2 number text
  number=$(basename "$line" .txt)
  text=$(sed -n 1p "$line")
  [[ -r $readings ]] || die "cannot read $readings"
  while IFS=$'\t' read -r n word reading rest; do
    [[ -z $n || $n == '#'* || $n != "$number" ]] && continue
    [[ -n $word && -n $reading && ( -z $rest || $rest == '#'* ) ]] ||
      die "$readings: voice line $n: want the number, the word and its reading, separated by tabs"
    [[ $text == *"$word"* ]] || die "$readings: voice line $n has no \"$word\" in \"$text\""
    text=${text//"$word"/"$reading"}
  done <"$readings"
  printf '%s\n' "$text"
}

# strip_marks TEXT: TEXT without punctuation, brackets and spaces (what is
# left is what can be spoken).
strip_marks() {
  printf '%s' "$1" | sed 's/[[:space:][:punct:]　、。，．？！「」『』（）・…ー〜～]//g'
}

# trace_reading TRACE: the words Open JTalk found and their pronunciation,
# "word:ヨミ" separated by spaces, from the text analysis in the trace (the
# tenth field; punctuation, whose "reading" is a pause, left out; the accent
# mark ’ dropped).
trace_reading() {
  awk -F, '/^\[Text analysis result\]/ { on = 1; next } on && NF == 0 { exit }
    on && NF >= 10 && $2 != "記号" { gsub(/’/, "", $10); printf "%s:%s ", $1, $10 }' "$1"
}

# add A B: A + B for the decimal settings.
add() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%g", a + b }'
}

# read_voice_settings VOICE.conf: sets the variables of Pomurin's voice from
# the key=value lines of VOICE.conf ('#' starts a comment); every key must be
# known and set, and every value a number.
VOICE_SETTINGS=(half_tones all_pass speed intonation exclaim_half_tones exclaim_speed_up
  exclaim_gain_db question_rise_cents trail_slow_down trail_pause sentence_pause soften_hz)
read_voice_settings() {
  local conf=$1 key value known
  [[ -r $conf ]] || die "cannot read $conf"
  for key in "${VOICE_SETTINGS[@]}"; do printf -v "$key" '%s' ''; done
  while IFS='=' read -r key value; do
    key=${key//[[:space:]]/}
    value=${value%%#*}
    value=${value//[[:space:]]/}
    [[ -z $key || $key == '#'* ]] && continue
    known=0
    for k in "${VOICE_SETTINGS[@]}"; do [[ $k == "$key" ]] && known=1; done
    ((known)) || die "$conf: unknown setting '$key'"
    [[ $value =~ ^-?[0-9]+(\.[0-9]+)?$ ]] || die "$conf: $key must be a number, not '$value'"
    printf -v "$key" '%s' "$value"
  done <"$conf"
  for key in "${VOICE_SETTINGS[@]}"; do
    [[ -n ${!key} ]] || die "$conf: the setting '$key' is missing"
  done
}
