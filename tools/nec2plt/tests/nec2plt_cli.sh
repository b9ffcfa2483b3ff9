#!/usr/bin/env bash
# nec2plt from the command line: options, exit codes, messages, hostile inputs,
# signals during a nec2c run, and no partial output or scratch folder left behind.
# Usage: nec2plt_cli.sh NEC2PLT SAMPLES_DIR VERSION
set -uo pipefail
source "$(dirname "$0")/../../../scripts/check-lib.sh"
nec2plt=$1
samples=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir tmp fake
export TMPDIR=$work/tmp
vertical=$samples/nec/vertical.nec
sweep=$samples/nec/dipole-sweep.nec
usage_end=" (try 'nec2plt --help')"

# expect STATUS STREAM TEXT ARGS...: nec2plt ARGS ends with STATUS and its standard
# output (out) or standard error (err) holds TEXT; a usage error (status 2) writes
# exactly one line, the usage with the reason.
expect() {
  local status=$1 stream=$2 text=$3
  shift 3
  timeout 20 "$nec2plt" "$@" >out.txt 2>err.txt
  local got=$?
  check "$* ends with $status" test "$got" -eq "$status"
  check "$* writes \"$text\"" grep -qF -- "$text" "$stream.txt"
  if [ "$status" -eq 2 ]; then
    check "$* writes one usage line" test "$(wc -l <err.txt)" -eq 1 -a "$(grep -c "^nec2plt: .*$usage_end\$" err.txt)" -eq 1
  fi
}

expect 0 out "usage: nec2plt" -h
expect 0 out "usage: nec2plt" --help
expect 0 out "nec2plt $version" -V
expect 0 out "nec2plt $version" --version
check "the version line comes first" test "$(head -n 1 out.txt)" = "nec2plt $version"
expect 2 err "nec2plt: unknown option --bogus (try" --bogus a.nec b.plt
expect 2 err "nec2plt: unknown option -x (try" -x a.nec b.plt
expect 2 err "nec2plt: --half takes no value (try" --half=yes a.nec b.plt
expect 2 err "nec2plt: --step is 1|2, not \"3\" (try" --step 3 a.nec b.plt
expect 2 err "nec2plt: --elevation needs a value (try" a.nec b.plt --elevation
expect 2 err "nec2plt: --azimuth is 0 to 360 degrees, not \"east\" (try" --azimuth=east a.nec b.plt
expect 2 err "nec2plt: --azimuth is 0 to 360 degrees, not \"400\" (try" --azimuth 400 "$vertical" b.plt
expect 2 err "nec2plt: a deck and a plot file name are needed (try" a.nec
expect 2 err "nec2plt: --frequency and --each-frequency exclude each other (try" --frequency 14 --each-frequency a.nec b.plt
expect 2 err "nec2plt: --each-frequency writes files; - is standard output (try" --each-frequency a.nec -
check "a usage error writes no file" test ! -e b.plt

# Output names: never one that reads as an option unless after --, and with
# --each-frequency the stem of regular files.
mkdir outdir
expect 2 err "nec2plt: the plot file name is empty (try" "$vertical" ''
expect 2 err "nec2plt: the plot file name is empty (try" --each-frequency "$sweep" ''
expect 2 err 'nec2plt: the plot file name "outdir/-x.plt" reads as an option; put -- before it (try' "$vertical" outdir/-x.plt
expect 2 err 'nec2plt: the plot file name "outdir/-x.plt" reads as an option; put -- before it (try' "$vertical" outdir/-x.plt --
expect 2 err 'nec2plt: the plot file name "outdir/-x.plt" reads as an option; put -- before it (try' --title -- "$vertical" outdir/-x.plt
expect 2 err 'nec2plt: --each-frequency writes files named after OUT; "/dev/null" is no regular file (try' --each-frequency "$sweep" /dev/null
expect 2 err 'nec2plt: --each-frequency writes files named after OUT; "outdir" is a folder (try' --each-frequency "$sweep" outdir
expect 2 err 'nec2plt: --each-frequency writes files named after OUT; "outdir/" is a folder (try' --each-frequency "$sweep" outdir/
check "none of them writes a file" test -z "$(ls -A outdir)" -a ! -e ./-14.000.plt -a ! -e /dev/null-14.000.plt
"$nec2plt" --elevation 10 "$vertical" -- outdir/-x.plt
check "after -- such a name is written" test -s outdir/-x.plt

