#!/usr/bin/env bash
# Times QZVIEW as whole processes against an empty process, the least program that
# writes the same picture (benchmarks/limit_picture.c), gnuplot (pngcairo, svg,
# pdfcairo) and matplotlib (Agg) drawing the same polar plot, in paired,
# interleaved rounds; then the per-snapshot cost of a long key script, the cost of
# --snap-aspect and, under Xvfb, the window's time to its first picture and from a
# key to the next one, with its memory and threads, and --watch's from a save of
# the file to its new picture; first of all, a deck's sweep opened on every core
# against one nec2c run of it.
# A measurement for people, never run by CTest or CI.
# Usage: benchmarks/compare-peers.sh [--rounds N] [--window-rounds N] [--sweep-only]
# QZVIEW=PATH times another build of the program in place of build/app/qzview.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=40
window_rounds=10
snapshot_rounds=5
copies=1000
sweep_only=false
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --window-rounds) window_rounds=$2; shift 2 ;;
    --sweep-only) sweep_only=true; shift ;;
    *) echo "usage: compare-peers.sh [--rounds N] [--window-rounds N] [--sweep-only]" >&2; exit 2 ;;
  esac
done

"$root/scripts/install-deps.sh" runtime build bench
# The build tree is the one the test command makes; one configured here for the
# first time leaves out the tests, whose packages are not needed to measure.
options=()
if [ ! -f "$root/build/CMakeCache.txt" ]; then options=(-DQZVIEW_TESTS=OFF); fi
"$root/scripts/build.sh" "$root/build" "${options[@]}" >/dev/null
build="$root/build"
qzview=${QZVIEW:-$build/app/qzview}
empty="$build/benchmarks/empty_process"
limit="$build/benchmarks/limit_picture"
paired="$build/benchmarks/run_paired"
waiter="$build/benchmarks/wait_x11_change"
sender="$build/benchmarks/send_x11_key"
closer="$build/tools/close_x11_window"
# Debian's interpreter, which has python3-matplotlib, whatever python3 is first on PATH.
python=/usr/bin/python3
sample="$root/samples/nec/yagi-ground.plt"

work="$build/compare-peers"
rm -rf "$work"
mkdir -p "$work"
cd "$work"
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

command_line() {
  local IFS=$'\t'
  echo "$*"
}

# ---- A deck's sweep: a 3-element Yagi over real ground with FR 0 64 0 0 27.0
# 0.05, opened by --report (its slices on every core, and with --jobs 1 on one)
# against one nec2c run of the same deck with the same whole-sphere RP card, in
# paired rounds; the load of the machine is recorded with the rows (other
# engineers' builds slow the slices more than the one run).
sweep_rounds=5
sed 's/^FR .*/FR 0 64 0 0 27.0 0.05/' "$root/samples/nec/yagi-ground.nec" > yagi64.nec
sed 's/^EN/RP 0 181 360 1000 0 0 1 1\nEN/' yagi64.nec > yagi64-rp.nec
{
  command_line nec2c-one-run nec2c -iyagi64-rp.nec -oyagi64-rp.out
  command_line qzview-sweep "$qzview" --report yagi64.nec
  command_line qzview-sweep-jobs-1 "$qzview" --report --jobs 1 yagi64.nec
} > sweep.tsv
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
echo "== A 64-frequency sweep of a Yagi over ground against one nec2c run: $sweep_rounds paired rounds"
"$paired" --rounds "$sweep_rounds" --raw sweep-raw.tsv --ratio-to nec2c-one-run sweep.tsv | tee sweep.txt
load_after=$(cut -d' ' -f1-3 /proc/loadavg)
sweep_ratio=$(awk '$1 == "qzview-sweep" { print $NF }' sweep.txt)
sweep_speedup=$(awk -v r="$sweep_ratio" 'BEGIN { printf "%.2f", 1 / r }')
echo "qzview-sweep: ${sweep_speedup}x faster than one nec2c run ($(nproc) processors online; load average" \
  "1/5/15 min before $load_before, after $load_after; target at least 6x on 15 idle processors:" \
  "$(awk -v s="$sweep_speedup" 'BEGIN { print (s >= 6) ? "met" : "not_met" }'))" | tee -a sweep.txt
