#!/bin/sh
# Installs, as root on Debian 12, the packages that building and testing need and that are
# missing. Does nothing when everything is there already.
set -eu

packages="cmake make g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev xfonts-wqy fonts-wqy-zenhei fonts-dejavu-core
  g++-mingw-w64-i686 binutils-mingw-w64-i686 python3
  libsdl2-dev libx11-dev libxtst-dev xvfb xdotool imagemagick x11-apps x11-utils xfonts-base
  openbox"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq $missing
