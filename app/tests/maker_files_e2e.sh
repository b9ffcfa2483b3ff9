#!/usr/bin/env bash
# End-to-end checks over makers' published pattern files, where a folder of them
# lies beside the source tree: each opens in the viewer and is drawn (both cuts,
# polar and rectangular, in the EGA mode), reported with both its cuts, and
# written as an MSI file that reads back with the same peaks. The folder may be
# absent (it is not part of the tree): the test then says it is skipped.
# Usage: maker_files_e2e.sh QZVIEW [FOLDER]   (QZVIEW_MSI_CORPUS names the folder too)
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
corpus=${QZVIEW_MSI_CORPUS:-${2:-}}
shopt -s nullglob nocaseglob
files=("$corpus"/*.msi "$corpus"/*.pln)
if [ -z "$corpus" ] || [ ${#files[@]} -eq 0 ]; then
  echo "skipped: no makers' pattern files in '${corpus}'"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

peaks() { grep -o '"peak_dbi": [-0-9.]*\|"peak_direction_deg": [-0-9.]*' "$1" | tr '\n' ' '; }

for file in "${files[@]}"; do
  name=$(basename "$file")
  "$qzview" --headless --snap-dir "$name" --keys '{Snap}{Enter}{Snap}P{Snap}{Enter}{Snap}' "$file" 2>err.txt
  check "$name: the viewer draws it" test $? -eq 0 -a -s "$name/snap-04.png"
  check "$name: both cuts, no page without data" test -z "$(grep -l 'No .* data' "$name"/snap-0?.txt)"
  "$qzview" --report --format json "$file" >"$name.json"
  check "$name: reported" test $? -eq 0
  check "$name: both cuts" test "$(grep -c '"cut": ' "$name.json")" -eq 2
  "$qzview" --export "$name.out.msi" "$file" && "$qzview" --report --format json "$name.out.msi" >"$name.back.json"
  check "$name: written and read back" test $? -eq 0
  # A cut of finer angles is written at whole degrees: its peak may move by the step.
  if ! grep -q '"step_deg": null' "$name.json"; then
    check "$name: the same peaks" test "$(peaks "$name.json")" = "$(peaks "$name.back.json")"
  fi
done

summary
