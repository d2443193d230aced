#!/bin/sh
# check_wine_paint.sh EXE PREFIX CHECKER OUTDIR: runs the Windows program under Wine, in a prefix
# made by tools/wine/make_prefix.sh, on a private Xvfb screen and checks its real X pixels region
# by region (alcohol75-paint-check) at start, in method 2, with the error box up and after the box
# is closed. The pictures go into OUTDIR.
# Exit status 77 when Wine is not installed; 0 when every check holds.
set -u
exe=$1 prefix=$2 checker=$3 out=$4
command -v wine >/dev/null || { echo "check_wine_paint.sh: wine is not installed; skipped" >&2; exit 77; }
for tool in Xvfb xdotool import; do
  command -v $tool >/dev/null || { echo "check_wine_paint.sh: $tool is missing" >&2; exit 1; }
done
[ -f "$exe" ] || { echo "check_wine_paint.sh: no program at $exe" >&2; exit 1; }
if [ ! -f "$prefix/system.reg" ]; then
  echo "check_wine_paint.sh: no Wine prefix at $prefix; make it with tools/wine/make_prefix.sh" >&2
  exit 1
fi
mkdir -p "$out"

wine_pid=
. "$(dirname "$0")/../desktop-check/xvfb_session.sh"
extra_cleanup='[ -z "$wine_pid" ] || kill "$wine_pid" 2>/dev/null'
start_xvfb || exit 1
export WINEPREFIX="$prefix" WINEDEBUG=-all LANG=zh_CN.UTF-8 LC_ALL=zh_CN.UTF-8

face=$(wine reg query 'HKCU\Control Panel\Colors' /v ButtonFace 2>/dev/null |
       tr -d '\r' | awk '$1 == "ButtonFace" { print $3 "," $4 "," $5 }')
[ -n "$face" ] || { echo "check_wine_paint.sh: no ButtonFace colour in the prefix" >&2; exit 1; }
echo "button face of the prefix: $face"

wine "$exe" >/dev/null 2>&1 &
wine_pid=$!
main=$(timeout 60 xdotool search --sync --onlyvisible --name 'Velmora' | head -n 1)
[ -n "$main" ] || { echo "check_wine_paint.sh: the program's window did not appear" >&2; exit 1; }

# Without a window manager the X window is the client area.
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
geometry "$main"
left=$X top=$Y width=$WIDTH height=$HEIGHT

# Takes a picture of a window once two in a row are the same, so painting has ended; with a
# third argument, only once the window looks different from that picture.
shoot() {
  import -window "$1" "$2.tmp.png" 2>/dev/null
  for _ in $(seq 40); do
    [ -z "${3:-}" ] || ! cmp -s "$2.tmp.png" "$3" && break
    sleep 0.25
    import -window "$1" "$2.tmp.png" 2>/dev/null
  done
  for _ in $(seq 40); do
    sleep 0.25
    import -window "$1" "$2.new.png" 2>/dev/null
    cmp -s "$2.tmp.png" "$2.new.png" && break
    mv "$2.new.png" "$2.tmp.png"
  done
  mv "$2.tmp.png" "$2"
  rm -f "$2.new.png"
}

click() {
  set -- $("$checker" centre "$1")
  xdotool mousemove $((left + $1)) $((top + $2)) click 1
}

failures=0
check() {
  echo "== $1"
  shift
  "$checker" --face "$face" "$@" || failures=$((failures + 1))
}

shoot "$main" "$out/wine-start.png"
check "start" window "$out/wine-start.png"

click 单选框2
shoot "$main" "$out/wine-method2.png" "$out/wine-start.png"
check "method 2" window "$out/wine-method2.png"

# A strength over 100 brings up the error box.
click 编辑框_浓度1
xdotool key End type 1
box=$(timeout 20 xdotool search --sync --onlyvisible --name '出错啦' | head -n 1)
if [ -z "$box" ]; then
  echo "check_wine_paint.sh: the error box did not appear" >&2
  exit 1
fi
shoot "$box" "$out/wine-error-box.png"
geometry "$box"
shoot "$main" "$out/wine-error.png"
check "error box up: the window around the box" --hyphen \
  --exclude $((X - left)),$((Y - top)),$WIDTH,$HEIGHT window "$out/wine-error.png"
check "error box up: the box" --hyphen box "$out/wine-error-box.png"
# The screen where the window is, the box on top of it.
import -window root -crop "${width}x${height}+$left+$top" +repage "$out/wine-error-screen.png" \
  2>/dev/null

# OK closes the box and exposes what it covered.
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 40); do
  xdotool search --onlyvisible --name '出错啦' >/dev/null 2>&1 || break
  sleep 0.25
done
shoot "$main" "$out/wine-closed.png"
check "after the box closed" window "$out/wine-closed.png"

echo "$failures scene(s) failed"
[ "$failures" -eq 0 ]
