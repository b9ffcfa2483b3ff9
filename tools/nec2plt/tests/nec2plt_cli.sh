#!/usr/bin/env bash
# nec2plt from the command line: exit codes, messages, and no partial output.
# Usage: nec2plt_cli.sh NEC2PLT SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/../../../scripts/check-lib.sh"
nec2plt=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$nec2plt" --step 3 a.nec b.plt 2>err.txt
check "bad step is a usage error" test $? -eq 2
check "usage line" grep -q '^usage: nec2plt' err.txt

printf 'CM bad\nCE\nGW 1 0 0 0 0 0 0 0 0\nGE 0\nEX 0 1 1 0 1 0\nFR 0 1 0 0 14.2 0\nEN\n' > bad.nec
"$nec2plt" bad.nec bad.plt 2>err.txt
check "rejected deck fails" test $? -eq 1
check "with nec2c's reason" grep -q "GEOMETRY DATA CARD ERROR" err.txt
check "and no output file" test ! -e bad.plt -a ! -e bad.plt.part

PATH=/nonexistent "$nec2plt" "$samples/nec/vertical.nec" v.plt 2>err.txt
check "missing nec2c fails" test $? -eq 1
check "naming the package" grep -q "apt-get install nec2c" err.txt

"$nec2plt" --step 2 --half --title "My vertical" "$samples/nec/vertical.nec" v.plt
check "a deck converts" test $? -eq 0
check "with the title given" test "$(head -n1 v.plt | tr -d '\r')" = "My vertical"
check "91 points at 2 degrees" test "$(sed -n 6p v.plt | tr -d '\r')" = "91"

summary
