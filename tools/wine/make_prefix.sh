#!/bin/sh
# Makes PREFIX a Wine prefix of our own for running the Windows program, once.
# 32-bit, started under the zh_CN.UTF-8 locale (ANSI code page 936), with the faces that Windows
# dialogs and the Chinese system fonts ask for replaced by one with Chinese glyphs, so that Wine's
# own message box is legible. The "Sharp" face of WenQuanYi Zen Hei is used because the plain one
# draws the ASCII hyphen as nothing at 12 pixels, the size of the default GUI font. A prefix made
# by another version of this script is made anew. Writes nothing outside PREFIX and the temporary
# directory.
# Exit status 77 when Wine is not installed.
#
# Usage: make_prefix.sh PREFIX   (e.g. ~/.alcohol75-wine)
set -eu
. "$(dirname "$0")/../script_help.sh" && answer_help 1 "$@"
prefix=$1
stamp=$(cksum < "$0")
[ "$(cat "$prefix/.alcohol75-ready" 2>/dev/null)" = "$stamp" ] && exit 0
command -v wine >/dev/null || { echo "make_prefix.sh: wine is not installed" >&2; exit 77; }
# wineboot wants a display; without one the script starts a private X server for itself.
if [ -z "${DISPLAY:-}" ]; then
  . "$(dirname "$0")/../desktop-check/xvfb_session.sh"
  start_xvfb
fi

export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8
# Neither Mono nor Gecko: the program needs none, and their installers would wait for an answer.
# No menu builder either: it would write desktop entries and file types into the home directory.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
rm -rf "$prefix"
mkdir -p "$(dirname "$prefix")"
wineboot --init >/dev/null 2>&1
key='HKCU\Software\Wine\Fonts\Replacements'
for face in "MS Shell Dlg" "MS Shell Dlg 2" Tahoma SimSun 宋体 NSimSun 新宋体 SimHei 黑体 \
            "Microsoft YaHei" 微软雅黑; do
  wine reg add "$key" /v "$face" /t REG_SZ /d "WenQuanYi Zen Hei Sharp" /f >/dev/null 2>&1
done
# The menu builder stays off whenever the prefix is used, not only while it is made: Wine starts
# it along with the first program, and it would make menu folders in the user's ~/.config and
# ~/.local. So it is neither started (no error line about it) nor able to run.
wine reg delete 'HKLM\Software\Microsoft\Windows\CurrentVersion\RunServices' \
  /v winemenubuilder /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d "" /f \
  >/dev/null 2>&1
# The driver clicks close boxes, so Wine draws its windows' frames itself, as Windows does, and
# manages them itself, instead of leaving both to a window manager that the tests do not run (a
# managed window waits two seconds for one as it closes). The API test suite, which opens and
# closes hundreds of windows, likewise. alcohol75.exe keeps Wine's defaults.
for program in alcohol75-drive.exe platform_api_tests.exe; do
  for setting in Decorated Managed; do
    wine reg add "HKCU\\Software\\Wine\\AppDefaults\\$program\\X11 Driver" /v $setting \
      /t REG_SZ /d N /f >/dev/null 2>&1
  done
done
wineserver --wait
echo "$stamp" > "$prefix/.alcohol75-ready"
