#!/usr/bin/env bash
# Builds the game for the browser into build-web/site/ and serves it on http://127.0.0.1:8080/.
#   --port N       serve on another port
#   --host ADDR    serve on another address (0.0.0.0 for a phone on the same network)
#   --build-only   build, do not serve
# Installs the toolchain and builds SDL2 and Bullet for the browser first (scripts/setup.sh --web).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=8080
host=127.0.0.1
serve=1
while [ $# -gt 0 ]; do
    case "$1" in
        --port) port=${2:?--port needs a number}; shift 2 ;;
        --host) host=${2:?--host needs an address}; shift 2 ;;
        --build-only) serve=""; shift ;;
        *) echo "web.sh: unknown option $1 (--port N, --host ADDR, --build-only)" >&2; exit 2 ;;
    esac
done
case "$port" in ''|*[!0-9]*) echo "web.sh: --port: not a port: $port" >&2; exit 2 ;; esac

"$root/scripts/setup.sh" --web
# emscripten's optimising link runs its JavaScript tools on Debian's node modules.
export NODE_PATH=/usr/share/nodejs
flags=(-DCMAKE_BUILD_TYPE=Release -DSR_SITE="$root/build-web/site")
if [ -n "${CI:-}" ]; then flags+=(-DSTRANDRUNNER_WERROR=ON); fi
jobs=$(nproc 2>/dev/null || echo 2)
emcmake cmake -S "$root" -B "$root/build-web/build" "${flags[@]}" >/dev/null
cmake --build "$root/build-web/build" -j "$jobs"
echo "web: the site is in $root/build-web/site"
if [ -z "$serve" ]; then exit 0; fi
echo "web: serving http://$host:$port/"
exec python3 -m http.server "$port" --bind "$host" --directory "$root/build-web/site"
