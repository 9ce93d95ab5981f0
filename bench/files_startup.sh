#!/usr/bin/env bash
# Start-up with COUNT generated fonts opened from files, named as one folder and
# as COUNT file names, against the same fonts installed (a fonts.conf that lists
# them, fc-cache'd), alternating on one X server: medians of RUNS runs each.
# Needs startup_probe: configure with -DGLYPHORA_BUILD_BENCHMARKS=ON.
# Usage: bench/files_startup.sh [COUNT] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
runs=${2:-5}
bench=$PWD/build/bench
many=$PWD/build/bench/many-fonts/$count
[ -f "$many/fonts.conf" ] || /usr/bin/python3 bench/make_many_fonts.py "$many" "$count"
many=$(realpath "$many")
FONTCONFIG_FILE=$many/fonts.conf fc-cache
# The same fonts as the installed case gives, less the generated ones.
grep -v "<dir>$many/fonts</dir>" "$many/fonts.conf" >"$many/without.conf"
FONTCONFIG_FILE=$many/without.conf fc-cache
# The same again with a cache folder emptied before each run: the first time a
# folder is opened, when fontconfig scans it and writes its cache.
sed "s|<cachedir>.*</cachedir>|<cachedir>$many/first-cache</cachedir>|" "$many/without.conf" >"$many/first.conf"
ls "$many"/fonts/*.ttf >"$many/files.txt"

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
    export QT_QPA_PLATFORM=xcb
    for i in \$(seq $runs); do
        echo installed \$(FONTCONFIG_FILE=$many/fonts.conf $bench/startup_probe rows build/glyphora)
        echo folder \$(FONTCONFIG_FILE=$many/without.conf $bench/startup_probe rows build/glyphora $many/fonts)
        rm -rf $many/first-cache; FONTCONFIG_FILE=$many/first.conf fc-cache
        echo first \$(FONTCONFIG_FILE=$many/first.conf $bench/startup_probe rows build/glyphora $many/fonts)
        echo files \$(FONTCONFIG_FILE=$many/without.conf $bench/startup_probe rows build/glyphora \$(cat $many/files.txt))
    done" 2>/dev/null | awk -f bench/medians.awk | awk '
    { ms[$1] = $2 }
    END {
        i = ms["installed"]; d = ms["folder"]; f = ms["files"]; c = ms["first"]
        printf "installed %d ms, a folder %d ms (%.2f x), %s files named %d ms (%.2f x), a folder the first time %d ms (%.2f x)\n", i, d, d / i, "'"$count"'", f, f / i, c, c / i
    }'
