#!/usr/bin/env bash
# Every replay scenario under AddressSanitizer and UndefinedBehaviorSanitizer
# with leak detection on, and the picture generator under LeakSanitizer: a
# second build of escape-replay and imagegen in BUILD_DIR/sanitize, run
# against the main build's img/ and sound/. Prints how long the build and
# the runs took.
# Usage: sanitizers.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
san="$build/sanitize"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0

started=$SECONDS
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
if ! { cmake -S "$src" -B "$san" -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_C_FLAGS_SANITIZE="-O1 -g $flags" -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -g $flags" \
    -DCMAKE_EXE_LINKER_FLAGS_SANITIZE="$flags" &&
    nice cmake --build "$san" -j"$(nproc)" --target escape-replay imagegen; } >"$work/build.log" 2>&1; then
    cat "$work/build.log"
    echo "the sanitizer build failed"
    exit 1
fi
built=$SECONDS

# A sanitizer's report ends the process with 99, which no test reads as a
# failed expectation (1).
export ASAN_OPTIONS="detect_leaks=1:exitcode=99"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=99"
export LSAN_OPTIONS="exitcode=99"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# run NAME COMMAND...: runs the command; any sanitizer report or an exit code
# other than 0 is a problem.
run() {
    local name=$1
    shift
    "$@" >"$work/out" 2>&1
    local code=$?
    if [ "$code" != 0 ] || grep -qE "Sanitizer|runtime error" "$work/out"; then
        echo "== $name: exit code $code"
        cat "$work/out"
        grep -q "LeakSanitizer has encountered a fatal error" "$work/out" &&
            echo "LeakSanitizer could not stop the process to scan it: it needs ptrace, which this sandbox denies"
        problems=$((problems + 1))
    fi
}

for script in "$src"/tests/scenarios/*.txt; do
    run "$(basename "$script")" "$san/escape-replay" --assets "$build" --shots "$work/shots" "$script"
done

# The scenarios without pictures run on a folder with the sounds only, less
# music track 006, as in missing_assets.sh.
mkdir -p "$work/no_pictures/sound/bgm"
ln -s "$build/sound/voice" "$work/no_pictures/sound/voice"
for track in "$build"/sound/bgm/*.ogg; do
    [ "$(basename "$track")" = 006.ogg ] || ln -s "$track" "$work/no_pictures/sound/bgm/"
done
for script in "$src"/tests/scenarios/without_pictures/*.txt; do
    run "without_pictures/$(basename "$script")" \
        "$san/escape-replay" --assets "$work/no_pictures" --shots "$work/shots" "$script"
done

# The picture generator, with leak detection as for the game.
run imagegen "$san/imagegen" "$work/pictures"
finished=$SECONDS

echo "sanitizer build $((built - started)) s, runs $((finished - built)) s"
exit $((problems > 0))
