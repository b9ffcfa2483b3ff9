#!/usr/bin/env bash
# Every exit status other than 0 comes with exactly one line on standard error
# that says why, also headless, for scripts to read; a run that ends well
# prints nothing there. One table over the causes, for the three programs.
# Usage: exit_status_e2e.sh QZVIEW NEC2PLT QZVIEW_PREVIEW SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
nec2plt=$2
preview=$3
samples=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf 'Broken\r\nFREE SPACE\r\n14.2\r\n0\r\n100\r\n360\r\n' >bad.plt
mkdir keys-dir
printf '{Snap}' >keys.txt
cp "$samples/yagi.plt" yagi.plt
: >empty.plt

# expect NAME STATUS LINE STDIN STDOUT PROGRAM ARGS...: runs the program with
# standard input from STDIN and standard output to STDOUT; the status must be
# STATUS and standard error exactly the one line LINE (an extended regular
# expression matched against the whole line), or empty when LINE is empty.
expect() {
  local name=$1 status=$2 line=$3 input=$4 output=$5
  shift 5
  timeout 20 "$@" <"$input" >"$output" 2>err.txt
  local got=$? failed_before=$failed
  if [ -z "$line" ]; then
    check "$name: exit $status, nothing on standard error" test "$got" -eq "$status" -a ! -s err.txt
  else
    check "$name: exit $status and one line: $line" \
      sh -c "test $got -eq $status && test \"\$(wc -l <err.txt)\" -eq 1 && grep -q -x -E -- \"\$1\" err.txt" - "$line"
  fi
  if [ "$failed" -gt "$failed_before" ] && [ -s err.txt ]; then sed 's/^/    stderr: /' err.txt; fi
}

try_help() { printf "%s \\(try '%s --help'\\)" "$1" "$2"; }
full='standard output: cannot write: No space left on device'

# name | status | the line | stdin | stdout | command
expect "a plot file drawn headless" 0 "" /dev/null out.txt "$qzview" --headless yagi.plt
expect "a damaged plot file" 3 "qzview: bad\.plt: Error in plot file" /dev/null out.txt "$qzview" --headless bad.plt
expect "a missing plot file" 4 \
  "qzview: nosuch\.plt: File not found \(the key script ran out at the file prompt\)" \
  /dev/null out.txt "$qzview" --headless nosuch.plt
expect "no plot file and no keys" 4 "qzview: the key script ran out at the file prompt" \
  /dev/null out.txt "$qzview" --headless
expect "the cutoff prompt left waiting" 4 "qzview: the key script ran out at the cutoff prompt" \
  /dev/null out.txt "$qzview" --headless --keys PY yagi.plt
expect "another antenna asked for, none named" 4 "qzview: the key script ran out at the file prompt" \
  /dev/null out.txt "$qzview" --headless --keys A yagi.plt
expect "a missing file typed at the prompt" 4 \
  "qzview: gone\.plt: File not found \(the key script ran out at the file prompt\)" \
  /dev/null out.txt "$qzview" --headless --keys 'gone{Enter}'
expect "no graphics adapter" 3 "qzview: The QZHGC plot driver must be loaded before plotting" \
  /dev/null out.txt "$qzview" --headless --adapter none yagi.plt
expect "a printer that is full" 3 "qzview: Out of paper" \
  /dev/null out.txt "$qzview" --headless --printer /dev/full --keys '{PrtSc}' yagi.plt
expect "a picture folder that cannot be made" 1 "qzview: yagi\.plt/pics/final\.png: cannot write: Not a directory" \
  /dev/null out.txt "$qzview" --headless --snap-dir yagi.plt/pics yagi.plt
expect "- reads the plot file from standard input" 0 "" yagi.plt out.txt "$qzview" --headless -
expect "- with a damaged plot file on standard input" 3 "qzview: standard input: Error in plot file" \
  bad.plt out.txt "$qzview" --headless -
expect "- with nothing on standard input" 3 "qzview: standard input: Error in plot file" \
  empty.plt out.txt "$qzview" --headless -
expect "a missing key file" 1 "qzview: nosuch\.keys: cannot read: No such file or directory" \
  /dev/null out.txt "$qzview" --headless --keys-file nosuch.keys yagi.plt
expect "a key file that is a folder" 2 "$(try_help "qzview: key file keys-dir: is a directory" qzview)" \
  /dev/null out.txt "$qzview" --headless --keys-file keys-dir yagi.plt
expect "a key file that is read" 0 "" /dev/null out.txt "$qzview" --headless --keys-file keys.txt yagi.plt
expect "an unknown key name" 2 "qzview: .*Nope.* \(try 'qzview --help'\)" \
  /dev/null out.txt "$qzview" --headless --keys '{Nope}'
expect "a report that cannot be written" 1 "qzview: standard output: cannot write the report: No space left on device" \
  /dev/null /dev/full "$qzview" --report yagi.plt
expect "a report of a missing file" 1 "qzview: nosuch\.plt: File not found \(No such file or directory\)" \
  /dev/null out.txt "$qzview" --report nosuch.plt
for program in qzview nec2plt qzview-preview; do
  case $program in
    qzview) binary=$qzview ;;
    nec2plt) binary=$nec2plt ;;
    qzview-preview) binary=$preview ;;
  esac
  expect "$program: an unknown option" 2 "$(try_help "$program: unknown option --bogus" "$program")" \
    /dev/null out.txt "$binary" --bogus
  for option in --help --version; do
    expect "$program $option to a full disk" 1 "$program: $full" /dev/null /dev/full "$binary" "$option"
    expect "$program $option" 0 "" /dev/null out.txt "$binary" "$option"
  done
