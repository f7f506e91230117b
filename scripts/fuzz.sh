#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang and libFuzzer in build-fuzz/ and runs each for a
# while: the save reader, the recording reader, the settings and the script parser.
#
#   ./scripts/fuzz.sh                 # each target 60 seconds
#   ./scripts/fuzz.sh 3600 save       # the save reader for an hour
#
# Each target starts from its seeds in fuzz/corpus/<target>/ and keeps what it learns in
# build-fuzz/corpus/<target>/ (the seeds in the repository stay as they are). A fault stops the
# run with exit 1 and leaves the input that shows it as build-fuzz/crash-* (or leak-*, timeout-*);
# `build-fuzz/fuzz/fuzz_<target> FILE` runs it again. SR_FUZZ_JOBS=N fuzzes in N processes at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then targets=(save recording settings script); fi

"$root/scripts/setup.sh" --test
dir="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DSTRANDRUNNER_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" --target fuzz_all -j "$(nproc 2>/dev/null || echo 2)"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
parallel=()
if [ -n "${SR_FUZZ_JOBS:-}" ]; then parallel=(-fork="$SR_FUZZ_JOBS"); fi
for t in "${targets[@]}"; do
    exe="$dir/fuzz/fuzz_$t"
    [ -x "$exe" ] || { echo "fuzz: no target '$t' (save, recording, settings, script)" >&2; exit 2; }
    mkdir -p "$dir/corpus/$t"
    echo "fuzz: $t for ${seconds}s"
    # A save is at most 1 MiB and the others far smaller; 64 KiB inputs reach every record kind.
    # No reader may make one allocation of 64 MiB from such an input: that is a fault too.
    (cd "$dir" && "$exe" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=64 \
        "${parallel[@]}" -print_final_stats=1 \
        "$dir/corpus/$t" "$root/fuzz/corpus/$t") || { echo "fuzz: $t found a fault (see above)" >&2; exit 1; }
done
echo "fuzz: ${targets[*]} found nothing in ${seconds}s each"
