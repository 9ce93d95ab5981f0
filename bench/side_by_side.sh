#!/usr/bin/env bash
# Times two builds of Glyphora against each other, taking turns, so every ratio
# comes from one run on one machine: start-up and the handlers a user meets
# most, at 100 and 20,000 generated families; a face's first and cached draw;
# and the memory the Characters window leaves over the ten largest installed
# faces. Each build is a folder configured with -DGLYPHORA_BUILD_BENCHMARKS=ON
# and built (glyphora, startup_probe and the bench_* programs below).
# Usage: bench/side_by_side.sh BEFORE_BUILD AFTER_BUILD [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
# With --measure first, it is the part that runs on the X server.
measuring=0
[ "${1:-}" = --measure ] && measuring=1 && shift
before=$(realpath "$1") after=$(realpath "$2") rounds=${3:-5}
many=$after/bench/many-fonts

# One figure in milliseconds from a QtTest benchmark: program, function, data
# row; empty when it failed.
benchmark() {
    { "$1/bench/$2" "$3:$4" 2>/dev/null || true; } |
        awk '/per iteration/ { print $1; exit }'
}
startup() {
    "$1/bench/startup_probe" rows "$1/glyphora" 2>/dev/null || true
}
# From bench_paging's "... took N ms of CPU" line.
paging() {
    { "$1/bench/bench_paging" "$2" "$3" 2>/dev/null || true; } |
        sed -nE 's/.* took ([0-9.]+) ms of CPU.*/\1/p'
}
# From bench_faces's row for the larger catalogue, microseconds as milliseconds:
# the first draw of a face never drawn, or a draw of one drawn already.
faces() {
    { "$1/bench/bench_faces" "$many/1500/fonts.conf" "$many/20000/fonts.conf" 2>/dev/null ||
        true; } | awk -v column="$2" '$1 == 20000 { print $column / 1000; exit }'
}
# From bench_characters over the installed fonts, for its large face: opening
# the window, or a scroll step in its grid.
characters() {
    local figure='^Opening Characters: [^)]*\) ([0-9.]+) ms.*'
    [ "$2" = step ] && figure='^A scroll step: .* ([0-9.]+) ms, .* ms, ratio.*'
    { env -u FONTCONFIG_FILE "$1/bench/bench_characters" 2>/dev/null || true; } |
        sed -nE "s/$figure/\1/p"
}

# The QtTest benchmarks take the first N families of the largest catalogue;
# the size step is timed at 20,000 alone.
cases=()
for n in 100 20000; do
    cases+=("startup|$n|start-up, $n families"
        "bench_handlers keystroke|20000|keystroke, $n families|$n fonts"
        "bench_handlers styleClick|20000|Bold click, $n families|$n fonts"
        "bench_handlers scrollStep|20000|scroll step, $n families|$n fonts"
        "bench_narrowing toggle|20000|Monospace toggle, $n families|$n fonts, monospace")
done
cases+=("bench_type sizeStep|20000|size step, 20000 families|size, from 12 pt"
    "paging page 1000|1500|paging 1000 new rows, 1500 families"
    "paging step 80|20000|step to a new face, 20000 families"
    "faces 4|20000|first draw of a face, 20000 families"
    "faces 6|20000|cached draw of a face, 20000 families"
    "characters open|20000|Characters, Noto Sans CJK JP"
    "characters step|20000|Characters scroll, Noto Sans CJK JP")

# Lines of "case<TAB>build<TAB>ms", the two builds alternating within each round.
measure() {
    local round entry what fonts label row build program function ms
    for ((round = 1; round <= rounds; round++)); do
        for entry in "${cases[@]}"; do
            IFS='|' read -r what fonts label row <<<"$entry"
            for build in before after; do
                local dir=$before
                [ "$build" = after ] && dir=$after
                export FONTCONFIG_FILE=$many/$fonts/fonts.conf
                if [ "$what" = startup ]; then
                    ms=$(QT_QPA_PLATFORM=xcb startup "$dir")
                elif [[ $what == paging* || $what == faces* || $what == characters* ]]; then
                    read -r helper arguments <<<"$what"
                    # shellcheck disable=SC2086 # the arguments are words on purpose
                    ms=$(QT_QPA_PLATFORM=offscreen "$helper" "$dir" $arguments)
                else
                    read -r program function <<<"$what"
                    ms=$(QT_QPA_PLATFORM=offscreen benchmark "$dir" "$program" "$function" "$row")
                fi
                printf '%s\t%s\t%s\n' "$label" "$build" "${ms:-nan}"
            done
        done
    done
}

if ((measuring)); then
    measure
    exit
fi

for n in 100 1500 20000; do
    /usr/bin/python3 bench/make_many_fonts.py "$many/$n" "$n" >/dev/null
    FONTCONFIG_FILE=$many/$n/fonts.conf fc-cache
done
echo "Medians of $rounds runs each, the builds taking turns (ms):"
printf '%-38s %10s %10s %8s\n' case before after ratio
xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --measure "$before" "$after" "$rounds" |
    awk -F'\t' '
    function median(list,    n, v, i, j, t) {
        n = split(list, v, " ")
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if (v[j] + 0 < v[i] + 0) { t = v[i]; v[i] = v[j]; v[j] = t }
        return v[int((n + 1) / 2)]
    }
    {
        if (!($1 in seen)) { seen[$1] = 1; order[++count] = $1 }
        ms[$1, $2] = ms[$1, $2] " " $3
    }
    END {
        for (k = 1; k <= count; k++) {
            b = median(ms[order[k], "before"]); a = median(ms[order[k], "after"])
            printf "%-38s %10.3f %10.3f %8.2f\n", order[k], b, a, (b > 0 ? a / b : 0)
        }
    }'

# Resident memory is the same from run to run within a few tenths of a MiB:
# three turns each are enough.
echo
echo "Memory after Characters for the ten largest installed faces in turn, over idle:"
for ((round = 1; round <= (rounds < 3 ? rounds : 3); round++)); do
    for build in before after; do
        dir=$before
        [ "$build" = after ] && dir=$after
        printf '%-7s %s\n' "$build" "$(bench/characters_memory.sh "$dir/bench" | grep '^after all')"
    done
done