echo
if $sweep_only; then exit 0; fi

# The azimuth cut of a plot file as "angle dB radius" lines over the full circle,
# a half pattern mirrored, the radius on QZVIEW's logarithmic polar scale.
azimuth_data() {
  awk '
    { sub(/\r$/, "") }
    NR == 6 { n = $0 + 0; step = (n == 181 || n == 360) ? 1 : 2; half = (n == 181 || n == 91) }
    NR > 6 && count < n { for (k = 0; k < 20 && count < n; k++) value[count++] = substr($0, 4 * k + 1, 4) + 0 }
    END {
      for (a = 0; a <= 360; a += step) {
        j = (a == 360) ? 0 : (half && a > 180) ? (360 - a) / step : a / step
        r = 0.89 ^ (value[j] / 200)
        printf "%d %.2f %.5f\n", a, value[j] == 0 ? 0 : -value[j] / 100, r < 0.004 ? 0.004 : r
      }
    }' "$1"
}

tr -d '\r' < "$sample" | sed -n 1p > title.txt
title=$(cat title.txt)
legend=$(tr -d '\r' < "$sample" | awk 'NR == 4 { e = $0 } NR == 5 { printf "0 dB = %.2f dBd, %s° elevation", $0 / 100 - 2.15, e }')
azimuth_data "$sample" > azimuth.dat
gp_title=${title//\'/\'\'}

help=$("$qzview" --help)
has_export=false
has_report=false
has_chart=false
[[ $help == *--export* ]] && has_export=true
[[ $help == *--report* ]] && has_report=true
[[ $help == *--chart* ]] && has_chart=true

# A sweep of 200 plot files for the chart: one sample at 200 frequencies.
chart_frequencies=200
if $has_chart; then
  mkdir -p chart-files
  for i in $(seq 0 $((chart_frequencies - 1))); do
    frequency=$(awk -v i="$i" 'BEGIN { printf "%.4f", 14 + i * 0.0015 }')
    awk -v f="$frequency" 'NR == 3 { print f "\r"; next } { print }' "$root/samples/nec/dipole-sweep-14.000.plt" \
      > "chart-files/$(printf '%03d' "$i").plt"
  done
fi

# One command a line for run_paired: NAME, then the program and its arguments.
# The limit program writes QZVIEW's final picture (its pixels unpacked from a run
# made beforehand) and a text file of the size of final.txt, as QZVIEW does for a
# run that ends at once.
"$qzview" --headless --snap-dir "$work/prepared" --keys '' "$sample"
"$limit" --unpack "$work/prepared/final.png" frame.raw
text_bytes=$(stat -c %s "$work/prepared/final.txt")
mkdir -p "$work/limit" "$work/limit-exchange"
{
  command_line empty "$empty"
  command_line limit "$limit" "$sample" frame.raw "$text_bytes" "$work/limit"
  command_line limit-exchange "$limit" --exchange "$sample" frame.raw "$text_bytes" "$work/limit-exchange"
  command_line qzview-final "$qzview" --headless --snap-dir "$work/qzview-final" --keys '' "$sample"
  command_line qzview-headless "$qzview" --headless --snap-dir "$work/qzview" --keys '{Snap}' "$sample"
  command_line gnuplot-pngcairo gnuplot -e "datafile='azimuth.dat'; outfile='gnuplot.png'; plottitle='$gp_title'; legend='$legend'" \
    "$root/benchmarks/peers/polar.gp"
  command_line matplotlib-agg "$python" "$root/benchmarks/peers/polar.py" azimuth.dat matplotlib.png "$title" "$legend"
  command_line gnuplot-svg gnuplot -e "term='svg'; datafile='azimuth.dat'; outfile='gnuplot.svg'; plottitle='$gp_title'; legend='$legend'" \
    "$root/benchmarks/peers/polar.gp"
  command_line gnuplot-pdfcairo gnuplot -e "term='pdfcairo'; datafile='azimuth.dat'; outfile='gnuplot.pdf'; plottitle='$gp_title'; legend='$legend'" \
    "$root/benchmarks/peers/polar.gp"
  if $has_export; then
    command_line qzview-export-png "$qzview" --export "$work/export.png" "$sample"
    command_line qzview-export-svg "$qzview" --export "$work/export.svg" "$sample"
    command_line qzview-export-pdf "$qzview" --export "$work/export.pdf" "$sample"
  fi
  if $has_chart; then
    command_line qzview-chart-png "$qzview" --export "$work/chart.png" --chart gain,fb,beamwidth,swr --sweep \
      chart-files/*.plt
  fi
} > one-picture.tsv

# A snapshot against a redraw: the same key script of P (polar / rectangular),
# with and without a picture after each key.
printf 'P%.0s' $(seq "$copies") > redraws.keys
printf 'P{Snap}%.0s' $(seq "$copies") > redraw-snapshots.keys
# The square-pixel pictures: one snapshot and the final picture, with and without.
{
  command_line qzview-redraws "$qzview" --headless --snap-dir "$work/redraws" --keys-file redraws.keys "$sample"
  command_line qzview-redraw-snapshots "$qzview" --headless --snap-dir "$work/redraw-snapshots" \
    --keys-file redraw-snapshots.keys "$sample"
} > redraws.tsv
{
  command_line qzview-plain "$qzview" --headless --snap-dir "$work/plain" --keys '{Snap}' "$sample"
  command_line qzview-aspect "$qzview" --headless --snap-aspect --snap-dir "$work/aspect" --keys '{Snap}' "$sample"
} > aspect.tsv

printf '{Snap}%.0s' $(seq "$copies") > snapshots.keys
{
  command_line empty "$empty"
  command_line qzview-1-snapshot "$qzview" --headless --snap-dir "$work/snap-1" --keys '{Snap}' "$sample"
  command_line "qzview-$copies-snapshots" "$qzview" --headless --snap-dir "$work/snap-$copies" --keys-file snapshots.keys "$sample"
} > snapshots.tsv

if $has_report; then
  mkdir -p report-files
  sources=("$root"/samples/*.plt "$root"/samples/nec/*.plt)
  for i in $(seq "$copies"); do
    source=${sources[$(( (i - 1) % ${#sources[@]} ))]}
    cp "$source" "report-files/$(printf '%04d' "$i")-$(basename "$source")"
  done
  {
    command_line empty "$empty"
    command_line "qzview-report-$copies" "$qzview" --report --format csv report-files/*.plt
  } > report.tsv
fi

echo "== One picture, whole processes: $rounds paired rounds (times in ms; x_NAME: median of the per-round ratios)"
"$paired" --rounds "$rounds" --raw one-picture-raw.tsv --ratio-to empty --ratio-to limit --ratio-to limit-exchange \
  --ratio-to qzview-final --ratio-to gnuplot-pngcairo --ratio-to gnuplot-svg --ratio-to gnuplot-pdfcairo one-picture.tsv | tee one-picture.txt
if cmp -s "$work/limit/final.png" "$work/qzview-final/final.png"; then
  echo "the limit program's final.png: the same bytes as QZVIEW's"
else
  echo "the limit program's final.png DIFFERS from QZVIEW's"
fi
echo
echo "== A key script of $copies snapshots against one: $snapshot_rounds paired rounds"
"$paired" --rounds "$snapshot_rounds" --raw snapshots-raw.tsv --ratio-to empty --ratio-to qzview-1-snapshot snapshots.tsv \
  | tee snapshots.txt
echo
echo "== A key script of $copies P against $copies P{Snap}: $snapshot_rounds paired rounds"
"$paired" --rounds "$snapshot_rounds" --raw redraws-raw.tsv --ratio-to qzview-redraws redraws.tsv | tee redraws.txt
echo
echo "== --snap-aspect against the same run without it: $rounds paired rounds"
"$paired" --rounds "$rounds" --raw aspect-raw.tsv --ratio-to qzview-plain aspect.tsv | tee aspect.txt
if $has_report; then
  echo
  echo "== --report --format csv over $copies plot files: $snapshot_rounds paired rounds"
  "$paired" --rounds "$snapshot_rounds" --raw report-raw.tsv --ratio-to empty report.tsv | tee report.txt
fi

# ---- The window under Xvfb.

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print "nan"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
field() { sed -n "s/.*\\b$1=\\([-0-9.]*\\).*/\\1/p"; }

start_xvfb() {
  exec 3<> "$work/display-number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display-number" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$work/display-number")"
}

# Closes the window as a window manager would and waits until the program is gone.
close_window() {
  local window=$1
  if [ -x "$closer" ]; then "$closer" "$window"; else kill "$app_pid"; fi
  for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.05; done
  kill "$app_pid" 2>/dev/null || true
  app_pid=""
  sleep 0.1
}

# One start of the window: the times to its first picture, its memory and
# threads once the plot shows, then key P (polar / rectangular) a few times.
window_round() {
  local log=$1 line window
  line=$("$waiter" --settle 300 -- "$qzview" "$sample")
  app_pid=$(field pid <<< "$line")
  echo "start $(field first_ms <<< "$line") $(field last_ms <<< "$line")" >> "$log"
  echo "memory $(awk '/^VmRSS/ { print $2 / 1024 }' "/proc/$app_pid/status") $(awk '/^Threads/ { print $2 }' "/proc/$app_pid/status")" >> "$log"
  window=$(xdotool search --pid "$app_pid" 2>/dev/null | head -n1)
  for _ in 1 2 3 4 5; do
    if [ -x "$sender" ]; then
      # Counted from the moment the XTest key left the sender (after XFlush).
      line=$("$waiter" --settle 150 -- "$sender" "$window" p 2> "$work/sent.txt")
      echo "key $(awk -v start="$(field started_at_ms <<< "$line")" -v last="$(field last_ms <<< "$line")" \
        -v sent="$(field sent_at_ms < "$work/sent.txt")" 'BEGIN { print start + last - sent }') \
        $(field exited_ms <<< "$line")" >> "$log"
    else
      line=$("$waiter" --settle 150 -- xdotool key --window "$window" p)
      echo "key $(field last_ms <<< "$line") $(field exited_ms <<< "$line")" >> "$log"
    fi
  done
  # The cursor: key Right shows it (in the rectangular plot that the five P left),
  # then the mouse moves it along the plot, each move drawing only its layer.
  # Both sent by xdotool, counted from xdotool's start.
  line=$("$waiter" --settle 150 -- xdotool key --window "$window" Right)
  echo "cursor $(field last_ms <<< "$line") $(field exited_ms <<< "$line")" >> "$log"
  for x in 300 340 380 420 460; do
    line=$("$waiter" --settle 150 -- xdotool mousemove --window "$window" "$x" 300)
    echo "pointer $(field last_ms <<< "$line") $(field exited_ms <<< "$line")" >> "$log"
  done
  close_window "$window"
}

# Medians of one renderer's log: first picture, key to picture, xdotool's own
# run time, resident MiB, threads.
window_summary() {
  local log=$1
  echo "$(awk '$1 == "start" { print $3 }' "$log" | median)" \
       "$(awk '$1 == "start" { print $2 }' "$log" | median)" \
       "$(awk '$1 == "key" { print $2 }' "$log" | median)" \
       "$(awk '$1 == "key" { print $3 }' "$log" | median)" \
       "$(awk '$1 == "memory" { print $2 }' "$log" | median)" \
       "$(awk '$1 == "memory" { print $3 }' "$log" | median)" \
       "$(awk '$1 == "cursor" { print $2 }' "$log" | median)" \
       "$(awk '$1 == "pointer" { print $2 }' "$log" | median)"
}

echo
echo "== The window under Xvfb: $window_rounds starts for each renderer, key P five times each, then Right and five moves of the pointer"
start_xvfb
printf '%-18s %14s %14s %14s %10s %10s %8s %10s %10s\n' renderer picture_ms first_change_ms key_to_pic_ms key_prog_ms \
  rss_MiB threads right_ms pointer_ms
# As the program stands, and with SDL's hints for its software renderer, which
# shows what that choice would give on a machine without a GPU.
renderers=(default software software-no-accel)
for renderer in "${renderers[@]}"; do
  log="$work/window-$renderer.log"
  : > "$log"
  unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  case "$renderer" in
    software) export SDL_RENDER_DRIVER=software ;;
    software-no-accel) export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 ;;
  esac
  window_round /dev/null
  for _ in $(seq "$window_rounds"); do window_round "$log"; done
  unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION
  read -r first mapped key xdo rss threads cursor pointer <<< "$(window_summary "$log")"
  printf '%-18s %14.1f %14.1f %14.1f %10.1f %10.1f %8s %10.1f %10.1f\n' "$renderer" "$first" "$mapped" "$key" "$xdo" \
    "$rss" "$threads" "$cursor" "$pointer"
  echo "$renderer $first $mapped $key $xdo $rss $threads" >> window.txt
