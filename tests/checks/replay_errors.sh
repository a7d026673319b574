#!/usr/bin/env bash
# escape-replay's answers: 2 for a script that cannot be read (before the game
# runs), 1 when an expectation fails, 0 when all hold, and the closing line.
# Usage: replay_errors.sh BUILD_DIR SOURCE_DIR
set -u
build=$(cd "$1" && pwd)
tool="$build/escape-replay"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
problems=0

# run NAME EXIT_CODE SCRIPT_TEXT: runs the text as a script; the output is in
# $work/NAME.out afterwards.
run() {
    local name=$1 want=$2
    printf '%s' "$3" >"$work/$name.txt"
    (cd "$work" && "$tool" --assets "$build" --shots "$work/shots" "$name.txt") \
        >"$work/$name.out" 2>&1
    local got=$?
    if [ "$got" != "$want" ]; then
        echo "$name: exit code $got, expected $want"
        cat "$work/$name.out"
        problems=$((problems + 1))
    fi
}

# says NAME TEXT: the output of NAME holds TEXT on a line of its own.
says() {
    if ! grep -qxF -- "$2" "$work/$1.out"; then
        echo "$1: no line '$2' in:"
        head -c 2000 "$work/$1.out"
        problems=$((problems + 1))
    fi
}

# ends NAME TEXT: the last line of NAME's output is TEXT.
ends() {
    local last
    last=$(tail -n 1 "$work/$1.out")
    if [ "$last" != "$2" ]; then
        echo "$1: last line '$last', expected '$2'"
        problems=$((problems + 1))
    fi
}

# A missing script, a folder, a missing script argument and an unknown option.
(cd "$work" && "$tool" --assets "$build" missing.txt) >"$work/missing.out" 2>&1
code=$?
[ "$code" = 2 ] || { echo "missing script: exit code $code, expected 2"; problems=$((problems + 1)); }
grep -q "missing.txt" "$work/missing.out" || { echo "missing script: the path is not named"; problems=$((problems + 1)); }
"$tool" >/dev/null 2>&1
code=$?
[ "$code" = 2 ] || { echo "no script: exit code $code, expected 2"; problems=$((problems + 1)); }
"$tool" --fast "$work/none.txt" >/dev/null 2>&1
code=$?
[ "$code" = 2 ] || { echo "unknown option: exit code $code, expected 2"; problems=$((problems + 1)); }

# What is not a regular file, or is larger than 4 MB, is refused before it
# is read: a FIFO without a writer does not hold the tool up.
# refused NAME PATH REASON: the tool exits with 2 at once, naming the reason.
refused() {
    timeout 20 "$tool" --assets "$build" "$2" >"$work/$1.out" 2>&1
    local got=$?
    [ "$got" = 2 ] || { echo "$1: exit code $got, expected 2"; problems=$((problems + 1)); }
    says "$1" "$2: cannot be read: $3"
}
mkfifo "$work/fifo.txt"
refused fifo "$work/fifo.txt" "it is not a regular file"
refused folder "$work" "it is a folder"
head -c 5000000 /dev/zero | tr '\0' '#' >"$work/large.txt"
refused large "$work/large.txt" "it is larger than 4 MB"

# A byte-order mark at the start is no part of the first command.
run bom 0 $'\xEF\xBB\xBFwait 1\nexpect frameCounter 1\n'
ends bom "1 passed, 0 failed"

# A long word is quoted by its start only, with control bytes escaped; the
# terminal gets no escape sequence from the script.
{ printf 'wait 1\n\033[31m'; head -c 2000000 /dev/zero | tr '\0' 'x'; printf '\n'; } >"$work/long.txt"
(cd "$work" && "$tool" --assets "$build" long.txt) >"$work/long.out" 2>&1
code=$?
[ "$code" = 2 ] || { echo "long word: exit code $code, expected 2"; problems=$((problems + 1)); }
# Forty characters: the escaped ESC, "[31m" and 35 x.
says long "long.txt:2: unknown command '\x1B[31m$(printf 'x%.0s' $(seq 35))...'"
[ "$(wc -c <"$work/long.out")" -lt 200 ] || { echo "long word: $(wc -c <"$work/long.out") bytes of error"; problems=$((problems + 1)); }

# Waits are capped at 10 minutes of game time.
run long_wait 2 $'wait 35296\n'
says long_wait "long_wait.txt:1: bad number of passes '35296': 0..35295 (10 minutes of game time)"

# Errors are found before anything runs: the shot on line 1 is never taken.
run command 2 $'shot before\n# the next line is wrong\njump 3 4\n'
says command "command.txt:3: unknown command 'jump'"
[ ! -e "$work/shots/before.png" ] || { echo "command: the script ran before it was read whole"; problems=$((problems + 1)); }

run field 2 $'wait 1\nexpect frameCount 1\n'
says field "field.txt:2: unknown field 'frameCount'"

run value 2 $'\nset itemState[Cup] Full\n'
grep -q "^value.txt:2: bad value 'Full'" "$work/value.out" || { echo "value: no line 2 reason"; cat "$work/value.out"; problems=$((problems + 1)); }

# A failing expect and a failing until are reported and the script goes on.
run failing 1 $'wait 1\nexpect frameCounter 5   # it is 1\nuntil frameCounter 2 0\nexpect frameCounter 1\n'
says failing "2: frameCounter expected 5, got 1"
says failing "3: frameCounter expected 2, got 1 (no passes allowed)"
ends failing "1 passed, 2 failed"

# All hold; the shot is written into the shots folder, made on the way.
run passing 0 $'expect frameCounter 0\nwait 2\nshot second\nexpect frameCounter 2\nclose\n'
ends passing "2 passed, 0 failed"
[ -s "$work/shots/second.png" ] || { echo "passing: no shots/second.png"; problems=$((problems + 1)); }

# An empty file is a script with nothing to check.
run empty 0 ''
ends empty "0 passed, 0 failed"

exit $((problems > 0))
