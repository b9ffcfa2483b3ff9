#!/usr/bin/env bash
# End-to-end test of --watch in a real window under Xvfb: a script saves the
# deck; while nec2c runs it again the title says "running" and the keys go on
# working on the last picture; then the window shows the new run in the view of
# the last, and Space the run before, titled "before: ", each the headless
# picture of the same view pixel for pixel. K, a file that goes, and a window
# closed during a run, which stops nec2c and leaves no scratch folder.
# Usage: watch_window_e2e.sh QZVIEW CLOSE_X11_WINDOW
set -euo pipefail
qzview=$1
closer=$2
if ! command -v nec2c >/dev/null; then
  echo "nec2c is not installed: nothing to check"
  exit 0
fi
work=$(mktemp -d)
source "$(dirname "$0")/window_lib.sh"
trap '[ -s "$work/sleep.pid" ] && kill "$(cat "$work/sleep.pid")" 2>/dev/null; cleanup' EXIT
cd "$work"
mkdir tmp fake
export TMPDIR=$work/tmp

# nec2c after a wait as long as the file `delay` says, so that the test can
# look at the window while it runs; nec2c.pid is the process qzview started.
real=$(command -v nec2c)
cat >fake/nec2c <<EOF
#!/bin/sh
echo \$\$ >"$work/nec2c.pid"
sleep "\$(cat "$work/delay")" &
echo \$! >"$work/sleep.pid"
wait \$!
exec "$real" "\$@"
EOF
chmod +x fake/nec2c
echo 0 >delay
export PATH=$work/fake:$PATH

# deck TITLE HEIGHT: a half-wave dipole HEIGHT metres over real ground.
deck() {
  printf 'CM %s\nCE\nGW 1 21 0 -5.2 %s 0 5.2 %s 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nEX 0 1 11 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' \
    "$1" "$2" "$2"
}
# Waits until the run of nec2c under way has ended: its picture comes next.
run_ended() {
  for _ in $(seq 600); do
    [ -s nec2c.pid ] && ! kill -0 "$(cat nec2c.pid)" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "nec2c never ended"
}
# Waits until the window's title holds TEXT (or, with !, no longer does).
title_has() {
  local title=""
  for _ in $(seq 300); do
    title=$(xdotool getwindowname "$window")
    if [ "$1" = "!" ]; then
      [[ "$title" != *"$2"* ]] && return 0
    else
      [[ "$title" == *"$1"* ]] && return 0
    fi
    sleep 0.1
  done
  fail "the title is \"$title\""
}

deck "Dipole at ten metres" 10 >deck.nec
deck "before: Dipole at ten metres" 10 >before.nec
deck "Dipole at fifteen metres" 15 >higher.nec
# The new run keeps the elevation of the first one's azimuth cut.
elevation=$("$qzview" --report --format json deck.nec |
  python3 -c 'import json, sys; print(json.load(sys.stdin)["files"][0]["frequencies"][0]["cuts"][0]["elevation_deg"])')
"$qzview" --headless --snap-dir first --keys '{Snap}P{Snap}' deck.nec
"$qzview" --headless --snap-dir after --keys 'P{Snap}' --elevation "$elevation" higher.nec
"$qzview" --headless --snap-dir before --keys 'P{Snap}' before.nec
cp first/snap-01.png "$work/expected.png"

rm -f nec2c.pid
start_window "$qzview" --watch deck.nec
run_ended
shots=first
check_step 1 "the first run"
# Long enough for the steps below on a loaded machine.
echo 5 >delay
cp higher.nec deck.new && mv deck.new deck.nec
title_has "QZVIEW - deck.nec - running"
ok "while nec2c runs again the title says running"
xdotool key --window "$window" p
check_step 2 "P works on the last picture while the run goes on"
[[ "$(xdotool getwindowname "$window")" == *running* ]] || fail "the run ended before the picture was checked"
title_has ! "running"
shots=after
check_step 1 "then the new run, in the view of the last"
xdotool key --window "$window" space
shots=before
check_step 1 "Space: the run before, titled so"
xdotool key --window "$window" k
title_has "QZVIEW - deck.nec - before kept"
ok "K keeps the run as the before, and the title says so"

rm deck.nec
title_has "the file is gone"
ok "a file that goes is told in the title"
check_step 1 "and the picture stays"

# Closed while nec2c runs: nec2c stops and the scratch folder goes.
echo 30 >delay
deck "Dipole at twenty metres" 20 >deck.nec
title_has "running"
"$closer" "$window"
wait "$app_pid" || fail "exit code after closing the window during a run was $?"
app_pid=""
ok "closing the window during a run ends with exit code 0"
! kill -0 "$(cat nec2c.pid)" 2>/dev/null || fail "nec2c still runs"
ok "and stops nec2c"
[ -z "$(ls -A tmp)" ] || fail "a scratch folder is left: $(ls tmp)"
ok "leaving no scratch folder"
echo "$passed passed, 0 failed"
