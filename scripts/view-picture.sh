#!/usr/bin/env bash
# The view's picture of the docs (docs/view.md), made by the game itself: the bot plays endless
# stage 3 in the window (under a virtual X server when there is no display) with the catch boxes
# drawn see-through green, shot while the hero hangs on a strand: the hero, the point where his
# strand is stuck and the catch band of the building ahead in one picture.
#
#   scripts/view-picture.sh [BINARY] [OUT] [AT]
#       (defaults: build/strandrunner, docs/pictures/view-swing.png, 6.9 seconds in)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/strandrunner}
out=${2:-$root/docs/pictures/view-swing.png}
at=${3:-6.9}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" save edit tutoDone=true endlessDoneCount=3 --data-dir "$data" >/dev/null
run=("$bin" --scene 1 --autoplay --seed 2 --show-catch-bands --data-dir "$data" --window 1280x720
    --screenshot "$out" --at "$at" --seconds "$(echo "$at + 0.5" | bc)")
if [ -n "${DISPLAY:-}" ]; then
    "${run[@]}"
else
    xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"
fi
