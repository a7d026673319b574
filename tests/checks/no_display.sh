#!/usr/bin/env bash
# Without a display the platform cannot start: the game ends at once with
# exit code -1 (255 to the shell), before it shows or loads anything.
set -u
build="$1"
cd "$build" || exit 1
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy ./escape
code=$?
if [ "$code" -eq 255 ]; then
  echo "no display: exit code -1"
else
  echo "no display: expected exit code -1 (255), got $code"
  exit 1
fi
