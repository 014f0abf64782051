#!/usr/bin/env bash
# Builds the Debian package as it is shipped (optimised, hardened, stripped) into
# ./build-package/deb, and checks it as the packaging test does, lintian included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh --tests
bash scripts/build.sh package
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)"
bash tests/packaging/InstalledProgramTest.sh build-package "$version"
rm -rf build-package/deb
(cd build-package && cpack -G DEB -B deb >/dev/null)
echo "The package: $(ls build-package/deb/*.deb)"
