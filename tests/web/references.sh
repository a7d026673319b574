#!/usr/bin/env bash
# The desktop frames the browser's pictures are compared with, made by
# escape-replay from the same steps: used by the browser check
# (tests/checks/web.sh) and the web benchmark (tools/web/benchmark.sh).
#   bash tests/web/references.sh DESKTOP_BUILD SOURCE_DIR REFERENCE_DIR
set -euo pipefail
build=$1
source_dir=$2
reference=$3
for script in reference reference_keys; do
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/escape-replay" --assets "$build" \
    --shots "$reference" "$source_dir/tests/web/$script.txt"
done
for language in en ja; do
  shots=$reference
  [ "$language" = en ] || shots=$reference/$language
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/escape-replay" --assets "$build" \
    --shots "$shots" --language $language "$source_dir/tests/web/reference_english.txt"
done
