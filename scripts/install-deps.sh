#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs (and, with --tests, those the tests need).
# Only what is missing is installed; nothing is asked.
set -euo pipefail

packages=(cmake g++ make pkg-config libgl-dev
          qt6-base-dev libqscintilla2-qt6-dev libcurl4-openssl-dev
          libcpp-httplib-dev libgtest-dev libbenchmark-dev)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(libreoffice-writer-nogui)
  # The fuzz targets: libFuzzer and the sanitizers' runtime come with clang.
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
