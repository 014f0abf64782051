#!/usr/bin/env bash
# The browser edition: installs what is missing, builds the site into build-web/site and serves
# it on http://127.0.0.1:8080/ until stopped (Ctrl+C).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh
exec node web/tools/serve.mjs build-web/site "${ZELMORA_WEB_PORT:-8080}"
