# What the balance scripts share, sourced by them after `set -euo pipefail` with their own
# arguments: the binary ($1, default build/strandrunner) and the number of seeds ($2, default 20);
# FIRST_SEED=N starts the seeds at N; JOBS=N runs N games at a time (default: one per core);
# BALANCE_DIR=DIR keeps every run's files there (default: a temporary folder, removed at the end).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bin=${1:-$root/build/strandrunner}
seeds=${2:-20}
first=${FIRST_SEED:-1}
last=$((first + seeds - 1))
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ -n "${BALANCE_DIR:-}" ]; then
    work=$BALANCE_DIR
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

# One bot run to the end of its stage or run, in the fresh data folder DIR/data whose save file is
# edited first; its report and trace go to DIR/report.json and DIR/trace.jsonl.
#   play_run DIR BOT SEED LIMIT "SAVE EDITS" [MORE OPTIONS...]
play_run() {
    local dir=$1 bot=$2 seed=$3 limit=$4 edits=$5
    shift 5
    rm -rf "$dir" && mkdir -p "$dir"
    # The edits split into separate words.
    "$bin" save edit $edits --data-dir "$dir/data" >/dev/null
    "$bin" --headless "$@" --autoplay "$bot" --stop-at-stage-end --seed "$seed" --seconds "$limit" \
        --data-dir "$dir/data" --report "$dir/report.json" --trace "$dir/trace.jsonl" >/dev/null 2>&1
}
export -f play_run
export bin work

# Runs the exported function NAME once for each seed, JOBS at a time: NAME [ARGS...] SEED.
each_seed() {
    seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c "$* {}"
}

# The median of the numbers on standard input, to one decimal; "-" when there are none.
median() {
    sort -g | awk 'NF { v[n++] = $1 } END {
        if (n == 0) print "-"; else if (n % 2) printf "%.1f", v[(n - 1) / 2];
        else printf "%.1f", (v[n / 2 - 1] + v[n / 2]) / 2 }'
}
