#!/usr/bin/env bash
# Builds the font engine's fuzz target in build-fuzz/ and runs it on one core
# for SECONDS (60 by default), keeping the inputs it learns from in
# build-fuzz/corpus/. A crash, leak or hang leaves its input in
# build-fuzz/crashes/ and fails the run.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

seconds=${1:-60}
if ! [[ $seconds =~ ^[0-9]+$ ]] || ((seconds == 0)); then
    echo "usage: scripts/fuzz.sh [SECONDS]" >&2
    exit 2
fi

ensure_packages "${BUILD_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" python3-fonttools fonts-dejavu-core \
    fonts-noto-core fonts-freefont-ttf fonts-cantarell fonts-urw-base35 fonts-noto-color-emoji \
    fonts-wqy-microhei
build_project fuzz

# The seeds are cut from installed faces once, and again when their recipe changes.
seeds=build-fuzz/seeds
if [ ! -e "$seeds.made" ] || [ fuzz/make_seeds.py -nt "$seeds.made" ]; then
    rm -rf "$seeds"
    /usr/bin/python3 fuzz/make_seeds.py "$seeds"
    touch "$seeds.made"
fi
mkdir -p build-fuzz/corpus build-fuzz/crashes
# UndefinedBehaviorSanitizer stops at the first fault; the stack says where.
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# A megabyte holds any face worth drawing a row from; a face that takes ten
# seconds to draw six short lines is a hang.
exec build-fuzz/fuzz/glyphora_fuzz_face -max_len=1048576 -timeout=10 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix=build-fuzz/crashes/ \
    build-fuzz/corpus "$seeds" tests/fixtures/fuzz-crashes
