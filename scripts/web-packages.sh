#!/usr/bin/env bash
# Installs the page's npm packages into web/node_modules exactly as web/package-lock.json pins
# them, when the lock file changed since the last install: the type checker, linter and
# formatter, workbox-build for the service worker's precache, and puppeteer-core, which drives
# Debian's chromium (no browser is ever downloaded).
set -euo pipefail
cd "$(dirname "$0")/../web"
stamp=node_modules/.zelmora-package-lock.json
if ! cmp -s package-lock.json "$stamp" 2>/dev/null; then
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --silent
  cp package-lock.json "$stamp"
fi
