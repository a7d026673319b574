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
bash "$source_dir/tests/web/references.sh" "$build" "$source_dir" "$out/reference"
bash "$source_dir/tests/web/run.sh" test "$build/web/site" "$out/reference" "$out"
