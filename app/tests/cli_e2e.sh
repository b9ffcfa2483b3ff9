#!/usr/bin/env bash
# End-to-end checks of the qzview command line, headless: exit codes, usage
# errors, the driver message, the printer destination and the print preview.
# Usage: cli_e2e.sh QZVIEW QZVIEW_PREVIEW SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
preview=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$qzview" --headless --adapter none --snap-dir none
check "no adapter ends with the fatal message's status 3" test $? -eq 3
check "driver message on row 2" test "$(sed -n 2p none/final.txt)" = " The QZHGC plot driver must be loaded before plotting"
check "final picture written" test -s none/final.png

"$qzview" --bogus 2>err.txt
check "bad option exits 2" test $? -eq 2
check "one usage line" test "$(cat err.txt)" = "qzview: unknown option --bogus (try 'qzview --help')"

"$qzview" --headless --keys '{Nope}' 2>err.txt
check "bad key name exits 2" test $? -eq 2

"$qzview" --headless --snap-dir pics --keys '{Snap}nosuch{Enter}{Snap}' 
check "a prompt left waiting by the script exits 4" test $? -eq 4
check "banner on row 4" grep -q "QZVIEW Version 3.20" pics/snap-01.txt
check "file not found" grep -q "^File not found$" pics/snap-02.txt

"$qzview" --headless --printer /dev/full --snap-dir full --keys '{PrtSc}' "$samples/array.plt"
check "printer out of paper exits 3" test $? -eq 3
check "out of paper message" test "$(sed -n 2p full/final.txt)" = " Out of paper"

QZVIEW_PRINTER=env.prn "$qzview" --headless --keys '{S-F10}' "$samples/array.plt"
check "QZVIEW_PRINTER names the destination" test -s env.prn
"$preview" env.prn env.png
check "preview draws the print" test -s env.png
printf 'plain text' > text.prn
"$preview" text.prn text.png 2>err.txt
check "preview refuses a foreign stream" test $? -ne 0 -a ! -e text.png

# --report: the figures of every file; a file that cannot be read keeps its place.
printf 'Broken\r\nFREE SPACE\r\n14.2\r\n0\r\n100\r\n360\r\n' > broken.plt
"$qzview" --report --format json "$samples/array.plt" missing.plt broken.plt >report.json 2>err.txt
check "a report with unreadable files exits 1" test $? -eq 1
check "one line on standard error for each" test "$(wc -l <err.txt)" -eq 2
check "naming the missing file and why" grep -q "^qzview: missing.plt: File not found (No such file or directory)$" err.txt
check "naming the damaged file" grep -q "^qzview: broken.plt: Error in plot file$" err.txt
check "the read file's figures" grep -q '"peak_dbi": 9.87' report.json
check "the damaged file's entry" grep -q '{"file": "broken.plt", "error": "Error in plot file"}' report.json
mkdir -p folder.plt
"$qzview" --report folder.plt >report.txt 2>err.txt
check "a folder is not found, on the page" grep -q "^  Error  *File not found$" report.txt
check "and standard error says it is a folder" grep -q "^qzview: folder.plt: File not found (is a directory)$" err.txt
# The name "-" begins as a formula would, so its cell gets the apostrophe.
"$qzview" --report --format csv - <"$samples/yagi.plt" >report.csv
check "- reports standard input" test $? -eq 0 -a "$(cut -d, -f1 report.csv | tail -1)" = "'-"
check "CSV: a header and one row for the one cut" test "$(wc -l <report.csv)" -eq 2
"$qzview" --report --headless "$samples/yagi.plt" 2>err.txt
check "--report with --headless is a usage error" test $? -eq 2 -a "$(wc -l <err.txt)" -eq 1
# --sweep: plot files of one antenna at several frequencies as one entry in
# frequency order; a file that cannot be read keeps its own entry.
"$qzview" --report --sweep --format json "$samples/nec/dipole-sweep-14.300.plt" missing.plt \
  "$samples/nec/dipole-sweep-14.000.plt" >sweep.json 2>err.txt
