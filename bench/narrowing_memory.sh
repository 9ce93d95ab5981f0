#!/usr/bin/env bash
# Resident memory of the program at idle, and again once every condition of the
# Show only bar has been on, so every fact it reads of every family is loaded.
# Usage: narrowing_memory.sh PROGRAM [fonts.conf]   (needs Xvfb and xdotool)
set -euo pipefail
program=$1
[[ $# -gt 1 ]] && export FONTCONFIG_FILE=$2
export DISPLAY=:$((RANDOM % 400 + 100))
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
server=$!
trap 'kill $server $glyphora 2>/dev/null' EXIT
sleep 1
"$program" >/dev/null 2>&1 &
glyphora=$!
resident() { awk '/VmRSS/ { printf "%.1f", $2 / 1024 }' /proc/$glyphora/status; }
xdotool search --sync --name "Zarnitz Glyphora" >/dev/null
sleep 5
idle=$(resident)
xdotool key ctrl+l
sleep 2
# Each box on and off in turn: Space toggles it, Tab goes to the next.
for _ in 1 2 3 4 5; do
    xdotool key space
    sleep 1
    xdotool key space Tab
    sleep 1
done
xdotool key Escape
sleep 3
echo "resident: $idle MiB at idle, $(resident) MiB with every fact read"
