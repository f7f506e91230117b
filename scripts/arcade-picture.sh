#!/usr/bin/env bash
# The arcade picture of the docs, made by the game itself: a score run played by the bot in the
# window (under a virtual X server when there is no display), shot 4.4 seconds in, when the rival
# swings beside the hero.
#
#   scripts/arcade-picture.sh [BINARY] [OUT]   (defaults: build/strandrunner, docs/pictures/arcade-rival.png)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/strandrunner}
out=${2:-$root/docs/pictures/arcade-rival.png}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$bin" save edit tutoDone=true --data-dir "$data" >/dev/null
run=("$bin" --scene 2 --autoplay --seed 2 --data-dir "$data" --window 1280x720 --screenshot "$out" --at 4.4 --seconds 5)
if [ -n "${DISPLAY:-}" ]; then
    "${run[@]}"
else
    xvfb-run -a -s "-screen 0 1280x720x24" "${run[@]}"
fi
