#!/usr/bin/env bash
# The browser test: builds the site (scripts/web.sh --build-only), installs playwright-core from
# npm (tests/browser/package-lock.json) and runs tests/browser/ in headless Chromium.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/web.sh" --build-only
cd "$root/tests/browser"
if [ ! -d node_modules/playwright-core ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
node --test
