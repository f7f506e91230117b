#!/usr/bin/env bash
# Builds and runs every test. With --sanitize: the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$@"
dir="$root/build"
if [ "${1:-}" = "--sanitize" ]; then dir="$root/build-sanitize"; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Half the cores, at most 6: each window test runs the software GL driver with a thread per core,
# so a test per core would oversubscribe the machine many times over. SR_TEST_JOBS overrides.
cores=$(nproc 2>/dev/null || echo 2)
jobs=${SR_TEST_JOBS:-$(( cores / 2 < 1 ? 1 : (cores / 2 > 6 ? 6 : cores / 2) ))}
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
