# What tests/checks/fuzz.sh and tools/fuzz.sh share, sourced by both: the
# tools the fuzz build needs, its two builds, and how each target runs.

# The targets, and the longest input each is given: a save is at most 4 KiB
# (a longer one tests the limit), a picture or a sound a small file.
fuzz_targets=(save stored_save settings command_line script picture sound play)
declare -A fuzz_max_len=(
    [save]=5000 [stored_save]=5000 [settings]=4096 [command_line]=512 [script]=4096
    [picture]=16384 [sound]=16384 [play]=4096
)
# The game's files each target reads with, for its line coverage.
declare -A fuzz_parser=(
    [save]="src/shell/save_game.cpp"
    [stored_save]="src/shell/autosave.cpp src/shell/save_game.cpp src/platform/save_file.cpp"
    [settings]="src/shell/settings.cpp"
    [command_line]="src/shell/options.cpp"
    [script]="tools/replay/script.cpp"
    [picture]="src/platform/pictures.cpp"
    [sound]="src/platform/sound.cpp"
    [play]="src/interactions/dispatch.cpp src/interactions/rules.cpp src/interactions/items.cpp
            src/interactions/room_one.cpp src/interactions/room_two.cpp
            src/interactions/dial_locks.cpp src/interactions/hints.cpp src/shell/scenes.cpp"
)

# Every report of the sanitizers ends the run as a failure; leaks too.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:symbolize=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/leaks.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

# Installs clang, libFuzzer's runtime and llvm-cov when missing (Debian 12).
fuzz_tools() {
    local missing=()
    for p in clang libclang-rt-14-dev llvm cmake pkg-config imagemagick sox libsox-fmt-all; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# fuzz_build SOURCE_DIR BUILD_DIR [ON]: the targets (with ON: for line coverage).
fuzz_build() {
    cmake -S "$1/tests/fuzz" -B "$2" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DFUZZ_COVERAGE="${3:-OFF}" >/dev/null &&
        nice cmake --build "$2" -j"$(nproc)" >"$2.log" 2>&1 || { cat "$2.log"; return 1; }
}

# fuzz_run TARGET BUILD_DIR SECONDS CORPUS FINDINGS LOG [SEEDS]: fuzzes for
# SECONDS; an input that crashes, leaks, hits undefined behaviour or takes
# longer than 60 s goes to FINDINGS. The exit code is libFuzzer's.
fuzz_run() {
    local target=$1 build=$2 seconds=$3 corpus=$4 findings=$5 log=$6
    shift 6
    mkdir -p "$corpus" "$findings"
    "$build/fuzz_$target" -max_total_time="$seconds" -max_len="${fuzz_max_len[$target]}" \
        -timeout=60 -rss_limit_mb=2560 -print_final_stats=1 -close_fd_mask=1 \
        -artifact_prefix="$findings/" "$corpus" "$@" >"$log" 2>&1
}
