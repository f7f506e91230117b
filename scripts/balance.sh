#!/usr/bin/env bash
# The balance table of docs/balance.md: the bot plays one stage per run, from the main menu, in a
# fresh data folder whose save file names the stage; for each stage, how many of the seeded runs
# finished and the median game time of the finished ones.
#
#   scripts/balance.sh [BINARY] [SEEDS]      (defaults: build/strandrunner, 20 seeds: 1 to 20)
#
# FIRST_SEED=N starts the seeds at N (N to N + SEEDS - 1), for a second set of draws.
# JOBS=N runs N games at a time (default: one per core). Each run's report and trace stay in
# $BALANCE_DIR (default: a temporary folder, removed at the end). PLAYER=novice (or person) has that
# bot play (default: the expert); STAGES="tutorial 0 3 ..." names the stages (default: tutorial 0 3 9).
set -euo pipefail
source "$(dirname "$0")/balance-common.sh" "$@"
# The longest stage measured (13000 units) takes the bot under fifteen minutes of game time.
limit=1200

player=${PLAYER:-expert}
# name, tutoDone, endlessDoneCount
stages=()
for s in ${STAGES:-tutorial 0 3 9}; do
    if [ "$s" = tutorial ]; then stages+=("tutorial street|false|0"); else stages+=("endless stage $s|true|$s"); fi
done

run_one() { # tag tutoDone count seed
    play_run "$work/$1-$4" "$player" "$4" "$limit" "tutoDone=$2 endlessDoneCount=$3"
}
export -f run_one
export limit player

printf '| stage | save file | finished | median stage time (s) | continues |\n'
printf '| --- | --- | --- | --- | --- |\n'
for stage in "${stages[@]}"; do
    IFS='|' read -r name tuto count <<<"$stage"
    tag="t$tuto-n$count"
    each_seed run_one "$tag" "$tuto" "$count"
    finished=0
    times=()
    continues=0
    for seed in $(seq "$first" "$last"); do
        dir="$work/$tag-$seed"
        if [ "$(jq -r .result "$dir/report.json")" = finished ]; then
            finished=$((finished + 1))
            times+=("$(jq -r .stageTime "$dir/report.json")")
        fi
        continues=$((continues + $(grep -c '"event":"reward earned"' "$dir/trace.jsonl" || true)))
    done
    median=$(printf '%s\n' "${times[@]:-}" | median)
    printf '| %s | tutoDone=%s endlessDoneCount=%s | %d / %d | %s | %d |\n' \
        "$name" "$tuto" "$count" "$finished" "$seeds" "$median" "$continues"
done
