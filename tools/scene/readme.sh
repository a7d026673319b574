#!/usr/bin/env bash
# Writes OUTDIR/README.txt: which view, picture and switches each rendered
# file of tools/scene/views.txt is.
#   tools/scene/readme.sh OUTDIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="${1:?usage: readme.sh OUTDIR}"
{
  echo "The 3D rooms, rendered by POV-Ray 3.7 from assets/scene (tools/scene/render.sh)."
  echo "Views 0-23 are room one (the bedroom), 24-40 room two (the kitchen and entrance)."
  echo "800 x 400 PNG each. A file named NNN.png is view NNN in the state of a new game;"
  echo "NNN_suffix.png is the same view with the switches listed. 'picture' is the"
  echo "number of the game's picture file (img/view/PPP.jpg) that the file stands for."
  echo
  printf '%-14s %-9s %-5s %-8s %s\n' file scene view picture switches
  grep -v '^#' "$here/views.txt" | awk 'NF >= 4' | while read -r name scene view pic rest; do
    [ -f "$out/$name.png" ] || continue
    printf '%-14s %-9s %-5s %-8s %s\n' "$name.png" "$scene" "$view" "$pic" "${rest:-(none: a new game)}"
  done
  echo
  echo "Views 8 and 23 are the two dial locks, whose faces the game draws itself: not"
  echo "rendered here. The opened locks show at views 7 and 22 (007_open, 022_open)."
} >"$out/README.txt"
