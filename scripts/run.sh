#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in its runtime folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh dev
cd build/runtime
if [[ -x ./zelmora-sqrt && ( -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ) ]]; then
  exec ./zelmora-sqrt
fi
if [[ -x ./zelmora-sqrt ]]; then
  echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): the window cannot be shown."
else
  echo "The desktop program is not part of this build yet."
fi
echo "Here is a sample worksheet from the command-line tool instead (zelmora-sqrt-cli --worksheet 39601):"
echo
exec ./zelmora-sqrt-cli --worksheet 39601
