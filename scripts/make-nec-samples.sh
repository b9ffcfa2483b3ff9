#!/usr/bin/env bash
# Makes the plot files of samples/nec/ from the NEC-2 decks beside them, with
# nec2plt and Debian's nec2c.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" "$root/build" >/dev/null
nec2plt="$root/build/tools/nec2plt/nec2plt"
cd "$root/samples/nec"
"$nec2plt" --azimuth 90 dipole-free.nec dipole-free.plt
"$nec2plt" --azimuth 90 dipole-ground.nec dipole-ground.plt
"$nec2plt" --half yagi-ground.nec yagi-ground.plt
"$nec2plt" --step 2 --elevation 10 vertical.nec vertical.plt
"$nec2plt" --elevation 15 phased-array.nec phased-array.plt
"$nec2plt" --each-frequency dipole-sweep.nec dipole-sweep.plt
ls -l "$root"/samples/nec/*.plt
