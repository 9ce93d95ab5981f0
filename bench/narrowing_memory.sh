#!/usr/bin/env bash
# Resident memory of the program at idle, and again once every condition of the
# Show only bar has been on, so every fact it reads of every family is loaded.
# Usage: narrowing_memory.sh PROGRAM [fonts.conf]   (needs Xvfb and xdotool)
set -euo pipefail
source "$(dirname "$0")/on_a_desktop.sh" "$@"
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
