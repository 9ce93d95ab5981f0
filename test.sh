#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the normal build in
# build/, then the sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer,
# LeakSanitizer) in build-asan/, and after it a minute of fuzzing the font
# engine (scripts/fuzz.sh). --no-asan skips the sanitizer build and the fuzzing,
# --asan-only runs them alone, --no-fuzz skips the fuzzing; any other argument
# goes to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

normal=1 sanitized=1 fuzz=1 ctest_args=()
for arg in "$@"; do
    case $arg in
    --no-asan) sanitized=0 ;;
    --asan-only) normal=0 ;;
    --no-fuzz) fuzz=0 ;;
    *) ctest_args+=("$arg") ;;
    esac
done

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
ensure_locales "${TEST_LOCALES[@]}"
run_tests() {
    # Tests that need a real X server find it through DISPLAY; the rest run offscreen.
    local log status=0
    log=$(mktemp)
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --preset "$1" "${ctest_args[@]}" 2>&1 |
        tee "$log" || status=$?
    # CTest lists the skipped ones among those that did not run.
    echo "$1: $(grep -c ' (Skipped)$' "$log" || true) tests skipped"
    rm -f "$log"
    return "$status"
}
if ((normal)); then
    build_project default
    run_tests default
fi
if ((sanitized)); then
    build_project asan
    run_tests asan
    # Once, beside the other sanitizer build: the fuzz target is one too.
    if ((fuzz)); then
        scripts/fuzz.sh 60
    fi
fi
