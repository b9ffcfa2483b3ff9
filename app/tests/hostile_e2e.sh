#!/usr/bin/env bash
# The whole program against hostile inputs and destinations: every case ends in
# time with its exit status and message, and leaves nothing behind.
# Usage: hostile_e2e.sh QZVIEW SAMPLES_DIR NEC2PLT
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
samples=$2
nec2plt=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$samples/array.plt" array.plt
mkdir folder
mkfifo pipe pipe.plt
head -c 300 array.plt > broken.plt

# expect NAME STATUS COMMAND...: runs the command (at most 20 seconds) and checks
# its exit status; its standard error is kept in err.txt.
expect() {
  local name=$1 status=$2
  shift 2
  timeout 20 "$@" >out.txt 2>err.txt
  check "$name: exit status $status" test $? -eq "$status"
}
one_usage_line() { test "$(wc -l <err.txt)" -eq 1 && grep -q "^qzview: .* (try 'qzview --help')$" err.txt; }
final_row() { sed -n "${2}p" "$1/final.txt"; }
no_temporary_files() { test -z "$(find . -name '*.tmp-*')"; }

expect "key file that is a directory" 2 "$qzview" --headless --keys-file folder array.plt
check "  one usage line" one_usage_line
expect "key file that is a device" 2 "$qzview" --headless --keys-file /dev/zero array.plt
check "  one usage line" one_usage_line
head -c 1048577 /dev/zero | tr '\0' 'P' > big.keys
expect "key file over 1 MiB" 2 "$qzview" --headless --keys-file big.keys array.plt
check "  one usage line" one_usage_line
expect "function key of many digits" 2 "$qzview" --headless --keys '{F99999999999}' array.plt
check "  one usage line" one_usage_line
expect "empty snapshot folder name" 2 "$qzview" --headless --snap-dir '' array.plt
check "  one usage line" one_usage_line

# Pictures too large for memory or too small for their texts, and cutoffs that
# are not one decimal number from 1 to 100, are usage errors.
for bad in "--size 20000x16" "--size 20000x20000" "--size 14044x9000" "--size 199x600" "--cutoff -5" \
           "--cutoff 0x10" "--cutoff 1e1" "--cutoff 101"; do
  # shellcheck disable=SC2086
  expect "$bad" 2 "$qzview" --export big.png $bad array.plt
  check "  one usage line" one_usage_line
  check "  and no picture" test ! -e big.png
done

mkdir -p blocked/snap-01.png
expect "a folder where a snapshot goes" 1 "$qzview" --headless --snap-dir blocked --keys '{Snap}' array.plt
check "  the message names the picture" grep -q '^qzview: blocked/snap-01.png: cannot write' err.txt
check "  no final picture" test ! -e blocked/final.png
expect "a disk that takes no more" 1 bash -c "trap '' XFSZ; ulimit -f 2; exec \"$qzview\" --headless --snap-dir small --keys '{Snap}' array.plt"
check "  the message names the picture that failed" grep -q '^qzview: small/snap-01.png: cannot write: File too large' err.txt
check "  no partial picture and no final picture" test ! -e small/snap-01.png -a ! -e small/final.png
check "  no temporary file" no_temporary_files

expect "a printer FIFO without a reader" 3 "$qzview" --headless --printer pipe --snap-dir p1 --keys '{S-F10}' array.plt
check "  is a time-out" test "$(final_row p1 2)" = " LPT1timeout"
expect "a printer in a missing folder" 3 "$qzview" --headless --printer no/such.prn --snap-dir p2 --keys '{S-F10}' array.plt
check "  is a device fault" test "$(final_row p2 2)" = " LPT1fault"
expect "a printer that is a folder" 3 "$qzview" --headless --printer folder --snap-dir p3 --keys '{S-F10}' array.plt
check "  is a device fault" test "$(final_row p3 2)" = " LPT1fault"

expect "a plot file that is a FIFO, then the script runs out" 4 "$qzview" --headless --snap-dir f1 pipe
check "  is not found" test "$(final_row f1 1)" = "File not found"
expect "a damaged plot file" 3 "$qzview" --headless --snap-dir f2 broken.plt
check "  is an error in the plot file" test "$(final_row f2 2)" = " Error in plot file"

