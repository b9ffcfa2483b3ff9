#!/usr/bin/env bash
# A census of the NEC-2 decks of a folder: runs `qzview --report` on each deck
# (files ending in .nec, any case, in the folder and below it) and prints, per
# outcome (shown, or the class of refusal), how many decks had it, with a few
# examples and one message in full; then the share shown and the time the shown
# decks took. A measurement for people, never run by CTest or CI.
#
#   benchmarks/deck-census.sh [--jobs N] [--timeout S] [--list] DIR
#
# QZVIEW=PATH runs another build of the program in place of build/app/qzview.
# --list also prints every deck with its outcome and message, one a line.
# A refusal's class is its message with the file's name, numbers and quoted
# texts taken out, cut to 60 characters, so that decks refused for one reason
# count together.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=4
limit=120
list=0
while [ $# -gt 1 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    --timeout) limit=$2; shift 2 ;;
    --list) list=1; shift ;;
    *) break ;;
  esac
done
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: deck-census.sh [--jobs N] [--timeout S] [--list] DIR" >&2
  exit 2
fi
folder=$(cd "$1" && pwd)
qzview=${QZVIEW:-$root/build/app/qzview}
[ -x "$qzview" ] || { echo "deck-census.sh: no program at $qzview (build it, or set QZVIEW)" >&2; exit 2; }
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
# A copy of the program, so that a build during the census changes nothing.
cp "$qzview" "$records/qzview-under-census"
qzview=$records/qzview-under-census

# One deck: a record "outcome<TAB>deck<TAB>seconds<TAB>message" in a file of its own.
census_one() {
  local qzview=$1 limit=$2 folder=$3 records=$4 deck=$5
  local name=${deck#"$folder"/} out status=0 start end message outcome
  start=$(date +%s.%N)
  out=$(cd "$records" && timeout "$limit" "$qzview" --report --format json "$deck" 2>/dev/null) || status=$?
  end=$(date +%s.%N)
  if [ "$status" = 124 ]; then
    outcome="took over $limit s"
    message=""
  elif [ "$status" = 0 ]; then
    outcome=shown
    message=""
  else
    message=$(printf '%s\n' "$out" | sed -n 's/.*"error": "\(.*\)"}.*/\1/p' | sed -n 1p | sed 's/\\"/"/g; s/\\\\/\\/g')
    [ -n "$message" ] || message="exit status $status without a message"
    outcome=$(printf '%s\n' "$message" |
      sed -e "s|$deck||g" -e "s|${deck##*/}||g" \
        -e 's/"[^"]*"/"…"/g' \
        -e 's/\(^\|[^A-Za-z0-9_]\)[-+]\{0,1\}[0-9][0-9.]*\([eE][-+]\{0,1\}[0-9]\{1,\}\)\{0,1\}/\1#/g' \
        -e 's/\(# *\)\{2,\}/#… /g' -e 's/ \{2,\}/ /g' -e 's/^[: ]*//' | cut -c1-60 | sed 's/ *$//')
  fi
  printf '%s\t%s\t%.2f\t%s\n' "$outcome" "$name" "$(echo "$end - $start" | bc)" "$message" \
    >"$records/$(printf '%s' "$name" | md5sum | cut -c1-16).record"
}
export -f census_one

find "$folder" -type f -iname '*.nec' -print0 | sort -z |
  xargs -0 -n 1 -P "$jobs" bash -c 'census_one "$@"' _ "$qzview" "$limit" "$folder" "$records"

all=$(cat "$records"/*.record 2>/dev/null | sort -t $'\t' -k2,2)
total=$(printf '%s\n' "$all" | grep -c . || true)
[ "$total" -gt 0 ] || { echo "deck-census.sh: no .nec files in $folder" >&2; exit 1; }

echo "Decks of $folder: $total, each given ${limit} s"
echo
printf '%-62s %5s  %s\n' outcome decks "examples (the first one's message)"
printf '%s\n' "$all" | cut -f1 | sort | uniq -c | sort -k1,1nr -k2 | while read -r count outcome; do
  # Each awk reads to the end: a reader that stops early would end the writer
  # by SIGPIPE, which pipefail counts as a failure.
  examples=$(printf '%s\n' "$all" | o=$outcome awk -F '\t' '$1 == ENVIRON["o"] && n++ < 3 { print $2 }' |
    paste -sd ' ')
  first=$(printf '%s\n' "$all" | o=$outcome awk -F '\t' '$1 == ENVIRON["o"] && !n++ { print $4 }')
  printf '%-62s %5d  %s\n' "$outcome" "$count" "$examples"
  [ -z "$first" ] || printf '%-62s %5s    %s\n' "" "" "$first"
done
echo
shown=$(printf '%s\n' "$all" | awk -F '\t' '$1 == "shown"' | wc -l)
echo "Shown: $shown of $total ($(echo "scale=1; 100 * $shown / $total" | bc) %)"
if [ "$shown" -gt 0 ]; then
  printf '%s\n' "$all" | awk -F '\t' '$1 == "shown" { print $3 "\t" $2 }' | sort -n | awk -F '\t' '
    { time[NR] = $1; name[NR] = $2; sum += $1 }
    END { printf "Time of the shown decks: median %.2f s, total %.1f s, slowest %.2f s (%s)\n",
                 time[int((NR + 1) / 2)], sum, time[NR], name[NR] }'
fi
if [ "$list" = 1 ]; then
  echo
  printf '%s\n' "$all" | awk -F '\t' '{ printf "%s\t%s\t%s s\t%s\n", $2, $1, $3, $4 }'
fi
