#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree with dpkg-buildpackage
# (debian/), checks the .changes, .dsc and .debs with lintian, unpacks the
# package into a scratch root with dpkg -x and checks it there: control fields,
# the libraries and hardening of the programs, the debug symbols, the layout,
# desktop entry, metadata, MIME type, icons, manual pages and copyright file,
# and that the installed programs run. `cmake --install` of the build tree must
# lay out the same files.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION CMAKE QZVIEW
# Exits 77 (skipped) where debhelper or lintian is not installed.
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
source_dir=$1
build=$2
version=$3
cmake=$4
built_viewer=$5

for tool in dh lintian; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh test installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
arch=$(dpkg --print-architecture)

# The tree as it would be committed: Git's files when it is a checkout (new
# files included, ignored ones not), else everything but build trees.
copy=$work/qzview-$version
mkdir -p "$copy"
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  (cd "$source_dir" && git ls-files -z -c -o --exclude-standard |
     while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
     xargs -0 cp -P --parents -t "$copy")
else
  tar -C "$source_dir" --exclude-vcs --exclude='./build' --exclude='./build-*' --exclude='./obj-*' -cf - . |
    tar -C "$copy" -xf -
fi

# The package's own flags, one build: only the programs, no tests.
(cd "$copy" && find . -type f | sort) >"$work/tree-before.txt"
if ! (cd "$copy" && DEB_BUILD_OPTIONS="parallel=$(nproc) nocheck" dpkg-buildpackage -us -uc) \
  >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log"
  check "dpkg-buildpackage builds the package" false
  summary
  exit
fi
check "the package builds none of the tests' tools" sh -c "! grep -q -E 'close_x11_window|window_timing' '$work/build.log'"
# What the build leaves in the tree is what .gitignore leaves out, so that a
# checkout stays clean after it.
if git -C "$source_dir" rev-parse --show-toplevel >/dev/null 2>&1; then
  left=$(cd "$copy" && find . -type f | sort | comm -13 "$work/tree-before.txt" - | sed 's|^\./||' |
           while read -r file; do git -C "$source_dir" check-ignore -q --no-index "$file" || echo "$file"; done)
  check "every file the build leaves in the tree is ignored by Git" test -z "$left"
  [ -n "$left" ] && echo "$left" | sed 's/^/  not ignored: /'
fi
changes=$work/qzview_${version}_${arch}.changes
deb=$work/qzview_${version}_${arch}.deb
dbgsym=$work/qzview-dbgsym_${version}_${arch}.deb
for file in "$changes" "$work/qzview_$version.dsc" "$work/qzview_$version.tar.xz" "$deb" "$dbgsym"; do
  check "dpkg-buildpackage makes $(basename "$file")" test -s "$file"
done

# Lintian on the source and binary packages, at every level it has.
lintian -EviIL +pedantic --fail-on error,warning "$changes" >"$work/lintian.txt" 2>&1
lintian_status=$?
grep -E '^[EW]: ' "$work/lintian.txt"
check "lintian reports no error and no warning" test "$lintian_status" -eq 0
check "  and no tag of either kind is listed" sh -c "! grep -q -E '^[EW]: ' '$work/lintian.txt'"

