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

# A display that is named but does not answer: the X11 driver is asked again
# a few times, then the game says why in one line and ends with -1.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
for n in $(seq 90 120); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
err=$(timeout 30 env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=":$n" SDL_AUDIODRIVER=dummy \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" ./escape 2>&1 >/dev/null)
code=$?
if [ "$code" -ne 255 ]; then
  echo "silent display :$n: expected exit code -1 (255), got $code"
  exit 1
fi
if [ "$(grep -c 'escape:' <<<"$err")" -ne 1 ] ||
   ! grep -q "the X display :$n cannot be opened after 6 attempts" <<<"$err"; then
  echo "silent display :$n: not one line with the reason: $err"
  exit 1
fi
echo "silent display: exit code -1, one line: $(grep 'escape:' <<<"$err")"
