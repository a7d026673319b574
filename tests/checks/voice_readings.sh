#!/usr/bin/env bash
# voice_readings.sh BUILD_DIR SOURCE_DIR
#
# Pomurin says what the player reads: for every voice line (each
# assets/voice/NNN.txt that is speech), the reading Open JTalk took when the
# build spoke it (BUILD_DIR/voice-readings/NNN.txt, from its trace) must be
# the kana on line 2 of the text file. Both sides are compared as sounds:
# hiragana as katakana, without spaces and punctuation, and a long vowel the
# same however it is spelt (ドウ = ドー = ドオ, ネェ = ネー). One line per
# mismatch; exit 1 if there is any.
set -u
build=${1:?usage: voice_readings.sh BUILD_DIR SOURCE_DIR}
source_dir=${2:?usage: voice_readings.sh BUILD_DIR SOURCE_DIR}
export LC_ALL=C.UTF-8

# sounds: the kana of stdin as one string of katakana sounds.
sounds() {
  sed -E -e 'y/ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをんゔ/ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴ/' \
    -e 's/[^ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴー]//g' \
    -e 'y/ァィゥェォヲヂヅ/アイウエオオジズ/' \
    -e 's/(([アカガサザタダナハバパマヤャラワ])ア|([イキギシジチニヒビピミリ])イ|([ウクグスズツヌフブプムユュル])ウ|([エケゲセゼテデネヘベペメレ])[エイ]|([オコゴソゾトドノホボポモヨョロ])[オウ]|(ン)ン)/\2\3\4\5\6\7ー/g'
}

problems=0
checked=0

# The comparison itself: spellings of one sound match, other sounds do not
# (a sed that does not see characters would make every line match).
while read -r a b want_same; do
  same=no
  [[ $(sounds <<<"$a") == "$(sounds <<<"$b")" ]] && same=yes
  if [[ $same != "$want_same" ]]; then
    echo "the comparison of \"$a\" with \"$b\" says same=$same, want $want_same"
    problems=$((problems + 1))
  fi
done <<'CASES'
どう ドー yes
とおり トーリ yes
ねぇ ネー yes
ここではさみを ココデハサミヲ yes
かぎ カキ no
あいた ヒライタ no
CASES
for text in "$source_dir"/assets/voice/[0-9][0-9][0-9].txt; do
  number=$(basename "$text" .txt)
  want=$(sed -n 2p "$text")
  # A line whose second line is a comment is not speech (the wind chime).
  [[ $want == '#'* ]] && continue
  took_file=$build/voice-readings/$number.txt
  if [[ ! -f $took_file ]]; then
    echo "voice line $number: no reading in $took_file (was it built?)"
    problems=$((problems + 1))
    continue
  fi
  took=$(cat "$took_file")
  checked=$((checked + 1))
  if [[ $(sounds <<<"$want") != "$(sed 's/[^ ]*://g' <<<"$took" | sounds)" ]]; then
    echo "voice line $number: Open JTalk reads \"$took\", want \"$want\""
    problems=$((problems + 1))
  fi
done

if ((problems > 0)); then
  echo "$problems voice line(s) read wrongly"
  exit 1
fi
echo "all $checked spoken voice lines read as written"
