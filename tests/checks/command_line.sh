#!/usr/bin/env bash
# The game's command line, by exit code and output: --help and --version
# print on stdout and exit 0 without opening a window, an unknown option or
# a missing value prints the usage on stderr and exits 2, and --data naming
# a folder without the game's files exits 1 with one line naming it.
#
# Usage: command_line.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "${1:?usage: command_line.sh BUILD_DIR SOURCE_DIR}" && pwd) || exit 2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
problem() {
    echo "command_line: FAIL: $*"
    problems=$((problems + 1))
}

# run ARGS...: the game without a display, from an unrelated folder; sets
# code, out and err.
run() {
    (cd "$work" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
        SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" "$build/escape" "$@") \
        >"$work/out" 2>"$work/err"
    code=$?
    out=$(cat "$work/out")
    err=$(cat "$work/err")
}

# expect WHAT CODE STREAM TEXT...: after `run`, exit code CODE and every TEXT
# in STREAM (out or err); the other stream empty.
expect() {
    local what=$1 want=$2 stream=$3 text
    shift 3
    [ "$code" -eq "$want" ] || problem "$what: exit code $code, want $want"
    local shown=$out other=$err
    [ "$stream" = err ] && shown=$err other=$out
    for text in "$@"; do
        [[ $shown == *"$text"* ]] || problem "$what: no '$text' on std$stream: $shown"
    done
    [ -z "$other" ] || problem "$what: unexpected output on the other stream: $other"
}

run --help
expect "--help" 0 out "Usage: escape [OPTION]..." "--fullscreen" "--windowed" "--mute" \
    "--data DIR" "--version" "F11, Alt+Enter" "toggle fullscreen" "mute or unmute"
help=$out

run -h
[ "$out" = "$help" ] || problem "-h does not print the same text as --help"

run --version
expect "--version" 0 out "pomurin-escape $version"
[ "$(wc -l <"$work/out")" -eq 1 ] || problem "--version: more than one line: $out"

run --bogus
expect "--bogus" 2 err "escape: unknown option '--bogus'" "Usage: escape [OPTION]..."

run --fullscreen stray
expect "an operand" 2 err "unexpected argument 'stray'" "Usage:"

run --data
expect "--data without a value" 2 err "option '--data' needs a value" "Usage:"

mkdir -p "$work/empty"
run --data "$work/empty"
expect "--data on a folder without the files" 1 err "$work/empty" "--data DIR"
[ "$(wc -l <"$work/err")" -eq 1 ] || problem "--data on an empty folder: not one line: $err"

[ "$problems" -eq 0 ] || exit 1
echo "command_line: --help, -h, --version, misuse and a wrong --data answer as they should"
