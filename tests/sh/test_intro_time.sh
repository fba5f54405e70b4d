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

# The bar, as often as it can be read (a capture and its reading take
# about 0.1 s) until it is nearly full: a "time filled" line for each capture
# that shows it partly filled. A loaded machine draws a frame or makes a
# capture a little late now and then; a line fitted through them all holds
# where any two captures may not.
samples=$play_dir/samples
: >"$samples"
while awk -v t="$(clock)" 'BEGIN { exit !(t < 4.4) }'; do
    grab bar
    f=$(filled)
    [ -n "$f" ] && awk -v f="$f" 'BEGIN { exit !(f > 0 && f < 1) }' && echo "$at $f" >>"$samples"
done
count=$(wc -l <"$samples")
[ "$count" -ge 5 ] || play_fail "the bar was seen partly filled in only $count captures"
# filled = rate * (time - began), by least squares.
read -r rate began < <(awk '{ n++; sx += $1; sy += $2; sxx += $1 * $1; sxy += $1 * $2 }
    END { r = (n * sxy - sx * sy) / (n * sxx - sx * sx); b = (sy - r * sx) / n;
          printf "%.3f %.3f\n", r, -b / r }' "$samples")

# The last capture with the intro and the first with the introduction.
shown_at='' gone_at=$(tail -n 1 "$samples" | cut -d' ' -f1)
while [ -z "$shown_at" ]; do
    grab poll
    if introduction_shown; then shown_at=$at; else gone_at=$at; fi
    awk -v t="$at" 'BEGIN { exit !(t > 15) }' && play_fail "no introduction after $at s"
done

# The intro's length, from when the bar was empty to the change of screen
# (between the two captures around it). Both within 5 %: an intro 10 % off,
# or a change of screen 10 % late, fails.
length=$(awk -v a="$gone_at" -v b="$shown_at" -v s="$began" 'BEGIN { printf "%.3f", (a + b) / 2 - s }')
echo "the bar fills ${rate} of its length a second (${count} captures); it began at ${began} s," \
     "the intro was last seen at ${gone_at} s and the introduction first at ${shown_at} s:" \
     "the intro lasted ${length} s"
awk -v r="$rate" 'BEGIN { exit !(r >= 0.19 && r <= 0.21) }' \
    || play_fail "the bar fills ${rate} of its length a second, not a fifth"
awk -v l="$length" 'BEGIN { exit !(l >= 4.75 && l <= 5.25) }' \
    || play_fail "the intro lasted ${length} s, not 5 s"
play_check_log
play_pass "the intro lasted ${length} s"
