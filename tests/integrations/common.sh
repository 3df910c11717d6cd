# What the Ansible tests share, sourced by each:
#   . "$(dirname "$0")/common.sh" CORVANE_CLI CORVANE_PRINTER_SIM
# The programs under test, the engine (ctest counts exit 77 as skipped: it is an optional part
# of the test set), and a work folder whose simulators are stopped and which is removed on
# every exit.
cli=$(realpath "$1")
sim=$(realpath "$2")
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
command -v ansible-playbook >/dev/null || { echo "ansible-playbook is not installed (ansible-core): skipped"; exit 77; }

cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Made only once the test runs where it stays: a script that re-executes itself in a namespace
# makes it after that.
make_work() {
  work=$(mktemp -d)
  pids=()
  trap cleanup EXIT
}

# Waits up to 10 s for a path to pass a test ("-s FILE" has content, "-S FILE" is a socket).
wait_for() {
  for _ in $(seq 200); do test "$@" && return 0; sleep 0.05; done
  return 1
}