mkdir colours && mkfifo colours/qzcolors.ega
expect "a colour file that is a FIFO" 0 bash -c "cd colours && exec \"$qzview\" --headless --keys '{Esc}' ../array.plt"
expect "saving over a colour file that is a FIFO" 3 bash -c "cd colours && exec \"$qzview\" --headless --snap-dir ../c1 --keys '2S' ../array.plt"
check "  is never replaced" test -p colours/qzcolors.ega
check "  and reported" test "$(final_row c1 2)" = " Report error 75 at line 410 to Quillon"

# A title as long as a line may be: fitting it to the page takes no longer
# than drawing it (it once took a minute a file).
{ head -c 65536 /dev/zero | tr '\0' 'T'; echo; tail -n +2 array.plt; } > long.plt
cp long.plt long2.plt && cp long.plt long3.plt
expect "a figure of a 65 536-character title" 0 "$qzview" --export long.svg long.plt
check "  is written" test -s long.svg
expect "three such files with their figures" 0 "$qzview" --export long.pdf --figures long.plt long2.plt long3.plt
check "  is written" test -s long.pdf

# Names and texts from outside on standard error and in reports: one line
# each, no control sequence, no stray byte; no formula in a spreadsheet.
sed '1s/.*/=HYPERLINK("http:\/\/x","y")/; 2s/.*/+SUM(A1)/' array.plt > formula.plt
name_with_escapes=$'two\nlines\e[31m.plt'
expect "a report of a missing file whose name holds a line end and an escape" 1 "$qzview" --report "$name_with_escapes"
check "  one line on standard error, escaped" test "$(cat err.txt)" = 'qzview: two\nlines\x1b[31m.plt: File not found (No such file or directory)'
check "  and in the report" test "$(head -n1 out.txt)" = 'two\nlines\x1b[31m.plt'
expect "a figure of a missing file whose name holds an escape" 1 "$qzview" --export x.svg "$name_with_escapes"
check "  one line on standard error, escaped" test "$(cat err.txt)" = 'qzview: two\nlines\x1b[31m.plt: File not found (No such file or directory)'
expect "a figure into a name with a line end in a missing folder" 1 "$qzview" --export $'no/such\n.svg' array.plt
check "  one line on standard error, naming it escaped" \
  test "$(head -n1 err.txt)" = 'qzview: no/such\n.svg: cannot write: No such file or directory'
expect "a usage error naming a value with a line end" 2 "$qzview" --adapter $'ega\nvga'
check "  one usage line" one_usage_line
expect "a CSV report of formula texts" 0 "$qzview" --report --format csv formula.plt
check "  the title is no formula" grep -q "^formula.plt,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",'+SUM(A1)," out.txt
cp array.plt $'\xff\xfe.plt'
expect "a CSV report of a name that is not UTF-8" 0 "$qzview" --report --format csv $'\xff\xfe.plt'
check "  is UTF-8" test "$(sed -n 2p out.txt | cut -d, -f1)" = $'\xef\xbf\xbd\xef\xbf\xbd.plt'
sed '1s/.*//' array.plt > $'\xff.plt'
expect "a figure of an untitled file whose name is not UTF-8" 0 "$qzview" --export untitled.png $'\xff.plt'
check "  is written" test -s untitled.png
expect "a chart of an untitled file whose name is not UTF-8" 0 "$qzview" --export chart.svg --chart gain --sweep $'\xff.plt' array.plt
check "  is written" test -s chart.svg
sed '1s/.*//' array.plt > $'non\xef\xbf\xbe\xef\xbf\xbf.plt'
for format in svg pdf png; do
  expect "a $format figure of an untitled file whose name holds noncharacters" 0 "$qzview" --export "nonchar.$format" $'non\xef\xbf\xbe\xef\xbf\xbf.plt'
done
expect "a CSV report of a name with control characters" 0 "$qzview" --report --format csv $'non\xef\xbf\xbe\xef\xbf\xbf.plt'
check "  has noncharacters replaced" test "$(sed -n 2p out.txt | cut -d, -f1)" = $'non\xef\xbf\xbd\xef\xbf\xbd.plt'
if command -v nec2c >/dev/null; then
  printf 'CM Title\x01with\tcontrols\nCE\nGW 1 31 0 -5.278 0 0 5.278 0 0.001\nGE 0\nEX 0 1 16 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' >controls.nec
  expect "a CSV report of a deck whose comment holds control characters" 0 "$qzview" --report --format csv controls.nec
  check "  has them escaped as in the text report" test "$(sed -n 2p out.txt | cut -d, -f2)" = 'Title\x01with\tcontrols'
