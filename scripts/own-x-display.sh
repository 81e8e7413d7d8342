#!/usr/bin/env bash
# Runs a command on an X server of its own. Program tests read their windows' pixels
# back from the server and type into them; on a display shared with other tests a
# window mapped later covers theirs (without a compositor the covered pixels read back
# are the other window's) and takes the keyboard. The server picks a free display
# number itself (-displayfd), so parallel runs never race for one.
#   scripts/own-x-display.sh <command> [arguments...]
set -uo pipefail
number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$number_file"' EXIT
# The number is written once the server takes connections (seconds on a loaded machine).
for _ in $(seq 600); do
  [ -s "$number_file" ] && break
  kill -0 "$server" 2>/dev/null || { echo "own-x-display: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
[ -s "$number_file" ] || { echo "own-x-display: Xvfb gave no display number" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$number_file")" "$@"
