#!/usr/bin/env bash
# Plays the whole game in the real window with real X clicks, from the title
# to the ending, following the clicks of tests/scenarios/walkthrough.txt, then
# compares the ending's click count with the headless run's screenshot and
# closes the window through its close control.
#
# Usage: play_walkthrough.sh BUILD_DIR SOURCE_DIR
# Not part of the test suite: it takes about a minute of real time and needs
# the machine quiet enough that no pass takes much longer than 17 ms.
set -u
build=$(cd "$1" && pwd) || exit 2
src=$(cd "$2" && pwd) || exit 2
script="$src/tests/scenarios/walkthrough.txt"
work=$(mktemp -d)
# The game saves into its data folder: a temporary one, never the user's.
export XDG_DATA_HOME="$work/data"
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The headless run of the same clicks, for the ending to compare against.
SDL_AUDIODRIVER=dummy "$build/escape-replay" --assets "$build" --shots "$work" "$script" | tail -n 1

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
(cd "$build" && SDL_AUDIODRIVER=dummy exec ./escape) &
game=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --class escape 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }

# Real time for the script's waits: a pass is 17 ms; fades and the ending's
# timeline get their length plus a margin.
while read -r command a b _; do
    case "$command" in
        click)
            xdotool mousemove --window "$window" "$a" "$b" click 1
            sleep 0.15
            ;;
        wait) sleep "$(echo "$a * 0.017 + 0.2" | bc -l)" ;;
        until)
            case "$a" in
                endingCounter) sleep 21.5 ;;
                *) sleep 3.5 ;;
            esac
            ;;
        shot)
            [ "$a" = ending ] && import -window "$window" "$work/window_ending.png"
            ;;
    esac
done < <(grep -vE '^\s*(#|$)' "$script")

if [ ! -f "$work/ending.png" ] || [ ! -f "$work/window_ending.png" ]; then
    echo "no ending screenshot to compare"
    exit 1
fi
# The click count at the bottom right must read the same in both runs.
for shot in ending window_ending; do
    convert "$work/$shot.png" -crop 220x24+580+572 +repage "$work/$shot.count.png"
done
differ=$(compare -metric AE "$work/ending.count.png" "$work/window_ending.count.png" null: 2>&1)
cp "$work"/*ending*.png "${KEEP_SHOTS:-$work}/" 2>/dev/null
echo "ending: $differ pixels differ in the click count"
cc -o "$work/close_window" "$src/tests/window/close_window.c" -lX11 && "$work/close_window" "$window"
wait "$game"
code=$?
game=""
echo "exit code $code"
[ "$differ" = 0 ] && [ "$code" = 0 ]