done

# ---- --watch in the window: from a save of the watched file (a new file renamed
# over it, as editors save) to the new picture complete on the screen, the 100 ms
# quiet time that joins the writes of one save included; two versions of each
# file saved in turn, so that every save changes the picture.

# watch_round NAME EXTENSION FIRST SECOND: the window follows watched.EXTENSION,
# which FIRST and SECOND are saved over in turn, window_rounds times.
watch_round() {
  local name=$1 extension=$2 first=$3 second=$4 line window saved
  cp "$first" "watched.$extension"
  line=$("$waiter" --settle 300 --timeout 60000 -- "$qzview" --watch "watched.$extension")
  app_pid=$(field pid <<< "$line")
  window=$(xdotool search --pid "$app_pid" 2>/dev/null | head -n1)
  : > "$work/watch-$name.log"
  for i in $(seq "$window_rounds"); do
    saved=$second
    [ $((i % 2)) -eq 0 ] && saved=$first
    line=$("$waiter" --settle 150 --rows 64 --timeout 60000 -- \
      sh -c "cp '$saved' watched.new && mv watched.new 'watched.$extension'")
    field last_ms <<< "$line" >> "$work/watch-$name.log"
  done
  close_window "$window"
  echo "$name $(median < "$work/watch-$name.log")" >> watch.txt
}

