#!/usr/bin/env bash
# Builds the browser edition into ./build-web/site (the "web" preset), or into DIR/site when
# given --binary-dir DIR (the tests build it inside their own build tree). Installs what is
# missing first unless given --no-install; the page's npm packages (web/package-lock.json) are
# installed whenever the lock file changed.
set -euo pipefail
cd "$(dirname "$0")/.."
install=true
binary_dir=
while (($#)); do
  case "$1" in
    --no-install) install=false ;;
    --binary-dir) binary_dir="${2:?--binary-dir needs a folder}"; shift ;;
    --tests) ;; # the browser tests' packages come with the page's own now
    *) echo "usage: scripts/build-web.sh [--no-install] [--binary-dir DIR] [--tests]" >&2; exit 2 ;;
  esac
  shift
done
$install && bash scripts/install-deps.sh --web
bash scripts/web-packages.sh
# The machine's node may not be Debian's; em++ needs Debian's node modules (acorn) all the same.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
if [[ -n "$binary_dir" ]]; then
  cmake --preset web -B "$binary_dir" "${launcher[@]}" >/dev/null
  cmake --build "$binary_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
else
  cmake --preset web "${launcher[@]}" >/dev/null
  cmake --build --preset web -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
fi
