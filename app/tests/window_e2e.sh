#!/usr/bin/env bash
# End-to-end test of the window: runs qzview in a real window under Xvfb, types
# with xdotool, and checks each screenshot against the headless picture of the
# same keys. The window shows the page scaled to 4:3; sampling the screenshot at
# the centre of every screen pixel must give back the headless picture exactly.
# Usage: window_e2e.sh QZVIEW CLOSE_X11_WINDOW SAMPLES_DIR
set -euo pipefail
qzview=$1
closer=$2
samples=$3

work=$(mktemp -d)
source "$(dirname "$0")/window_lib.sh"
cd "$work"
cp "$samples"/array.plt "$samples"/vertical.plt .

# The same keys headless, one picture per step, each also at 4:3.
"$qzview" --headless --snap-dir headless --snap-aspect \
  --keys '{Snap}P{Snap}{Enter}{Snap}Cvertical{Enter}{Snap} {Snap}{F1}{Snap}{Esc}' array.plt

start_window "$qzview" array.plt
check_step 1 "first plot"
xdotool key --window "$window" p
check_step 2 "P: rectangular"
xdotool key --window "$window" Return
check_step 3 "Enter: elevation"
xdotool key --window "$window" c
sleep 0.3
xdotool type --window "$window" --delay 30 vertical
xdotool key --window "$window" Return
check_step 4 "C and a file name"
xdotool key --window "$window" space
check_step 5 "Space: the first antenna again"
xdotool key --window "$window" F1
check_step 6 "F1: help box"
xdotool key --window "$window" F12
for _ in $(seq 50); do [ -s qzview-001.png ] && break; sleep 0.1; done
[ -s qzview-001.png ] || fail "F12 wrote no picture"
differing=$(compare -metric AE qzview-001.png headless/snap-06-4x3.png null: 2>&1 || true)
[ "$differing" = "0" ] || fail "F12: $differing pixels differ from the headless 4:3 picture"
check_step 6 "F12 leaves the screen as it was"
ok "F12 writes the 4:3 picture of the visible page"
# Only the key press: the program ends on it, so the window may be gone before
# a key release could reach it.
xdotool keydown --window "$window" Escape
wait "$app_pid" || fail "exit code after Esc was $?"
app_pid=""
ok "Esc ends with exit code 0"

start_window "$qzview" array.plt
settled_shot "$work/ignored.png"
"$closer" "$window"
wait "$app_pid" || fail "exit code after closing the window was $?"
app_pid=""
ok "closing the window ends with exit code 0"

# Closed while the file prompt waits: no key can come, and the program ends as a
# closed window ends it, with nothing on standard error.
start_window bash -c "exec \"$qzview\" 2>prompt-errors.txt"
settled_shot "$work/ignored.png"
"$closer" "$window"
wait "$app_pid" || fail "exit code after closing the window at the file prompt was $?"
app_pid=""
[ ! -s prompt-errors.txt ] || fail "closing the window at the file prompt said: $(cat prompt-errors.txt)"
ok "closing the window at the file prompt ends with exit code 0"

# F12 on a disk that takes no more: standard error says why, and never that
# the picture was written.
mkdir full
cp array.plt full/
cd full
start_window bash -c "trap '' XFSZ; ulimit -f 2; exec \"$qzview\" array.plt 2>f12-errors.txt"
settled_shot "$work/ignored.png"
xdotool key --window "$window" F12
for _ in $(seq 50); do grep -q 'cannot write' f12-errors.txt && break; sleep 0.1; done
[ "$(cat f12-errors.txt)" = "qzview: qzview-001.png: cannot write: File too large" ] ||
  fail "F12 on a full disk said: $(cat f12-errors.txt)"
[ ! -e qzview-001.png ] || fail "F12 on a full disk left a picture"
xdotool keydown --window "$window" Escape
wait "$app_pid" || fail "exit code after Esc was $?"
app_pid=""
cd "$work"
ok "F12 that cannot write says so, and only so"

# The mouse: the cursor at the angle the pointer points to, as the cursor keys
# put it headless (the azimuth peak of array.plt is at 0 degrees).
"$qzview" --headless --snap-dir mouse \
  --keys '{Snap}{Right}{Snap}{C-Right}{C-Right}{C-Right}{C-Right}{C-Right}{C-Right}{C-Right}{C-Right}{C-Right}{Snap}' \
  array.plt
shots=mouse
start_window "$qzview" array.plt
check_step 1 "mouse: the first plot"
# The window pixel at the middle of page pixel ($1, $2) of the 640 x 350 page,
# which the window shows as its largest centred 4:3 picture.
window_pixel() {
  local size w h pw ph
  size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
  w=${size%x*} h=${size#*x}
  pw=$w ph=$((w * 3 / 4))
  if [ "$ph" -gt "$h" ]; then ph=$h pw=$((h * 4 / 3)); fi
  echo "$(( (w - pw) / 2 + (2 * $1 + 1) * pw / 1280 )) $(( (h - ph) / 2 + (2 * $2 + 1) * ph / 700 ))"
}
title_is() {
  local title=""
  for _ in $(seq 40); do
    title=$(xdotool getwindowname "$window")
    [ "$title" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the title is \"$title\", not \"$1\""
}
title_is "QZVIEW - array.plt"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(window_pixel 327 60)
check_step 2 "the pointer above the centre: the cursor at 0 degrees"
title_is "QZVIEW - array.plt - Az 0°  0.00 dB  7.72 dBd"
ok "the title bar shows the readout"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(window_pixel 177 175)
check_step 3 "the pointer left of the centre: the cursor at 90 degrees"
xdotool mousemove 0 0
check_step 1 "off the window: the cursor is hidden"
title_is "QZVIEW - array.plt"
# shellcheck disable=SC2046
xdotool mousemove --window "$window" $(window_pixel 177 175) click 1
xdotool mousemove 0 0
check_step 3 "a click keeps the cursor when the pointer leaves"
xdotool keydown --window "$window" Escape
wait "$app_pid" || fail "exit code after Esc was $?"
app_pid=""

# SIGTERM ends the window program as the signal does (not as a closed window),
# with one line on standard error.
start_window bash -c "exec \"$qzview\" array.plt 2>term-errors.txt"
settled_shot "$work/ignored.png"
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 143 ] || fail "exit code after SIGTERM was $status"
[ "$(cat term-errors.txt)" = "qzview: interrupted" ] || fail "SIGTERM said: $(cat term-errors.txt)"
ok "SIGTERM ends the window program by the signal"
echo "$passed passed, 0 failed"
