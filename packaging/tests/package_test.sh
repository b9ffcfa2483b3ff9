#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack, unpacks it into a
# scratch root with dpkg-deb -x and checks it: its control fields, the layout,
# the desktop entry, MIME type, icons, manual pages and copyright file, and that
# the installed programs run: their versions, and a headless picture of an
# installed sample that matches the build tree's own. `cmake --install` must
# lay out the same files.
# Usage: package_test.sh BUILD_DIR VERSION CPACK CMAKE QZVIEW
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
build=$1
version=$2
cpack=$3
cmake=$4
built_viewer=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  check "cpack makes the package" false
  summary
  exit
fi
deb=$work/out/qzview_${version}_$(dpkg --print-architecture).deb
check "cpack makes qzview_${version}_ARCH.deb" test -f "$deb"

# Control fields: run-time packages only.
field() { dpkg-deb --field "$deb" "$1"; }
# The package names of a relation field, one a line, without versions.
names_in() { field "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$'; }
check "the package is qzview" test "$(field Package)" = qzview
check "of version $version" test "$(field Version)" = "$version"
runtime_packages="libc6 libgcc-s1 libstdc++6 libpng16-16 zlib1g libsdl2-2.0-0 libcairo2 libasan8 libubsan1"
for name in $(names_in Depends); do
  check "depends on the run-time package $name" grep -q -w -F -- "$name" <<<"$runtime_packages"
done
check "depends on libc6" grep -q -x -F libc6 <(names_in Depends)
check "recommends nec2c for nec2plt" grep -q -x nec2c <(names_in Recommends)
if grep -q -a -F libSDL2-2.0.so "$built_viewer"; then
  check "depends on or recommends SDL2 for the window" grep -q -x libsdl2-2.0-0 <(names_in Depends; names_in Recommends)
fi
if grep -q -a -F libcairo.so.2 "$built_viewer"; then
  check "depends on or recommends cairo for the export" grep -q -x libcairo2 <(names_in Depends; names_in Recommends)
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
share=$root/usr/share
for program in qzview nec2plt qzview-preview; do
  check "usr/bin/$program is installed" test -x "$root/usr/bin/$program"
  check "its manual page is installed, compressed" gzip -t "$share/man/man1/$program.1.gz"
  check "the manual page is $program's" sh -c "zcat '$share/man/man1/$program.1.gz' | grep -q -i '^\.TH $program 1'"
done

desktop=$share/applications/qzview.desktop
for line in "Type=Application" "Exec=qzview %f" "Icon=qzview" "Terminal=false" "MimeType=application/x-qzview-plot;"; do
  check "the desktop entry has $line" grep -q -x -F "$line" "$desktop"
done
if command -v desktop-file-validate >/dev/null; then check "the desktop entry is valid" desktop-file-validate "$desktop"; fi

mime=$share/mime/packages/qzview.xml
check "the MIME type of plot files" grep -q '<mime-type type="application/x-qzview-plot">' "$mime"
for glob in '*.plt' '*.PLT'; do check "matches $glob" grep -q -F "<glob pattern=\"$glob\"/>" "$mime"; done
if command -v update-mime-database >/dev/null; then
  mkdir -p "$work/mime/packages" && cp "$mime" "$work/mime/packages/"
  update-mime-database "$work/mime" 2>/dev/null
  check "shared-mime-info takes *.plt as a plot file" grep -q -F "application/x-qzview-plot:*.plt" "$work/mime/globs2"
fi

icons=$share/icons/hicolor
check "the scalable icon" grep -q "<svg" "$icons/scalable/apps/qzview.svg"
# The width and height of a PNG, from its IHDR chunk.
png_size() { od -A n -t u1 -j 16 -N 8 "$1" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }'; }
for folder in "$icons"/*x*/apps; do
  size=$(basename "$(dirname "$folder")")
  check "the $size icon is $size" test "$(png_size "$folder/qzview.png")" = "$size"
done
check "icons from 16x16 to 256x256" test -f "$icons/16x16/apps/qzview.png" -a -f "$icons/256x256/apps/qzview.png"

samples=$share/qzview/samples
for sample in array.plt yagi.plt nec/yagi-ground.plt nec/yagi-ground.nec; do
  check "the sample $sample is installed" test -s "$samples/$sample"
done

doc=$share/doc/qzview
check "LICENSE and NOTICE are installed" test -s "$doc/LICENSE" -a -s "$doc/NOTICE"
check "the copyright file is in Debian's format" \
  grep -q -x -F "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright"
for licence in Expat CC-BY-SA-4.0-Int; do
  check "the copyright file gives the licence $licence" grep -q -x -F "License: $licence" "$doc/copyright"
done

# The installed programs run.
for program in qzview nec2plt qzview-preview; do
  check "the installed $program --version" test "$("$root/usr/bin/$program" --version)" = "$program $version"
done
yagi=$samples/nec/yagi-ground.plt
"$root/usr/bin/qzview" --headless --snap-dir "$work/installed" --keys '{Snap}' "$yagi"
check "the installed qzview draws an installed sample headless" test $? -eq 0 -a -s "$work/installed/snap-01.png"
"$built_viewer" --headless --snap-dir "$work/built" --keys '{Snap}' "$yagi"
check "the same picture as the build tree's qzview" cmp -s "$work/installed/snap-01.png" "$work/built/snap-01.png"

# cmake --install lays out the same files under its prefix.
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
check "cmake --install installs the files of the package" \
  test "$(cd "$work/prefix" && find . -type f | sort)" = "$(cd "$root/usr" && find . -type f | sort)"

summary
