#!/usr/bin/env bash
# Installs what is missing, builds, and shows a sample plot: in a window where
# there is a display, else rendered headless into a picture.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" runtime build
# A tree configured here for the first time leaves out the tests, whose packages
# this command does not install; the test command turns them on again.
options=()
if [ ! -f "$root/build/CMakeCache.txt" ]; then options=(-DQZVIEW_TESTS=OFF); fi
"$root/scripts/build.sh" "$root/build" "${options[@]}" >/dev/null
sample="$root/samples/nec/yagi-ground.plt"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$root/build/app/qzview" "$sample"
fi
out="$root/build/sample-picture"
rm -rf "$out"
"$root/build/app/qzview" --headless --snap-dir "$out" --keys '{Snap}' "$sample"
echo "No display found: the sample plot is in $out/snap-01.png (text in $out/snap-01.txt)."
