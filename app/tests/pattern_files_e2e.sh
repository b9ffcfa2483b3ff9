#!/usr/bin/env bash
# End-to-end checks of makers' pattern files (MSI/Planet) and the data files of
# --export, as a user runs them: the files a reader refuses and why, a peak off
# 0 degrees, the viewer opening them by name, the planning tools' files and the
# pattern points, and a NEC-2 deck's figures through an MSI file and back.
# Usage: pattern_files_e2e.sh QZVIEW SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
samples=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# A small file: NAME, GAIN, then a HORIZONTAL and a VERTICAL section of whole
# degrees, the attenuation 0.1 dB a degree away from `peak` (file's angles).
msi() {
  local horizontalPeak=${1:-0}
  printf 'NAME Test panel\r\nGAIN 10 dBi\r\nH_WIDTH 60\r\nHORIZONTAL 360\r\n'
  awk -v p="$horizontalPeak" 'BEGIN { for (a = 0; a < 360; a++) { d = a - p; if (d < 0) d = -d;
    if (d > 180) d = 360 - d; printf "%d %.2f\r\n", a, d / 10 } }'
  printf 'VERTICAL 360\r\n'
  awk 'BEGIN { for (a = 0; a < 360; a++) { d = a; if (d > 180) d = 360 - d; printf "%d %.2f\r\n", a, d / 5 } }'
}

# Bad input: each refused with its line, in the report and at the prompt.
msi | sed 's/^HORIZONTAL 360/HORIZONTAL 359/' >count.msi
msi | sed "s/^20 2\\.00/400 2.00/" >angle.msi
msi | sed 's/^30 3\.00/30 -0.5/' >negative.msi
msi | sed 's/^30 3\.00/30 NaN/' >nan.msi
msi | sed 's/^0 0\.00/0 -0.03/' >tiny.msi
{ printf 'NAME Long\r\nHORIZONTAL\r\n'; awk 'BEGIN { for (k = 0; k < 7201; k++) printf "%.3f 1\r\n", k * 0.05 }'; } >long.msi
{ msi; awk 'BEGIN { for (k = 0; k < 70000; k++) printf "COMMENT %s\r\n", "padding to pass one mebibyte" }'; } >large.msi
while read -r file reason; do
  "$qzview" --report "$file" >report.txt 2>err.txt
  check "$file is refused: status 1" test $? -eq 1
  check "$file: $reason" grep -q "^  Error  *$reason" report.txt
  check "$file: on standard error too" grep -q "^qzview: $file: $reason" err.txt
done <<'EOF'
count.msi line 364: HORIZONTAL 359 (line 4) has more points than its count
angle.msi line 25: the angle 400 lies outside 0 to 360
negative.msi line 35: the attenuation -0.5
nan.msi line 35: the attenuation "NaN" is not a number
long.msi line 7203: HORIZONTAL holds more than 7200 points
large.msi the file is larger than 1 MiB
EOF
"$qzview" --report tiny.msi >report.txt
check "a tiny negative attenuation is taken as 0: status 0" test $? -eq 0
check "and warned of" grep -q "^  Warning .*-0.03" report.txt
"$qzview" --headless --snap-dir prompt --keys '{Snap}angle.msi{Enter}{Snap}' 2>err.txt
check "at the prompt a refused file leaves the prompt waiting: status 4" test $? -eq 4
check "the line says why" grep -q "^line 25: the angle 400 lies outside 0 to 360$" prompt/snap-02.txt
check "the prompt comes again" grep -q "^Enter plot filename:" <(tail -n +2 prompt/snap-02.txt | grep -v '^$' | tail -1)
check "standard error names the file" grep -q "angle.msi: line 25" err.txt

# A peak off 0 degrees (one beam of a multi-beam antenna) is drawn as it is.
msi 302 >beam.msi
"$qzview" --report beam.msi >report.txt
check "the peak direction in both angles" grep -q "Peak gain  *10.00 dBi (7.85 dBd) at 58.0°, the file's 302.0°" report.txt
check "the file's H_WIDTH beside the computed one" grep -q "^    H_WIDTH  *file says 60.0°, computed 60.0°$" report.txt
"$qzview" --report --format csv beam.msi >report.csv
check "CSV: the file's columns" grep -q ",file_peak_direction_deg,file_says_beamwidth_deg,file_says_front_to_back_db$" report.csv
check "CSV: the file's angle and H_WIDTH" grep -q "^beam.msi,.*,302.0,60.0,$" report.csv

# By what it holds, where the name is not a plot file's: standard input, another extension.
"$qzview" --report --format json - <beam.msi >stdin.json
check "standard input holding a maker's file is one" grep -q '"file": "-", "kind": "msi"' stdin.json
cp beam.msi beam.txt
cp beam.msi beam.plt
"$qzview" --report --format json beam.txt beam.plt >named.json 2>err.txt
check "a name of another extension is read by what it holds" grep -q '"file": "beam.txt", "kind": "msi"' named.json
check "a plot file's name is read as a plot file, as it always was" \
  grep -q '"file": "beam.plt", "title": "NAME Test panel", "ground": "GAIN 10 dBi"' named.json

