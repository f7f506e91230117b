#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" >/dev/null
exec "$root/build/strandrunner" "$@"
