#!/usr/bin/env bash
# Resident memory of the program at idle, and again once every axis slider of
# Type Settings has gone through its range while the rows were paged through,
# so every row has been drawn at many instances of its face.
# Usage: type_memory.sh PROGRAM [fonts.conf]   (needs Xvfb and xdotool)
# Under a catalogue of variable faces: make_many_fonts.py FOLDER 1000 --variable 1
set -euo pipefail
source "$(dirname "$0")/on_a_desktop.sh" "$@"
main=$(xdotool search --sync --onlyvisible --name "Zarnitz Glyphora" | head -1)
sleep 5
idle=$(resident)
xdotool key ctrl+t
panel=$(xdotool search --sync --onlyvisible --name "Type Settings" | head -1)
sleep 1
# The panel opens on the Size slider; each axis slider is two Tabs further on,
# past the Default button of the one before.
rows_per_page=11 rows=${ROWS:-1000}
pass=0
for steps in 10 15 18 14 1; do # Weight, Width, Slant, Optical size, Italic: range ÷ page step
    xdotool windowfocus --sync "$panel" key Tab Tab Home
    sleep 0.2
    # One pass through the rows for each slider, down and then back up.
    ((pass % 2 == 0)) && key=Next || key=Prior
    pages=$(((rows / rows_per_page + steps) / steps))
    for _ in $(seq "$steps"); do
        xdotool windowfocus --sync "$panel" key Prior
        sleep 0.1
        xdotool windowfocus --sync "$main"
        for _ in $(seq "$pages"); do
            xdotool key "$key"
            sleep 0.05
        done
    done
    pass=$((pass + 1))
done
sleep 3
echo "resident: $idle MiB at idle, $(resident) MiB after every axis through its range (peak $(peak))"
