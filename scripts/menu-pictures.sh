#!/usr/bin/env bash
# Pictures of the main menu's screens, made by the game itself in a 1280 x 720 window under Xvfb:
# the main panel, the city selector, a city's levels and the customize screen. They go to
# docs/pictures/ (or the folder given), for a player some way into the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/docs/pictures"}
game="$root/build/strandrunner"
[ -x "$game" ] || "$root/scripts/build.sh" >/dev/null
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$game" save edit lastLevel=12 coins=45 'coinStars=[2,2,1,2,1,0,2,1,1,2,1,2]' --data-dir "$work/data" >/dev/null

# shot NAME SECONDS [SCRIPT LINE]...: the picture at SECONDS after the given presses.
shot() {
    local name=$1 at=$2
    shift 2
    printf '%s\n' "$@" >"$work/$name.txt"
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --window 1280x720 --data-dir "$work/data" \
        --script "$work/$name.txt" --screenshot "$out/$name.png" --at "$at" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
    echo "$out/$name.png"
}

# The menu's buttons come up 6 seconds after it starts.
shot menu-main 7
shot menu-levels 7 "6.3 click menu-levels"
shot menu-city 7.3 "6.3 click menu-levels" "6.5 click city-go" "6.8 click level-left"
# Last, as it saves the family chosen.
shot menu-customize 7.3 "6.3 click menu-customize" "6.5 click skin-4" "6.8 click family-light"
