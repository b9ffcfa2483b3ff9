#!/usr/bin/env bash
# End-to-end checks of --watch without a screen: a deck followed by --report
# --watch as a script saves it (in place, renamed over, removed and made again,
# a folder and a FIFO in its place, its folder removed, a save while nec2c runs,
# a flood of saves), one JSON line a change; nec2c runs one at a time and
# leaves no scratch folder; --export --watch writes its picture (or data file,
# or Touchstone file) anew; SIGTERM and SIGINT end it as they end any run.
# Usage: watch_e2e.sh QZVIEW
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
if ! command -v nec2c >/dev/null; then
  echo "nec2c is not installed: nothing to check"
  exit 0
fi
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -s "$work/sleep.pid" ] && kill "$(cat "$work/sleep.pid")" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
mkdir tmp fake models
export TMPDIR=$work/tmp

# nec2c as the runs meet it: each run holds a lock for as long as it lasts
# (the lock goes with it, however it ends) and notes a run that found it held;
# it waits as long as the file `delay` says first, so that a save can come
# while it runs. nec2c.pid is the process qzview started.
real=$(command -v nec2c)
cat >fake/nec2c <<EOF
#!/bin/sh
exec 9>>"$work/nec2c.lock"
flock -n 9 || echo overlap >>"$work/nec2c.log"
echo \$\$ >"$work/nec2c.pid"
echo run >>"$work/nec2c.log"
sleep "\$(cat "$work/delay")" 9>&- &
echo \$! >"$work/sleep.pid"
wait \$!
exec "$real" "\$@"
EOF
chmod +x fake/nec2c
export PATH=$work/fake:$PATH
echo 0 >delay
touch nec2c.log