fi

# Outputs that are FIFOs or devices: no reader is a failure at once; a reader
# that takes nothing fails after the stall limit, which the tests lower from
# 10 seconds; the FIFO stays a FIFO. Standard output is not limited.
mkfifo stall.svg stall.prn
big_figure=(--export stall.svg --figures array.plt "$samples/yagi.plt")
expect "a figure into a FIFO without a reader" 1 "$qzview" "${big_figure[@]}"
check "  says so" test "$(head -n1 err.txt)" = "qzview: stall.svg: cannot write: no program reads it"
exec 3<>stall.svg
expect "a figure into a FIFO whose reader takes nothing" 1 env QZVIEW_STALL_LIMIT_MS=300 "$qzview" "${big_figure[@]}"
check "  times out and says so" test "$(head -n1 err.txt)" = "qzview: stall.svg: cannot write: it took nothing for 0.3 seconds"
exec 3<&-
check "  the FIFO stays a FIFO" test -p stall.svg
exec 3<>stall.prn
expect "a printer FIFO whose reader takes nothing" 3 env QZVIEW_STALL_LIMIT_MS=300 "$qzview" --headless --printer stall.prn --snap-dir p4 --keys '{S-F10}{S-F10}{S-F10}' "$samples/yagi.plt"
check "  is a time-out" test "$(final_row p4 2)" = " LPT1timeout"
exec 3<&-
expect "a report into a pipe read late" 0 env QZVIEW_STALL_LIMIT_MS=1 bash -c "\"$qzview\" --report --format json array.plt \"$samples/yagi.plt\" | { sleep 0.5; cat >/dev/null; }"

# Signals end the program with one line, by the same signal (the shell sees
# 128 + n); one ignored at start stays ignored.
for signal in TERM INT HUP; do
  exec 3<>stall.svg
  set -m
  "$qzview" "${big_figure[@]}" 2>err.txt &
  runner=$!
  set +m
  sleep 0.5
  kill -s "$signal" "$runner"
  { wait "$runner"; } 2>/dev/null
  status=$?
  exec 3<&-
  check "SIG$signal ends qzview as the signal does" test "$status" -eq $((128 + $(kill -l "$signal")))
  check "  saying interrupted, only" test "$(head -n1 err.txt)" = "qzview: interrupted"
  check "  leaving no temporary file" no_temporary_files
done
exec 3<>stall.svg
QZVIEW_STALL_LIMIT_MS=1500 bash -c 'trap "" HUP; exec "$@"' - "$qzview" "${big_figure[@]}" 2>err.txt &
runner=$!
sleep 0.5
kill -s HUP "$runner"
{ wait "$runner"; } 2>/dev/null
check "an ignored SIGHUP stays ignored: the figure goes on to its time-out" test $? -eq 1
check "  and says so" test "$(head -n1 err.txt)" = "qzview: stall.svg: cannot write: it took nothing for 1.5 seconds"
exec 3<&-

# Outputs through links and onto inputs: a link's target is written and the
# link stays; a name of standard output is standard output; nothing is made in
# /dev; an output that is one of the inputs is refused, with nothing written.
echo old >target.svg
ln -s target.svg link.svg
expect "a figure into a symbolic link" 0 "$qzview" --export link.svg array.plt
check "  the link stays a link" test -L link.svg
check "  and its target is the figure" grep -q '<svg' target.svg
expect "a figure into a new file in /dev" 1 "$qzview" --export /dev/stdout.svg array.plt
check "  is refused as no file in /dev" grep -q '^qzview: /dev/stdout.svg: cannot write: no file is made or replaced in /dev$' err.txt
check "  and makes none" test ! -e /dev/stdout.svg
ln -s /proc/self/fd/1 so.svg
"$qzview" --export so.svg array.plt >so-out.txt 2>err.txt
check "a figure into a link to standard output goes there" grep -q '<svg' so-out.txt
check "  and the link stays" test -L so.svg
cp array.plt input.svg
expect "a figure over one of its inputs" 2 "$qzview" --export input.svg input.svg
check "  is a usage error" one_usage_line
check "  and the input is untouched" cmp -s input.svg array.plt
ln -s array.plt array-link.plt
expect "a printer that is the plot file, through a link" 2 "$qzview" --headless --printer array-link.plt --keys '{S-F10}' array.plt
check "  is a usage error" one_usage_line
check "  and the plot file is untouched" cmp -s array.plt "$samples/array.plt"
long=$(printf 'L%.0s' $(seq 1 251))
expect "a figure of a name of 255 bytes" 0 "$qzview" --export "$long.svg" array.plt
check "  is written" test -s "$long.svg"

