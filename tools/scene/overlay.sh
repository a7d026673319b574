#!/usr/bin/env bash
# Draws the click rectangles of rects.txt over rendered pictures, to check by
# eye that every object sits under its rectangle.
#   tools/scene/overlay.sh PICTURE.png... (writes PICTURE.rects.png beside each)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
for png in "$@"; do
  view="$(basename "$png" .png)"
  view="$((10#${view%%_*}))"
  draw=()
  while read -r v x0 y0 x1 y1 what; do
    [ "$v" = "$view" ] || continue
    draw+=(-draw "rectangle $x0,$y0 $((x1 - 1)),$((y1 - 1))" -draw "text $((x0 + 3)),$((y0 + 12)) '${what// /_}'")
  done < <(grep -v '^#' "$here/rects.txt")
  convert "$png" -font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf -pointsize 11 -fill none -stroke '#ff00ff' -strokewidth 2 "${draw[@]}" "${png%.png}.rects.png"
done
