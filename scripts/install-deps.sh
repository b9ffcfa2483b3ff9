#!/usr/bin/env bash
# Installs the Debian packages of the named sets, only those that are missing,
# as root or through sudo. Usage: scripts/install-deps.sh [SET...]
#   runtime  what the programs need to run
#   build    what building them needs (compiler, CMake, headers, build-time fonts)
#   test     what the tests need
#   package  what making the Debian package needs besides build (debhelper)
#   bench    what benchmarks/compare-peers.sh needs besides a build
# Without a set it installs runtime, build and test: what scripts/run-tests.sh needs.
set -euo pipefail

runtime=(libsdl2-2.0-0 libpng16-16 zlib1g libcairo2 nec2c)
# fonts-pc holds the PC ROM fonts whose glyphs FreeType rasterises at build time.
build=(build-essential cmake ninja-build pkg-config libpng-dev zlib1g-dev
       libfreetype-dev fonts-pc libsdl2-dev libcairo2-dev fonts-dejavu-core fontconfig)
# dpkg-buildpackage (dpkg-dev) runs debian/rules with debhelper.
package=(dpkg-dev debhelper)
# Xvfb, xdotool and ImageMagick drive and capture the real window; libx11-dev
# builds the small program that closes it. poppler-utils and librsvg2-bin turn
# exported PDF and SVG figures into pictures. clang with its runtime libraries
# (libFuzzer, the sanitizers) builds the fuzz harnesses; the harnesses read the
# figures' JSON with nlohmann-json and the exported SVG with libxml2. The package's test
# builds it with debhelper, checks it with lintian, and validates the desktop
# entry (desktop-file-utils) and the AppStream metadata (appstream). clang-format
# checks that every source keeps the layout of .clang-format; python3 runs the
# check of the sources' and functions' lengths.
test=(googletest libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
      xvfb xdotool imagemagick poppler-utils librsvg2-bin clang libclang-rt-14-dev nlohmann-json3-dev libxml2-dev
      clang-format python3 "${package[@]}" lintian desktop-file-utils appstream)
# The peers the benchmark compares with, and what its window measurement uses.
bench=(gnuplot-nox python3-matplotlib libx11-dev libxtst-dev xvfb xdotool)

usage() {
  echo "usage: install-deps.sh [runtime|build|package|test|bench]..." >&2
  exit 2
}

sets=("$@")
if [ ${#sets[@]} -eq 0 ]; then sets=(runtime build test); fi
packages=()
for set in "${sets[@]}"; do
  case "$set" in
    runtime) packages+=("${runtime[@]}") ;;
    build) packages+=("${build[@]}") ;;
    package) packages+=("${package[@]}") ;;
    test) packages+=("${test[@]}") ;;
    bench) packages+=("${bench[@]}") ;;
    *) usage ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  case " ${missing[*]} " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
# sudo starts apt-get with an environment of its own: the setting goes through env.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
