#!/usr/bin/env bash
# End-to-end checks of the qzview-preview command line: help and version, usage
# errors, standard input and output, refused inputs and outputs, and that a
# failure leaves no picture and no temporary file behind.
# Usage: qzview_preview_cli.sh QZVIEW_PREVIEW VERSION
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
preview=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
usage="usage: qzview-preview [options] IN.prn OUT.png"

# A small valid stream: 40 passes of 400 columns of random pins.
{
  printf '\0333\030'
  for _ in $(seq 40); do printf '\033L\220\001'; head -c 400 /dev/urandom; printf '\r\n'; done
} > good.prn
# Fed far beyond any paper, then a line wider than any carriage: the page size
# of this stream once overflowed int.
{
  printf '\0333\377'
  head -c 463 /dev/zero | tr '\0' '\n'
  printf '\033L\377\377'
  head -c 65535 /dev/zero
  printf '\033L\001\000\200'
} > crafted.prn

# Nothing but the wanted picture (if any) may be left in the folder.
leftovers() { ls -A | grep -v -x -e good.prn -e crafted.prn -e out.txt -e err.txt -e ref.png ${1:+-e "$1"}; }

for option in -h --help; do
  "$preview" "$option" >out.txt 2>err.txt
  check "$option exits 0" test $? -eq 0
  check "$option shows the usage first, on standard output" test "$(head -n 1 out.txt)" = "$usage"
  check "$option writes nothing on standard error" test ! -s err.txt
done

for option in -V --version; do
  "$preview" "$option" >out.txt 2>err.txt
  check "$option exits 0" test $? -eq 0
  check "$option prints the version" test "$(head -n 1 out.txt)" = "qzview-preview $version"
  check "$option writes nothing on standard error" test ! -s err.txt
done

# usage_error REASON ARGUMENTS...: exit 2 and exactly the one usage line.
usage_error() {
  local reason=$1
  shift
  "$preview" "$@" >out.txt 2>err.txt
  check "$reason: exits 2" test $? -eq 2
  check "$reason: one usage line" test "$(cat err.txt)" = "qzview-preview: $reason (try 'qzview-preview --help')"
  check "$reason: nothing on standard output" test ! -s out.txt
}
usage_error "unknown option --bogus" --bogus good.prn out.png
usage_error "unknown option -x" -x good.prn out.png
usage_error "--help takes no value" --help=yes
usage_error "missing IN.prn and OUT.png"
usage_error "missing OUT.png" good.prn
usage_error "extra operand more.png" good.prn out.png more.png
usage_error "empty file name" "" out.png
check "no picture after usage errors" test -z "$(leftovers)"

"$preview" good.prn ref.png
check "a stream becomes a picture" test $? -eq 0 -a "$(head -c 4 ref.png | tail -c 3)" = PNG

"$preview" -- good.prn out.png
check "-- before the operands" cmp -s out.png ref.png
rm -f out.png
"$preview" -- -h out.png 2>err.txt
check "-- makes -h a file name" test $? -eq 1 -a "$(cat err.txt)" = "qzview-preview: -h: cannot read: No such file or directory"

"$preview" - - <good.prn >out.png 2>err.txt
check "- reads standard input and writes standard output" test $? -eq 0 -a ! -s err.txt
check "the same picture through standard streams" cmp -s out.png ref.png
rm -f out.png

# refused NAME IN OUT...: exit 1, one line that names the file, nothing left.
refused() {
  local name=$1
  shift
  "$preview" "$@" >out.txt 2>err.txt
  check "$name: exits 1" test $? -eq 1
  check "$name: one line naming it" test "$(wc -l <err.txt)" -eq 1 -a "$(grep -c "^qzview-preview: $name: " err.txt)" -eq 1
  check "$name: no picture or temporary file left" test -z "$(leftovers "$name")"
}
mkdir folder
refused folder folder out.png
rmdir folder
refused /dev/zero /dev/zero out.png
refused crafted.prn crafted.prn out.png
refused "standard input" - out.png < <(head -c 17M /dev/zero)
truncate -s 17M large.prn
refused large.prn large.prn out.png
rm large.prn
mkdir out.png
refused out.png good.prn out.png
rmdir out.png
# A write that fails part way (the file size limit) leaves nothing behind.
(trap '' XFSZ; ulimit -f 1; exec "$preview" good.prn out.png) 2>err.txt
check "a failed write exits 1" test $? -eq 1 -a "$(cat err.txt)" = "qzview-preview: out.png: cannot write: File too large"
check "a failed write leaves no picture or temporary file" test -z "$(leftovers)"

printf 'old picture' > out.png
"$preview" crafted.prn out.png 2>err.txt
check "a refused stream leaves the old picture whole" test $? -eq 1 -a "$(cat out.png)" = "old picture"
rm out.png

mkfifo pipe
timeout 10 "$preview" good.prn pipe 2>err.txt
check "a FIFO without a reader is refused at once" test $? -eq 1 -a "$(grep -c '^qzview-preview: pipe: ' err.txt)" -eq 1
check "the FIFO is not replaced" test -p pipe
rm pipe

summary
