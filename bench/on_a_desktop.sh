# Sourced by the memory scripts: starts PROGRAM on a virtual X server of its own,
# under the fonts.conf given if any, and gives its resident and peak memory.
# Usage: source bench/on_a_desktop.sh PROGRAM [fonts.conf]   (needs Xvfb and xdotool)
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
peak() { awk '/VmHWM/ { printf "%.1f", $2 / 1024 }' /proc/$glyphora/status; }
