#!/usr/bin/env bash
# The arcade figures of docs/balance.md: the bot plays score runs of the arcade scene (scene 2),
# one per seed, each in a fresh data folder whose save file has the first stage done; a run ends
# at its run-over panel (--stop-at-stage-end: the bot gives every failed run up) or at the time
# limit. Prints, over the seeds: how many runs ended in a fall, the median score and part, and the
# rival's median distance and how often he took the lead from the player.
#
#   scripts/arcade-balance.sh [BINARY] [SEEDS] [LIMIT]   (defaults: build/strandrunner, 20, 300 s)
#
# JOBS=N runs N games at a time (default: one per core); BALANCE_DIR=DIR keeps every run's report
# and trace.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/strandrunner}
seeds=${2:-20}
limit=${3:-300}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ -n "${BALANCE_DIR:-}" ]; then
    work=$BALANCE_DIR
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

run_one() { # seed
    local dir="$work/arcade-$1"
    rm -rf "$dir" && mkdir -p "$dir"
    "$bin" save edit tutoDone=true --data-dir "$dir/data" >/dev/null
    "$bin" --headless --scene 2 --autoplay --stop-at-stage-end --seed "$1" --seconds "$limit" \
        --data-dir "$dir/data" --report "$dir/report.json" --trace "$dir/trace.jsonl" >/dev/null 2>&1
}
export -f run_one
export bin work limit
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c "run_one {}"

median() { sort -g | awk 'NF { v[n++] = $1 } END {
    if (n == 0) print "-"; else if (n % 2) printf "%.1f", v[(n - 1) / 2];
    else printf "%.1f", (v[n / 2 - 1] + v[n / 2]) / 2 }'; }

over=0
scores=() parts=() times=() rivals=() leads=() passed=0
for seed in $(seq 1 "$seeds"); do
    dir="$work/arcade-$seed"
    r="$dir/report.json"
    [ "$(jq -r .result "$r")" = over ] && over=$((over + 1))
    scores+=("$(jq -r .arcade.score "$r")")
    # Part 101 is part 1, before the first marker.
    parts+=("$(jq -r 'if .arcade.partNum == 101 then 1 else .arcade.partNum end' "$r")")
    times+=("$(jq -r .stageTime "$r")")
    # The rival's distance: how far along the street he got from his start line (z 0).
    rivals+=("$(jq -r '.arcade.rival.position[2]' "$r")")
    n=$(grep -c '"leader":"rival"' "$dir/trace.jsonl" || true)
    leads+=("$n")
    [ "$n" -gt 0 ] && passed=$((passed + 1))
done

printf '| runs | ended in a fall | median run (s) | median score | median part | rival median distance | rival took the lead (runs) | lead changes to the rival (median) |\n'
printf '| --- | --- | --- | --- | --- | --- | --- | --- |\n'
printf '| %d | %d | %s | %s | %s | %s | %d | %s |\n' "$seeds" "$over" \
    "$(printf '%s\n' "${times[@]}" | median)" "$(printf '%s\n' "${scores[@]}" | median)" \
    "$(printf '%s\n' "${parts[@]}" | median)" "$(printf '%s\n' "${rivals[@]}" | median)" "$passed" \
    "$(printf '%s\n' "${leads[@]}" | median)"
