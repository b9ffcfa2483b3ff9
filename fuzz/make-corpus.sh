#!/usr/bin/env bash
# Makes the seed corpora in fuzz/corpus/ from the project's own files: the sample
# plot files and decks, small plot files written here, key scripts, colour file
# lines, the printer streams qzview sends and nec2c's outputs for the sample
# decks (pattern tables kept short). Usage: fuzz/make-corpus.sh [QZVIEW]
# (QZVIEW defaults to build/app/qzview; nec2c must be installed). The inputs of
# past findings (finding-*) stay as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
qzview=${1:-"$root/build/app/qzview"}
corpus="$root/fuzz/corpus"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -d "$corpus" ] && find "$corpus" -type f ! -name 'finding-*' -delete
for h in plot_file program key_script colour_file escp_reader nec_deck deck_reader nec_output nec_source figures_writers \
         figure_export sweep_chart msi_file touchstone_reader nec_structure; do mkdir -p "$corpus/$h"; done

# Plot files: the samples and a few small ones of each shape the reader knows.
cp "$root"/samples/*.plt "$corpus/plot_file/"
for f in "$root"/samples/nec/*.plt; do cp "$f" "$corpus/plot_file/nec-$(basename "$f")"; done
points() {  # COUNT VALUE: COUNT fields of four characters, twenty to a line
  local i line=""
  for ((i = 1; i <= $1; i++)); do
    line+=$(printf '%4d' "$2")
    if ((i % 20 == 0 || i == $1)); then printf '%s\r\n' "$line"; line=""; fi
  done
}
small() {  # NAME AZIMUTH-COUNT ELEVATION-COUNT(0: none) GAIN
  {
    printf 'Small %s\r\nFREE SPACE\r\n14.2\r\n0\r\n512\r\n%d\r\n' "$1" "$2"
    points "$2" "$4"
    if [ "$3" -gt 0 ]; then printf '90\r\n-250\r\n%d\r\n' "$3"; points "$3" "$4"; fi
  } >"$corpus/plot_file/small-$1.plt"
}
small half-1 181 181 300
small half-2 91 91 0
small whole-1 360 181 1200
small whole-2 180 0 9999
small one-point 1 1 5
printf 'T\nREAL GROUND\n7\n10\n1e3\n2\n 1.5 -2\n' >"$corpus/plot_file/small-odd-numbers.plt"

# Key scripts, alone and (after an adapter byte and a line feed) with a plot file.
scripts=('PLP{Enter}{F1}Y-30{Enter}{Esc}' 'L{Enter}LP{Enter}{S-F10}{PrtSc}{Esc}' '123456S{F1}1{Esc}'
         'Afuzzed.plt{Enter}Cfuzzed.plt{Enter}N {Enter}N{Esc}' 'Cnone.plt{Enter}{Esc}{Esc}' 'X{F10}{Up}{Left}{Snap}Q'
         'PY{Backspace}-99{Enter}{Tab}{LBrace}{Space}{Esc}'
         '{Right}{C-Right}{Left}P{C-Left}{Enter}{Right}{End}{Left}Cfuzzed.plt{Enter}{Right}N {C-Right}{S-F10}M{Esc}'
         'M{PgUp}{PgDn}{Home}{End}{C-Left}{C-Right}{F11}{F12}MO{Up}{Down}{Esc}'
         'Cfuzzed.plt{Enter}O{Right}{Right}{C-Right}M{Left}PO{End}{Esc}')i=0
for s in "${scripts[@]}"; do
  printf '%s' "$s" >"$corpus/key_script/script-$i.txt"
  i=$((i + 1))
done
printf 'P{enter}\r\n{s-f1}{F2}\n' >"$corpus/key_script/lines.txt"
i=0
for s in "${scripts[@]}"; do
  for adapter in 0 1 2; do
    plot=$(ls "$corpus"/plot_file/small-* "$root"/samples/*.plt | sed -n "$((i % 9 + 1))p")
    { printf "\\x0$((adapter + 4 * (i % 2)))%s\n" "$s"; cat "$plot"; } >"$corpus/program/run-$i-$adapter"
  done
  i=$((i + 1))
done

# Colour file lines, good and bad.
lines=(' 0 15 15 15 15 15 \r\n' ' 1  2  3  4  5  6 \r\n' '0,14,13,12,11,10' '15 1 1 1 1 1\n' '0 0 1 1 1 1'
       '0 15 15 15 15' '0 16 1 1 1 1' ' 7 +3 07 1 1 1x' '9\t9\t9\t9\t9\t9')
i=0
for l in "${lines[@]}"; do printf "$l" >"$corpus/colour_file/colours-$i"; i=$((i + 1)); done

# The printer streams of a screen print in each adapter (CGA has no screen print:
# its run makes no stream) and a few crafted ones.
for adapter in ega hercules cga; do
  rm -f "$work/x.prn"
  (cd "$work" && "$qzview" --headless --adapter "$adapter" --printer x.prn --keys '{S-F10}' \
    "$root/samples/array.plt" >/dev/null 2>&1) || true
  if [ -s "$work/x.prn" ]; then cp "$work/x.prn" "$corpus/escp_reader/print-$adapter.escp"; fi
done
printf '\x1b3\x18\x1bL\x04\x00\xff\x81\x42\x18\r\n\x1b2  \x1b!\x00\r\n' >"$corpus/escp_reader/small.escp"

# Decks: each sample deck after a byte that picks the cut request (see
# fuzzed_cut_request.h), and the nec2c output of the deck with pattern cards for
# half cuts at a step of 2 degrees, tables cut to 40 rows: the azimuth cut at
# the horizon in free space (request byte 3), at 15 degrees over ground (7).
declare -A whole
i=0
for deck in "$root"/samples/nec/*.nec; do
  name=$(basename "$deck" .nec)
  { printf "\\x$(printf '%02x' $((i * 13 % 64)))"; cat "$deck"; } >"$corpus/nec_deck/$name"
  theta=90 request='\x03'
  if grep -q '^GN' "$deck"; then theta=75 request='\x07'; fi
  grep -v '^EN' "$deck" >"$work/$name.nec"
  printf 'RP 0 1 91 1000 %s 0 0 2\nRP 0 91 1 1000 90 0 -2 0\nEN\n' "$theta" >>"$work/$name.nec"
  (cd "$work" && nec2c -i"$name.nec" -o"$name.out" >/dev/null)
  { printf "$request"; awk '/RADIATION PATTERNS/ { rows = 0 } /^ +-?[0-9]+\.[0-9]+ +-?[0-9]+\.[0-9]+ / { if (++rows > 40) next } { print }' \
      "$work/$name.out"; } >"$corpus/nec_output/$name-short"
  whole["$name"]=$request
  i=$((i + 1))
done
# Two outputs whole, so the cuts can be taken from them.
for name in dipole-free dipole-ground; do { printf "${whole[$name]}"; cat "$work/$name.out"; } >"$corpus/nec_output/$name-whole"; done
# qzview's reading of the same outputs as NEC sources (the first byte picks the
# polarisation, step and cut angles).
cp "$corpus"/nec_output/* "$corpus/nec_source/"
# The deck reader: the sample decks and the tests' decks of the dialect as they are.
cp "$root"/samples/nec/*.nec "$root"/necdata/tests/decks/*.nec "$corpus/deck_reader/"
# The structure of the same outputs, and of small decks of the project's own
# with loads, a junction fed at its hub, crossing wires, patches and a PT card
# (the first byte picks the mode, the view and the wire surface).
for f in "$corpus"/nec_output/*-short; do cp "$f" "$corpus/nec_structure/$(basename "$f")"; done
structure_deck() {  # NAME CARDS (after CM and CE, before FR and RP)
  printf 'CM %s\nCE\n%bFR 0 2 0 0 14.2 0.1\nRP 0 19 36 1000 0 0 10 10\nEN\n' "$1" "$2" >"$work/$1.nec"
  (cd "$work" && nec2c -i"$1.nec" -o"$1.out" >/dev/null)
  { printf '\x2c'; awk '/RADIATION PATTERNS/ { rows = 0 } /^ +-?[0-9]+\.[0-9]+ +-?[0-9]+\.[0-9]+ / { if (++rows > 40) next } { print }' \
      "$work/$1.out"; } >"$corpus/nec_structure/$1"
}
structure_deck loads 'GW 1 11 0 -5 10 0 5 10 0.001\nGW 2 5 0 5 10 0 5 12 0.001\nGE 0\nLD 5 0 0 0 5.8e7\nLD 0 1 3 3 10 1e-6\nEX 0 1 6 0 1 0\n'
structure_deck hub 'GW 1 10 0 0 0 0 0 5 0.001\nGW 2 10 0 0 0 5 0 0 0.001\nGW 3 10 0 0 0 -5 0 0 0.001\nGE 0\nEX 0 1 1 0 1 0\n'
structure_deck crossing 'GW 1 21 0 -5 0 0 5 0 0.001\nGW 2 21 -5 0 0 5 0 0 0.001\nGE 0\nEX 0 1 11 0 1 0\n'
structure_deck patches 'GW 1 9 0 0 0.1 0 0 0.35 0.001\nSP 0 0 0.15 0.15 0 90 0 0.05\nSP 0 0 -0.15 0.15 0 90 0 0.05\nGE 0\nEK\nEX 0 1 1 0 1 0\n'
structure_deck no-currents 'GW 1 21 0 -5 10 0 5 10 0.001\nGE 0\nGN 1\nPT -1\nEX 0 1 11 0 1 0\n'

# The figures writers and the export take their strings from the front of the
# input, each ended by a backslash and a blank, and their choices from the end:
# a name, a plot file, another name and plot file, then bytes that pick.
fuzzed_pair() {  # NAME1 PLOT1 NAME2 PLOT2 CHOICES(printf)
  printf '%s\\ ' "$1"; cat "$2"; printf '\\ %s\\ ' "$3"; cat "$4"; printf '\\ '; printf "$5"
}
i=0
for plot in "$root"/samples/*.plt "$root"/samples/nec/*.plt; do
  other=$(ls "$root"/samples/*.plt | sed -n "$((i % 4 + 1))p")
  names=("$(basename "$plot")" '=HYPERLINK("http://x","y").plt' $'two\nlines\e[31m.plt' $'\xff\xfe-name.plt')
  fuzzed_pair "${names[$((i % 4))]}" "$plot" "$(basename "$other")" "$other" '\x01\x02\x03' \
    >"$corpus/figures_writers/pair-$i"
  fuzzed_pair "${names[$(((i + 1) % 4))]}" "$plot" "$(basename "$other")" "$other" "\\x$(printf '%02x' $((i * 37 % 256)))\\x5a\\x02" \
    >"$corpus/figure_export/pair-$i"
  i=$((i + 1))
done
# The chart takes the same pairs as one sweep.
cp "$corpus"/figure_export/* "$corpus/sweep_chart/"

# MSI files of the forms makers write, small: NAME and GAIN keys or a first
# line without key, counts or none, TABs and CR LF, vertical angles of 0.1
# degree, a frequency range, tiny negative attenuations.
msi_points() {  # COUNT STEP SEPARATOR LINE-END
  awk -v n="$1" -v step="$2" -v sep="$3" -v end="$4" \
    'BEGIN { for (i = 0; i < n; i++) { a = i * step; d = a <= 180 ? a : 360 - a; printf "%g%s%.2f%s", a, sep, d / 9, end } }'
}
{ printf 'NAME Small panel\nMAKE Test\nFREQUENCY 1845\nGAIN 16.95 dBd\nTILT ELECTRICAL\nHORIZONTAL 36\n'
  msi_points 36 10 ' ' '\n'; printf 'VERTICAL 36\n'; msi_points 36 10 ' ' '\n'; } >"$corpus/msi_file/panel.msi"
{ printf 'Unnamed 800\r\nGAIN\t(dBi) 11.11\r\nFREQUENCY\t5.15\xe2\x80\x935.87 GHz\r\nHORIZONTAL\t18 0\r\n'
  msi_points 18 20 '\t' '\r\n'; printf '\r\nVERTICAL\r\n'; msi_points 30 0.1 '\t' '\r\n'; } >"$corpus/msi_file/tabs.pln"
{ printf '\r\nNAME Tiny\r\nGAIN .11\r\nELECTRICAL_TILT 2\r\nH_WIDTH 65\r\nFRONT_TO_BACK -25\r\nHORIZONTAL 4\r\n'
  printf '0 -0.01\r\n90 3\r\n180 20\r\n360 0\r\nVERTICAL 3\r\n0 0\r\n5 -0.02\r\n270 30\r\n'; } >"$corpus/msi_file/tiny.msi"

# Touchstone files of each form the reader takes, after the byte that picks
# the port count (1: one port, 2: two, 0: from the data).
touchstone() {  # PORTS-BYTE NAME TEXT(printf)
  { printf "\\x$1"; printf "$3"; } >"$corpus/touchstone_reader/$2"
}
touchstone 01 one-ri '! analyser\r\n# MHz S RI R 50\r\n14.0 0.1 -0.2\r\n14.1 0.05 0.01\r\n14.2 -0.1 0.3\r\n'
touchstone 01 one-ma '# Hz S MA R 75\n14000000 0.5 -45\n14100000 0.2 10\n'
touchstone 01 one-db-z '# kHz Z DB\n7000 0 90\n7100 -3 45\n'
touchstone 02 two-s '# GHz S RI R 50\n1 0.1 0.2 0.9 0 0.9 0 0.3 0.4\n2 0.2 0.1 0.8 0 0.8 0 0.2 0.3\n1 2.5 0.6 45 0.3\n'
touchstone 00 two-y '# MHz Y RI\n14 1 0.2 -0.5 0 -0.5 0 1 0.1\n'
touchstone 01 version2-one '[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Reference] 75\n[Network Data]\n14 75 0\n14.1 60 -20\n[End]\n'
touchstone 02 version2-two '[Version] 2.0\n# MHz S MA\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Matrix Format] Lower\n[Begin Information]\n[End Information]\n[Network Data]\n14 0.5 10 0.9 0\n 0.4 20\n[Noise Data]\n14 1 0.5 10 0.2\n[End]\n'
du -sh "$corpus"
