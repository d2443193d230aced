#!/bin/sh
# check_linux_paint.sh DRIVER CHECKER OUTDIR: the same region checks as the Windows program's
# under Wine, on the Linux window that our own platform draws (the scripted driver's pictures),
# at start, in method 2 and after the error box is closed. The pictures go into OUTDIR.
set -u
driver=$1 checker=$2 out=$3
mkdir -p "$out"
printf '%s\n' "shot $out/linux-start.png" "click 单选框2" "shot $out/linux-method2.png" \
  "click 编辑框_浓度1" "key End" "type 1" "click OK" "shot $out/linux-closed.png" |
  "$driver" >/dev/null || { echo "check_linux_paint.sh: the driver failed" >&2; exit 1; }
# The pictures hold the whole window: the client area starts inside the frame and title bar.
failures=0
for scene in start method2 closed; do
  echo "== $scene"
  "$checker" --origin 3,26 --client 529,296 window "$out/linux-$scene.png" ||
    failures=$((failures + 1))
done
echo "$failures scene(s) failed"
[ "$failures" -eq 0 ]
