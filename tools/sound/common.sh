# Shared helpers of the sound scripts; sourced, not run.
#
# Every voice line and music track is brought to the same loudness, so the
# game's own volume levels alone decide the balance (the music plays 12 dB
# under the voices).

set -euo pipefail

# Loudness target: RMS level in dBFS, with the peak held below PEAK_CAP_DB.
TARGET_RMS_DB=-20
PEAK_CAP_DB=-1.5

die() {
  echo "sound: $*" >&2
  exit 1
}

need_tools() {
  local tool package
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      case $tool in
        sox | soxi) package=sox ;;
        oggenc) package=vorbis-tools ;;
        abc2midi) package=abcmidi ;;
        *) package=$tool ;;
      esac
      die "the tool '$tool' is missing (Debian package $package)"
    fi
  done
}

# Private scratch directory and the half-written output, both removed on
# exit whatever happens (an interrupted build included).
PART=
make_scratch() {
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/sound.XXXXXX") || die "cannot make a scratch directory"
  trap 'rm -rf "$SCRATCH"; [[ -z $PART ]] || rm -f "$PART"' EXIT
  trap 'exit 1' INT TERM HUP
}

# loudness_gain FILE NAME: the gain in dB that brings FILE to the target
# loudness without letting its peak pass the cap.
loudness_gain() {
  local stats rms peak
  # `sox stats` prints the overall level first, then one per channel.
  stats=$(sox "$1" -n stats 2>&1) || die "$2: sox cannot read $1"
  rms=$(awk '/^RMS lev dB/ { print $4; exit }' <<<"$stats")
  peak=$(awk '/^Pk lev dB/ { print $4; exit }' <<<"$stats")
  [[ -n $rms && -n $peak && $rms != -inf ]] || die "$2: the sound is silent"
  awk -v r="$rms" -v p="$peak" -v t="$TARGET_RMS_DB" -v c="$PEAK_CAP_DB" \
    'BEGIN { g = t - r; if (p + g > c) g = c - p; printf "%.2f\n", g }'
}

# duration FILE: length in seconds.
duration() {
  soxi -D "$1"
}

# encode_ogg WAV OUT: Ogg Vorbis at quality 4, written under a temporary name
# beside OUT and renamed into place, so a failed run leaves no half file.
encode_ogg() {
  local wav=$1 out=$2
  mkdir -p "$(dirname "$out")" || die "cannot make the folder of $out"
  PART="$out.part$$"
  oggenc -Q -q 4 -o "$PART" "$wav" || die "oggenc failed on $out"
  mv -f "$PART" "$out" || die "cannot rename into $out"
  PART=
}

# finish_sound IN OUT CHANNELS MIN_S MAX_S WHAT [SOX EFFECTS...]: levels IN to
# the common loudness as 16-bit CHANNELS, applies the effects, checks that it
# lasts MIN_S to MAX_S seconds and encodes it to OUT.
finish_sound() {
  local in=$1 out=$2 channels=$3 min=$4 max=$5 what=$6 gain length
  shift 6
  gain=$(loudness_gain "$in" "$what")
  sox "$in" -c "$channels" -b 16 "$SCRATCH/final.wav" gain "$gain" "$@" ||
    die "$what: sox failed to level it"
  length=$(duration "$SCRATCH/final.wav")
  awk -v d="$length" -v lo="$min" -v hi="$max" 'BEGIN { exit !(d >= lo && d <= hi) }' ||
    die "$what lasts $length s; it must last $min to $max s"
  encode_ogg "$SCRATCH/final.wav" "$out"
}
