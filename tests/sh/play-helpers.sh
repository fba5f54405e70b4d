# Helpers for the whole-program scenarios: run the game in an X server of
# the scenario's own, click at design coordinates, read screenshot pixels.
# Sourced first by tests/sh/test_*.sh; needs xvfb, xdotool and ImageMagick.

# The scenario runs again inside an X server of its own.
if [ -z "${PLAY_INNER:-}" ]; then
    PLAY_INNER=1 exec bash "$(dirname "${BASH_SOURCE[0]}")/../run-in-x.sh" bash "$0" "$@"
fi

play_dir=$(mktemp -d)
# How long a scenario waits for the game's window or a screen: a loaded
# two-core machine running eight tests at once can take many times as long
# as an idle one; a wait ends as soon as what it waits for is there.
play_timeout=60
play_pid=''
play_win=''
play_shot_count=0

play_fail() {
    echo "FAIL: $*" >&2
    [ -n "${play_last_shot:-}" ] && echo "  last screenshot: $play_last_shot" >&2
    echo "--- program output:" >&2
    cat "$play_dir/log" >&2 2>/dev/null
    play_stop
    exit 1
}

# Starts the game and waits for its window, which sits at 0,0 without a
# window manager.
play_start() {
    export XDG_RUNTIME_DIR="$play_dir/xdg"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    "$@" >"$play_dir/log" 2>&1 &
    play_pid=$!
    local end=$((SECONDS + play_timeout))
    while [ -z "$play_win" ] && [ $SECONDS -lt $end ]; do
        play_win=$(xdotool search --onlyvisible --pid "$play_pid" 2>/dev/null | head -n 1)
        [ -n "$play_win" ] || sleep 0.05
    done
    [ -n "$play_win" ] || play_fail "no window after $play_timeout s"
}

# Ends the scenario: the program is stopped and, when every step held, the
# screenshots are removed (a failure keeps them for a look).
play_pass() {
    play_stop
    [ -n "${PLAY_KEEP:-}" ] && echo "screenshots: $play_dir" || rm -rf "$play_dir"
    echo "PASS: $*"
}

play_stop() {
    if [ -n "$play_pid" ] && kill -0 "$play_pid" 2>/dev/null; then
        kill "$play_pid" 2>/dev/null
        wait "$play_pid" 2>/dev/null
    fi
    play_pid=''
}

play_click() {
    kill -0 "$play_pid" 2>/dev/null || play_fail "the program ended before a click at $1,$2"
    # (--sync would wait in vain when the pointer is already there)
    xdotool mousemove "$1" "$2" sleep 0.05 click 1
    sleep 0.25
}

# Saves a screenshot of the window; its path is in $play_last_shot.
play_shot() {
    play_shot_count=$((play_shot_count + 1))
    [ -n "${PLAY_TRACE:-}" ] && echo "$(date +%T.%N | cut -c1-12) $1" >&2
    play_last_shot="$play_dir/$(printf '%02d' $play_shot_count)-$1.png"
    import -window "$play_win" "$play_last_shot" 2>/dev/null || play_fail "no screenshot"
}

# The colour (#rrggbb) of a pixel of the last screenshot.
play_pixel() {
    convert "$play_last_shot" -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null \
        | tr 'A-F' 'a-f' | sed 's/^/#/' | cut -c1-7
}

# True when the pixel at x,y is within `tolerance` per channel of the colour.
play_near() {
    local got want tolerance=${4:-12}
    got=$(play_pixel "$1" "$2")
    want=$3
    local i a b
    for i in 1 3 5; do
        a=$((16#${got:$i:2}))
        b=$((16#${want:$i:2}))
        [ $((a > b ? a - b : b - a)) -le "$tolerance" ] || return 1
    done
}

# The first place (x or y) along a row or column of the last screenshot,
# from A to B, whose colour is near COLOUR; empty when there is none.
#   play_find row Y A B COLOUR   |   play_find column X A B COLOUR
play_find() {
    local kind=$1 at=$2 from=$3 to=$4 colour=$5 geometry i
    if [ "$kind" = row ]; then geometry="$((to - from + 1))x1+$from+$at"; else geometry="1x$((to - from + 1))+$at+$from"; fi
    convert "$play_last_shot" -crop "$geometry" -depth 8 txt:- 2>/dev/null | tail -n +2 \
        | sed -n 's/^\([0-9]*\),\([0-9]*\):.*\(#[0-9A-Fa-f]\{6\}\).*/\1 \2 \3/p' | while read -r x y hex; do
            hex=$(echo "$hex" | tr 'A-F' 'a-f')
            local ok=1
            for i in 1 3 5; do
                local a=$((16#${hex:$i:2})) b=$((16#${colour:$i:2}))
                [ $((a > b ? a - b : b - a)) -le 12 ] || ok=0
            done
            if [ $ok = 1 ]; then
                if [ "$kind" = row ]; then echo $((from + x)); else echo $((from + y)); fi
                break
            fi
        done
}

# Checks pixels of the last screenshot: "x y colour" triples; a colour
# written !#rrggbb means "anything but that colour". Names the first pixel
# that differs in $play_mismatch.
play_holds() {
    play_mismatch=''
    while [ $# -gt 0 ]; do
        local x=$1 y=$2 colour=$3
        shift 3
        if [ "${colour:0:1}" = "!" ]; then
            play_near "$x" "$y" "${colour:1}" && { play_mismatch="$x,$y is ${colour:1}"; return 1; }
        else
            play_near "$x" "$y" "$colour" || { play_mismatch="$x,$y is $(play_pixel "$x" "$y"), not $colour"; return 1; }
        fi
    done
    return 0
}

# A fresh screenshot NAME whose pixels must hold.
play_expect() {
    local name=$1
    shift
    play_shot "$name"
    play_holds "$@" || play_fail "$name: $play_mismatch"
}

# Waits until a screenshot NAME shows the pixels, for $play_timeout seconds
# at most.
play_wait_for() {
    local name=$1
    shift
    local end=$((SECONDS + play_timeout))
    while :; do
        play_shot "$name"
        play_holds "$@" && return 0
        [ $SECONDS -lt $end ] || play_fail "$name: $play_mismatch"
        sleep 0.2
    done
}

# Fails on any QML warning or error the program printed, leaving out the
# sound back end's note that there is no sound server.
play_check_log() {
    local noise='Failed to connect: Connection refused'
    if grep -v -e "$noise" "$play_dir/log" | grep -q .; then
        play_fail "the program printed warnings"
    fi
}
