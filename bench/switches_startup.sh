#!/usr/bin/env bash
# Start-up until a row's tag shows, on an X server, three ways taking turns:
# the build before with nothing remembered, the build after with nothing
# remembered, and the build after with every switch it remembers on (One row
# per family, own samples and near misses), each in scratch configuration and
# cache folders; over the installed fonts and 20,000 generated families. The
# after build's startup_probe times all three, finding the first tag wherever
# a strip over the rows puts it. Each build is a folder configured with
# -DGLYPHORA_BUILD_BENCHMARKS=ON and built.
# Usage: bench/switches_startup.sh BEFORE_BUILD AFTER_BUILD [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
measuring=0
[ "${1:-}" = --measure ] && measuring=1 && shift
before=$(realpath "$1") after=$(realpath "$2") rounds=${3:-15}
many=$after/bench/many-fonts

if ((measuring)); then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    for ((round = 1; round <= rounds; round++)); do
        for fonts in installed 20000; do
            for run in before:off after:off after:on; do
                build=${run%:*} switches=${run#*:}
                dir=$before
                [ "$build" = after ] && dir=$after
                # Made again for every run, so no run keeps what another wrote.
                rm -rf "${scratch:?}"/*
                mkdir -p "$scratch"/{config/glyphora,cache,data}
                [ "$switches" = on ] && printf '%s\n' '[ShowOnly]' familyView=true \
                    ownSamples=true languageNearMisses=true >"$scratch/config/glyphora/settings.conf"
                if [ "$fonts" = installed ]; then
                    unset FONTCONFIG_FILE
                else
                    export FONTCONFIG_FILE=$many/$fonts/fonts.conf
                fi
                ms=$(XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache \
                    XDG_DATA_HOME=$scratch/data QT_QPA_PLATFORM=xcb \
                    "$after/bench/startup_probe" tags "$dir/glyphora" 2>/dev/null || true)
                echo "$fonts:$build:$switches ${ms:-nan}"
            done
        done
    done
    exit
fi

if [[ ! -f $many/20000/fonts.conf ]]; then
    /usr/bin/python3 bench/make_many_fonts.py "$many/20000" 20000 >/dev/null
    FONTCONFIG_FILE=$many/20000/fonts.conf fc-cache
fi
echo "Start-up until a tag shows, medians of $rounds runs each, taking turns (ms):"
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --measure "$before" "$after" "$rounds" |
    awk -f bench/medians.awk | awk '
    { split($1, key, ":"); ms[key[1], key[2] ":" key[3]] = $2; if (!(key[1] in seen)) { seen[key[1]] = 1; order[++n] = key[1] } }
    END {
        printf "%-10s %8s %8s %8s %12s %10s\n", "fonts", "before", "off", "on", "off/before", "on/off"
        for (k = 1; k <= n; k++) {
            f = order[k]; b = ms[f, "before:off"]; off = ms[f, "after:off"]; on = ms[f, "after:on"]
            printf "%-10s %8d %8d %8d %12.3f %10.3f\n", f, b, off, on, off / b, on / off
        }
    }'
