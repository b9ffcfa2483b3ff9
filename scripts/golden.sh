#!/usr/bin/env bash
# Byte-for-byte record of what the programs make from a fixed set of key scripts,
# reports, exports and conversions over the samples, and a comparison of two such
# records. A change that must not alter any output keeps every file identical.
#
#   scripts/golden.sh capture BUILD_DIR OUT_DIR   run every case with BUILD_DIR's programs
#   scripts/golden.sh compare OLD_DIR NEW_DIR     exit 0 when both records are identical
#   scripts/golden.sh cases                       list the case names
#
# Each case runs in a folder of its own holding copies of the sample plot files
# (so names typed at the file prompt resolve there) and leaves there every file
# it made: pictures and their .txt dumps, printer streams and their previews, the
# colour file, reports, exports, plot files; with `status` (the exit status),
# `stdout` and `stderr`. The copied samples are removed after the run. Standard
# error is recorded but not compared (messages may be worded anew); compare
# --stderr compares it too. PNG files whose bytes differ are decoded (with
# ImageMagick, where installed) to tell a change of pixels from one of encoding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
samples="$root/samples"

# name | program | arguments (split on blanks; @S stands for the samples folder)
# Key scripts are given with --keys; a case's folder is its working directory.
cases() {
  cat <<'EOF'
ega-views        | qzview | --headless --snap-dir . --keys {Snap}P{Snap}{Enter}{Snap}P{Snap}L{Snap}{Enter}{Snap}L{Snap} yagi.plt
ega-views-dipole | qzview | --headless --snap-dir . --keys {Snap}{Enter}{Snap}P{Snap}{Enter}{Snap} dipole.plt
ega-vertical     | qzview | --headless --snap-dir . --keys {Snap}{Enter}{Snap}P{Snap}L{Snap} vertical.plt
ega-array        | qzview | --headless --snap-dir . --keys {Snap}{Enter}{Snap}P{Snap} array.plt
ega-title        | qzview | --headless --snap-dir . --keys {Snap}yagi{Enter}{Snap}
ega-notfound     | qzview | --headless --snap-dir . --keys nosuch{Enter}{Snap}yagi{Enter}{Snap}
ega-prompt-out   | qzview | --headless --snap-dir . --keys nosuch{Enter}{Snap}
ega-cutoff       | qzview | --headless --snap-dir . --keys PY20{Enter}{Snap}Y100{Enter}{Snap}Y0{Enter}{Snap} yagi.plt
ega-compare      | qzview | --headless --snap-dir . --keys Cdipole{Enter}{Snap}{Space}{Snap}N{Snap}{Space}{Snap}{Enter}{Snap}N{Snap} yagi.plt
ega-overlay      | qzview | --headless --snap-dir . --keys Cvertical{Enter}{Snap}O{Snap}O{Snap}NO{Snap}{Space}O{Snap}PO{Snap} yagi.plt
ega-figures      | qzview | --headless --snap-dir . --keys M{Snap}M{Snap}{Enter}M{Snap}Cdipole{Enter}M{Snap} yagi.plt
ega-another      | qzview | --headless --snap-dir . --keys Adipole{Enter}{Snap}Cyagi{Enter}NAvertical{Enter}{Snap} array.plt
ega-colours      | qzview | --headless --snap-dir . --keys 1{Snap}2{Snap}3{Snap}4{Snap}5{Snap}6{F1}{Snap}S{Snap}1111{Snap} yagi.plt
ega-help         | qzview | --headless --snap-dir . --keys {F1}{Snap}{Up}{Snap}X{Snap}{Left}{Snap} yagi.plt
ega-print        | qzview | --headless --snap-dir . --printer out.prn --keys {S-F10}P{PrtSc}{Snap}Cdipole{Enter}O{S-F10} yagi.plt
ega-aspect       | qzview | --headless --snap-dir . --snap-aspect --keys {Snap}P{Snap}M{Snap} yagi.plt
ega-badfile      | qzview | --headless --snap-dir . --keys {Snap} bad.plt
ega-esc          | qzview | --headless --snap-dir . --keys {Esc} yagi.plt
herc-views       | qzview | --headless --adapter hercules --snap-dir . --keys {Snap}P{Snap}{Enter}{Snap}L{Snap}M{Snap}{F1}{Snap} yagi.plt
herc-compare     | qzview | --headless --adapter hercules --snap-dir . --keys Cdipole{Enter}{Snap}O{Snap}N{Snap}{Space}{Snap}123456{Snap} yagi.plt
herc-print       | qzview | --headless --adapter hercules --snap-dir . --printer out.prn --keys {S-F10}P{PrtSc} yagi.plt
herc-title       | qzview | --headless --adapter hercules --snap-dir . --keys {Snap}vertical{Enter}{Snap}
cga-views        | qzview | --headless --adapter cga --snap-dir . --keys {Snap}P{Snap}{Enter}{Snap}L{Snap}M{Snap}{F1}{Snap} yagi.plt
cga-compare      | qzview | --headless --adapter cga --snap-dir . --keys Cdipole{Enter}{Snap}O{Snap}N{Snap}1{Snap} yagi.plt
cga-print        | qzview | --headless --adapter cga --snap-dir . --printer out.prn --keys {S-F10}P{PrtSc} yagi.plt
cga-aspect       | qzview | --headless --adapter cga --snap-dir . --snap-aspect --keys {Snap}P{Snap} dipole.plt
none-adapter     | qzview | --headless --adapter none --snap-dir . --keys {Snap} yagi.plt
dbi-views        | qzview | @DB=dbi --headless --snap-dir . --keys {Snap}P{Snap}{Enter}M{Snap} yagi.plt
nec-samples      | qzview | --headless --snap-dir . --keys {Snap}{Enter}{Snap}Cnec/dipole-ground{Enter}{Snap}N{Snap} nec/yagi-ground.plt
report-text      | qzview | --report yagi.plt dipole.plt vertical.plt array.plt nec/dipole-free.plt nec/dipole-ground.plt nec/vertical.plt nec/phased-array.plt nec/yagi-ground.plt
report-json      | qzview | --report --format json yagi.plt dipole.plt vertical.plt array.plt nec/dipole-free.plt nec/dipole-ground.plt nec/phased-array.plt nec/yagi-ground.plt
report-csv       | qzview | --report --format csv yagi.plt dipole.plt vertical.plt array.plt nec/dipole-free.plt nec/yagi-ground.plt
report-bad       | qzview | --report --format json yagi.plt bad.plt nosuch.plt
report-sweep     | qzview | --report --sweep nec/dipole-sweep-14.300.plt nec/dipole-sweep-14.000.plt nec/dipole-sweep-14.150.plt
report-sweep-json | qzview | --report --sweep --format json --z0 75 nec/dipole-sweep-14.000.plt nec/dipole-sweep-14.150.plt nosuch.plt
export-svg       | qzview | --export out.svg yagi.plt dipole.plt
export-pdf       | qzview | --export out.pdf --cut elevation --figures yagi.plt vertical.plt
export-png       | qzview | --export out.png --plot rectangular --cutoff 30 --dbi yagi.plt array.plt
export-linear    | qzview | --export out.svg --scale linear --size 500x400 --figures dipole.plt
export-sweep     | qzview | --export out.svg --figures nec/dipole-sweep-14.000.plt nec/dipole-sweep-14.150.plt nec/dipole-sweep-14.300.plt
export-chart     | qzview | --export out.svg --chart gain,fb,beamwidth,swr,r,takeoff --sweep nec/dipole-sweep-14.000.plt nec/dipole-sweep-14.150.plt nec/dipole-sweep-14.300.plt
export-chart-nec | qzview | --export out.png --chart swr,r,gain --step 2 --z0 75 @S/nec/dipole-sweep.nec
export-marks     | qzview | --export out.svg --marker 45 --marker -30 --beam-edges yagi.plt dipole.plt
export-marks-rect | qzview | --export out.png --plot rectangular --cut elevation --marker 20 --marker 200 --beam-edges nec/yagi-ground.plt nec/dipole-ground.plt
nec2plt-yagi     | nec2plt | @S/nec/yagi-ground.nec out.plt
nec2plt-sweep    | nec2plt | --each-frequency @S/nec/dipole-sweep.nec sweep
nec2plt-options  | nec2plt | --step 2 --half --elevation 10 --title Test @S/nec/dipole-ground.nec out.plt
ega-cursor       | qzview | --headless --snap-dir . --keys {Right}{Snap}{C-Right}{Right}{Snap}P{Snap}{Enter}{Left}{Snap}{End}{Snap} yagi.plt
ega-cursor-compare | qzview | --headless --snap-dir . --printer out.prn --keys Cdipole{Enter}{Left}{Snap}N{Snap}{Space}{Right}{Snap}PM{Snap}{S-F10} yagi.plt
herc-cursor      | qzview | --headless --adapter hercules --snap-dir . --keys {Right}{C-Left}{Snap}P{Snap}{Enter}{Snap} nec/yagi-ground.plt
cga-cursor       | qzview | --headless --adapter cga --snap-dir . --keys {Right}{Snap}P{C-Right}{Snap}{Enter}{Snap} nec/yagi-ground.plt
nec-deck-keys    | qzview | --headless --snap-dir . --keys {Snap}{PgDn}{Snap}V{Snap}{Enter}{Up}{Snap}{Home}M{Snap}{PgUp}{PgUp}{Snap} nec/dipole-sweep.nec
nec-deck-herc    | qzview | --headless --adapter hercules --snap-dir . --keys {Snap}VV{Snap}Cnec/dipole-free.nec{Enter}N{Snap}{Up}{Snap} nec/yagi-ground.nec
nec-deck-cga     | qzview | --headless --adapter cga --snap-dir . --keys {Snap}{Down}{Down}{Snap}VVV{Snap}P{Snap} nec/vertical.nec
nec-report-json  | qzview | --report --format json nec/dipole-sweep.nec nec/yagi-ground.plt
nec-report-text  | qzview | --report --polarization horizontal --elevation 20 nec/dipole-sweep.nec
nec-export       | qzview | --export out.svg --frequency all --figures nec/dipole-sweep.nec
nec2plt-polarization | nec2plt | --polarization vertical @S/nec/yagi-ground.nec out.plt
preview-print    | preview | ega-print
ega-overlay-keys | qzview | --headless --snap-dir . --printer out.prn --keys Cvertical{Enter}{Space}O{Snap}2{Snap}3{Snap}1{Snap}5{Snap}{S-F10} yagi.plt
export-options   | qzview | --export out.svg --title Comparison --subtitle Roof --range 30 --ring-step 5 --angles compass --no-normalize --figures yagi.plt dipole.plt
export-rect-options | qzview | --export out.png --plot rectangular --from -180 --ring-step 5 --dpi 300 --font-size 11 yagi.plt array.plt
export-both-cuts | qzview | --export out.pdf --both-cuts --figures nec/yagi-ground.plt nec/vertical.plt yagi.plt
export-no-cut    | qzview | --export out.png --cut elevation yagi.plt
preview-overlay  | preview | ega-overlay-keys
band-ega         | qzview | --headless --snap-dir . --printer out.prn --keys B{Snap}{PgDn}{Snap}X{Snap}{S-F10}B{Snap} nec/dipole-sweep.nec
band-herc        | qzview | --headless --adapter hercules --snap-dir . --keys B{Snap}{PgDn}{Snap} nec/dipole-sweep.nec
band-cga         | qzview | --headless --adapter cga --snap-dir . --keys B{Snap}{PgDn}{Snap} nec/dipole-sweep.nec
band-plot        | qzview | --headless --snap-dir . --keys B{Snap} yagi.plt
export-smith     | qzview | --export out.png --chart smith,swr,r --z0 75 @S/nec/dipole-sweep.nec
export-map       | qzview | --export out.pdf --map --dbi @S/nec/yagi-ground.nec
export-map-png   | qzview | --export out.png --map --frequency 14.15 --polarization horizontal @S/nec/dipole-sweep.nec
export-geometry  | qzview | --export out.pdf --geometry @S/nec/yagi-ground.nec @S/nec/phased-array.nec
geometry-keys    | qzview | --headless --snap-dir . --keys G{Snap}W{Snap}{Right}{Up}{Snap} nec/yagi-ground.nec
report-touchstone | qzview | --report nec/dipole-measured.s1p
report-measured  | qzview | --report --format json --measured nec/dipole-measured.s1p nec/dipole-sweep.nec
report-measured-csv | qzview | --report --format csv --measured nec/dipole-measured.s1p nec/dipole-sweep.nec
export-measured  | qzview | --export out.png --chart smith,swr,r --measured nec/dipole-measured.s1p nec/dipole-sweep.nec
export-s1p       | qzview | --export out.s1p nec/dipole-sweep.nec
ega-msi          | qzview | --headless --snap-dir . --keys {Snap}{Enter}{Snap}M{Snap}MP{Snap}{Enter}{Snap}Cyagi{Enter}N{Snap}O{Snap} panel.msi
herc-msi         | qzview | --headless --adapter hercules --snap-dir . --keys {Snap}{Enter}{Snap} panel.msi
report-msi       | qzview | --report panel.msi
report-msi-json  | qzview | --report --format json panel.msi nec/yagi-ground.plt
report-msi-csv   | qzview | --report --format csv panel.msi yagi.plt
export-msi-figure | qzview | --export out.svg --both-cuts --figures panel.msi nec/yagi-ground.plt
export-planner-msi | qzview | --export out.msi nec/yagi-ground.plt
export-planner-ant | qzview | --export out.ant panel.msi
export-planner-splat | qzview | --export out.az --frequency 14.15 @S/nec/dipole-sweep.nec
export-points-csv | qzview | --export out.csv panel.msi nec/yagi-ground.plt
export-points-json | qzview | --export out.json --frequency 14.15 nec/dipole-sweep.nec
expand-deck      | qzview | --expand decks/dipole-length.nec
vary-report      | qzview | --report --frequency 14.15 --vary L=4.9:5.5:4 decks/dipole-length.nec
vary-report-json | qzview | --report --format json --vary l=5:5.4:3 decks/dipole-length.nec
vary-report-csv  | qzview | --report --format csv --frequency 14 --vary L=5.4:5:2 decks/dipole-length.nec
vary-chart       | qzview | --export out.png --chart gain,swr,r,smith --vary L=4.9:5.5:13 --frequency 14.15 decks/dipole-length.nec
EOF
}