"$nec2plt" --title=x --elevation=10 "$vertical" eq.plt
check "--opt=value is taken" test "$(head -n1 eq.plt | tr -d '\r')" = x
check "as --opt value is" test "$(sed -n 4p eq.plt | tr -d '\r')" = 10
"$nec2plt" --elevation 10 -- "$vertical" -dash.plt
check "-- ends the options" test -s ./-dash.plt
"$nec2plt" --elevation 10 "$vertical" - >stdout.plt
check "- writes to standard output" cmp -s stdout.plt ./-dash.plt
check "and makes no file named -" test ! -e ./-
"$nec2plt" "$vertical" - >/dev/full 2>err.txt
check "a full standard output fails" test $? -eq 1
check "and says so" grep -q "standard output" err.txt

# Outputs: standard output by any of its names, a link's target, never an input.
"$nec2plt" --elevation 10 "$vertical" /dev/stdout >devout.plt
check "/dev/stdout writes to standard output" cmp -s devout.plt ./-dash.plt
ln -s /proc/self/fd/1 so.plt
"$nec2plt" --elevation 10 "$vertical" so.plt >so-out.plt
check "a link to standard output writes there" cmp -s so-out.plt ./-dash.plt
check "  and stays a link" test -L so.plt
echo old >target.plt
ln -s target.plt link.plt
"$nec2plt" --elevation 10 "$vertical" link.plt
check "a link is written through" cmp -s target.plt ./-dash.plt
check "  and stays a link" test -L link.plt
cp "$vertical" victim.nec
expect 2 err 'nec2plt: the plot file "victim.nec" is the deck it would be made from; name another (try' victim.nec victim.nec
ln -s victim.nec victim-link.plt
expect 2 err 'nec2plt: the plot file "victim-link.plt" is the deck it would be made from; name another (try' victim.nec victim-link.plt
check "the deck is untouched" cmp -s victim.nec "$vertical"
nec2c -ivictim.nec -ovictim.out >/dev/null 2>&1
cp victim.out victim-copy.out
expect 2 err 'nec2plt: the plot file "victim.out" is the nec2c output it would be made from; name another (try' --from-output victim.out victim.out
check "the output is untouched" cmp -s victim.out victim-copy.out
head -c $(($(wc -c <victim.out) * 6 / 10)) victim.out >short.out
expect 1 err "nec2plt: short.out is cut short: it ends before nec2c's closing line (TOTAL RUN TIME)" --from-output short.out short.plt
check "  and writes nothing" test ! -e short.plt

# The RP card's XNDA decides what nec2c's table holds: with X=0 major and minor
# axis gains (the vertical and horizontal ones come from the fields), with D=1
# directive gains (refused: a lossy antenna's directivity is no gain).
lossy='CM lossy dipole\nCE\nGW 1 31 0 -5.278 0 0 5.278 0 0.001\nGE 0\nLD 5 1 1 31 1e5\nEX 0 1 16 0 1 0\nFR 0 1 0 0 14.2 0\n'
for xnda in 1000 0000 1010; do
  printf "${lossy}RP 0 91 180 $xnda 0 0 2 2\nEN\n" >"rp$xnda.nec"
  nec2c -i"rp$xnda.nec" -o"rp$xnda.out" >/dev/null 2>&1
done
"$nec2plt" --step 2 --polarization horizontal --from-output rp1000.out rp1000.plt
"$nec2plt" --step 2 --polarization horizontal --from-output rp0000.out rp0000.plt
check "major and minor axis gains give the horizontal gain as VERTC and HORIZ do" \
  test -s rp0000.plt -a "$(sed -n 5p rp0000.plt)" = "$(sed -n 5p rp1000.plt)"
