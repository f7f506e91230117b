#!/usr/bin/env bash
# Builds the game (only the game: the tests are ./scripts/test.sh's) and starts it. Arguments go
# to the game (see --help). The build's progress goes to the terminal; the first build takes a
# few minutes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
echo "run.sh: building the game in build/ (progress below)" >&2
"$root/scripts/build.sh" --game >&2
exec "$root/build/strandrunner" "$@"
