#!/usr/bin/env bash
# Runs one test in an X server of its own, so parallel tests never share a
# keyboard focus or a screen. The server picks a free display itself and
# names it once it takes clients: xvfb-run -a picks a number before it starts
# the server, and of several tests starting at once one could be handed a
# display with no server behind it.
#   run-in-x.sh COMMAND [ARG...]
set -euo pipefail
dir=$(mktemp -d)
cookie=$(mcookie)
export XAUTHORITY=$dir/Xauthority
# The server takes every cookie in the file, a client the one of its display.
touch "$XAUTHORITY"
xauth -q add :0 . "$cookie"
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -auth "$XAUTHORITY" 2>"$dir/log")
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
# As long as a loaded two-core machine may take to start it.
if ! read -r -t 60 display <&3; then
    echo "run-in-x: the X server did not start: $(cat "$dir/log")" >&2
    exit 1
fi
xauth -q add ":$display" . "$cookie"
export DISPLAY=:$display
# Waited for in the background, so that a test stopped from outside takes
# its server with it at once.
"$@" 3<&- &
test=$!
trap 'kill "$test" 2>/dev/null || true; exit 143' HUP INT TERM
status=0
wait "$test" || status=$?
exit "$status"