check "a sweep with an unreadable file exits 1" test $? -eq 1
check "one sweep entry named after the first file" \
  grep -q '^  {"file": ".*dipole-sweep-14.300.plt", "kind": "sweep", ' sweep.json
check "its frequencies in rising order" \
  test "$(grep -o '"frequency_mhz": [0-9.]*' sweep.json | tr '\n' ' ')" = '"frequency_mhz": 14.0 "frequency_mhz": 14.3 '
check "no impedance in plot files" test "$(grep -c '"impedance_ohm": null, "swr": null, "z0_ohm": 50.0' sweep.json)" -eq 2
check "the missing file's entry" grep -q '{"file": "missing.plt", "error": "File not found"}' sweep.json
"$qzview" --report --sweep --z0 75 "$samples/nec/dipole-sweep-"*.plt >sweep.txt
check "text: the line and a row for each frequency" \
  test "$(grep -c '^  SWR line  *75 ohm$' sweep.txt)" -eq 1 -a "$(grep -c '^ *14\.[0-9]\{3\} ' sweep.txt)" -eq 6

# --export: a figure written whole, or no file at all.
"$qzview" --help >help.txt
check "--help lists --export and its options" grep -q -- "--export OUT" help.txt
check "--help lists --snap-aspect" grep -q -- "--snap-aspect" help.txt
check "--help lists the overlay key" grep -q "O overlay" help.txt
"$qzview" --export fig.pdf --cut elevation --figures "$samples/nec/yagi-ground.plt" "$samples/nec/dipole-ground.plt"
check "an export exits 0" test $? -eq 0
check "a PDF of one page" test "$(pdfinfo fig.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 1
"$qzview" --export fig.svg "$samples/array.plt" && rsvg-convert fig.svg -o fig-svg.png
check "the SVG renders" test -s fig-svg.png
"$qzview" --export bad.png "$samples/array.plt" missing.plt 2>err.txt
check "an unreadable plot file exits 1" test $? -eq 1
check "naming it and why" grep -q "^qzview: missing.plt: File not found (No such file or directory)$" err.txt
check "and writes nothing" test ! -e bad.png
"$qzview" --export no/such/dir/fig.png "$samples/array.plt" 2>err.txt
check "a target that cannot be written exits 1" test $? -eq 1 -a ! -e no
check "naming it" grep -q "no/such/dir/fig.png" err.txt
"$qzview" --export fig.gif "$samples/array.plt" 2>err.txt
check "an unknown format is a usage error" test $? -eq 2
# --chart: figures against frequency of plot files taken as a sweep.
"$qzview" --export chart.png --chart gain,fb,swr --sweep "$samples/nec/dipole-sweep-"*.plt
check "a chart exits 0" test $? -eq 0
check "at 800 x 600" test "$(identify -format '%wx%h' chart.png)" = 800x600
"$qzview" --export chart.pdf --chart r,x,takeoff --cut elevation --sweep --z0 75 --size 640x480 \
  "$samples/nec/dipole-sweep-"*.plt
check "a chart as PDF of one page" test "$(pdfinfo chart.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 1
if command -v nec2c >/dev/null; then
  "$qzview" --export necchart.svg --chart swr,r --step 2 "$samples/nec/dipole-sweep.nec" 2>err.txt
  check "a chart of a NEC deck's sweep" test $? -eq 0 -a -s necchart.svg
fi
"$qzview" --export nochart.png --chart swr "$samples/array.plt" 2>err.txt
check "a chart of plot files without --sweep is a usage error" test $? -eq 2 -a ! -e nochart.png
"$qzview" --export nochart.png --chart swr --sweep "$samples/array.plt" missing.plt 2>err.txt
check "a chart with an unreadable file exits 1, writing nothing" test $? -eq 1 -a ! -e nochart.png
# --map and --geometry: figures only a NEC-2 source gives.
"$qzview" --export map.png --map "$samples/array.plt" 2>err.txt
check "a map of a plot file is a usage error naming it" \
  test $? -eq 2 -a ! -e map.png -a "$(grep -c "array.plt is a plot file" err.txt)" -eq 1