# A FIFO whose reader goes before the end: one line with the reason.
mkfifo early.svg
(head -c 10 early.svg >/dev/null &)
sleep 0.2
expect "a figure into a FIFO whose reader closes early" 1 "$qzview" "${big_figure[@]/stall.svg/early.svg}"
check "  says so in one line" test "$(cat err.txt)" = "qzview: early.svg: cannot write: the program reading it closed it before the end"

if command -v nec2c >/dev/null; then
  # A run of nec2c whose reader of the progress goes: nec2c stopped, nothing
  # left, and qzview ends by SIGPIPE without a word.
  printf 'CM slow dipole\nCE\nGW 1 1601 0 -5.2 10 0 5.2 10 0.001\nGE 0\nEX 0 1 801 0 1 0\nFR 0 1 0 0 14 0\nEN\n' >slow.nec
  mkdir scratch
  TMPDIR=$PWD/scratch timeout 60 bash -c "\"$qzview\" --report slow.nec 2>&1 | head -1 >head.txt; exit \${PIPESTATUS[0]}"
  check "a report whose progress reader goes ends by SIGPIPE" test $? -eq 141
  check "  after the first progress line" grep -q '^qzview: Running nec2c' head.txt
  sleep 0.2
  check "  leaving no scratch folder" test -z "$(ls -A scratch)"
  check "  nor nec2c running" sh -c "! ps -eo args | grep -q '[n]ec2c -i$PWD/scratch'"

  # A variable swept, several runs at once: SIGTERM stops every run, removes
  # every scratch folder and ends qzview by the signal.
  printf 'CM slow dipole\nCE\nSY N=1601\nGW 1 N 0 -5.2 10 0 5.2 10 0.001\nGE 0\nEX 0 1 801 0 1 0\nFR 0 1 0 0 14 0\nEN\n' >slow-vary.nec
  mkdir vary-scratch
  set -m
  TMPDIR=$PWD/vary-scratch "$qzview" --report --vary N=1601:1801:3 slow-vary.nec >out.txt 2>err.txt &
  runner=$!
  set +m
  for _ in $(seq 50); do
    [ "$(ls vary-scratch | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  check "runs of a variable go side by side" test "$(ls vary-scratch | wc -l)" -ge 2
  kill -s TERM "$runner"
  { wait "$runner"; } 2>/dev/null
  check "  SIGTERM ends them all as the signal does" test $? -eq 143
  check "  saying interrupted" grep -qx 'qzview: interrupted' err.txt
  check "  leaving no scratch folder" test -z "$(ls -A vary-scratch)"
  check "  nor nec2c running" sh -c "! ps -eo args | grep -q '[n]ec2c -i$PWD/vary-scratch'"

  # A run whose output cannot be written whole fails with the reason.
  expect "a deck's run under a file size limit" 1 bash -c \
    "trap '' XFSZ; ulimit -f 200; TMPDIR=$PWD/scratch exec \"$qzview\" --report \"$samples/nec/dipole-sweep.nec\""
  check "  names it" grep -q "^qzview: .*dipole-sweep.nec: the output of nec2c was cut short: File too large in the scratch folder $PWD/scratch/qzview-" err.txt
  check "  and reports nothing" test ! -s out.txt -o "$(grep -c 'Azimuth cut' out.txt)" -eq 0
  check "  leaving no scratch folder" test -z "$(ls -A scratch)"
  if unshare -rm true 2>/dev/null; then
    mkdir full
    expect "a deck's run in a full scratch folder" 1 unshare -rm sh -c \
      "mount -t tmpfs -o size=200k tmpfs full && TMPDIR=$PWD/full exec \"$qzview\" --report \"$samples/nec/dipole-sweep.nec\""
    check "  names the folder and the reason" grep -q "^qzview: .*: the output of nec2c was cut short: No space left on device in the scratch folder $PWD/full/qzview-" err.txt
    expect "a read-only scratch folder" 1 unshare -rm sh -c \
      "mount -t tmpfs -o ro tmpfs full && TMPDIR=$PWD/full exec \"$qzview\" --report \"$samples/nec/dipole-sweep.nec\""
    check "  names it as such" grep -q "^qzview: .*: cannot make a scratch folder in $PWD/full: Read-only file system" err.txt
  else
    echo "ok - a full scratch folder (not tried: no user namespaces here)"
  fi
fi

if command -v nec2c >/dev/null; then
  # Cuts only where the output is whole: one cut short is refused as cut short;
  # one of a single plane (phi fixed) or of half the azimuths has its elevation
  # cut alone, and an azimuth cut asked of it is an error naming what it holds.
  # qzview and nec2plt give the same answer for the same reason.
  dipole='CM dipole over ground\nCE\nGW 1 21 0 -5.2 10 0 5.2 10 0.001\nGE 1\nGN 1\nEX 0 1 11 0 1 0\n'
  for rp in "sphere:FR 0 2 0 0 14 0.2\nRP 0 91 180 1000 0 0 2 2" "plane:FR 0 1 0 0 14 0\nRP 0 91 1 1000 -90 0 2 0" \
            "half:FR 0 1 0 0 14 0\nRP 0 46 91 1000 0 0 2 2"; do
    printf "$dipole${rp#*:}\nEN\n" >"${rp%%:*}.nec"
    nec2c -i "${rp%%:*}.nec" -o "${rp%%:*}.out" >/dev/null
  done
  head -c $(($(wc -c <sphere.out) * 60 / 100)) sphere.out >short.out
  # same_reason NAME: qzview's and nec2plt's lines on standard error (q.txt,
  # n.txt) give the same reason, the file name aside.
  same_reason() { test "$(sed "s/^qzview: $1: //; s/^qzview: //" q.txt)" = "$(sed 's/^nec2plt: //' n.txt)"; }
  for case in "short.out::is cut short: it ends before nec2c's closing line" \
              "plane.out:--elevation 10:the pattern at 14.000 MHz has no azimuth cut at elevation 10: it holds azimuth 0 only" \
              "half.out:--elevation 10:the pattern at 14.000 MHz has no azimuth cut at elevation 10: it holds azimuths 0 to 180 every 2 only"; do
    IFS=: read -r name option reason <<<"$case"
    # shellcheck disable=SC2086
    expect "a report of $name $option" 1 "$qzview" --report $option "$name"
    cp err.txt q.txt
    check "  says why" grep -qF -- "$reason" q.txt
    # shellcheck disable=SC2086
    expect "nec2plt of $name $option" 1 "$nec2plt" $option --from-output "$name" out.plt
    cp err.txt n.txt
    check "  for the same reason" same_reason "$name"
    check "  writing nothing" test ! -e out.plt
  done
  for name in plane.out half.out; do
    expect "a report of $name" 0 "$qzview" --report "$name"
    check "  has its elevation cut alone" sh -c "grep -q '^  Elevation cut' out.txt && ! grep -q 'Azimuth cut' out.txt"
    expect "nec2plt of $name" 1 "$nec2plt" --from-output "$name" out.plt
    check "  needs the azimuth cut it lacks" \
      grep -q "^nec2plt: the pattern at 14.000 MHz has no whole azimuth cut, which a plot file begins with: it holds azimuth" err.txt
    expect "the screen of $name" 0 "$qzview" --headless --snap-dir "screen-$name" --keys '{Enter}{Snap}P{Snap}' "$name"
    check "  where Enter has nothing to turn to" test "$(sed -n 13p "screen-$name/snap-01.txt" | cut -c1-8)" = " Help F1"
    check "  opens on the elevation cut" test "$(sed -n 25p "screen-$name/snap-02.txt")" = "$(printf '%33sE l e v a t i o n' '')"
    expect "a figure of $name" 1 "$qzview" --export out.svg "$name"
    check "  says how to draw the cut it has" \
      test "$(tail -n1 err.txt)" = "qzview: out.svg: no plot file has an azimuth cut; nothing written (--cut elevation draws the elevation cut)"
    expect "a figure of its elevation cut" 0 "$qzview" --export out.svg --cut elevation "$name"
  done
fi

expect "help on standard output" 0 "$qzview" -h
check "  says how to use it" grep -q '^usage: qzview' out.txt

summary
