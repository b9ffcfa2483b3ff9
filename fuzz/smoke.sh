#!/usr/bin/env bash
# The fuzzers' smoke test: builds the fuzz tree (clang, libFuzzer, ASan and
# UBSan) and runs each harness over its seed corpus and then a fixed number of
# mutations from a fixed seed. Any finding fails it. Usage: fuzz/smoke.sh [DIR]
# (DIR is the fuzz build tree, build-fuzz by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-"$root/build-fuzz"}
# The mutations each harness runs after its corpus: a few seconds each.
declare -A runs=([plot_file]=300 [program]=3000 [key_script]=50000 [colour_file]=50000
                 [escp_reader]=3000 [nec_deck]=20000 [nec_output]=5000 [nec_source]=3000
                 [figures_writers]=5000 [figure_export]=150 [sweep_chart]=300 [msi_file]=5000
                 [touchstone_reader]=20000 [nec_structure]=3000 [deck_reader]=20000)

CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQZVIEW_FUZZ=ON \
  -DQZVIEW_TESTS=OFF -DQZVIEW_BENCHMARKS=OFF -DQZVIEW_WERROR=ON >/dev/null
cmake --build "$dir" --target fuzzers --parallel "$(nproc)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pids=()
for harness in "${!runs[@]}"; do
  findings="$dir/smoke-findings/$harness"
  rm -rf "$findings"
  mkdir -p "$work/$harness/new" "$findings"
  # New inputs go to a scratch folder, never into the tree's corpus.
  "$dir/fuzz/${harness}_fuzzer" -seed=1 -runs="${runs[$harness]}" -timeout=60 \
    -artifact_prefix="$findings/" "$work/$harness/new" "$root/fuzz/corpus/$harness" \
    >"$work/$harness.log" 2>&1 &
  pids+=("$!:$harness")
done
passed=0
failed=0
for entry in "${pids[@]}"; do
  harness=${entry#*:}
  if wait "${entry%%:*}"; then
    echo "fuzz smoke $harness: $(grep -Eo '^#[0-9]+' "$work/$harness.log" | tail -1 | tr -d '#') runs, no finding"
    passed=$((passed + 1))
  else
    echo "fuzz smoke $harness: FINDING" >&2
    tail -40 "$work/$harness.log" >&2
    echo "fuzz smoke $harness: the input is in $dir/smoke-findings/$harness/" >&2
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
