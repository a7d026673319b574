#!/usr/bin/env bash
# The game in a real browser: builds the web site (tools/web/build.sh, its
# libraries cached outside the clone after the first run), makes the
# reference frames headless, and runs the browser test against the site.
# Screenshots go to BUILD/web-test/.
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
out=$build/web-test
rm -rf "$out"
mkdir -p "$out"

ESCAPE_DESKTOP_BUILD=$build bash "$source_dir/tools/web/build.sh" "$build/web"
for script in reference reference_keys; do
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/escape-replay" --assets "$build" \
    --shots "$out/reference" "$source_dir/tests/web/$script.txt"
done
for language in en ja; do
  shots=$out/reference
  [ "$language" = en ] || shots=$out/reference/$language
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/escape-replay" --assets "$build" \
    --shots "$shots" --language $language "$source_dir/tests/web/reference_english.txt"
done
bash "$source_dir/tests/web/run.sh" test "$build/web/site" "$out/reference" "$out"
