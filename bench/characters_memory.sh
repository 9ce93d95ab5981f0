#!/usr/bin/env bash
# Resident memory at idle and after the Characters window has been opened, and
# paged through, for each of the ten largest installed faces in turn, largest
# by file. Usage: characters_memory.sh PROGRAM_DIR   (e.g. build/bench)
set -euo pipefail
bench=${1:-build/bench}
mapfile -t families < <(fc-list --format '%{file}\n' | sort -u | while read -r file; do
    [[ -f $file ]] && echo "$(stat -c %s "$file") $file"
done | sort -rn | while read -r _ file; do
    fc-scan --format '%{family[0]}\n' "$file" | head -1
done | awk '!seen[$0]++' | head -10)
printf 'The ten largest faces: %s\n' "${families[*]}"
QT_QPA_PLATFORM=offscreen "$bench/bench_characters_memory" "${families[@]}" 2>/dev/null