expect 1 err "nec2plt: the radiation pattern at 14.200 MHz holds directive gains, which leave out the losses (its RP card has D=1" \
  --step 2 --from-output rp1010.out rp1010.plt
check "  and writes nothing" test ! -e rp1010.plt

# --each-frequency that fails part way leaves none of its files.
mkdir each && mkdir each/d-14.300.plt
expect 1 err "nec2plt: each/d-14.300.plt: cannot write: it is a directory" --step 2 --each-frequency "$sweep" each/d.plt
check "  and leaves none of the files before it" test "$(ls each)" = d-14.300.plt

"$nec2plt" --title "Dipôle 40 m 3°" "$vertical" title.plt
check "a UTF-8 title is written in code page 437" \
  test "$(head -n1 title.plt | od -An -tx1 | tr -d ' \n')" = "$(printf 'Dip\x93le 40 m 3\xf8\r\n' | od -An -tx1 | tr -d ' \n')"
"$nec2plt" --title "Yagi 📡 € ◙" "$vertical" title.plt
check "what code page 437 lacks or a line break would be is ?" \
  test "$(head -n1 title.plt | tr -d '\r')" = "Yagi ? ? ?"

mkdir folder.nec folder.out
expect 1 err "cannot read the deck folder.nec: is a directory" folder.nec d.plt
expect 1 err "cannot read the nec2c output file folder.out: is a directory" --from-output folder.out d.plt
timeout 10 "$nec2plt" --from-output /dev/zero z.plt 2>err.txt
check "/dev/zero as output is refused at once" test $? -eq 1
check "as not a nec2c output" grep -q "not a nec2c output" err.txt
truncate -s 2G zeros.out
timeout 10 "$nec2plt" --from-output zeros.out z.plt 2>err.txt
check "a regular file of 2 GB of zero bytes is refused at once" test $? -eq 1
check "as not a nec2c output, by its first line" grep -q "zeros.out is not a nec2c output: a line longer than" err.txt
seq 1 200000 >numbers.out
timeout 10 "$nec2plt" --from-output numbers.out z.plt 2>err.txt
check "a text without nec2c's heading is refused" test $? -eq 1
check "as not a nec2c output too" grep -q "numbers.out is not a nec2c output" err.txt
check "and none makes a file" test ! -e d.plt -a ! -e z.plt

"$nec2plt" --step 2 --frequency 14.15 "$sweep" f.plt
check "--frequency picks one of the sweep" test "$(sed -n 3p f.plt | tr -d '\r')" = 14.15
expect 1 err "there is no pattern at 14.2 MHz; there are patterns at 14.000, 14.150, 14.300 MHz" --frequency 14.2 "$sweep" f.plt
"$nec2plt" --step 2 --each-frequency "$sweep" dipole.plt
for f in 14.000 14.150 14.300; do
  check "--each-frequency writes dipole-$f.plt" test "$(sed -n 3p "dipole-$f.plt" | tr -d '\r')" = "$(printf %g "$f")"
done
check "and no dipole.plt" test ! -e dipole.plt
# The sweep's slices on several nec2c processes at once: the very plot files of one run.
mkdir one three
"$nec2plt" --step 2 --jobs 1 --each-frequency "$sweep" one/dipole.plt
"$nec2plt" --step 2 --jobs 3 --each-frequency "$sweep" three/dipole.plt
check "--jobs 3 writes the plot files --jobs 1 writes" diff -r one three
"$nec2plt" --step 2 --jobs 99 --each-frequency "$sweep" three/many.plt
check "--jobs above the frequencies runs one a frequency" test -s three/many-14.300.plt

