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
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 ||
      die "the tool '$tool' is missing (install the Debian package that provides it)"
  done
}

# Private scratch directory, removed on exit whatever happens.
make_scratch() {
  SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/sound.XXXXXX") || die "cannot make a scratch directory"
  trap 'rm -rf "$SCRATCH"' EXIT
}

# loudness_gain FILE NAME: the gain in dB that brings FILE to the target loudness without letting
# its peak pass the cap.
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
  local wav=$1 out=$2 tmp
  tmp="$out.part$$"
  mkdir -p "$(dirname "$out")" || die "cannot make the folder of $out"
  if ! oggenc -Q -q 4 -o "$tmp" "$wav"; then
    rm -f "$tmp"
    die "oggenc failed on $out"
  fi
  mv -f "$tmp" "$out" || { rm -f "$tmp"; die "cannot rename into $out"; }
}
