#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zarnitz Glyphora.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}"
# Only the program: the tests and benchmarks are for ./test.sh.
build_project default glyphora

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/glyphora
fi

# No display: show it on a virtual one and keep a picture of the window.
ensure_packages xvfb xauth x11-utils imagemagick
shot=build/screenshot.png
export SHOT_PATH=$shot
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    # The main window by its title and class; the splash has both too, but is a dialog.
    main_window() {
        xwininfo -root -tree | awk "/\"Zarnitz Glyphora\": \(\"glyphora\"/ {print \$1}" |
            while read -r id; do
                xwininfo -id "$id" | grep -q IsViewable || continue
                xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q _NORMAL && { echo "$id"; break; }
            done
    }
    build/glyphora &
    pid=$!
    for _ in $(seq 100); do
        id=$(main_window)
        [ -n "$id" ] && break
        sleep 0.2
    done
    sleep 1
    if [ -n "$id" ]; then import -window "$id" "$SHOT_PATH"; else import -window root "$SHOT_PATH"; fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
'
echo "No display was available, so Glyphora ran on a virtual one."
echo "Screenshot of its window: $(pwd)/$shot"
