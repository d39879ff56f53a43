#!/usr/bin/env bash
# Runs a test program on an X server of its own with a real window manager: a
# virtual 1366 x 768 laptop screen with openbox on it, so that the test sees
# what a window manager does with the program's windows (minimising, closing
# with Alt+F4, giving the keyboard on).
#
#   med_vindusbehandler.sh program [arguments]
set -euo pipefail
mappe="$(mktemp -d)"
xserver=""
wm=""
rydd() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xserver" ] && kill "$xserver" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$mappe"
}
trap rydd EXIT

# The server picks a free display number and writes it once it listens.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$mappe/display" 2>"$mappe/xvfb.log" &
xserver=$!
for _ in $(seq 100); do
  [ -s "$mappe/display" ] && break
  sleep 0.1
done
if [ ! -s "$mappe/display" ]; then
  cat "$mappe/xvfb.log" >&2
  echo "the X server did not start" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$mappe/display")"

openbox --sm-disable 2>"$mappe/openbox.log" &
wm=$!
# The window manager is up once it names itself on the root window.
wm_oppe() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in $(seq 100); do
  wm_oppe && break
  sleep 0.1
done
if ! wm_oppe; then
  cat "$mappe/openbox.log" >&2
  echo "the window manager did not start" >&2
  exit 1
fi

# The test's own exit status is the script's; the servers go on the way out.
export QT_QPA_PLATFORM=xcb
"$@"