echo
echo "== --watch in the window: $window_rounds saves of a plot file and of a deck, each to its new picture"
sed 's/ 10 0 5.2 10 / 15 0 5.2 15 /' "$root/samples/nec/dipole-ground.nec" > higher.nec
: > watch.txt
watch_round plot-file plt "$root/samples/nec/dipole-ground.plt" "$root/samples/nec/yagi-ground.plt"
watch_round nec-deck nec "$root/samples/nec/dipole-ground.nec" higher.nec
cat watch.txt

# ---- Summary.

# value TABLE NAME COLUMN: one number of a run_paired table.
value() { awk -v name="$2" -v column="$3" '$1 == name { print $column }' "$1"; }
# row WHAT MEDIAN UNIT [X_EMPTY [X_QZVIEW [TARGET MET]]]
row() { printf '%-46s %9.2f %-4s %8s %9s   %s %s\n' "$1" "$2" "$3" "${4:-}" "${5:-}" "${6:-}" "${7:-}"; }
# met VALUE LIMIT: whether a measured value is within its target.
met() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l) ? "met" : "not_met" }'; }

cpu=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
echo
echo "== Summary: medians measured on this machine ($cpu, $(nproc) cores), $(date +%Y-%m-%d)"
printf '%-46s %9s %-4s %8s %8s %8s %8s %8s %8s   %s\n' "" median "" x_empty x_limit x_qzview x_pngcairo x_svg \
  x_pdfcairo target
