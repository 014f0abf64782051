#!/usr/bin/env bash
# Builds the browser edition into ./build-web/site (the "web" preset): installs what is missing
# first unless given --no-install, and the browser tests' npm packages when given --tests.
set -euo pipefail
cd "$(dirname "$0")/.."
install=true
tests=false
for argument in "$@"; do
  case "$argument" in
    --no-install) install=false ;;
    --tests) tests=true ;;
    *) echo "usage: scripts/build-web.sh [--no-install] [--tests]" >&2; exit 2 ;;
  esac
done
$install && bash scripts/install-deps.sh --web
# The machine's node may not be Debian's; em++ needs Debian's node modules (acorn) all the same.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
if $tests; then
  # puppeteer-core drives Debian's chromium; no browser is ever downloaded.
  (cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --silent)
fi