# A wire without radius and without GC card after it: nec2c's refusal.
printf 'CM bad\nCE\nGW 1 5 0 0 0 0 0 1 0\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' > bad.nec
"$nec2plt" bad.nec bad.plt 2>err.txt
check "rejected deck fails" test $? -eq 1
check "with nec2c's reason" grep -q "GEOMETRY DATA CARD ERROR" err.txt
check "and no output file" test ! -e bad.plt -a ! -e bad.plt.part
# A wire of no segments: refused before nec2c runs, naming the deck, line and card.
printf 'CM bad\nCE\nGW 1 0 0 0 0 0 0 1 0.001\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' > bad.nec
"$nec2plt" bad.nec bad.plt 2>err.txt
check "a deck at fault fails" test $? -eq 1
check "naming its line" grep -qxF "nec2plt: bad.nec: line 3: GW asks for 0 segments; a wire has at least 1" err.txt
# The designers' dialect: symbols, expressions, comment lines, a decimal comma.
printf "' a dipole\nCM Dialect dipole\nCE\nSY h=10, len=5.2\ngw 1 31 0 -len h 0 len h 1*MM\nGE 0\nGN 2 0 0 0 13 0,005\nEX 0 1 16 0 1 0\nFR 0 1 0 0 14.2 0\nEN\nafter the end\n" > dialect.nec
"$nec2plt" --step 2 dialect.nec dialect.plt 2>err.txt
check "a deck of the dialect converts" test $? -eq 0
check "with its comment for the title" test "$(head -n1 dialect.plt | tr -d '\r')" = "Dialect dipole"
check "and the reader's warning" grep -qxF "nec2plt: dialect.nec: warning: line 7: decimal commas are read as decimal points, here and on every later card" err.txt

PATH=/nonexistent "$nec2plt" "$vertical" v.plt 2>err.txt
check "missing nec2c fails" test $? -eq 1
check "naming the package" grep -q "apt-get install nec2c" err.txt

"$nec2plt" --step 2 --half --title "My vertical" "$vertical" v.plt
check "a deck converts" test $? -eq 0
check "with the title given" test "$(head -n1 v.plt | tr -d '\r')" = "My vertical"
check "91 points at 2 degrees" test "$(sed -n 6p v.plt | tr -d '\r')" = "91"

# Stand-ins for nec2c, first on PATH: each gets -iDECK -oOUTPUT as nec2c does.
fake() {
  printf '#!/bin/sh\nout=${2#-o}\necho $$ >"%s/fake.pid"\n%s\n' "$work" "$1" >fake/nec2c
  chmod +x fake/nec2c
  rm -f fake.pid
}
heading='printf "  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\\n  FREQUENCY : 1.4150E+01 MHz\\n" >"$out"'

# Frequencies that are not finite and above 0 would keep nec2c computing NaN
# for ever: refused before nec2c runs, naming the card's line.
fake 'touch "$out.ran"; exec sleep 60'
for card in "FR 0 1 0 0 0 0" "FR 0 3 0 0 14.2 -7.1" "FR 1 3 0 0 14.2 0" "FR 0 1 0 0 -1 0"; do
  sed "s/^FR .*/$card/" "$sweep" > nofreq.nec
  PATH=$work/fake:$PATH timeout 20 "$nec2plt" nofreq.nec nofreq.plt 2>err.txt
  check "$card: refused" test $? -eq 1
  check "$card: naming the line" grep -qF "nec2plt: nofreq.nec: line 7: FR gives the frequency" err.txt
  check "$card: before nec2c runs" test ! -e fake.pid
done
# A deck whose frequency nec2c computes NaN at, the real nec2c: stopped and said.
sed "s/^FR .*/FR 0 1 0 0 1e-30 0/" "$sweep" > nan.nec
timeout 20 "$nec2plt" nan.nec nan.plt 2>err.txt
check "a run that computes NaN is stopped" test $? -eq 1
check "and says so" grep -q "^nec2plt: nec2c computed NaN (not a number) and was stopped: " err.txt
check "leaving no plot file" test ! -e nan.plt

# A slow run: nec2c answers once nec2plt has said that it is still running.
fake "$heading
i=0; while ! grep -q 'still running' '$work/err.txt' && [ \$i -lt 600 ]; do sleep 0.1; i=\$((i+1)); done"
PATH=$work/fake:$PATH "$nec2plt" "$vertical" slow.plt 2>err.txt
check "a long run says it is still running" grep -q "^nec2plt: nec2c is still running ([0-9]* s), at 14.150 MHz$" err.txt

