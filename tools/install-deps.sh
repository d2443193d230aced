#!/bin/sh
# Installs, as root on Debian 12, the packages that building and testing need and that are
# missing, and the zh_CN.UTF-8 locale under which Wine runs the Windows program with code page 936.
# Does nothing when everything is there already.
#
# Usage: tools/install-deps.sh
set -eu
. "$(dirname "$0")/script_help.sh" && answer_help 0 "$@"

packages="cmake make g++ clang pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev xfonts-wqy fonts-wqy-zenhei fonts-dejavu-core
  dpkg-dev g++-mingw-w64-i686 binutils-mingw-w64-i686 python3
  libsdl2-dev libwayland-dev libx11-dev libxtst-dev libxdamage-dev xvfb xdotool imagemagick
  x11-apps x11-utils xfonts-base x11-xserver-utils openbox weston locales wine wine32:i386 wine64
  emscripten chromium chromium-driver python3-selenium"

missing=""
for package in $packages; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing="$missing $package"
done

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  # The 32-bit Wine comes from the i386 architecture.
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing
fi

if ! locale -a | grep -qix 'zh_CN.utf8'; then
  sed -i 's/^# *\(zh_CN.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'zh_CN.UTF-8 UTF-8' /etc/locale.gen || echo 'zh_CN.UTF-8 UTF-8' >> /etc/locale.gen
  locale-gen >/dev/null
fi
