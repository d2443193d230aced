#!/bin/sh
# Makes the Debian package with cpack, checks what it declares, unpacks it into a scratch root
# with dpkg -x and runs the unpacked alcohol75-calc.
#
# Usage: check_package.sh BUILD_DIR SCRATCH_DIR
set -eu
build=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
set -- "$scratch"/out/alcohol75_*_amd64.deb
[ -f "$1" ] || { echo "no alcohol75_<version>_amd64.deb in $scratch/out"; exit 1; }
deb=$1
echo "package: $(basename "$deb")"

fail=0
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"
description=$(dpkg-deb -f "$deb" Description)
echo "Description: $description"
# A description given to CMake as several strings comes out with ";" where they were joined.
if echo "$description" | grep -q '^ *;'; then echo "the Description holds a stray ';'"; fail=1; fi
# libpng is not among them: the installed programs write no PNG (FreeType brings it along).
for library in libsdl2 libfreetype libfontconfig fonts-wqy-zenhei; do
  case "$depends" in
    *"$library"*) ;;
    *) echo "Depends lacks $library"; fail=1 ;;
  esac
done

root=$scratch/root
dpkg -x "$deb" "$root"
for file in usr/bin/alcohol75 usr/bin/alcohol75-calc usr/libexec/alcohol75/alcohol75-font-lookup \
            usr/share/applications/alcohol75.desktop usr/share/icons/hicolor/48x48/apps/alcohol75.png; do
  [ -s "$root/$file" ] || { echo "the package lacks /$file"; fail=1; }
done

wanted='可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水'
got=$("$root/usr/bin/alcohol75-calc" --method 2 --volume 500)
[ "$got" = "$wanted" ] || { echo "the unpacked alcohol75-calc printed '$got'"; fail=1; }
exit $fail
