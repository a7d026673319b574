#!/usr/bin/env bash
# A fuzzing campaign by hand: every target of tests/fuzz in turn, MINUTES
# each (default 10), from its corpus in build/fuzz/corpus/TARGET (kept and
# grown from one campaign to the next, begun from the seeds). Prints per
# target the executions, the coverage in edges, the line coverage of the
# game's files it reads with (llvm-cov, from a second build with clang's
# source coverage replaying the corpus) and the findings, each kept in
# build/fuzz/findings/TARGET; a finding that is mended goes to
# tests/fuzz/regressions/TARGET/ so that check.fuzz runs it from then on.
# Usage: tools/fuzz.sh [MINUTES] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
src=$(pwd)
minutes=${1:-10}
shift || true
source tests/fuzz/fuzz_lib.sh
targets=("$@")
((${#targets[@]})) || targets=("${fuzz_targets[@]}")
fuzz="$src/build/fuzz"
coverage="$src/build/fuzz-coverage"

fuzz_tools
mkdir -p build
echo "building the fuzz targets (clang, sanitizers; then source coverage)"
fuzz_build "$src" "$fuzz"
fuzz_build "$src" "$coverage" ON
bash tests/fuzz/seeds.sh "$fuzz" "$src/build" "$src" >/dev/null

# The line coverage of the target's files from its corpus: "NN.NN %".
line_coverage() {
    local target=$1 profiles="$coverage/profiles/$target"
    rm -rf "$profiles" && mkdir -p "$profiles"
    LLVM_PROFILE_FILE="$profiles/%p.profraw" ASAN_OPTIONS= \
        "$coverage/fuzz_$target" -runs=0 -max_len="${fuzz_max_len[$target]}" -close_fd_mask=3 \
        "$fuzz/corpus/$target" >/dev/null 2>&1 || true
    llvm-profdata merge -sparse "$profiles"/*.profraw -o "$profiles/merged.profdata" 2>/dev/null &&
        llvm-cov report "$coverage/fuzz_$target" -instr-profile="$profiles/merged.profdata" \
            ${fuzz_parser[$target]} | awk '$1 == "TOTAL" { print $10 }'
}

printf "%-13s %12s %8s %10s %9s\n" target executions edges "lines" findings
total=0
for target in "${targets[@]}"; do
    log="$fuzz/logs/$target.log"
    mkdir -p "$fuzz/logs" "$fuzz/corpus/$target"
    nice -n 15 bash -c "source tests/fuzz/fuzz_lib.sh; fuzz_run $target '$fuzz' $((minutes * 60)) \
        '$fuzz/corpus/$target' '$fuzz/findings/$target' '$log' '$fuzz/seeds/$target'" || true
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    edges=$(grep -oE "cov: [0-9]+" "$log" | tail -1 | cut -d' ' -f2)
    # Crashes, leaks, timeouts and memory blow-ups; not the slow units
    # libFuzzer notes on the side.
    found=$(find "$fuzz/findings/$target" -type f \( -name 'crash-*' -o -name 'leak-*' \
        -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
    total=$((total + ${runs:-0}))
    printf "%-13s %12s %8s %10s %9s\n" "$target" "${runs:-0}" "${edges:-?}" \
        "$(line_coverage "$target")" "$found"
    grep -h "^play ran" "$log" || true
done
echo "executions in all: $total"