"$qzview" --export models.svg --geometry "$samples/nec/vertical.nec" "$samples/nec/dipole-free.nec" 2>err.txt
check "several structures into an SVG are a usage error" test $? -eq 2 -a ! -e models.svg
"$qzview" --export map.png --map --cut elevation "$samples/nec/vertical.nec" 2>err.txt
check "a map refuses the options of a cut" test $? -eq 2 -a ! -e map.png
if command -v nec2c >/dev/null; then
  "$qzview" --export map.svg --map --step 2 --dbi "$samples/nec/yagi-ground.nec" && rsvg-convert map.svg -o map-svg.png
  check "a map of a deck renders" test -s map-svg.png
  "$qzview" --export map.png --map --step 2 --size 640x300 "$samples/nec/vertical.nec"
  check "a map at its size" test "$(identify -format '%wx%h' map.png)" = 640x300
  "$qzview" --export models.pdf --geometry --view 270,90 --step 2 "$samples/nec/vertical.nec" \
    "$samples/nec/dipole-free.nec" "$samples/nec/yagi-ground.nec"
  check "the structures of three decks, a page each" \
    test "$(pdfinfo models.pdf 2>/dev/null | sed -n 's/^Pages: *//p')" = 3
  "$qzview" --export geometry.png --geometry --step 2 "$samples/nec/phased-array.nec"
  check "one structure as PNG at 800 x 700" test "$(identify -format '%wx%h' geometry.png)" = 800x700
fi

# Touchstone files: an analyser's sweep as an entry of the report and a source of
# the chart, refused with its line, laid over a NEC model, and a model's S11 written.
measured=$samples/nec/dipole-measured.s1p
"$qzview" --report "$measured" >sweep.txt
check "a .s1p is a measured sweep of the report" test $? -eq 0 -a "$(grep -c '(a measured sweep of 51 frequencies)$' sweep.txt)" -eq 1
"$qzview" --report --format csv "$measured" >sweep.csv
check "its CSV rows, one a frequency, of kind measured" test "$(grep -c ',measured$' sweep.csv)" -eq 51
printf '# MHz S RI R 50\n14.0 0.1 0.2\n13.9 0.1 0.2\n' >falling.s1p
"$qzview" --export falling.png --chart swr falling.s1p 2>err.txt
check "a refused .s1p draws nothing" test $? -eq 1 -a ! -e falling.png
check "and says its line and why" grep -q "^qzview: falling.s1p: line 3: the frequency 13.9 is not above the one before it$" err.txt
"$qzview" --export alone.png --chart smith,swr "$measured"
check "a chart of the analyser's sweep alone" test $? -eq 0 -a -s alone.png
"$qzview" --export feed.s1p "$samples/yagi.plt" 2>err.txt
check "a plot file has no S11 to write" test $? -eq 2 -a ! -e feed.s1p
if command -v nec2c >/dev/null; then
  "$qzview" --export built.png --chart smith,swr,r --measured "$measured" "$samples/nec/dipole-sweep.nec" 2>err.txt
  check "a measured sweep laid over the model" test $? -eq 0 -a -s built.png
  "$qzview" --export feed.s1p "$samples/nec/dipole-sweep.nec"
  check "the model's S11 written" grep -q '^# MHz S RI R 50$' feed.s1p
  "$qzview" --report feed.s1p >feed.txt
  check "and read back" grep -q '^       14.150    73.58     5.83   1.49$' feed.txt
fi
"$qzview" --headless --snap-dir aspect --snap-aspect --keys '{Snap}' "$samples/array.plt"
check "--snap-aspect writes the 4:3 pictures" test -s aspect/snap-01-4x3.png -a -s aspect/final-4x3.png
check "at 1280 x 960" test "$(identify -format '%wx%h' aspect/snap-01-4x3.png)" = 1280x960

summary
