# Shared by the end-to-end test scripts: check WHAT COMMAND... runs the command,
# counts it as passed or failed, and summary prints the closing line.
passed=0
failed=0
check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok - $what"
  else
    failed=$((failed + 1))
    echo "FAIL - $what"
  fi
}
summary() {
  echo "$passed passed, $failed failed"
  test "$failed" -eq 0
}