fake 'kill -KILL $$'
PATH=$work/fake:$PATH "$nec2plt" "$vertical" killed.plt 2>err.txt
check "nec2c killed by a signal fails" test $? -eq 1
check "naming the signal" grep -q "nec2c was killed by signal SIGKILL" err.txt

fake "$heading
exec sleep 60"
for signal in TERM HUP; do
  PATH=$work/fake:$PATH "$nec2plt" "$vertical" sig.plt 2>err.txt &
  runner=$!
  i=0
  while [ ! -s fake.pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
  sleep 0.2
  kill -"$signal" "$runner"
  { wait "$runner"; } 2>/dev/null
  status=$?
  check "SIG$signal ends nec2plt as the signal does" test "$status" -eq $((128 + $(kill -l "$signal")))
  check "SIG$signal reaches nec2c" eval '! kill -0 "$(cat fake.pid)" 2>/dev/null'
  check "SIG$signal leaves no scratch folder" test -z "$(ls -A tmp)"
  check "SIG$signal leaves no plot file" test ! -e sig.plt
done

# A signal while the slices of a sweep run: every nec2c gets it, every scratch
# folder goes.
fake "echo \$\$ >>'$work/pids'
$heading
exec sleep 60"
rm -f pids
PATH=$work/fake:$PATH "$nec2plt" --jobs 3 --each-frequency "$sweep" sig.plt 2>err.txt &
runner=$!
i=0
while [ "$(wc -l <pids 2>/dev/null || echo 0)" -lt 3 ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.2
kill -TERM "$runner"
{ wait "$runner"; } 2>/dev/null
check "SIGTERM during a sliced sweep ends nec2plt as the signal does" test $? -eq 143
check "three nec2c ran at once" test "$(wc -l <pids)" -eq 3
check "none is left" eval '! kill -0 $(cat pids) 2>/dev/null'
check "nor a scratch folder" test -z "$(ls -A tmp)"

# Ctrl-C in a terminal: SIGINT to the process group (a job of its own here).
# nec2plt passes it on, removes its scratch folder and ends by it, with one line.
set -m
PATH=$work/fake:$PATH "$nec2plt" "$vertical" sig.plt 2>err.txt &
runner=$!
set +m
i=0
while [ ! -s fake.pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.2
kill -INT -- "-$runner"
{ wait "$runner"; } 2>/dev/null
status=$?
check "SIGINT to the group ends nec2plt as the signal does" test "$status" -eq 130
check "SIGINT to the group says interrupted, only" test "$(cat err.txt)" = "nec2plt: interrupted"
check "SIGINT to the group ends nec2c" eval '! kill -0 "$(cat fake.pid)" 2>/dev/null'
check "SIGINT to the group leaves no scratch folder" test -z "$(ls -A tmp)"

# SIGINT ignored (a job started in the background, or under nohup): it stays
# ignored by nec2plt and by nec2c, which would catch it itself, so the run ends
# as it would have. A run of the real nec2c of a few seconds.
printf 'CM slow dipole\nCE\nGW 1 1601 0 -5.2 10 0 5.2 10 0.001\nGE 0\nEX 0 1 801 0 1 0\nFR 0 1 0 0 14 0\nEN\n' >slow.nec
fake "exec $(command -v nec2c) \"\$@\""
PATH=$work/fake:$PATH setsid "$nec2plt" --elevation 10 --azimuth 0 slow.nec slow.plt 2>err.txt &
runner=$!
i=0
while [ ! -s fake.pid ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
sleep 0.3
kill -INT -- "-$runner" 2>/dev/null
{ wait "$runner"; } 2>/dev/null
status=$?
check "an ignored SIGINT leaves the run going" test "$status" -eq 0
check "and its plot file written" test -s slow.plt
check "no run left a scratch folder" test -z "$(ls -A tmp)"

summary
