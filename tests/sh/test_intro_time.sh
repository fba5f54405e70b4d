#!/usr/bin/env bash
# The intro's bar fills evenly over five seconds of wall time and the
# introduction follows then, with the game's own render loop in a window of
# an X server of its own: there frames are not held to a display refresh,
# which is where an animation's clock runs ahead of the wall clock.
#   test_intro_time.sh GAME_BINARY
set -u
. "$(dirname "$0")/play-helpers.sh"
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

# Seconds since the window appeared.
clock() { awk -v t="$(date +%s.%N)" -v s="$start" 'BEGIN { printf "%.3f", t - s }'; }

# A quick capture (xwd takes a few ms, where import takes a quarter of a
# second): sets $at, the middle of the capture, and $grab, the file.
grab() {
    local before
    before=$(clock)
    grab=$play_dir/$1.xwd
    xwd -id "$play_win" -silent >"$grab" || play_fail "no capture"
    at=$(awk -v a="$before" -v b="$(clock)" 'BEGIN { printf "%.3f", (a + b) / 2 }')
}

# The bar runs from x 192 to 832 on the row y 450 (design points, one to one
# in the 1024 x 768 window); what is gold of it, up to the first pixel of
# the track's colour #2a638c. Empty when the bar is not there.
filled() {
    convert "xwd:$grab" -crop 641x1+192+450 -depth 8 txt:- 2>/dev/null | awk -F'[,:]' '
        /#2[0-9A-Fa-f]6[0-9A-Fa-f]8[0-9A-Fa-f]/ && !done { printf "%.3f", $1 / 640; done = 1 }'
}

# The introduction's Next button face, bottom right, in its light blue.
introduction_shown() {
    [ "$(convert "xwd:$grab" -crop 1x1+925+670 -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null)" = D1F4FF ]
}

play_start "$game"
start=$(date +%s.%N)

sleep 1.5
grab early
early_at=$at early=$(filled)
sleep 2
grab later
later_at=$at later=$(filled)
[ -n "$early" ] && [ -n "$later" ] || play_fail "no bar at $early_at s or at $later_at s"

# The last capture with the intro and the first with the introduction.
shown_at='' gone_at=$later_at
while [ -z "$shown_at" ]; do
    grab poll
    if introduction_shown; then shown_at=$at; else gone_at=$at; fi
    awk -v t="$at" 'BEGIN { exit !(t > 15) }' && play_fail "no introduction after $at s"
done

echo "bar ${early} at ${early_at} s, ${later} at ${later_at} s; intro last seen at ${gone_at} s," \
     "introduction first at ${shown_at} s"
rate=$(awk -v a="$early" -v b="$later" -v s="$early_at" -v t="$later_at" 'BEGIN { printf "%.3f", (b - a) / (t - s) }')
# When the bar was empty, from the early capture at a fifth of the bar a second;
# the intro's length, from then to the change of screen (between the two
# captures around it). Both within 5 %: an intro 10 % off fails, and a loaded
# machine, which draws a little late, still passes.
began=$(awk -v f="$early" -v t="$early_at" 'BEGIN { printf "%.3f", t - f / 0.2 }')
length=$(awk -v a="$gone_at" -v b="$shown_at" -v s="$began" 'BEGIN { printf "%.3f", (a + b) / 2 - s }')
echo "the bar fills ${rate} of its length a second; it began at ${began} s and the intro lasted ${length} s"
awk -v r="$rate" 'BEGIN { exit !(r >= 0.19 && r <= 0.21) }' \
    || play_fail "the bar fills ${rate} of its length a second, not a fifth"
awk -v l="$length" 'BEGIN { exit !(l >= 4.75 && l <= 5.25) }' \
    || play_fail "the intro lasted ${length} s, not 5 s"
play_check_log
play_pass "the intro lasted ${length} s"
