#!/usr/bin/env bash
# chime.sh OUT.ogg
#
# The sound machine's seasonal sound: a glass wind chime (風鈴) swaying in a
# summer breeze, struck three times by its clapper. Each strike is a few
# inharmonic bell partials, each ringing out on its own decay (the high ones
# die first), every partial doubled a few hertz apart so the glass shimmers,
# and a short noise tick where the clapper touches the rim.

source "$(dirname "$0")/common.sh"

[[ $# -eq 1 ]] || die "usage: chime.sh OUT.ogg"
out=$1
need_tools sox soxi oggenc
make_scratch

rate=44100
base=2093 # C7, the bright ring of a small glass bell

# One partial: ratio to the base, beat in Hz, length of its ring in s, level.
partial() {
  local n=$1 ratio=$2 beat=$3 ring=$4 level=$5 f
  f=$(awk -v b="$base" -v r="$ratio" 'BEGIN { printf "%.1f", b * r }')
  sox -n -r "$rate" -c 1 "$SCRATCH/p$n.wav" \
    synth "$ring" sine "$f" sine mix "$(awk -v f="$f" -v d="$beat" 'BEGIN { print f + d }')" \
    fade l 0.002 "$ring" "$(awk -v r="$ring" 'BEGIN { print r - 0.002 }')" vol "$level" ||
    die "chime: sox failed to make a partial"
}

partial 1 1.000 2.5 3.2 0.50
partial 2 2.320 3.5 1.9 0.30
partial 3 4.250 5.0 1.0 0.16
partial 4 6.630 7.0 0.5 0.08
sox -n -r "$rate" -c 1 "$SCRATCH/tick.wav" synth 0.012 whitenoise vol 0.10 highpass 4000 fade 0 0.012 0.010 ||
  die "chime: sox failed to make the clapper's tick"
sox -m -v 1 "$SCRATCH/p1.wav" -v 1 "$SCRATCH/p2.wav" -v 1 "$SCRATCH/p3.wav" \
  -v 1 "$SCRATCH/p4.wav" -v 1 "$SCRATCH/tick.wav" "$SCRATCH/strike.wav" ||
  die "chime: sox failed to mix a strike"

# Three strikes as the breeze swings the clapper: onset in s and strength.
strikes=("0.00 1.00" "0.85 0.60" "1.70 0.80")
inputs=()
i=0
for s in "${strikes[@]}"; do
  read -r at strength <<<"$s"
  sox "$SCRATCH/strike.wav" "$SCRATCH/s$i.wav" pad "$at" 0 vol "$strength" ||
    die "chime: sox failed to place a strike"
  inputs+=(-v 1 "$SCRATCH/s$i.wav")
  i=$((i + 1))
done
sox -m "${inputs[@]}" "$SCRATCH/mixed.wav" reverse silence 1 0.01 0.05% reverse ||
  die "chime: sox failed to mix the strikes"

finish_sound "$SCRATCH/mixed.wav" "$out" 1 2 5 "the wind chime" fade 0 -0 0.05