# deck TITLE HEIGHT: a half-wave dipole HEIGHT metres over real ground.
deck() {
  printf 'CM %s\nCE\nGW 1 21 0 -5.2 %s 0 5.2 %s 0.001\nGE 1\nGN 2 0 0 0 13 0.005\nEX 0 1 11 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' \
    "$1" "$2" "$2"
}
# The lines of FILE, and how many of them hold TEXT; 0 while there is no FILE.
lines() { cat "$1" 2>/dev/null | wc -l; }
lines_with() { cat "$1" 2>/dev/null | grep -c -F -e "$2"; }
# Waits (at most 30 s) until FILE has at least N lines.
wait_lines() {
  local file=$1 count=$2 i=0
  while [ "$(lines "$file")" -lt "$count" ] && [ $i -lt 300 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  [ "$(lines "$file")" -ge "$count" ]
}
# Waits (at most 30 s) until FILE holds TEXT COUNT times.
wait_text() {
  local file=$1 text=$2 count=${3:-1} i=0
  while [ "$(lines_with "$file" "$text")" -lt "$count" ] && [ $i -lt 300 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  [ "$(lines_with "$file" "$text")" -ge "$count" ]
}
title() { sed -n "$1p" out.json | grep -o '"title": "[^"]*"' | head -n1; }
runs() { grep -c '^run$' nec2c.log; }

deck "first" 10 >models/deck.nec
echo "standard input, which is never read" >input.txt
"$qzview" --report --format json --watch models/deck.nec >out.json 2>err.txt <input.txt &
pid=$!

check "the report at start" wait_lines out.json 1
check "names the deck's title" test "$(title 1)" = '"title": "first"'
check "a JSON document on one line" python3 -c 'import json,sys; json.loads(open("out.json").readline())'

deck "in place" 12 >models/deck.nec
check "a save in place gives the next report" wait_lines out.json 2
check "of the deck as saved" test "$(title 2)" = '"title": "in place"'

deck "renamed over" 14 >models/deck.new && mv models/deck.new models/deck.nec
check "a new file renamed over it gives the next" wait_lines out.json 3
check "of the new file" test "$(title 3)" = '"title": "renamed over"'

rm models/deck.nec
check "a removed deck is told on standard error" wait_text err.txt "qzview: models/deck.nec: the file is gone"
deck "made again" 10 >models/deck.nec
check "and taken up when it comes back" wait_lines out.json 4
check "as it is then" test "$(title 4)" = '"title": "made again"'
check "with no report while it was gone" test "$(wc -l <out.json)" -eq 4

rm models/deck.nec && mkdir models/deck.nec
check "a folder in its place is refused as at start" wait_text err.txt "models/deck.nec: File not found (is a directory)"
check "in the report's entry" wait_lines out.json 5
rmdir models/deck.nec && deck "after a folder" 10 >models/deck.nec
check "the next good save is reported" wait_lines out.json 6
rm models/deck.nec && mkfifo models/deck.nec
check "a FIFO in its place is refused, never waited on" wait_text err.txt "models/deck.nec: File not found" 2
check "in the report's entry too" wait_lines out.json 7
rm models/deck.nec && deck "after a FIFO" 10 >models/deck.nec
check "and the watch goes on" wait_lines out.json 8
check "with the deck saved" test "$(title 8)" = '"title": "after a FIFO"'

rm -r models
check "its folder removed, the deck is gone" wait_text err.txt "the file is gone" 2
mkdir models && deck "folder back" 10 >models/deck.nec
check "the folder made again, the deck is taken up" wait_lines out.json 9
check "as it stands there" test "$(title 9)" = '"title": "folder back"'

# A save while nec2c runs stops the run, which tells nothing; the deck runs again.
echo 1 >delay
before=$(runs)
deck "stopped on its way" 10 >models/deck.nec
check "a save starts a run" wait_text nec2c.log run $((before + 1))
deck "saved during the run" 12 >models/deck.nec
check "a save during it runs the deck again" wait_lines out.json 10
check "as saved last" test "$(title 10)" = '"title": "saved during the run"'
check "the run stopped told nothing" eval '! grep -q "stopped on its way" out.json'
check "it left no message" eval '! grep -q -i "cancel" err.txt'

# A flood of saves, a hundred a second: one run once they stop.
echo 0.5 >delay
for i in $(seq 100); do
  deck "flood $i" 10 >models/deck.nec
  sleep 0.01
done
check "a flood of saves gives one report" wait_lines out.json 11
check "of the last save" test "$(title 11)" = '"title": "flood 100"'
sleep 0.7
check "and no more" test "$(wc -l <out.json)" -eq 11
check "nec2c never ran twice at a time" eval '! grep -q overlap nec2c.log'

# SIGTERM during a run: nec2c stops, the scratch folder goes, the status is the signal's.
echo 30 >delay
before=$(runs)
deck "ended by a signal" 10 >models/deck.nec
check "the last save starts a run" wait_text nec2c.log run $((before + 1))
sleep 0.2
check "standard input was not read" grep -q '^pos:[[:space:]]*0$' "/proc/$pid/fdinfo/0"
kill -TERM "$pid"
{ wait "$pid"; } 2>/dev/null
status=$?
pid=""
check "SIGTERM ends the watch with status 143" test "$status" -eq 143
check "saying interrupted" test "$(tail -n1 err.txt)" = "qzview: interrupted"
check "no scratch folder is left" test -z "$(ls -A tmp)"
check "nec2c was stopped with it" eval '! kill -0 "$(cat nec2c.pid)" 2>/dev/null'

# Ctrl-C in a terminal: SIGINT to the process group.
echo 0 >delay
set -m
"$qzview" --report --watch models/deck.nec >out.txt 2>err.txt </dev/null &
pid=$!
set +m
check "a text report at start" wait_text out.txt "ended by a signal"
kill -INT -- "-$pid"
{ wait "$pid"; } 2>/dev/null
status=$?
pid=""
check "SIGINT ends it with status 130" test "$status" -eq 130

# --export --watch: the picture at start and after each save, a line each time;
# a deck that cannot be run leaves the picture as it was.
"$qzview" --export pic.png --watch models/deck.nec >written.txt 2>err.txt </dev/null &
pid=$!
check "the picture at start" wait_lines written.txt 1
check "said on standard output" test "$(head -n1 written.txt)" = "wrote pic.png"
first=$(md5sum <pic.png)
deck "higher" 20 >models/deck.nec
check "written anew after a save" wait_lines written.txt 2
check "with the new deck" test "$(md5sum <pic.png)" != "$first"
second=$(md5sum <pic.png)
told=$(lines_with err.txt "models/deck.nec: ")
printf 'CM refused\nCE\nQQ 1 0\nEN\n' >models/deck.nec
check "a deck that cannot be run is told" wait_text err.txt "models/deck.nec: " $((told + 1))
check "and leaves the picture" test "$(md5sum <pic.png)" = "$second"
check "without a line" test "$(wc -l <written.txt)" -eq 2
kill -TERM "$pid"
{ wait "$pid"; } 2>/dev/null
pid=""
check "no temporary picture is left" test "$(ls pic.png* | wc -l)" -eq 1

# Every kind of export follows the file the same way: a data file, a pair of
# .az and .el files (named together on the line) and a Touchstone file.
deck "kinds" 10 >models/deck.nec
pids=()
for out in points.csv pair.az feed.s1p; do
  "$qzview" --export "$out" --watch models/deck.nec >"written-$out.txt" 2>"err-$out.txt" </dev/null &
  pids+=($!)
done
for out in points.csv pair.az feed.s1p; do
  check "--export $out --watch writes at start" wait_lines "written-$out.txt" 1
done
check "the pair named on one line" test "$(head -n1 written-pair.az.txt)" = "wrote pair.az and pair.el"
before=$(cat points.csv pair.az pair.el feed.s1p | md5sum)
deck "kinds, higher" 20 >models/deck.nec
for out in points.csv pair.az feed.s1p; do
  check "--export $out --watch writes anew after a save" wait_lines "written-$out.txt" 2
done
check "each with the new run" test "$(cat points.csv pair.az pair.el feed.s1p | md5sum)" != "$before"
kill -TERM "${pids[@]}"
wait "${pids[@]}" 2>/dev/null

summary
