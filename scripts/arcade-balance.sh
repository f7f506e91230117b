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
source "$(dirname "$0")/balance-common.sh" "$@"
limit=${3:-600}
bot=${BOT:-expert}

run_one() { # seed
    local dir="$work/arcade-$bot-$1"
    play_run "$dir" "$bot" "$1" "$limit" tutoDone=true --scene 2
    "$bin" save show --data-dir "$dir/data" >"$dir/save.json"
}
export -f run_one
export limit bot
each_seed run_one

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
