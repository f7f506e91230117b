#!/usr/bin/env bash
# Draws the game's icon again in every size the desktop asks for (packaging/icons, committed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" >/dev/null
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target strandrunner_icon -j "${JOBS:-8}" >/dev/null
"$root/build/packaging/strandrunner_icon" "$root/packaging/icons/hicolor" 16 22 24 32 48 64 128 256 512
echo "icon: packaging/icons/hicolor"