# Control fields: run-time packages only, from dpkg-shlibdeps.
field() { dpkg-deb --field "$deb" "$1"; }
# The package names of a relation field, one a line, without versions.
names_in() { field "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$'; }
check "the package is qzview" test "$(field Package)" = qzview
check "of version $version" test "$(field Version)" = "$version"
runtime_packages="libc6 libgcc-s1 libstdc++6 libpng16-16 zlib1g"
for name in $(names_in Depends); do
  check "depends on the run-time package $name" grep -q -w -F -- "$name" <<<"$runtime_packages"
done
for name in libc6 libpng16-16 libstdc++6; do
  check "depends on $name" grep -q -x -F "$name" <(names_in Depends)
done
for name in nec2c libsdl2-2.0-0 libcairo2 fonts-dejavu-core; do
  check "recommends $name" grep -q -x -F "$name" <(names_in Recommends)
done

root=$work/root
dpkg -x "$deb" "$root"
share=$root/usr/share

# The programs link the system's libraries, are hardened, and do not hold the
# build path.
needed() { readelf -d "$1" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'; }
for program in qzview nec2plt qzview-preview; do
  binary=$root/usr/bin/$program
  check "usr/bin/$program is installed" test -x "$binary"
  check "  links libstdc++ shared" grep -q -x -F libstdc++.so.6 <(needed "$binary")
  check "  is position-independent" sh -c "readelf -h '$binary' | grep -q 'Type: *DYN'"
  check "  binds every symbol at start (-z now)" sh -c "readelf -d '$binary' | grep -q 'BIND_NOW'"
  check "  has read-only relocations" sh -c "readelf -l '$binary' | grep -q GNU_RELRO"
  check "  holds no build path" sh -c "! grep -q -a -F '$work' '$binary'"
  build_id=$(readelf -n "$binary" | sed -n 's/.*Build ID: \([0-9a-f]*\).*/\1/p')
  check "  its debug symbols are in qzview-dbgsym" \
    grep -q -x -F "./usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug" \
    <(dpkg-deb --fsys-tarfile "$dbgsym" | tar -t)
  check "  its manual page is installed, compressed" gzip -t "$share/man/man1/$program.1.gz"
  check "  the manual page is $program's" sh -c "zcat '$share/man/man1/$program.1.gz' | grep -q -i '^\.TH $program 1'"
done
check "the manual page of the pattern file formats is installed, compressed" \
  gzip -t "$share/man/man5/qzview-formats.5.gz"
check "the decks' manual page is installed in section 5" \
  sh -c "zcat '$share/man/man5/qzview-decks.5.gz' | grep -q '^\.TH QZVIEW-DECKS 5'"
# qzview-preview's pictures are palette PNGs, which zlib alone deflates.
check "qzview links the system's libpng" grep -q -x -F libpng16.so.16 <(needed "$root/usr/bin/qzview")
for program in qzview qzview-preview; do
  check "$program links the system's zlib" grep -q -x -F libz.so.1 <(needed "$root/usr/bin/$program")
done
check "qzview calls the checked (fortified) C library functions" sh -c "nm -D '$root/usr/bin/qzview' | grep -q '_chk@'"
check "qzview is compiled with the stack protector" sh -c "nm -D '$root/usr/bin/qzview' | grep -q '__stack_chk_fail'"

desktop=$share/applications/qzview.desktop
for line in "Type=Application" "Exec=qzview %f" "Icon=qzview" "Terminal=false" \
            "MimeType=application/x-qzview-plot;application/x-nec2-deck;application/x-nec2c-output;"; do
  check "the desktop entry has $line" grep -q -x -F "$line" "$desktop"
done
check "the desktop entry is valid" desktop-file-validate "$desktop"
check "the AppStream metadata is valid" appstreamcli validate --no-net "$share/metainfo/qzview.metainfo.xml"

mime=$share/mime/packages/qzview.xml
check "the MIME type of plot files" grep -q '<mime-type type="application/x-qzview-plot">' "$mime"
for glob in '*.plt' '*.PLT' '*.nec' '*.NEC'; do check "matches $glob" grep -q -F "<glob pattern=\"$glob\"/>" "$mime"; done
if command -v update-mime-database >/dev/null; then
  mkdir -p "$work/mime/packages" && cp "$mime" "$work/mime/packages/"
  update-mime-database "$work/mime" 2>/dev/null
  check "shared-mime-info takes *.plt as a plot file" grep -q -F "application/x-qzview-plot:*.plt" "$work/mime/globs2"
  check "shared-mime-info takes *.nec as a NEC-2 deck" grep -q -F "application/x-nec2-deck:*.nec" "$work/mime/globs2"
  check "shared-mime-info knows a nec2c output by its heading" \
    grep -q -F "application/x-nec2c-output" "$work/mime/types"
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
for sample in array.plt yagi.plt nec/yagi-ground.plt nec/yagi-ground.nec nec/dipole-free.nec; do
  check "the sample $sample is installed" test -s "$samples/$sample"
done

doc=$share/doc/qzview
check "NOTICE and the changelog are installed" test -s "$doc/NOTICE" -a -s "$doc/changelog.gz"
check "the copyright file is debian/copyright" cmp -s "$doc/copyright" "$source_dir/debian/copyright"
check "the copyright file is in Debian's format" \
  grep -q -x -F "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright"
for licence in Expat CC-BY-SA-4.0-Int; do
  check "the copyright file gives the licence $licence" grep -q -x -F "License: $licence" "$doc/copyright"
done

# The installed programs run.
for program in qzview nec2plt qzview-preview; do
  check "the installed $program --version" test "$("$root/usr/bin/$program" --version | head -n 1)" = "$program $version"
done
yagi=$samples/nec/yagi-ground.plt
"$root/usr/bin/qzview" --headless --snap-dir "$work/installed" --printer "$work/print.prn" --keys '{Snap}{S-F10}' "$yagi"
check "the installed qzview draws an installed sample headless" test $? -eq 0 -a -s "$work/installed/snap-01.png"
"$built_viewer" --headless --snap-dir "$work/built" --keys '{Snap}' "$yagi"
check "  the same picture as the build tree's qzview" cmp -s "$work/installed/snap-01.png" "$work/built/snap-01.png"
check "the installed qzview-preview draws its print" "$root/usr/bin/qzview-preview" "$work/print.prn" "$work/print.png"
check "the installed qzview reports the figures of a sample" \
  sh -c "'$root/usr/bin/qzview' --report --format csv '$yagi' | grep -q '^$yagi,'"
check "the installed qzview exports a figure with the system's cairo" \
  "$root/usr/bin/qzview" --export "$work/figure.png" "$yagi"
if command -v nec2c >/dev/null; then
  check "the installed nec2plt makes a plot file the installed qzview reads" sh -c \
    "'$root/usr/bin/nec2plt' '$samples/nec/dipole-free.nec' '$work/dipole.plt' &&
     '$root/usr/bin/qzview' --report '$work/dipole.plt' >/dev/null"
fi

# cmake --install lays out the same files under its prefix; the package keeps
# the licence in its copyright file and adds Debian's changelog.
"$cmake" --install "$build" --prefix "$work/prefix" >/dev/null
installed_files() { (cd "$1" && find . -type f | grep -v -x -F -e ./share/doc/qzview/LICENSE -e ./share/doc/qzview/changelog.gz | sort); }
check "cmake --install installs the files of the package" \
  test "$(installed_files "$work/prefix")" = "$(installed_files "$root/usr")"
check "cmake --install installs the licence" test -s "$work/prefix/share/doc/qzview/LICENSE"

summary
