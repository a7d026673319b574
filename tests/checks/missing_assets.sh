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
exit $status
