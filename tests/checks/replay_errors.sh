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
        cat "$work/$1.out"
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
"$tool" "$work" >/dev/null 2>&1
code=$?
[ "$code" = 2 ] || { echo "folder as script: exit code $code, expected 2"; problems=$((problems + 1)); }
"$tool" >/dev/null 2>&1
code=$?
[ "$code" = 2 ] || { echo "no script: exit code $code, expected 2"; problems=$((problems + 1)); }
"$tool" --fast "$work/none.txt" >/dev/null 2>&1
code=$?
[ "$code" = 2 ] || { echo "unknown option: exit code $code, expected 2"; problems=$((problems + 1)); }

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