# ratio NAME REFERENCE: the median of the per-round ratios of one row to another.
ratio() {
  awk -v name="$1" -v ref="x_$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == ref) c = i; next }
    $1 == name && c { print $c }' one-picture.txt
}
for name in empty limit limit-exchange qzview-final qzview-headless qzview-export-svg qzview-export-pdf \
            qzview-export-png qzview-chart-png gnuplot-svg gnuplot-pdfcairo gnuplot-pngcairo matplotlib-agg; do
  median_ms=$(value one-picture.txt "$name" 2)
  [ -n "$median_ms" ] || continue
  target=""
  case "$name" in
    qzview-final) target="at most 1.15x the limit: $(met "$(ratio "$name" limit)" 1.15); x$(ratio "$name" limit-exchange) the limit with the exchange" ;;
    qzview-export-svg) target="at most 0.5x gnuplot svg: $(met "$(ratio "$name" gnuplot-svg)" 0.5)" ;;
    qzview-export-pdf) target="at most 0.33x pdfcairo: $(met "$(ratio "$name" gnuplot-pdfcairo)" 0.334)" ;;
    qzview-export-png) target="at most 0.33x pngcairo: $(met "$(ratio "$name" gnuplot-pngcairo)" 0.334)" ;;
  esac
  printf '%-46s %9.2f %-4s %8s %8s %8s %8s %8s %8s   %s\n' "$name" "$median_ms" ms "$(ratio "$name" empty)" \
    "$(ratio "$name" limit)" "$(ratio "$name" qzview-final)" "$(ratio "$name" gnuplot-pngcairo)" \
    "$(ratio "$name" gnuplot-svg)" "$(ratio "$name" gnuplot-pdfcairo)" "$target"
