#!/usr/bin/env bash
# The arcade figures of docs/balance.md: the bot plays score runs of the arcade scene (scene 2),
# one per seed, each in a fresh data folder whose save file has the first stage done; a run ends
# at its run-over panel (--stop-at-stage-end: the bot gives every failed run up) or at the time
# limit. Prints one table row over the seeds: how many runs were lost, the median run, score and
# part, whether each lost run's score was booked as the best in the save file, and the rival's
# race over the first two minutes (the trace's "race" lines, one a second): the share of moments
# he was within 150 units of the hero, off the floor (above height 3) and ahead.
#
#   scripts/arcade-balance.sh [BINARY] [SEEDS] [LIMIT]   (defaults: build/strandrunner, 20, 600 s)
#
# BOT=novice plays the novice (default: the expert); FIRST_SEED=N starts the seeds at N;
# JOBS=N runs N games at a time (default: one per core); BALANCE_DIR=DIR keeps every run's report,
# trace and save.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/strandrunner}
seeds=${2:-20}
limit=${3:-600}
bot=${BOT:-expert}
first=${FIRST_SEED:-1}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ -n "${BALANCE_DIR:-}" ]; then
    work=$BALANCE_DIR
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

run_one() { # seed
    local dir="$work/arcade-$bot-$1"
    rm -rf "$dir" && mkdir -p "$dir"
    "$bin" save edit tutoDone=true --data-dir "$dir/data" >/dev/null
    "$bin" --headless --scene 2 --autoplay "$bot" --stop-at-stage-end --seed "$1" --seconds "$limit" \
        --data-dir "$dir/data" --report "$dir/report.json" --trace "$dir/trace.jsonl" >/dev/null 2>&1
    "$bin" save show --data-dir "$dir/data" >"$dir/save.json"
}
export -f run_one
export bin work limit bot
last=$((first + seeds - 1))
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c "run_one {}"

median() { sort -g | awk 'NF { v[n++] = $1 } END {
    if (n == 0) print "-"; else if (n % 2) printf "%.1f", v[(n - 1) / 2];
    else printf "%.1f", (v[n / 2 - 1] + v[n / 2]) / 2 }'; }

lost=0 booked=0
scores=() parts=() times=()
near=0 up=0 ahead=0 moments=0
for seed in $(seq "$first" "$last"); do
    dir="$work/arcade-$bot-$seed"
    r="$dir/report.json"
    if [ "$(jq -r .result "$r")" = over ]; then
        lost=$((lost + 1))
        # The first run of a fresh save: its score is the best, and the save file must hold it.
        [ "$(jq -r .highScore "$dir/save.json")" = "$(jq -r .arcade.score "$r")" ] && booked=$((booked + 1))
    fi
    scores+=("$(jq -r .arcade.score "$r")")
    # Part 101 is part 1, before the first marker.
    parts+=("$(jq -r 'if .arcade.partNum == 101 then 1 else .arcade.partNum end' "$r")")
    times+=("$(jq -r .stageTime "$r")")
    read -r m n u a < <(jq -s -r '[.[] | select(.event == "race" and .time <= 120)] as $r
        | [($r | length), ([$r[] | select((.gap | fabs) < 150)] | length),
           ([$r[] | select(.rival[0] > 3)] | length), ([$r[] | select(.gap > 0)] | length)] | @tsv' \
        "$dir/trace.jsonl")
    moments=$((moments + m)) near=$((near + n)) up=$((up + u)) ahead=$((ahead + a))
done
share() { awk -v a="$1" -v b="$2" 'BEGIN { if (b == 0) print "-"; else printf "%.2f", a / b }'; }

printf '| bot | runs | lost within %s s | lost runs booked as best | median run (s) | median score | median part | rival near (< 150) | rival off the floor | rival ahead |\n' "$limit"
printf '| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |\n'
printf '| %s | %d | %d | %d | %s | %s | %s | %s | %s | %s |\n' "$bot" "$seeds" "$lost" "$booked" \
    "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${scores[@]}" | median)" \
    "$(printf '%s\n' "${parts[@]}" | median)" "$(share $near $moments)" "$(share $up $moments)" \
    "$(share $ahead $moments)"
