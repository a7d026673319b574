#!/usr/bin/env bash
# Runs the game headless on an asset folder without any picture and without
# music track 006, with the scripts of tests/scenarios/without_pictures.
set -u
build="$1"
src="$2"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/sound/bgm"
ln -s "$build/sound/voice" "$dir/sound/voice"
for track in "$build"/sound/bgm/*.ogg; do
  [ "$(basename "$track")" = 006.ogg ] || ln -s "$track" "$dir/sound/bgm/"
done
status=0
for script in "$src"/tests/scenarios/without_pictures/*.txt; do
  echo "== $(basename "$script")"
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
    "$build/escape-replay" --assets "$dir" --shots "$build/shots" "$script" || status=1
done

# Start-up names each file it could not load on stderr, once: every picture
# (the views, the close-ups, the icons, title, ending) and the missing track.
counts=$("$build/escape-replay" --counts)
count() { awk -v k="$1" '$1 == k { print $2 }' <<<"$counts"; }
missing=$(($(count view-pictures) + 2 * $(count item-forms) + 2 + 1))
echo "wait 1" >"$dir/one_pass.txt"
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
  "$build/escape-replay" --assets "$dir" --shots "$build/shots" "$dir/one_pass.txt" \
  >/dev/null 2>"$dir/warnings"
warnings=$(grep -c '^warning: ' "$dir/warnings")
for file in img/view/000.jpg img/ico/020.png img/title/title2.png sound/bgm/006.ogg; do
  grep -q "^warning: $file: " "$dir/warnings" || { echo "no warning names $file"; status=1; }
done
if [ "$warnings" -ne "$missing" ] || grep -q 'sound/voice' "$dir/warnings"; then
  echo "expected one warning for each of the $missing missing files, got $warnings:"
  cat "$dir/warnings"
  status=1
fi
exit $status