program_path() {
  case "$2" in
    qzview) echo "$1/app/qzview" ;;
    nec2plt) echo "$1/tools/nec2plt/nec2plt" ;;
    preview) echo "$1/tools/qzview-preview" ;;
  esac
}

trim() { local s=$1; s=${s#"${s%%[![:space:]]*}"}; echo "${s%"${s##*[![:space:]]}"}"; }

capture() {
  local build out
  build=$(cd "$1" && pwd)
  mkdir -p "$2"
  out=$(cd "$2" && pwd)
  while IFS='|' read -r name program args; do
    name=$(trim "$name"); program=$(trim "$program"); args=$(trim "$args")
    local dir="$out/$name"
    rm -rf "$dir"; mkdir -p "$dir"
    if [ "$program" = preview ]; then
      # Every printer stream of the named case, drawn as the preview draws it.
      local prn status=0
      for prn in "$out/$args"/*.prn; do
        "$(program_path "$build" preview)" "$prn" "$dir/$(basename "$prn" .prn).png" \
          >>"$dir/stdout" 2>>"$dir/stderr" || status=$?
      done
      echo "$status" >"$dir/status"
      continue
    fi
    cp -r "$samples"/. "$dir/"
    printf 'NOT A PLOT FILE\n' >"$dir/bad.plt"
    local -a env_vars=() argv=()
    local word
    for word in $args; do
      case "$word" in
        @S/*) argv+=("$samples/${word#@S/}") ;;
        @*) env_vars+=("${word#@}") ;;
        *) argv+=("$word") ;;
      esac
    done
    local status=0
    (cd "$dir" && env -u PLTLIB -u QZVIEW_PRINTER -u DB "${env_vars[@]}" \
        "$(program_path "$build" "$program")" "${argv[@]}" \
        </dev/null >stdout 2>stderr) || status=$?
    echo "$status" >"$dir/status"
    # Drop the copied samples: what stays is what the run made.
    (cd "$samples" && find . -type f) | while read -r f; do
      [ -f "$dir/$f" ] && cmp -s "$samples/$f" "$dir/$f" && rm -f "$dir/$f"
    done
    rm -f "$dir/bad.plt"
    find "$dir" -mindepth 1 -type d -empty -delete
  done < <(cases)
}

# A PDF without the time it was written, which cairo stamps into every file.
undated() { perl -0777 -pe 's{/CreationDate \(D:[^)]*\)}{}g' "$1"; }

compare() {
  local old=$1 new=$2 with_stderr=${3:-} differ=0 f
  local -a exclude=()
  [ "$with_stderr" = --stderr ] || exclude=(-x stderr)
  local report
  report=$(diff -rq "${exclude[@]}" "$old" "$new" 2>&1) || true
  [ -z "$report" ] && { echo "golden: identical"; return 0; }
  while read -r line; do
    if [[ $line =~ ^Files\ (.+)\ and\ (.+)\ differ$ ]]; then
      local a=${BASH_REMATCH[1]} b=${BASH_REMATCH[2]}
      if [[ $a == *.pdf ]] && cmp -s <(undated "$a") <(undated "$b"); then
        continue  # only the time of writing differs
      fi
      if [[ $a == *.png ]] && command -v convert >/dev/null; then
        if cmp -s <(convert "$a" -depth 8 rgba:- 2>/dev/null) <(convert "$b" -depth 8 rgba:- 2>/dev/null); then
          echo "encoding only (same pixels): ${a#"$old"/}"
          differ=1
          continue
        fi
      fi
      echo "differs: ${a#"$old"/}"
    else
      echo "$line"
    fi
    differ=1
  done <<<"$report"
  [ "$differ" = 0 ] && echo "golden: identical"
  return "$differ"
}

case "${1:-}" in
  capture) [ $# -eq 3 ] || { echo "usage: golden.sh capture BUILD_DIR OUT_DIR" >&2; exit 2; }; capture "$2" "$3" ;;
  compare) [ $# -ge 3 ] || { echo "usage: golden.sh compare OLD_DIR NEW_DIR [--stderr]" >&2; exit 2; }; compare "$2" "$3" "${4:-}" ;;
  cases) cases | cut -d'|' -f1 | sed 's/ *$//' ;;
  *) echo "usage: golden.sh capture BUILD_DIR OUT_DIR | compare OLD_DIR NEW_DIR [--stderr] | cases" >&2; exit 2 ;;
esac
