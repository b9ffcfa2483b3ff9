#!/usr/bin/env bash
# End-to-end checks of what qzview loads and of window runs that cannot open a
# window: runs without a window never map SDL2, and only --export maps cairo; a
# missing or broken SDL2, or no
# display at all, gives the driver message, exit status 3 and one line on
# standard error that says why and names --headless.
# Usage: window_loading_e2e.sh QZVIEW NOT_SDL_DIR SAMPLES_DIR
set -uo pipefail
source "$(dirname "$0")/../../scripts/check-lib.sh"
qzview=$1
not_sdl=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$samples/array.plt" .
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# The libraries the dynamic loader brings in for one run, by its own account.
loaded_by() {
  rm -f ld.*
  LD_DEBUG=libs LD_DEBUG_OUTPUT="$work/ld" timeout 10 "$@" >/dev/null 2>&1 </dev/null
  cat ld.* 2>/dev/null
}
maps_sdl() { loaded_by "$@" | grep -q 'libSDL2'; }
no_sdl() { ! maps_sdl "$@"; }

check "a headless picture does not load SDL2" no_sdl "$qzview" --headless --snap-dir pics array.plt
check "--version does not load SDL2" no_sdl "$qzview" --version
check "--help does not load SDL2" no_sdl "$qzview" --help
check "--report does not load SDL2" no_sdl "$qzview" --report array.plt
check "--export does not load SDL2" no_sdl "$qzview" --export out.png array.plt
check "a window run loads SDL2 (so the checks above can see it)" \
  maps_sdl env -u DISPLAY -u WAYLAND_DISPLAY "$qzview" array.plt

# cairo brings X11 and the font libraries: only the vector export loads it.
maps_cairo() { loaded_by "$@" | grep -q 'libcairo'; }
no_desktop_library() { ! loaded_by "$@" | grep -q -E 'libcairo|libX11|libSDL2|libfontconfig'; }
check "a headless picture loads no desktop library" no_desktop_library "$qzview" --headless --snap-dir pics array.plt
check "--report loads no desktop library" no_desktop_library "$qzview" --report array.plt
check "--version loads no desktop library" no_desktop_library "$qzview" --version
check "--export loads cairo" maps_cairo "$qzview" --export out.svg array.plt

# A run that cannot open a window: exit status 3, the driver message in the
# final picture's text, one line on standard error. `timeout` turns a hang into
# a failure.
no_window() {
  local name=$1
  shift
  rm -rf "$name"
  timeout 10 "$@" --snap-dir "$name" array.plt 2>"$name.err"
  echo $? >"$name.rc"
}
ends_as_no_display() {
  local name=$1 reason=$2
  test "$(cat "$name.rc")" -eq 3 &&
    test "$(sed -n 2p "$name/final.txt")" = " The QZHGC plot driver must be loaded before plotting" &&
    test "$(wc -l <"$name.err")" -eq 1 &&
    grep -q "^qzview: no display found (.*$reason.*); run with --headless" "$name.err"
}

no_window nodisplay env -u DISPLAY -u WAYLAND_DISPLAY "$qzview"
check "without DISPLAY and WAYLAND_DISPLAY: the driver message" \
  ends_as_no_display nodisplay "DISPLAY and WAYLAND_DISPLAY are not set"
no_window memoryonly env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen "$qzview"
check "a video driver that shows no window is refused" \
  ends_as_no_display memoryonly "SDL_VIDEODRIVER names offscreen, which shows no window on a screen"
no_window deadx env -u WAYLAND_DISPLAY DISPLAY=:65000 "$qzview"
check "an X display that does not answer: the driver message" ends_as_no_display deadx "x11 at DISPLAY=:65000: "

mkdir -p empty-lib
printf 'not a library' >empty-lib/libSDL2-2.0.so.0
no_window broken env LD_LIBRARY_PATH="$work/empty-lib" DISPLAY=:0 "$qzview"
check "a damaged libSDL2-2.0.so.0: the driver message" ends_as_no_display broken "cannot load libSDL2-2.0.so.0"
no_window notsdl env LD_LIBRARY_PATH="$not_sdl" DISPLAY=:0 "$qzview"
check "a libSDL2-2.0.so.0 that is not SDL2: the driver message" \
  ends_as_no_display notsdl "libSDL2-2.0.so.0 has no SDL_GetError"
for name in broken notsdl; do
  check "$name: the reason names the Debian package to install" \
    grep -q -F "(install the Debian package libsdl2-2.0-0)" "$name.err"
done

# --export without a usable cairo: exit 1, one line naming the package.
printf 'not a library' >empty-lib/libcairo.so.2
LD_LIBRARY_PATH="$work/empty-lib" timeout 10 "$qzview" --export nocairo.svg array.plt 2>nocairo.err
check "--export with a damaged libcairo.so.2: exit 1, nothing written" test $? -eq 1 -a ! -e nocairo.svg
check "  one line, naming the Debian package to install" sh -c \
  "test \"\$(wc -l <nocairo.err)\" -eq 1 && grep -q '^qzview: cannot load libcairo.so.2: .*(install the Debian package libcairo2)$' nocairo.err"

summary
