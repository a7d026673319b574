#!/usr/bin/env bash
# Renders the pictures of the 3D rooms (assets/scene) into OUTDIR as PNG,
# one file per row of tools/scene/views.txt, named by its view number.
#   tools/scene/render.sh OUTDIR [NAME...]   (only the named rows if given)
# SCENE_PREVIEW=1 renders quickly with rougher light and no anti-aliasing, for
# placing things; SCENE_JOBS sets how many pictures render at once (2).
# Each picture is rendered on one thread (radiosity on several threads may
# differ from run to run); two pictures are rendered at a time.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:?usage: render.sh OUTDIR [NAME...]}"
shift
mkdir -p "$out"
out="$(cd "$out" && pwd)"
jobs="${SCENE_JOBS:-2}"
command -v povray >/dev/null || { echo "render.sh: povray is missing (apt-get install povray)" >&2; exit 1; }
command -v convert >/dev/null || { echo "render.sh: convert is missing (apt-get install imagemagick)" >&2; exit 1; }

# The kana lock's combination, read from the game's own header so that the
# toy blocks on the window sill always spell what the lock opens with.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
header="$root/src/room/lock_combinations.h"
mapfile -t symbols < <(sed -n '/kanaSymbols/,/;/p' "$header" | grep -o '"[^"]*"' | tr -d '"')
combo="$(grep 'KanaCombination' "$header" | grep -o '{[0-9, ]*}' | tr -d '{} ')"
((${#symbols[@]} == 10)) || { echo "render.sh: cannot read the kana symbols from $header" >&2; exit 1; }
{
  printf '#declare KanaGlyphs = array[4] {'
  sep=""
  IFS=, read -ra idx <<<"$combo"
  for i in "${idx[@]}"; do printf '%s "%s"' "$sep" "${symbols[$i]}"; sep=","; done
  printf ' }\n'
} >"$work/kana.inc"

rows="$work/rows"
grep -v '^#' "$here/views.txt" | awk 'NF >= 4' >"$rows"
if (($#)); then
  pattern="$(printf '^%s \n' "$@" | paste -sd'|')"
  grep -E "$pattern" "$rows" >"$rows.sel" || true
  mv "$rows.sel" "$rows"
fi

render_one() {
  local name="$1" scene="$2" view="$3"
  shift 4 # the picture number is for the reader
  local declares=(Declare=View="$view" Declare=Preview="${SCENE_PREVIEW:-0}")
  for s in "$@"; do declares+=(Declare="$s"=1); done
  nice -n 5 povray -D +WT1 +I"$SCENE_DIR/$scene.pov" +O"$OUT_DIR/$name.png" +FN \
    +W800 +H400 +Q9 $([ "${SCENE_PREVIEW:-0}" = 1 ] && echo -A || echo +A0.2 +AM2 +R2) +L"$SCENE_DIR" +L"$WORK_DIR" "${declares[@]}" \
    >"$WORK_DIR/$name.log" 2>&1 || { cat "$WORK_DIR/$name.log" >&2; echo "render.sh: $name failed" >&2; return 1; }
  # POV-Ray stamps the render's date into the file; without it the same
  # sources give the same bytes.
  convert "$OUT_DIR/$name.png" -strip -define png:exclude-chunks=date,time "$OUT_DIR/$name.png"
}
export -f render_one
export SCENE_DIR="$root/assets/scene" OUT_DIR="$out" WORK_DIR="$work"
xargs -P "$jobs" -L 1 bash -c 'render_one "$@"' _ <"$rows"
