#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need.
# Runs apt-get only when something is missing; needs root (or sudo) then.
set -euo pipefail

PACKAGES=(
  build-essential dpkg-dev cmake ninja-build pkg-config git zip unzip
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-svg-dev libqt6opengl6-dev libgl-dev
  qt6-webengine-dev qt6-multimedia-dev qt6-translations-l10n qt6-tools-dev qt6-l10n-tools libqt6sql6-sqlite libqt6sql6-psql qtkeychain-qt6-dev
  postgresql openssl gnome-keyring dbus-daemon dbus-bin
  libcurl4-openssl-dev libssl-dev curl rapidjson-dev libzip-dev libcpp-httplib-dev libsodium-dev libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm lld
  g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 binutils-mingw-w64-i686 g++-mingw-w64-x86-64-posix googletest wine64
  xvfb xdotool imagemagick libxcb1-dev locales tzdata
  fonts-crosextra-carlito fonts-liberation2 fonts-dejavu-core
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The Windows tests run under Wine in Italian, whose code page comes from this locale.
locale -a 2>/dev/null | grep -qx 'it_IT.utf8' || $SUDO localedef -i it_IT -f UTF-8 it_IT.UTF-8
