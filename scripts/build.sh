#!/usr/bin/env bash
# Configures and builds into build/ (or build-sanitize/ with --sanitize): the game first, then the
# tests and benchmarks. Installs packages first. With --game: only the game and what playing needs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

dir="$root/build"
flags=()
game_only=
case "${1:-}" in
--sanitize)
    dir="$root/build-sanitize"
    flags+=(-DSTRANDRUNNER_SANITIZE=ON -DSTRANDRUNNER_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    ;;
--game) game_only=1 ;;
esac
if [ -n "$game_only" ]; then "$root/scripts/setup.sh"; else "$root/scripts/setup.sh" --test; fi
if [ -n "${CI:-}" ]; then flags+=(-DSTRANDRUNNER_WERROR=ON); fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$root" -B "$dir" "${flags[@]}" >/dev/null
# The game before anything else, so it can be played while the rest would still be building.
cmake --build "$dir" --target strandrunner -j "$jobs"
if [ -z "$game_only" ]; then cmake --build "$dir" -j "$jobs"; fi
