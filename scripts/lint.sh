#!/usr/bin/env bash
# The habits the tools keep: every C++ file as .clang-format lays it out, the folders in layers
# (scripts/layers.sh), and clang-tidy's checks (.clang-tidy) clean over every file of the build.
# Run after ./scripts/build.sh (it reads the build's compile_commands.json). --format-only skips
# clang-tidy; --fix lets clang-format rewrite.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mode=check
tidy=1
for a in "$@"; do
    case "$a" in
    --fix) mode=fix ;;
    --format-only) tidy=0 ;;
    *) echo "lint: unknown option $a (use --fix or --format-only)" >&2; exit 2 ;;
    esac
done
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' '*.h')
if [ "$mode" = fix ]; then
    clang-format -i "${files[@]}"
else
    clang-format --dry-run -Werror "${files[@]}"
    echo "lint: ${#files[@]} files as .clang-format lays them out"
fi
./scripts/layers.sh
if [ "$tidy" = 1 ]; then
    if [ ! -f build/compile_commands.json ]; then
        echo "lint: no build/compile_commands.json; run ./scripts/build.sh first" >&2
        exit 2
    fi
    jobs=$(nproc 2>/dev/null || echo 2)
    # Only the project's own sources: not the build folders, nor the file that compiles the PNG
    # writer library's implementation.
    run-clang-tidy -p build -j "$jobs" -quiet \
        "^$root/(engine|game|level|hero|street|goblin|menu|tutorial|ads|content|app|tests|bench|tools)/(?!window/StbImageWrite\.cpp).*\.cpp$" \
        > build/clang-tidy.log 2>&1 || { grep -E "(warning|error):" build/clang-tidy.log | sort -u; echo "lint: clang-tidy found the above" >&2; exit 1; }
    echo "lint: clang-tidy clean"
fi