# The viewer: by name on the command line, at the prompt of key A in any case,
# in PLTLIB, from standard input.
"$qzview" --headless --snap-dir view --keys '{Snap}{Enter}{Snap}' "$samples/panel.msi"
check "the viewer shows a maker's file" test $? -eq 0 -a -s view/snap-02.png
check "under its NAME" grep -q "^QZ Panel 65-15.5 5T" view/snap-01.txt
cp "$samples/panel.msi" Panel.MSI
mkdir -p lib && cp beam.msi lib/
PLTLIB="$work/lib" "$qzview" --headless --snap-dir again --keys 'Apanel.msi{Enter}{Snap}Abeam.msi{Enter}{Snap}' \
  "$samples/yagi.plt"
check "key A opens it in any letter case" grep -q "^QZ Panel 65-15.5 5T" again/snap-01.txt
check "and from PLTLIB" grep -q "^Test panel" again/snap-02.txt
"$qzview" --headless --snap-dir stdin --keys '{Snap}' - <beam.msi
check "standard input holding a maker's file" grep -q "^Test panel" stdin/snap-01.txt

# The planning tools' files, and the files they cannot hold.
"$qzview" --export out.msi --title "Beam, copied" beam.msi
check "an MSI file written" test $? -eq 0
check "NAME from --title" test "$(head -1 out.msi)" = $'NAME Beam, copied\r'
check "both sections at each degree" test "$(grep -c $'^HORIZONTAL 360\r$\|^VERTICAL 360\r$' out.msi)" -eq 2
check "the maker's 302 stays 302" grep -q $'^302 0.00\r$' out.msi
"$qzview" --export out.ant "$samples/panel.msi"
check "a Radio Mobile file of 720 lines" test $? -eq 0 -a "$(wc -l <out.ant)" -eq 720
"$qzview" --export site.EL "$samples/nec/yagi-ground.plt"
check "SPLAT! files both from one name" test $? -eq 0 -a -s site.AZ -a -s site.EL
check "the .el with its two values first" test "$(head -1 site.EL)" = "0.0 0.0"
check "elevations -10 to 90" test "$(sed -n '2p;$p' site.EL | cut -d' ' -f1 | tr '\n' ' ')" = "-10.0 90.0 "
for out in none.msi none.ant none.el; do
  "$qzview" --export "$out" "$samples/yagi.plt" 2>err.txt
  check "$out of a source without elevation cut: status 1" test $? -eq 1
  check "$out: says why, writing nothing" grep -q "the source has no elevation cut, .*; nothing written$" err.txt
done
check "no .az without its .el" test ! -e none.az -a ! -e none.el
"$qzview" --export out.msi --size 400x300 beam.msi 2>err.txt
check "a picture's option is a usage error" test $? -eq 2 -a ! -e none.msi

# The pattern's own points.
"$qzview" --export points.csv beam.msi "$samples/yagi.plt"
check "the points of the cuts" test $? -eq 0 -a "$(head -1 points.csv)" = "source,frequency_mhz,cut,angle_deg,gain_dbi"
check "each cut's points" test "$(grep -c '^beam.msi,,elevation,' points.csv)" -eq 360
"$qzview" --export points.json "$samples/panel.msi" "$samples/nec/yagi-ground.plt"
check "JSON of two sources" test "$(grep -c '"source": ' points.json)" -eq 2

# A NEC-2 deck through an MSI file and back: the same figures, within the
# hundredths of a dB the file holds.
if command -v nec2c >/dev/null; then
  "$qzview" --export x.msi "$samples/nec/yagi-ground.nec" 2>/dev/null
  check "a deck written as an MSI file" test $? -eq 0
  "$qzview" --report --format json "$samples/nec/yagi-ground.nec" >deck.json 2>/dev/null
  "$qzview" --report --format json x.msi >back.json
  for key in peak_dbi peak_direction_deg beamwidth_deg front_to_back_db front_to_rear_db side_lobe_db takeoff_deg; do
    check "round trip: $key" awk -v key="$key" '
      { while (match($0, "\"" key "\": [-0-9.e]+")) { v[FILENAME, ++n[FILENAME]] = substr($0, RSTART + length(key) + 4, RLENGTH - length(key) - 4); $0 = substr($0, RSTART + RLENGTH) } }
      END { if (n["deck.json"] == 0 || n["deck.json"] != n["back.json"]) exit 1
            for (i = 1; i <= n["deck.json"]; i++) { d = v["deck.json", i] - v["back.json", i]; if (d < 0) d = -d; if (d > 0.0100001) exit 1 } }' \
      deck.json back.json
  done
  "$qzview" --export deck.csv --frequency all "$samples/nec/dipole-sweep.nec" 2>/dev/null
  check "a deck's points at every frequency" test "$(cut -d, -f2 deck.csv | sort -u | grep -c '^14')" -eq 3
fi

summary
