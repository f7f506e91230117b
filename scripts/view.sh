#!/usr/bin/env bash
# How well the picture shows the swing (docs/view.md): the bot plays endless stage 3 once per seed
# with --measure-view, and the runs' counts are added up.
#
#   scripts/view.sh [BINARY] [SEEDS] [STAGE]   (defaults: build/strandrunner, 20 seeds, stage 3;
#                                               STAGE "tutorial" plays the tutorial street)
#
# JOBS=N runs N games at a time (default: 6). PLAYER=novice (or person) has that bot play
# (default: the expert).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/strandrunner}
seeds=${2:-20}
stage=${3:-3}
jobs=${JOBS:-6}
player=${PLAYER:-expert}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() { # seed
    local dir="$work/$1"
    mkdir -p "$dir"
    if [ "$stage" = tutorial ]; then
        "$bin" save edit tutoDone=false --data-dir "$dir/data" >/dev/null
    else
        "$bin" save edit tutoDone=true endlessDoneCount="$stage" --data-dir "$dir/data" >/dev/null
    fi
    "$bin" --headless --autoplay "$player" --stop-at-stage-end --measure-view --seed "$1" --seconds 1200 \
        --data-dir "$dir/data" --report "$dir/report.json" >/dev/null 2>&1
}
export -f run_one
export bin work stage player

seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c 'run_one {}'
jq -s '
  def total(f): map(.view | f) | add;
  def pct(a; b): if b > 0 then (1000 * a / b | round) / 10 else 100 end;
  {runs: length,
   frames: total(.frames),
   stuckInView: pct(total(.stuckInView); total(.hanging)),
   bandInView: pct(total(.bandInView); total(.releases)),
   figureTall: pct(total(.figureTall); total(.frames)),
   figureInView: pct(total(.figureInView); total(.frames)),
   figureLeast: (map(.view.figureLeast) | min * 1000 | round / 10),
   figureMedian: (map(.view.figureMedian) | sort | .[length / 2 | floor] * 1000 | round / 10),
   bomberInView: pct(total(.bomberInView); total(.bomberNear)),
   bomberNearFrames: total(.bomberNear),
   pathAhead: pct(total(.pathAhead); total(.frames)),
   pathUnderButton: pct(total(.pathHidden); total(.frames))}' "$work"/*/report.json
