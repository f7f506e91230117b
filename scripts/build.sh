#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize). Installs packages first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"

dir="$root/build"
flags=()
if [ "${1:-}" = "--sanitize" ]; then
    dir="$root/build-sanitize"
    flags+=(-DSTRANDRUNNER_SANITIZE=ON -DSTRANDRUNNER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
if [ -n "${CI:-}" ]; then flags+=(-DSTRANDRUNNER_WERROR=ON); fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