done
expect "qzview-preview: a missing stream" 1 "qzview-preview: nosuch\.prn: cannot read: No such file or directory" \
  /dev/null out.txt "$preview" nosuch.prn out.png
if command -v nec2c >/dev/null; then
  expect "nec2plt: a plot file that cannot be written" 1 \
    "nec2plt: standard output: cannot write the plot file: No space left on device" \
    /dev/null /dev/full "$nec2plt" "$samples/nec/dipole-free.nec" -

  # NEC sources: the reason, each name once, true advice and numbers as they are.
  # A wire without radius and without GC card after it, which nec2c refuses; one of
  # no segments, which the deck reader refuses before nec2c runs.
  printf 'CM bad\nCE\nGW 1 5 0 0 0 0 0 1 0\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' >bad.nec
  printf 'CM bad\nCE\nGW 1 0 0 0 0 0 0 1 .001\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' >fault.nec
  printf '12345\n' >junk.out
  {
    printf '  NUMERICAL ELECTROMAGNETICS CODE (nec2c)\n  FREQUENCY : 1.0000E+30 MHz\n'
    printf '  ---------- RADIATION PATTERNS -----------\n\n'
    for phi in 0 5 10; do printf '   90.00 %9.2f      1.00  -999.99      1.00\n' "$phi"; done
    printf '\n  TOTAL RUN TIME: 0 msec\n'
  } >far.out
  sed 's/^FR .*/FR 0 1001 0 0 14.0 0.01/' "$samples/nec/dipole-free.nec" >sweep1001.nec
  sed 's/^FR .*/FR 0 4001 0 0 14.0 0.001/' "$samples/nec/dipole-free.nec" >sweep4001.nec
  head -c $((16 * 1024 * 1024 + 1)) /dev/zero >big.plt
  mkdir -p fake
  printf '#!/bin/sh\necho "nec2c: segmentation fault"\nexit 11\n' >fake/nec2c
  chmod +x fake/nec2c
  expect "a deck nec2c refuses, the script then out" 4 \
    "qzview: bad\.nec: nec2c rejected the deck: GEOMETRY DATA CARD ERROR \(the key script ran out at the file prompt\)" \
    /dev/null out.txt "$qzview" --headless bad.nec
  expect "a deck at fault, the script then out" 4 \
    "qzview: fault\.nec: line 3: GW asks for 0 segments; a wire has at least 1 \(the key script ran out at the file prompt\)" \
    /dev/null out.txt "$qzview" --headless fault.nec
  expect "standard input over its limit" 4 \
    "qzview: standard input: larger than 16 MiB \(the key script ran out at the file prompt\)" \
    big.plt out.txt "$qzview" --headless -
  expect "a report of a missing deck" 1 "qzview: nosuch\.nec: File not found \(No such file or directory\)" \
    /dev/null out.txt "$qzview" --report nosuch.nec
  expect "a report of what is neither deck nor output" 1 "qzview: junk\.out: neither a NEC-2 deck nor a nec2c output" \
    /dev/null out.txt "$qzview" --report junk.out
  expect "a report of a deck on which nec2c crashes" 1 "qzview: bad\.nec: nec2c crashed \(segmentation fault\)" \
    /dev/null out.txt env PATH="$PWD/fake:$PATH" "$qzview" --report bad.nec
  expect "nec2plt on a deck on which nec2c crashes" 1 "nec2plt: nec2c crashed \(segmentation fault\)" \
    /dev/null out.txt env PATH="$PWD/fake:$PATH" "$nec2plt" bad.nec out.plt
  expect "a report at 1e30 MHz" 1 "qzview: far\.out: the pattern at 1e\+30 MHz lies on a 5-degree grid, not one of 1 or 2 degrees" \
    /dev/null out.txt "$qzview" --report far.out
  expect "a sweep too long for 1 degree" 1 \
    "qzview: sweep1001\.nec: the deck's 1001 frequencies over the whole sphere at 1 degree are more than the 1000 that are held; --step 2 takes a quarter as many rows" \
    /dev/null out.txt "$qzview" --report sweep1001.nec
  expect "a sweep too long for 2 degrees as well" 1 \
    "qzview: sweep4001\.nec: the deck's 4001 frequencies over the whole sphere at 1 degree are more than the 1000 that are held" \
    /dev/null out.txt "$qzview" --report sweep4001.nec
  expect "a sweep too long at --step 2" 1 \
    "qzview: sweep4001\.nec: the deck's 4001 frequencies over the whole sphere at 2 degrees are more than the 4000 that are held" \
    /dev/null out.txt "$qzview" --report --step 2 sweep4001.nec
  expect "nec2plt: a sweep too long" 1 \
    "nec2plt: the deck's 4001 frequencies over the whole sphere at 2 degrees are more than the 4000 that are held" \
    /dev/null out.txt "$nec2plt" --step 2 --each-frequency sweep4001.nec out.plt
  expect "a scratch folder that cannot be made" 1 \
    "qzview: .*/dipole-free\.nec: cannot make a scratch folder in /nonexistent: No such file or directory" \
    /dev/null out.txt env TMPDIR=/nonexistent "$qzview" --report "$samples/nec/dipole-free.nec"
  expect "nec2plt: a scratch folder that cannot be made" 1 \
    "nec2plt: cannot make a scratch folder in /nonexistent: No such file or directory" \
    /dev/null out.txt env TMPDIR=/nonexistent "$nec2plt" "$samples/nec/dipole-free.nec" out.plt
fi

summary
