#!/usr/bin/env bash
# Checks the manual pages: the sections a reader looks for, the version the
# programs print, the same long options as each program's --help, and (where
# groff and lexgrog are installed) no formatter warnings and a NAME line that
# man-db can read.
# Usage: manual_pages_test.sh MAN_DIR QZVIEW NEC2PLT QZVIEW_PREVIEW
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
man_dir=$1
declare -A program=([qzview]=$2 [nec2plt]=$3 [qzview-preview]=$4)
common_sections=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES "SEE ALSO")
viewer_sections=(KEYS "KEY SCRIPTS" FILES ENVIRONMENT)

has_section() { grep -q -x "\.SH \"\?$2\"\?" "$1"; }

# The text of one section, with roff's \- turned into plain hyphens.
section_text() {
  awk -v name="$2" '/^\.SH / { sub(/^\.SH "?/, ""); sub(/"$/, ""); inside = ($0 == name); next } inside' "$1" |
    sed 's/\\-/-/g'
}

# Whether a section holds a line that is exactly the given text. grep reads to
# the end (no -q), so that the command before it never meets a closed pipe,
# which pipefail would count as a failure.
section_has_line() { section_text "$1" "$2" | grep -x -F -- "$3" >/dev/null; }
help_names_manual() { "$1" --help | grep -F "man $2" >/dev/null; }
lexgrog_reads_name() { lexgrog "$1" | grep -F ": \"$2 - " >/dev/null; }

# The long options a text names, one a line, sorted.
long_options() { grep -o -- '--[a-z][a-z-]*' | sort -u; }

# The options the OPTIONS section describes: the tag lines after each .TP.
described_options() {
  section_text "$1" OPTIONS | awk 'tag { print; tag = 0 } /^\.TP/ { tag = 1 }' | long_options
}

for name in qzview nec2plt qzview-preview; do
  page=$man_dir/$name.1
  binary=${program[$name]}
  sections=("${common_sections[@]}")
  if [ "$name" = qzview ]; then sections+=("${viewer_sections[@]}"); fi
  for section in "${sections[@]}"; do
    check "$name.1 has the section $section" has_section "$page" "$section"
  done

  version=$("$binary" --version | awk 'NR == 1 { print $2 }')
  check "$name.1 is the manual of version $version" grep -q "^\.TH .* \"qzview $version\"" "$page"

  help_options=$("$binary" --help | long_options)
  page_options=$(described_options "$page")
  check "$name.1 describes the long options that $name --help lists" test "$help_options" = "$page_options"
  if [ "$help_options" != "$page_options" ]; then
    diff <(echo "$help_options") <(echo "$page_options") | sed 's/^/  help <  > manual: /'
  fi
  check "$name --help points to the manual" help_names_manual "$binary" "$name"

  if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    check "$name.1 formats without warnings" test -z "$warnings"
    [ -n "$warnings" ] && echo "$warnings"
  fi
  if command -v lexgrog >/dev/null; then
    check "$name.1 has a NAME line man-db reads" lexgrog_reads_name "$page" "$name"
  fi
done

# A page of section 5: its sections, the version, clean formatting and a NAME
# line man-db reads. Usage: check_section5_page NAME SECTION...
check_section5_page() {
  local name=$1 page=$man_dir/$1.5 section warnings
  shift
  for section in "$@"; do
    check "$name.5 has the section $section" has_section "$page" "$section"
  done
  check "$name.5 is the page of version $version" grep -q "^\.TH .* \"qzview $version\"" "$page"
  if command -v groff >/dev/null; then
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    check "$name.5 formats without warnings" test -z "$warnings"
    [ -n "$warnings" ] && echo "$warnings"
  fi
  if command -v lexgrog >/dev/null; then
    check "$name.5 has a NAME line man-db reads" lexgrog_reads_name "$page" "$name"
  fi
}
# The pattern file formats: each format it describes and the sources of their
# definitions; the modelling rules, with the manual they quote.
check_section5_page qzview-formats NAME DESCRIPTION "MSI/PLANET FILES" "RADIO MOBILE .ANT FILES" \
  "SPLAT! .AZ AND .EL FILES" "PATTERN POINTS" SOURCES "SEE ALSO"
check_section5_page qzview-model NAME DESCRIPTION RULES REFERENCES "SEE ALSO"
check_section5_page qzview-decks NAME DESCRIPTION LINES CARDS "NUMBERS AND EXPRESSIONS" "SY CARDS" \
  "DECIMAL COMMAS" "THE Z0 CARD" "GS WITH A TAG RANGE" CHECKS "THE PLAIN DECK" TITLE WARNINGS EXAMPLES "SEE ALSO"

# The viewer's page names what the program reads and writes and every added key.
viewer=$man_dir/qzview.1
for entry in "ENVIRONMENT|.B DB" "ENVIRONMENT|.B PLTLIB" "ENVIRONMENT|.B QZVIEW_PRINTER" \
             "FILES|.I qzcolors.ega" "FILES|.I qzview.prn" "KEYS|.B M" "KEYS|.B O" "KEYS|.B F12" \
             "KEY SCRIPTS|.B {Snap}" "KEY SCRIPTS|.B {LBrace}"; do
  check "qzview.1 has \"${entry#*|}\" under ${entry%|*}" section_has_line "$viewer" "${entry%|*}" "${entry#*|}"
done
for status in 0 1 2 3 4; do
  check "qzview.1 gives the exit status $status" section_has_line "$viewer" "EXIT STATUS" ".B $status"
done

summary
