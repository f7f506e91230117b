#!/usr/bin/env bash
# The browser test: builds the site (scripts/web.sh --build-only), installs playwright-core from
# npm (tests/browser/package-lock.json) and runs tests/browser/ in headless Chromium. The saves and
# recordings it takes out of the page are read by the desktop build in build/ (scripts/build.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
for needed in build/strandrunner build/tests/interop/PlayerDataInterop.exe; do
    if [ ! -f "$root/$needed" ]; then
        echo "web-test: no $needed: build the desktop game and its tests first (./scripts/build.sh)" >&2
        exit 2
    fi
done
"$root/scripts/web.sh" --build-only
cd "$root/tests/browser"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
node --test
