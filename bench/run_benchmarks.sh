#!/usr/bin/env bash
# Reruns every benchmark in one go and prints the figures, so the ratios come
# from one run on one machine. ./test.sh does not run this.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

# Debian's Noto fonts give this machine about 1,550 families, like a real desktop.
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool python3-fonttools fonts-noto-core fonts-noto-extra
cmake --preset default -DGLYPHORA_BUILD_BENCHMARKS=ON >/dev/null
build_project default
bench=build/bench

# Large catalogues are distinct generated families, never installed ones repeated.
many=$PWD/build/bench/many-fonts
for n in 100 1500 20000; do
    /usr/bin/python3 bench/make_many_fonts.py $many/$n $n
    FONTCONFIG_FILE=$many/$n/fonts.conf fc-cache
done
# Every hundredth family installed twice, at another version in another folder.
/usr/bin/python3 bench/make_many_fonts.py $many/20000d 20000 --duplicates 100
FONTCONFIG_FILE=$many/20000d/fonts.conf fc-cache
# Every family a variable face, for the type controls.
for n in 1000 20000; do
    /usr/bin/python3 bench/make_many_fonts.py $many/${n}v $n --variable 1
    FONTCONFIG_FILE=$many/${n}v/fonts.conf fc-cache
done
under() { FONTCONFIG_FILE=$many/$1/fonts.conf QT_QPA_PLATFORM=offscreen "${@:2}" 2>/dev/null; }

results() { grep -E '^RESULT|per iteration' | paste - - | sed -E 's/^RESULT : [A-Za-z]+:://; s/ +/ /g'; }

echo "== Handlers, with the repaint that follows (offscreen, 20,000 generated families)"
under 20000 $bench/bench_handlers | results
under 20000 $bench/bench_samples | results
under 20000 $bench/bench_extreme_text | results

echo "== Narrowing the rows against a keystroke and a Bold click (100, 1,500 and 20,000 families)"
under 20000 $bench/bench_narrowing | results
echo "== Class of design: cold and warm reads, and the Class choice"
under 20000 $bench/bench_face_classes | results
echo "== Installed more than once at 100 and 20,000 families, 200 of them installed twice"
under 20000d $bench/bench_narrowing installedTwice firstInstalledTwice | results
echo "== The Language choice and its near misses against a Bold click (100 and 20,000 families)"
under 20000 $bench/bench_languages | results
bench/narrowing_memory.sh $bench $many/20000/fonts.conf

echo "== Type controls over variable faces: a Weight step at 100 and 20,000 families, a drag of Weight against repaints, a size step against Bold"
type=$(under 20000v $bench/bench_type)
results <<<"$type"
grep '^RATIO' <<<"$type"
bench/type_memory.sh build/glyphora $many/1000v/fonts.conf

echo "== Faces not yet seen: paging 1,000 rows ten at a time, at 1,500 and 20,000 families"
under 1500 $bench/bench_paging page 1000
under 20000 $bench/bench_paging page 1000
echo "== A one-row step that brings a new face into view, at 100 and 20,000 families"
under 100 $bench/bench_paging step 80
under 20000 $bench/bench_paging step 80
echo "== A face's first and cached draws by the sample painter alone"
QT_QPA_PLATFORM=offscreen $bench/bench_faces $many/1500/fonts.conf $many/20000/fonts.conf
echo "== One row of each hostile face against an ordinary row: time and peak memory"
/usr/bin/python3 tests/fixtures/make_font_fixtures.py build/bench/hostile-fonts
QT_QPA_PLATFORM=offscreen $bench/bench_hostile_faces build/bench/hostile-fonts 2>/dev/null
echo "== Resident memory at idle and after paging through every row"
QT_QPA_PLATFORM=offscreen $bench/bench_paging memory 2>/dev/null
under 20000 $bench/bench_paging memory

echo "== Installing a family of four files against opening them, until each row is drawn"
/usr/bin/python3 tests/fixtures/make_file_fixtures.py $PWD/build/bench/install-fixtures
QT_QPA_PLATFORM=offscreen $bench/bench_install build/bench/install-fixtures 15 2>/dev/null
QT_QPA_PLATFORM=offscreen $bench/bench_install build/bench/install-fixtures 11 $many/20000 2>/dev/null

echo "== The family query against building its rows, at 20,000 families"
under 20000 $bench/family_query

# Start-up on an X server against the floor, alternating, as medians of $1 runs each.
startup() {
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c "
        export QT_QPA_PLATFORM=xcb
        for i in \$(seq $1); do
            echo glyphora \$($bench/startup_probe rows build/glyphora)
            echo floor \$($bench/startup_probe window $bench/floor)
        done" 2>/dev/null | awk -f bench/medians.awk | awk '
        { ms[$1] = $2 }
        END {
            g = ms["glyphora"]; f = ms["floor"]
            printf "glyphora %d ms, floor %d ms, start-up / floor %.2f\n", g, f, g / f
        }'
}

echo "== Start-up on an X server, against the floor (median of 11 runs each, alternating)"
startup 11

echo "== The same at 20,000 generated families (median of 5 runs each)"
FONTCONFIG_FILE=$many/20000/fonts.conf startup 5

echo "== Moving the current row at 100, 1,500 and 20,000 families"
under 20000 $bench/bench_current_row -minimumtotal 400 | results

echo "== Opening Font Details on 100 and on 20,000 families"
QT_QPA_PLATFORM=offscreen $bench/bench_font_details $many/100/fonts.conf $many/20000/fonts.conf 2>/dev/null

echo "== Characters: opening and a scroll step for a large face against DejaVu Sans, and a name search"
QT_QPA_PLATFORM=offscreen $bench/bench_characters 2>/dev/null

echo "== Memory at idle and after Characters for the ten largest installed faces in turn"
bench/characters_memory.sh $bench

echo "== Start-up with 10,000 fonts opened from files, against the same fonts installed (medians of 5)"
bench/files_startup.sh 10000 5
