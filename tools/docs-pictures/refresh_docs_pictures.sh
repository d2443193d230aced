#!/bin/sh
# refresh_docs_pictures.sh DOCS WORK ALCOHOL75 DRIVE FRONTEND_TESTS FRONTEND_PICTURES [EXE PREFIX CHECKER]
# Redraws the pictures in DOCS from the checks that take them, each made in WORK first:
#   desktop-start.png, desktop-method2.png  the Linux window under Xvfb (check_desktop.sh)
#   error-box.png                           the driver's picture with the error box up
#   main-window.png                         the window as built, before any handler has run
#   wine-start.png, wine-method2.png, wine-error-box.png (the window with the box on top)
#                                           the Windows program EXE under Wine (check_wine_paint.sh)
# A picture whose pixels have not changed is left alone, so that git sees no change. One whose
# check fails, or cannot run here, is kept as it was; the exit status is then 1.
set -u
docs=$1 work=$2 program=$3 drive=$4 frontend_tests=$5 frontend_pictures=$6
exe=${7:-} prefix=${8:-} checker=${9:-}
here=$(dirname "$0")
tools=$here/..
rm -rf "$work"
mkdir -p "$work/desktop" "$work/drive" "$work/wine"

kept=""
keep() { kept="$kept $*"; }
# publish FILE NAME: FILE becomes DOCS/NAME unless their pixels are the same.
publish() {
  if [ -f "$docs/$2" ] && [ "$(compare -metric AE "$1" "$docs/$2" null: 2>&1)" = "0" ]; then
    echo "unchanged docs/$2"
  else
    cp "$1" "$docs/$2" && echo "refreshed docs/$2"
  fi
}

if sh "$tools/desktop-check/check_desktop.sh" "$program" "$drive" "$work/desktop"; then
  publish "$work/desktop/desktop-start.png" desktop-start.png
  publish "$work/desktop/desktop-method2.png" desktop-method2.png
else
  keep desktop-start.png desktop-method2.png
fi

# The window with the message box up over it, for a strength of 101.
printf '%s\n' "click 编辑框_浓度1" "key Ctrl+A" "type 101" "shot $work/drive/error-box.png" |
  "$drive" >"$work/drive/output.txt" && [ -s "$work/drive/error-box.png" ] &&
  publish "$work/drive/error-box.png" error-box.png || keep error-box.png

if "$frontend_tests" --gtest_filter='MainWindowScreenshot.*' >"$work/frontend_tests.txt" 2>&1 &&
   [ -s "$frontend_pictures/main-window.png" ]; then
  publish "$frontend_pictures/main-window.png" main-window.png
else
  cat "$work/frontend_tests.txt"
  keep main-window.png
fi

if [ -z "$exe" ]; then
  echo "no Windows program in this build (MinGW-w64 missing)"
  keep wine-start.png wine-method2.png wine-error-box.png
elif sh "$tools/wine/make_prefix.sh" "$prefix" &&
     sh "$tools/wine-paint/check_wine_paint.sh" "$exe" "$prefix" "$checker" "$work/wine"; then
  publish "$work/wine/wine-start.png" wine-start.png
  publish "$work/wine/wine-method2.png" wine-method2.png
  publish "$work/wine/wine-error-screen.png" wine-error-box.png
else
  keep wine-start.png wine-method2.png wine-error-box.png
fi

if [ -n "$kept" ]; then
  echo "kept as they were:$kept" >&2
  exit 1
fi
