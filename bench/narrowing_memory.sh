#!/usr/bin/env bash
# Resident memory at idle, and after each condition and switch of the Show only
# bar has been on in turn, so every fact it reads of every family is loaded
# (bench_narrowing_memory, offscreen, in scratch configuration and cache
# folders). Usage: narrowing_memory.sh [BENCH_DIR] [fonts.conf]
set -euo pipefail
bench=${1:-build/bench}
[[ $# -gt 1 ]] && export FONTCONFIG_FILE=$2
QT_QPA_PLATFORM=offscreen "$bench/bench_narrowing_memory" 2>/dev/null
