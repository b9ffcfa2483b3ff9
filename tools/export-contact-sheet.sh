#!/usr/bin/env bash
# Renders qzview --export over the samples with every figure option, alone and
# in the combinations that meet (polar and rectangular, azimuth and elevation,
# one trace and several), as PNG, and the SVG and PDF of a few, then joins
# them into contact sheets for a person to look over:
#   tools/export-contact-sheet.sh [BUILD_DIR [OUT_DIR]]
# (defaults build and BUILD_DIR/contact-sheet). Each picture is named by its
# options; OUT_DIR/sheet-*.png hold them side by side with their names.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
out=${2:-$build/contact-sheet}
qzview=$build/app/qzview
s=$root/samples
mkdir -p "$out"
rm -f "$out"/*.png "$out"/*.svg "$out"/*.pdf

one=("$s/nec/yagi-ground.plt")
several=("$s/nec/yagi-ground.plt" "$s/nec/dipole-ground.plt" "$s/nec/vertical.plt" "$s/dipole.plt")
sweep=("$s"/nec/dipole-sweep-*.plt)

# The figure options, each alone; "" is the plain figure.
options=(
  ""
  "--title Comparison_of_antennas"
  "--subtitle Measured_on_the_roof,_December"
  "--range 30"
  "--ring-step 5"
  "--range 20 --ring-step 4"
  "--angles compass"
  "--angles math"
  "--no-normalize"
  "--font-size 14"
  "--font-size 7"
  "--figures"
  "--scale linear"
  "--dbi"
)
rectangular=("" "--from -180" "--ring-step 5" "--cutoff 30 --ring-step 3" "--from -180 --figures" "--no-normalize")
sizes=("300x300" "1600x1600" "600x1000")

n=0
render() {  # NAME ARGS... -- FILES...
  local name=$1
  shift
  n=$((n + 1))
  local file
  file=$(printf '%s/%03d-%s' "$out" "$n" "$name")
  # Underscores in the option lists stand for blanks inside one argument.
  local args=()
  for a in "$@"; do args+=("${a//_/ }"); done
  if ! "$qzview" --export "$file.png" "${args[@]}" 2>"$file.err"; then
    echo "failed: $name: $(cat "$file.err")" >&2
  fi
  [ -s "$file.err" ] || rm -f "$file.err"
}

for cut in azimuth elevation; do
  for opt in "${options[@]}"; do
    # shellcheck disable=SC2086  # the options split into their words
    for files in one several; do
      declare -n list=$files
      render "polar-$cut-$files${opt:+-${opt// /}}" --cut "$cut" $opt "${list[@]}"
    done
  done
  for opt in "${rectangular[@]}"; do
    for files in one several; do
      declare -n list=$files
      # shellcheck disable=SC2086
      render "rect-$cut-$files${opt:+-${opt// /}}" --plot rectangular --cut "$cut" $opt "${list[@]}"
    done
  done
done
# Both cuts side by side, which takes no --cut.
for opt in "" "--figures" "--plot rectangular" "--plot rectangular --figures --from -180" "--range 30 --angles compass"; do
  for files in one several; do
    declare -n list=$files
    # shellcheck disable=SC2086
    render "both-cuts-$files${opt:+-${opt// /}}" --both-cuts $opt "${list[@]}"
  done
done
for size in "${sizes[@]}"; do
  render "size-$size" --size "$size" --figures "${several[@]}"
  render "size-$size-elevation" --size "$size" --cut elevation "${one[@]}"
done
render "sweep-figures" --figures "${sweep[@]}"
render "same-file-twice" --figures "${one[@]}" "${one[@]}"
"$qzview" --export "$out/vector.svg" --figures "${several[@]}"
"$qzview" --export "$out/vector.pdf" --cut elevation --figures "${several[@]}" 2>/dev/null
rsvg-convert "$out/vector.svg" -o "$out/$(printf '%03d' $((n + 1)))-vector-svg.png"
pdftoppm -png -r 72 -singlefile "$out/vector.pdf" "$out/$(printf '%03d' $((n + 2)))-vector-pdf"

# Sheets of twelve, each picture 400 pixels wide under its name.
mapfile -t pictures < <(ls "$out"/[0-9]*.png)
sheet=0
for ((i = 0; i < ${#pictures[@]}; i += 12)); do
  sheet=$((sheet + 1))
  montage -font DejaVu-Sans -label '%t' -pointsize 11 "${pictures[@]:i:12}" -tile 4x -geometry 400x400+6+6 \
    "$out/$(printf 'sheet-%02d.png' "$sheet")"
done
echo "$n figures and $sheet sheets in $out"
