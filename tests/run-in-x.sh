#!/usr/bin/env bash
# Runs one test in an X server of its own, so parallel tests never share a
# keyboard focus or a screen. Each server takes a display number drawn at
# random from a wide range and names it once it takes clients: handing out
# the lowest free number, as xvfb-run -a and Xvfb -displayfd do, gives a
# number again the moment a test ends, and of tests starting and ending at
# once one was now and then handed a display it could not connect to.
#   run-in-x.sh COMMAND [ARG...]
set -euo pipefail
dir=$(mktemp -d)
cookie=$(mcookie)
export XAUTHORITY=$dir/Xauthority
touch "$XAUTHORITY"
server=''
stop_server() {
    [ -n "$server" ] || return 0
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    server=''
}
trap 'stop_server; rm -rf "$dir"' EXIT
# A number another server holds makes the new one exit at once, on the
# server's own lock: then another is drawn.
display=''
for _ in $(seq 1 20); do
    number=$((1000 + RANDOM % 30000))
    xauth -q add ":$number" . "$cookie"
    exec 3< <(exec Xvfb ":$number" -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" 2>"$dir/log")
    server=$!
    # As long as a loaded two-core machine may take to start it.
    if read -r -t 60 display <&3; then
        break
    fi
    stop_server
    display=''
done
if [ -z "$display" ]; then
    echo "run-in-x: the X server did not start: $(cat "$dir/log")" >&2
    exit 1
fi
export DISPLAY=:$display
# Waited for in the background, so that a test stopped from outside takes
# its server with it at once.
"$@" 3<&- &
test=$!
trap 'kill "$test" 2>/dev/null || true; exit 143' HUP INT TERM
status=0
wait "$test" || status=$?
exit "$status"
