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

# Then each test binary whole, its tests in a random order: ctest runs every test in a process of
# its own, which hides a test that leans on state an earlier one left behind. The seed is printed
# (SR_TEST_SEED=N repeats an order); each binary has 15 minutes.
seed=${SR_TEST_SEED:-$(( RANDOM % 99999 + 1 ))}
echo "Each test binary whole, shuffled with seed $seed"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
failed=0
run_whole() {
    local name
    name=$(basename "$1")
    if (cd "$dir/tests" && XDG_CACHE_HOME="$dir/test-cache" timeout 900 "$1" --gtest_shuffle \
            --gtest_random_seed="$seed" >"$logs/$name.log" 2>&1); then
        echo "  $name: passed"
    else
        echo "  $name: FAILED (seed $seed)"
        grep -E '^\[  FAILED  \]|Failure$' "$logs/$name.log" | head -40 || tail -40 "$logs/$name.log"
        return 1
    fi
}
pids=()
for binary in "$dir"/tests/*_tests; do
    run_whole "$binary" &
    pids+=($!)
    if (( ${#pids[@]} >= jobs )); then
        wait "${pids[0]}" || failed=1
        pids=("${pids[@]:1}")
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
