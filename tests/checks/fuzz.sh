#!/usr/bin/env bash
# Every input the game reads under libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer (tests/fuzz/): the fuzz build in BUILD_DIR/fuzz
# (clang, made here, with what it needs installed), then every input kept
# under tests/fuzz/regressions/TARGET/, then each target for a bounded time
# from the seeds (tests/fuzz/seeds.sh). Any crash, leak, undefined
# behaviour, broken promise of a target or timeout fails the check and
# names the input. A longer campaign by hand: tools/fuzz.sh.
# Usage: fuzz.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
source "$src/tests/fuzz/fuzz_lib.sh"
fuzz="$build/fuzz"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Seconds per target, about 3 minutes in all; play more, since its seeds
# (whole scenarios) alone take about 15 s.
declare -A seconds=([play]=45 [picture]=25)
problems=0

fuzz_tools || { echo "cannot install clang and llvm"; exit 1; }
started=$SECONDS
fuzz_build "$src" "$fuzz" || { echo "the fuzz build failed"; exit 1; }
bash "$src/tests/fuzz/seeds.sh" "$fuzz" "$build" "$src" >/dev/null || { echo "no seeds"; exit 1; }
built=$SECONDS

# The inputs that once failed: each must now pass.
for folder in "$src"/tests/fuzz/regressions/*/; do
    target=$(basename "$folder")
    inputs=("$folder"*)
    [ -e "${inputs[0]}" ] || continue
    if ! "$fuzz/fuzz_$target" "${inputs[@]}" >"$work/regressions.log" 2>&1; then
        echo "== regressions of $target fail:"
        tail -40 "$work/regressions.log"
        problems=$((problems + 1))
    fi
done

for target in "${fuzz_targets[@]}"; do
    if ! fuzz_run "$target" "$fuzz" "${seconds[$target]:-20}" "$work/corpus/$target" "$work/findings/$target" \
        "$work/$target.log" "$fuzz/seeds/$target"; then
        echo "== $target: a finding ($(ls "$work/findings/$target" | head -1)); the input:"
        for found in "$work/findings/$target"/*; do
            xxd "$found" | head -20
            mkdir -p "$build/fuzz-findings/$target" && cp "$found" "$build/fuzz-findings/$target/"
        done
        grep -v "^warning:" "$work/$target.log" | tail -60
        problems=$((problems + 1))
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
    echo "$target: ${runs:-0} runs"
done
echo "fuzz build and seeds $((built - started)) s, runs $((SECONDS - built)) s" \
    "(findings kept in $build/fuzz-findings)"
exit $((problems > 0))
