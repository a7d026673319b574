#!/usr/bin/env bash
# One PNG showing every picture of the game with its file name under it, for
# review: views, close-ups, icons, title and ending.
#   tools/contact_sheet.sh BUILD_DIR OUT.png
# BUILD_DIR holds img/ (as drawn by imagegen) and escape-replay. Needs
# imagemagick's montage.
set -euo pipefail
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR OUT.png" >&2
    exit 2
fi
img="$1/img"
out="$2"
[ -d "$img" ] || { echo "$0: no pictures in $img" >&2; exit 1; }

font=$(fc-match -f '%{file}' 'Noto Sans CJK JP' 2>/dev/null || true)
args=()
add() {  # add FILE LABEL; a missing picture shows as a red tile
    if [ -f "$1" ]; then
        args+=(-label "$2" "$1")
    else
        args+=(-label "$2 MISSING" "xc:#C02020[240x120]")
    fi
}
# How many views and item forms there are, as the game counts them.
counts=$("$1/escape-replay" --counts)
count() { awk -v k="$1" '$1 == k { print $2 }' <<<"$counts"; }
views=$(($(count view-pictures) - 1))
forms=$(($(count item-forms) - 1))
for n in $(seq -f '%03g' 0 "$views"); do add "$img/view/$n.jpg" "view/$n.jpg"; done
for n in $(seq -f '%03g' 0 "$forms"); do add "$img/item/$n.png" "item/$n.png"; done
for n in $(seq -f '%03g' 0 "$forms"); do add "$img/ico/$n.png" "ico/$n.png"; done
add "$img/title/title2.png" "title/title2.png"
add "$img/title/ending2.png" "title/ending2.png"

montage ${font:+-font "$font"} -pointsize 13 -background '#2B2B2B' -fill white \
    "${args[@]}" -tile 8x -geometry '240x180>+6+6' "$out"
echo "$out"
