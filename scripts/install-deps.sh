#!/usr/bin/env bash
# Installs the Debian 12 packages the program's build needs; with --tests also those of the tests
# and benchmarks (the browser edition's included), with --all also clang for the fuzz targets and
# the style gates, with --web only those of the browser edition.
# Only what is missing is installed; nothing is asked.
set -euo pipefail

packages=(cmake g++ make pkg-config libgl-dev
          qt6-base-dev libqscintilla2-qt6-dev libcurl4-openssl-dev libcli11-dev help2man
          qt6-translations-l10n libgmp-dev)
# The browser edition: em++, chromium for the browser tests, node and npm where the machine has
# none of its own (Debian's conflict with another node installation).
web_packages=(cmake make emscripten chromium poppler-utils)
command -v node >/dev/null || web_packages+=(nodejs)
command -v npm >/dev/null || web_packages+=(npm)
if [[ "${1:-}" == "--web" ]]; then
  packages=("${web_packages[@]}")
fi
if [[ "${1:-}" == "--tests" || "${1:-}" == "--all" ]]; then
  packages+=(libcpp-httplib-dev libgtest-dev libbenchmark-dev libreoffice-writer-nogui poppler-utils ccache)
  # The paper tests compile their locales with localedef from the sources in "locales".
  packages+=(locales)
  # The installed program is checked as the desktop and Debian tools see it.
  packages+=(desktop-file-utils appstream appstream-compose shared-mime-info dpkg-dev file lintian)
  packages+=("${web_packages[@]}")
fi
if [[ "${1:-}" == "--all" ]]; then
  # The fuzz targets: libFuzzer and the sanitizers' runtime come with clang.
  packages+=(clang libclang-rt-14-dev)
  # The style gates of scripts/check-style.sh.
  packages+=(clang-format-14 clang-tidy-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # A desktop user builds in their own name; only the package manager needs root.
  as_root=()
  ((EUID == 0)) || as_root=(sudo DEBIAN_FRONTEND=noninteractive)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
