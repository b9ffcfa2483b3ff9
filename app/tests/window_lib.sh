# Shared by the end-to-end tests of the window: a private Xvfb, the window of a
# run of qzview found by its process, screenshots sampled back to the page's
# pixels and compared with headless pictures, and the test's own folder `work`
# (made by the caller), which goes at the end with Xvfb and the program.
# shellcheck shell=bash
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  # Xvfb removes its socket as it goes: waiting for that keeps it from removing
  # the socket of a server that the next run starts on the same display number.
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number of Xvfb's own choosing.
exec 3<> "$work/display-number"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display-number" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display-number")"
# The pointer waits off the windows until a step moves it: over the plot it
# would show the cursor.
xdotool mousemove 0 0
# The desktop libraries behind SDL keep allocations until exit, which a
# sanitizer build would report as leaks of the program.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() { echo "FAIL: $*"; exit 1; }
passed=0
ok() {
  passed=$((passed + 1))
  echo "ok $passed - $*"
}

# start_window COMMAND...: the command runs qzview in a window.
start_window() {
  "$@" &
  app_pid=$!
  window=""
  # Generous: a sanitizer build on a loaded machine starts slowly.
  for _ in $(seq 300); do
    # This run's window only: the last run's may linger until the X server has
    # seen its program go.
    window=$(xdotool search --all --pid "$app_pid" --name '^QZVIEW' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    # What the X server was doing, to tell a server that went from one that
    # turned the program away.
    kill -0 "$xvfb_pid" 2>/dev/null && echo "# Xvfb is running" || echo "# Xvfb has gone"
    if kill -0 "$app_pid" 2>/dev/null; then
      echo "# the program runs: $(tr '\0' ' ' <"/proc/$app_pid/cmdline"), waiting in $(cat "/proc/$app_pid/wchan" 2>/dev/null)"
      xdotool search --name '' getwindowname %@ 2>/dev/null | sed 's/^/# a window: /' || true
    else
      echo "# the program has ended"
    fi
    xdotool getdisplaygeometry >/dev/null 2>&1 && echo "# $DISPLAY answers" || echo "# $DISPLAY does not answer"
    sed 's/^/# Xvfb: /' "$work/xvfb.log"
    fail "no window appeared"
  fi
}

# Waits until two screenshots in a row are equal, then keeps the last one.
settled_shot() {
  local out=$1 previous=""
  for _ in $(seq 40); do
    sleep 0.15
    import -window "$window" "$work/shot.png" 2>/dev/null || continue
    local sum
    sum=$(md5sum < "$work/shot.png")
    if [ "$sum" = "$previous" ]; then
      convert "$work/shot.png" -sample "$(identify -format '%[fx:w*1]x%[fx:h*1]' "$work/expected.png")!" "$out"
      return
    fi
    previous=$sum
  done
  fail "the window never settled"
}

# The folder of the headless pictures that check_step compares with.
shots=headless
check_step() {
  local number=$1 what=$2
  local expected
  expected=$(printf '%s/snap-%02d.png' "$shots" "$number")
  cp "$expected" "$work/expected.png"
  settled_shot "$work/got-$number.png"
  local differing
  differing=$(compare -metric AE "$work/got-$number.png" "$expected" null: 2>&1 || true)
  [ "$differing" = "0" ] || fail "step $number ($what): $differing pixels differ from the headless picture"
  ok "$what"
}

