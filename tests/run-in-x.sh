#!/usr/bin/env bash
# Runs one test in an X server of its own, so parallel tests never share a
# keyboard focus or a screen.
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
