#!/usr/bin/env bash
# Runs every harness for SECONDS at once, each in libFuzzer's fork mode with
# workers in proportion to its cost, on a working corpus outside the tree
# (DIR/corpus/HARNESS, seeded from fuzz/corpus/HARNESS and kept between runs).
# Then prints the executions of each harness and every finding with the path
# of the input that reproduces it. Usage: fuzz/run.sh SECONDS [HARNESS...]
# (all harnesses by default; the fuzz build tree is $QZVIEW_FUZZ_DIR, else
# build-fuzz, which fuzz/smoke.sh builds; the cores shared out are
# $QZVIEW_FUZZ_CORES, else all).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: fuzz/run.sh SECONDS [HARNESS...]}
shift
dir=${QZVIEW_FUZZ_DIR:-"$root/build-fuzz"}
# The share of the cores each harness gets, by what one execution costs;
# drawing every view of a plot in every mode costs the most.
declare -A weight=([plot_file]=7 [program]=5 [escp_reader]=2 [nec_output]=1 [nec_deck]=1 [key_script]=1
                   [colour_file]=1 [nec_source]=1 [figures_writers]=1 [figure_export]=3
                   [sweep_chart]=3 [msi_file]=1 [deck_reader]=1)
# The longest input each harness makes: above the largest seed, small enough
# to stay quick.
declare -A maxLen=([plot_file]=8192 [program]=8192 [escp_reader]=40000 [nec_output]=40000 [nec_deck]=4096
                   [key_script]=1024 [colour_file]=256 [nec_source]=40000 [figures_writers]=20000
                   [figure_export]=20000 [sweep_chart]=20000 [msi_file]=20000 [deck_reader]=8192)
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=($(printf '%s\n' "${!weight[@]}" | sort))
cores=${QZVIEW_FUZZ_CORES:-$(nproc)}
total=0
for harness in "${harnesses[@]}"; do
  [ -n "${weight[$harness]:-}" ] || { echo "run.sh: no harness $harness" >&2; exit 2; }
  [ -x "$dir/fuzz/${harness}_fuzzer" ] || { echo "run.sh: build the harnesses first (fuzz/smoke.sh)" >&2; exit 2; }
  total=$((total + weight[$harness]))
done
pids=()
for harness in "${harnesses[@]}"; do
  corpus="$dir/corpus/$harness"
  findings="$dir/findings/$harness"
  mkdir -p "$corpus" "$findings"
  cp -n "$root/fuzz/corpus/$harness/"* "$corpus/"
  workers=$(((weight[$harness] * cores + total / 2) / total))
  [ "$workers" -ge 1 ] || workers=1
  (cd "$findings" && exec "$dir/fuzz/${harness}_fuzzer" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 \
     -ignore_ooms=1 -max_total_time="$seconds" -timeout=25 -max_len="${maxLen[$harness]}" \
     -artifact_prefix="$findings/" "$corpus" >"$dir/findings/$harness.log" 2>&1) &
  pids+=("$!")
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

# Each kind of failure once (the sanitizer's summary line), then the inputs.
status=0
for harness in "${harnesses[@]}"; do
  log="$dir/findings/$harness.log"
  executions=$(grep -Eo '^#[0-9]+' "$log" | tail -1 | tr -d '#')
  echo "$harness: ${executions:-0} executions in $seconds s"
  grep -h '^SUMMARY' "$log" | sort | uniq -c | sed 's/^/  /' || true
  for input in "$dir/findings/$harness"/{crash,leak,timeout,oom}-*; do
    [ -e "$input" ] || continue
    echo "  finding: $input"
    status=1
  done
done
exit "$status"
