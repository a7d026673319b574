#!/usr/bin/env bash
# music.sh TUNE.abc SOUNDFONT.sf2 OUT.ogg
#
# One background music track: abc2midi turns the ABC tune into MIDI,
# FluidSynth renders it with a General MIDI SoundFont, and sox trims the
# silence at both ends, fades out the last seconds so the track ends cleanly
# (it loops in the game's rotation only after it has ended) and brings it to
# the common loudness. Ogg Vorbis, 44100 Hz stereo.

source "$(dirname "$0")/common.sh"

[[ $# -eq 3 ]] || die "usage: music.sh TUNE.abc SOUNDFONT.sf2 OUT.ogg"
tune=$1 font=$2 out=$3
name=$(basename "$tune" .abc)

need_tools abc2midi fluidsynth sox soxi oggenc
[[ -r $tune ]] || die "cannot read $tune"
[[ -r $font ]] || die "music track $name: the SoundFont $font is missing (Debian package fluid-soundfont-gm)"

make_scratch

# abc2midi reports mistakes in the tune on its output and still exits 0.
if ! report=$(abc2midi "$tune" -o "$SCRATCH/tune.mid" 2>&1); then
  die "music track $name: abc2midi failed: $report"
fi
if grep -qi 'error' <<<"$report" || [[ ! -s $SCRATCH/tune.mid ]]; then
  die "music track $name: abc2midi found errors in $tune: $report"
fi

fluidsynth -ni -q -g 0.5 -F "$SCRATCH/rendered.wav" -r 44100 "$font" "$SCRATCH/tune.mid" >/dev/null 2>&1 ||
  die "music track $name: fluidsynth failed to render"
[[ -s $SCRATCH/rendered.wav ]] || die "music track $name: fluidsynth rendered nothing"

# Trim the silence at both ends (the reverb's quiet tail goes too), then a
# short fade-in against clicks and a 4 s fade-out to the end.
sox "$SCRATCH/rendered.wav" "$SCRATCH/trimmed.wav" \
  silence 1 0.01 0.05% reverse silence 1 0.05 0.05% reverse ||
  die "music track $name: sox failed to trim"
sox "$SCRATCH/trimmed.wav" "$SCRATCH/faded.wav" fade q 0.02 -0 4 ||
  die "music track $name: sox failed to fade"

finish_sound "$SCRATCH/faded.wav" "$out" 2 60 150 "music track $name" rate -v 44100
