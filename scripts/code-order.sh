#!/usr/bin/env bash
# Writes src/cli/code-order.txt: the sections of the functions corvane-cli runs at start, in a
# send and in a receive, in that order, each group in the order a run first ran them. The link
# lays these out side by side ahead of the rest of the code (src/cli/CMakeLists.txt): the kernel
# maps 64 KB around each page a run first touches, so a run that uses a little of everything
# maps nearly all of it. Run it again after large changes to what those commands run; a stale
# list costs only memory and time.
#
# The profile is every address at which corvane-cli ran an instruction, under valgrind's lackey,
# of a corvane-cli linked without a list, talking to simulated printers. The build is linked
# with the new list afterwards.
#
#   scripts/code-order.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
cli=$build/src/cli/corvane-cli
sim=$build/tools/printer-sim/corvane-printer-sim
settings=$here/../tests/data/listings/lp500-all.prn
out=$here/../src/cli/code-order.txt
command -v valgrind >/dev/null || { echo "code-order.sh: needs valgrind" >&2; exit 1; }
cmake -S "$here/.." -B "$build" -DCORVANE_CODE_ORDER=OFF >/dev/null
cmake --build "$build" --target corvane-cli corvane-printer-sim >/dev/null

model=10
# shellcheck source=simulators.sh
. "$here/simulators.sh"
# A fleet of 30 on three printers: enough for the engine to grow past its first threads.
for _ in 1 2 3; do
  start_sim port --port 0
  echo "127.0.0.1:$port" >>"$work/three"
done
for _ in $(seq 10); do cat "$work/three"; done >"$work/targets"
mkdir -p "$work/backup"
# As on a machine where a queue was once paused and resumed: an empty record is read at start.
mkdir -p -m 700 "$work/home" "$work/home/state" "$work/home/state/corvane"
install -m 600 /dev/null "$work/home/state/corvane/paused-queues"

# profile NAME ARGS...: corvane-cli ARGS under lackey, in a home of its own; the trace is
# boiled down to the addresses of the instructions run, in the order first run, one a line.
profile() {
  local name=$1
  shift
  HOME=$work/home XDG_STATE_HOME=$work/home/state XDG_CONFIG_HOME=$work/home/config \
    valgrind --tool=lackey --trace-mem=yes --log-file="$work/$name.trace" \
    "$cli" "$@" >/dev/null 2>&1 </dev/null || true
  awk '$1 == "I" { split($2, a, ","); if (!(a[1] in seen)) { seen[a[1]]; print a[1] } }' \
    "$work/$name.trace" >"$work/$name.used"
  rm "$work/$name.trace"
}
send=(send --model 10 --advanced --skip-unavailable --yes)
receive=(receive --model 10 --yes --scope all)
profile start-models models
profile start-version --version
profile send-fleet "${send[@]}" --targets "$work/targets" "$settings"
profile send-one "${send[@]}" --net "127.0.0.1:$port" "$settings"
profile receive-one "${receive[@]}" --net "127.0.0.1:$port" -o "$work/one.prn"
profile receive-fleet "${receive[@]}" --targets "$work/targets" -o "$work/backup"

nm --defined-only -S "$cli" >"$work/symbols"
python3 - "$out" "$work/symbols" "$work"/start-*.used -- "$work"/send-*.used -- "$work"/receive-*.used <<'EOF'
import bisect, collections, sys

out, symbol_file, groups, group = sys.argv[1], sys.argv[2], [], []
for arg in sys.argv[3:] + ["--"]:
    if arg == "--":
        groups.append(group)
        group = []
    else:
        group.append(arg)

# Functions by address; several names at one address are aliases (a complete-object
# constructor and the base-object one whose section carries the name).
names = collections.defaultdict(list)
for line in open(symbol_file):
    fields = line.split()
    if len(fields) == 4 and fields[2] in "tTW" and int(fields[1], 16) > 0:
        names[(int(fields[0], 16), int(fields[1], 16))].append(fields[3])
spans = sorted(names)
starts = [span[0] for span in spans]
main = next(span[0] for span, known in names.items() if "main" in known)

def span_of(address):
    k = bisect.bisect_right(starts, address) - 1
    if k >= 0 and address < spans[k][0] + spans[k][1]:
        return spans[k]
    return None

# Valgrind loads a position-independent program at this address.
BASE = 0x108000
seen, lines = set(), []
for files in groups:
    for path in files:
        used = [int(line, 16) - BASE for line in open(path)]
        if main not in used:
            sys.exit(f"code-order.sh: {path}: main never ran at the expected address")
        for address in used:
            span = span_of(address)
            if span is None or span in seen:
                continue
            seen.add(span)
            for name in sorted(names[span]):
                if name.endswith(".cold"):
                    lines.append(".text.unlikely." + name[: -len(".cold")])
                else:
                    lines.append(".text." + name)
with open(out, "w") as f:
    f.write("# Written by scripts/code-order.sh: the sections of the functions corvane-cli runs at\n"
            "# start, in a send and in a receive, laid out in this order ahead of the rest.\n")
    f.write("".join(line + "\n" for line in lines))
print(f"{out}: {len(lines)} sections")
EOF
cmake -S "$here/.." -B "$build" -DCORVANE_CODE_ORDER=ON >/dev/null
cmake --build "$build" --target corvane-cli >/dev/null
