#!/usr/bin/env bash
# Makes every picture in docs/pictures/ from the game itself: each one a run of the game in its
# window on a virtual display (Xvfb, Mesa's software renderer), with --screenshot.
#
#   scripts/pictures.sh [NAME...]      (default: every picture; NAME as in the list below)
#
# One line below is one picture:  shot NAME SAVE OPTIONS...
#   NAME     docs/pictures/NAME.png
#   SAVE     save fields set before the run ("tutoDone=true endlessDoneCount=3"), or - for a new player
#   OPTIONS  the game's own (see --help); --after EVENT --at SECONDS times the picture from a game
#            event (the names --trace writes), so it does not hang on the machine's speed.
# or:                              page NAME SHAPE [QUERY]
#   the browser build's page in headless Chromium, phone or desktop shaped (tests/browser/picture.mjs).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# The game, and the virtual display of the test packages; not the tests themselves.
"$root/scripts/setup.sh" --test >/dev/null
cmake -S "$root" -B "$root/build" >/dev/null
cmake --build "$root/build" --target strandrunner -j "${JOBS:-8}" >/dev/null
bin=$root/build/strandrunner
out=$root/docs/pictures
work=$(mktemp -d)
server=
cleanup() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# presses LINE...: a --script file of these lines (SECONDS click|press|release CONTROL).
presses() {
    local file
    file=$(mktemp "$work/script-XXXXXX")
    printf '%s\n' "$@" >"$file"
    echo "$file"
}

pictures() {
    local menu="lastLevel=12 coins=45 coinStars=[2,2,1,2,1,0,2,1,1,2,1,2]" # some way into the game
    shot main-menu      -             --at 6.5
    shot tutorial-swing -             --scene 1 --autoplay --after "strand stuck" --at 0.6
    shot chase          tutoDone=true --scene 1 --autoplay --after "bomb thrown" --at 0.4
    shot failure        tutoDone=true --scene 1 --script "$(presses "1 click start")" --after "failure panel shown" --at 1
    shot finished-stage -             --scene 1 --autoplay --stop-at-stage-end --after "stage booked" --at 2
    shot arcade-rival   tutoDone=true --scene 2 --autoplay --seed 2 --at 4.4
    # The rival out of the picture ahead: the HUD's lead line and his marker at the edge.
    shot arcade-race    tutoDone=true --scene 2 --autoplay --seed 109 --after "rival started" --at 13
    # The catch boxes (never drawn in play) see-through green, while the hero hangs on a strand.
    shot view-swing     "tutoDone=true endlessDoneCount=3" --scene 1 --autoplay --seed 2 --show-catch-bands --at 6.9
    shot menu-main      "$menu"       --at 7
    shot menu-options   "$menu"       --script "$(presses "6.3 click menu-options")" --at 7
    # A phone held upright (9:16): the same screens, fitted by their anchors.
    shot menu-tall      "$menu"       --window 720x1280 --at 7
    shot hud-tall       tutoDone=true --scene 1 --window 720x1280 --script "$(presses "1 click start")" --at 2.5
    shot menu-levels    "$menu"       --script "$(presses "6.3 click menu-levels")" --at 7
    shot menu-city      "$menu"       --script "$(presses "6.3 click menu-levels" "6.5 click city-go" "6.8 click level-left")" --at 7.3
    shot menu-customize "$menu"       --script "$(presses "6.3 click menu-customize" "6.5 click skin-4" "6.8 click family-light")" --at 7.3
    # The game in a browser page: a phone held sideways (two pixels a point), a desktop window.
    page web-phone      phone
    page web-desktop    desktop
}

wanted=("$@")
made=0
shot() {
    local name=$1 save=$2
    shift 2
    if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then return; fi
    local dir="$work/$name"
    mkdir -p "$dir"
    if [ "$save" != - ]; then
        local fields
        read -r -a fields <<<"$save"
        "$bin" save edit "${fields[@]}" --data-dir "$dir/data" >/dev/null
    fi
    # Each run in a fresh data and settings folder, so the player's own save and window stay out.
    # The whole picture at the window's full resolution, however slowly this machine draws it.
    if ! XDG_CONFIG_HOME="$dir/config" timeout 600 "$bin" --data-dir "$dir/data" --fixed-render-scale \
        --screenshot "$out/$name.png" "$@" >"$dir/log" 2>&1; then
        echo "pictures: $name failed; its log:" >&2
        tail -n 20 "$dir/log" >&2
        exit 1
    fi
    echo "pictures: docs/pictures/$name.png"
    made=$((made + 1))
}

# page NAME SHAPE [QUERY]: builds the site and the browser test's tools once, then the picture.
site_ready=""
page() {
    local name=$1 shape=$2 query=${3:-}
    if [ ${#wanted[@]} -gt 0 ] && [[ " ${wanted[*]} " != *" $name "* ]]; then return; fi
    if [ -z "$site_ready" ]; then
        "$root/scripts/web.sh" --build-only >/dev/null
        (cd "$root/tests/browser" && npm ci --no-audit --no-fund >/dev/null)
        site_ready=1
    fi
    node "$root/tests/browser/picture.mjs" "$shape" "$out/$name.png" "$query"
    echo "pictures: docs/pictures/$name.png"
    made=$((made + 1))
}

# One virtual display for every run: a free display number, 1280 x 720 like the window.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
read -r -t 30 display <"$work/display" || { echo "pictures: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

mkdir -p "$out"
pictures
if [ "$made" -eq 0 ]; then
    echo "pictures: no picture named ${wanted[*]}" >&2
    exit 2
fi
