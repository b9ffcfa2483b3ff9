#!/usr/bin/env bash
# Configure runs with SDL2's or cairo's development files hidden: without the
# option that leaves the part out, configure stops and names the Debian package
# to install; with it, configure says what it leaves out, and a tree without
# the window installs no desktop entry. SDL2 is hidden from find_package,
# cairo from pkg-config (a pkg-config that knows no cairo). With BUILD, a tree
# without either is also built, and its qzview runs headless, refuses a figure
# of --export with a message and writes the data formats.
# Usage: configure_test.sh SOURCE_DIR CMAKE [BUILD]
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
source_dir=$1
cmake=$2
build=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/pkg-config-without-cairo" <<'SCRIPT'
#!/bin/sh
for argument in "$@"; do
  case "$argument" in cairo*) exit 1 ;; esac
done
exec pkg-config "$@"
SCRIPT
chmod +x "$work/pkg-config-without-cairo"
hide_sdl2=-DCMAKE_DISABLE_FIND_PACKAGE_SDL2=ON
hide_cairo=-DPKG_CONFIG_EXECUTABLE=$work/pkg-config-without-cairo

# name | expected status | text configure prints | cmake options
cases=(
  "SDL2 hidden|fails|install the Debian package libsdl2-dev|$hide_sdl2"
  "SDL2 hidden, the window left out|succeeds|qzview without a window|$hide_sdl2 -DQZVIEW_WINDOW=OFF"
  "cairo hidden|fails|install the Debian packages libcairo2-dev|$hide_cairo"
  "cairo hidden, --export left out|succeeds|qzview without --export|$hide_cairo -DQZVIEW_EXPORT=OFF"
  "both present|succeeds|Generating done|"
  "both hidden, both left out|succeeds|qzview without --export|$hide_sdl2 $hide_cairo -DQZVIEW_WINDOW=OFF -DQZVIEW_EXPORT=OFF"
)
# The option each failure must name.
declare -A leave_out=([1]=-DQZVIEW_WINDOW=OFF [3]=-DQZVIEW_EXPORT=OFF)
n=0
for entry in "${cases[@]}"; do
  IFS='|' read -r name expected text options <<<"$entry"
  n=$((n + 1))
  tree=$work/tree-$n
  # shellcheck disable=SC2086
  "$cmake" -S "$source_dir" -B "$tree" -G Ninja -DQZVIEW_TESTS=OFF -DQZVIEW_BENCHMARKS=OFF $options \
    >"$work/out-$n.txt" 2>&1
  status=$?
  if [ "$expected" = fails ]; then
    check "$name: configure stops" test "$status" -ne 0
    # CMake wraps its error messages: the words are compared, not the lines.
    tr -s ' \n' '  ' <"$work/out-$n.txt" >"$work/words-$n.txt"
    check "$name: and says why" grep -q -F "$text" "$work/words-$n.txt"
    check "$name: and names ${leave_out[$n]}" grep -q -F -e "${leave_out[$n]}" "$work/words-$n.txt"
  else
    check "$name: configure succeeds" test "$status" -eq 0
    check "$name: and says \"$text\"" grep -q -F "$text" "$work/out-$n.txt"
  fi
done
check "without the window no desktop entry or metadata is installed" \
  sh -c "! grep -q -e qzview.desktop -e metainfo '$work/tree-2/cmake_install.cmake'"
check "with it both are" sh -c "grep -q qzview.desktop '$work/tree-5/cmake_install.cmake' &&
                                grep -q qzview.metainfo.xml '$work/tree-5/cmake_install.cmake'"

if [ "$build" = BUILD ]; then
  tree=$work/tree-6
  if "$cmake" --build "$tree" --target qzview >"$work/build.txt" 2>&1; then
    check "a tree without SDL2 and cairo builds qzview" true
    "$tree/app/qzview" --headless "$source_dir/samples/yagi.plt"
    check "  which draws a plot headless" test $? -eq 0
    "$tree/app/qzview" --export "$work/figure.png" "$source_dir/samples/yagi.plt" 2>"$work/export.txt"
    check "  and refuses --export, saying why" sh -c \
      "test $? -eq 1 && grep -q -x -F 'qzview: $work/figure.png: this qzview was built without --export' '$work/export.txt'"
    "$tree/app/qzview" --export "$work/points.csv" "$source_dir/samples/yagi.plt" 2>"$work/data.txt"
    check "  but writes the data formats" sh -c "test $? -eq 0 && test -s '$work/points.csv' && test ! -s '$work/data.txt'"
  else
    tail -n 20 "$work/build.txt"
    check "a tree without SDL2 and cairo builds qzview" false
  fi
fi
summary