done
redraw_ratio=$(awk '$1 == "qzview-redraw-snapshots" { print $7 }' redraws.txt)
row "QZVIEW $copies P{Snap} against $copies P" "$redraw_ratio" x "" "" "at most 6x:" "$(met "$redraw_ratio" 6)"
aspect_ratio=$(awk '$1 == "qzview-aspect" { print $7 }' aspect.txt)
row "QZVIEW --snap-aspect against without" "$aspect_ratio" x "" "" "at most 3x:" "$(met "$aspect_ratio" 3)"
$has_export || echo "QZVIEW --export PNG: not in this build"
$has_chart || echo "QZVIEW --chart: not in this build"
one=$(value snapshots.txt qzview-1-snapshot 2)
many=$(value snapshots.txt "qzview-$copies-snapshots" 2)
per_snapshot=$(awk -v a="$one" -v b="$many" -v n="$copies" 'BEGIN { print (b - a) / (n - 1) }')
row "QZVIEW per snapshot, $copies in one key script" "$per_snapshot" ms "" "" "at most 0.5 ms:" "$(met "$per_snapshot" 0.5)"
if $has_report; then
  report_ms=$(value report.txt "qzview-report-$copies" 2)
  row "QZVIEW --report, $copies files" "$report_ms" ms
  row "QZVIEW --report, per file" "$(awk -v t="$report_ms" -v e="$(value report.txt empty 2)" -v n="$copies" \
    'BEGIN { print (t - e) / n * 1000 }')" us
else
  echo "QZVIEW --report: not in this build"
fi
printf '%-24s %10s %10s %10s %8s %12s %11s\n' "window under Xvfb" picture_ms key_ms rss_MiB threads \
  "100ms_target" "40MB_target"
while read -r renderer first mapped key xdo rss threads; do
  printf '%-24s %10.1f %10.1f %10.1f %8s %12s %11s\n' "$renderer" "$first" "$key" "$rss" "$threads" \
    "$(met "$first" 100)" "$(met "$rss" 38.1)"
done < window.txt
while read -r name ms; do
  row "QZVIEW --watch, save to picture, $name" "$ms" ms "" "" "(100 ms of it the quiet time of a save)"
done < watch.txt
echo "Pictures, raw times and logs: $work"
