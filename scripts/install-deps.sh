#!/usr/bin/env bash
# Installs every package the build, the tests and the application need (Debian 12).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git clang-14 libclang-rt-14-dev clang-format-14
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libcups2-dev cups cups-client cups-bsd
  qt6-base-dev libgl-dev qt6-translations-l10n fonts-ipafont-gothic
  xvfb xauth iproute2 nftables
  # The speed table's baseline for a network send (bench/speed-table.sh).
  netcat-openbsd
  # Building and checking the Debian package (scripts/package-check.sh).
  dpkg-dev lintian desktop-file-utils appstream librsvg2-bin man-db bsdextrautils file xz-utils
  bash-completion
  # The Ansible collection's playbook test: the engine alone, without the community collections.
  ansible-core
)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
