#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the unit tests, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the
# end-to-end tests of the program, the tests of a build without cairo, and a
# short run of every fuzz harness.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" runtime build test
jobs=$(nproc)

echo "== build and unit tests"
"$root/scripts/build.sh" "$root/build" -DQZVIEW_TESTS=ON -DQZVIEW_WERROR=ON
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== unit tests with sanitizers"
"$root/scripts/build.sh" "$root/build-sanitize" -DQZVIEW_TESTS=ON -DQZVIEW_WERROR=ON -DQZVIEW_SANITIZE=ON -DQZVIEW_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$jobs"

echo "== the build without cairo (QZVIEW_EXPORT=OFF): the figures' models without their drawing"
# The package and the configure runs are those of the first build.
"$root/scripts/build.sh" "$root/build-nocairo" -DQZVIEW_TESTS=ON -DQZVIEW_WERROR=ON -DQZVIEW_EXPORT=OFF -DQZVIEW_BENCHMARKS=OFF
ctest --test-dir "$root/build-nocairo" --output-on-failure -j "$jobs" -E '^(DebianPackage|ConfigureOptions)$'

echo "== fuzz harnesses, a fixed number of runs each"
"$root/fuzz/smoke.sh" "$root/build-fuzz"
