# Shared by the checks that drive the real game in a private Xvfb (no window
# manager): starting the display and the game, reading the window's place,
# screenshots, clicks in the game's logical pixels, and closing.
#
# The sourcing script sets CHECK (its name, for messages) and SHOTS (a folder
# for screenshots to look at after a failure) and calls x_session_start.
# Afterwards: $work (a scratch folder, removed at exit), $wid (the game's
# window), $game_pid; X, Y, WIDTH, HEIGHT after `geometry`.

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
wid=""

x_session_cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap x_session_cleanup EXIT
trap 'exit 1' INT TERM HUP

note() { echo "$CHECK: $*"; }
fail() {
    echo "$CHECK: FAIL: $*" >&2
    if [ -s "$work/game.log" ]; then
        echo "--- the game's output ---" >&2
        tail -n 20 "$work/game.log" >&2
    fi
    exit 1
}

# x_session_start SOURCE_DIR [SCREEN]: the tools, the close helper and the
# display (SCREEN like 1280x1024, the default). Xvfb picks a free display
# number itself and writes it to fd 3.
x_session_start() {
    local source=$1 screen=${2:-1280x1024}
    for tool in Xvfb xdotool xprop import convert compare cc awk; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    mkdir -p "$SHOTS" || fail "cannot make $SHOTS"
    cc -O1 -o "$work/close_window" "$source/tests/window/close_window.c" -lX11 ||
        fail "cannot build tests/window/close_window.c (libx11-dev missing?)"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$work/display" \
        2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display number within 10 s"
    export DISPLAY=":$(head -n 1 "$work/display")"
    note "Xvfb on $DISPLAY ($screen)"
}

# The game's shown window, found by its class (xdotool's --name search does
# not match non-ASCII titles); empty if none.
game_window() {
    xdotool search --onlyvisible --class '^pomurin-escape$' 2>/dev/null | tail -n 1
}

# start_game FOLDER COMMAND...: runs the game from FOLDER, its output in
# $work/game.log, and waits for its window. SDL may make the window anew
# when it sets up drawing, so the window counts once the same one is found
# twice, a moment apart, and holds the legacy title that the game writes
# after that set-up.
start_game() {
    local folder=$1 seen=""
    shift
    (cd "$folder" && exec env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$@") \
        >"$work/game.log" 2>&1 &
    game_pid=$!
    wid=""
    for _ in $(seq 150); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window showed"
        wid=$(game_window)
        if [ -n "$wid" ] && [ "$wid" = "$seen" ] &&
            xprop -id "$wid" WM_NAME 2>/dev/null | grep -q '(COMPOUND_TEXT)'; then
            return 0
        fi
        seen=$wid
        sleep 0.2
    done
    fail "no lasting window of the game within 30 s"
}

# The window's place on the screen: sets X, Y, WIDTH, HEIGHT.
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$wid")" || fail "cannot read the window's geometry"
}

# The window pixel that shows logical game pixel (LX, LY): the 800 x 600
# picture scaled to fit the window, centred between black bars.
to_window() {
    awk -v w="$WIDTH" -v h="$HEIGHT" -v lx="$1" -v ly="$2" 'BEGIN {
        s = w / 800 < h / 600 ? w / 800 : h / 600
        printf "%d %d\n", (w - 800 * s) / 2 + lx * s, (h - 600 * s) / 2 + ly * s }'
}

# shot NAME [LX LY LW LH]: what the screen shows of the window, or of the
# rectangle of logical game pixels given, as NAME.png.
shot() {
    geometry
    local crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
    if [ $# -eq 5 ]; then
        read -r x1 y1 < <(to_window "$2" "$3")
        read -r x2 y2 < <(to_window "$(($2 + $4))" "$(($3 + $5))")
        crop="$((x2 - x1))x$((y2 - y1))+$((X + x1))+$((Y + y1))"
    fi
    import -window root "$work/root.png" || fail "screenshot failed"
    convert "$work/root.png" -crop "$crop" +repage "$SHOTS/$1.png" || fail "cannot crop $crop"
}

# Mean brightness 0..1 of a picture.
brightness() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Pixels that differ between two pictures of the same size.
differing() {
    compare -metric AE -fuzz 3% "$1" "$2" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

# A click as a player makes it: move, press, hold a moment, release.
click_logical() {
    geometry
    read -r cx cy < <(to_window "$1" "$2")
    click_window "$cx" "$cy"
}
click_window() {
    xdotool mousemove --window "$wid" "$1" "$2" || fail "cannot move the pointer"
    sleep 0.2
    xdotool mousedown 1 && sleep 0.1 && xdotool mouseup 1 || fail "cannot click"
}

# Waits until the view area stops changing (a fade has ended); NAME.png is
# the settled picture. Fails after `limit` seconds.
settle_view() {
    local name=$1 limit=$2 tries
    shot "$name" 0 0 800 400
    for tries in $(seq $((limit * 2))); do
        sleep 0.5
        cp "$SHOTS/$name.png" "$work/before.png"
        shot "$name" 0 0 800 400
        [ "$(differing "$work/before.png" "$SHOTS/$name.png")" -eq 0 ] && return 0
    done
    fail "the view area was still changing after $limit s (see $SHOTS/$name.png)"
}

# Waits up to 20 s until the title picture shows (not black) as NAME.png.
wait_for_title() {
    local name=$1
    for _ in $(seq 40); do
        sleep 0.5
        shot "$name"
        at_least "$(brightness "$SHOTS/$name.png")" 0.02 && return 0
    done
    fail "the window is still (nearly) black 20 s after start: no title picture (see $SHOTS/$name.png)"
}

# Waits until the view area shows the picture $work/REF.png (a headless shot,
# scaled to the window's size): the picture itself, not merely a still one.
# NAME.png is what it showed last. Fails after `limit` seconds.
wait_for_picture() {
    local name=$1 ref=$2 limit=$3 error
    for _ in $(seq $((limit * 2))); do
        shot "$name" 0 0 800 400
        convert "$work/$ref.png" -crop 800x400+0+0 +repage \
            -resize "$(identify -format '%wx%h' "$SHOTS/$name.png")!" "$work/expected.png"
        # The root-mean-square difference, 0..1: scaling blurs a little.
        error=$(compare -metric RMSE "$SHOTS/$name.png" "$work/expected.png" null: 2>&1 |
            sed -n 's/.*(\(.*\)).*/\1/p')
        awk -v e="${error:-1}" 'BEGIN { exit !(e < 0.06) }' && return 0
        sleep 0.5
    done
    fail "the window did not show $ref within $limit s (see $SHOTS/$name.png, error $error)"
}

# Closes through the close control and expects exit code 0 within 5 s.
close_and_expect_zero() {
    "$work/close_window" "$wid" || fail "could not send the close request"
    for _ in $(seq 50); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        fail "the game still runs 5 s after its window was closed"
    fi
    wait "$game_pid"
    local code=$?
    game_pid=""
    [ "$code" -eq 0 ] || fail "the game ended with exit code $code after the close, not 0"
}
