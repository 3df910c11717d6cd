#!/usr/bin/env bash
# Writes src/cli/code-order.txt: the sections of the functions corvane-cli runs at start, in a
# send and in a receive, in that order, each group in the order a run first ran them; then the
# sections of the read-only data those runs read, in the same way. The link lays these out side
# by side ahead of the rest of the code and of the data (src/cli/CMakeLists.txt): the kernel
# maps 64 KB around each page a run first touches, so a run that uses a little of everything
# maps nearly all of it. Run it again after large changes to what those commands run; a stale
# list costs only memory and time.
#
# The profile is every address at which corvane-cli ran an instruction or read memory, under
# valgrind's lackey, of a corvane-cli linked without a list, talking to simulated printers. The
# link map tells which section of which object each data address is in. Equal strings are
# merged into one, in whichever section came first: so the runs are profiled again, linked with
# the list, and the data they still read outside it is added, until there is none. The build is
# left linked with the new list.
#
#   scripts/code-order.sh [BUILD_DIR]      (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
cli=$build/src/cli/corvane-cli
link_map=$build/src/cli/corvane-cli.map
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
# boiled down to the addresses of the instructions run (NAME.used) and of the memory read
# (NAME.read), each in the order first used, one a line.
profile() {
  local name=$1
  shift
  HOME=$work/home XDG_STATE_HOME=$work/home/state XDG_CONFIG_HOME=$work/home/config \
    valgrind --tool=lackey --trace-mem=yes --log-file="$work/$name.trace" \
    "$cli" "$@" >/dev/null 2>&1 </dev/null || true
  awk -v code="$work/$name.used" -v data="$work/$name.read" '
    $1 == "I" { split($2, a, ","); if (!(a[1] in ran)) { ran[a[1]]; print a[1] >code } }
    $1 == "L" || $1 == "M" { split($2, a, ","); if (!(a[1] in read)) { read[a[1]]; print a[1] >data } }
  ' "$work/$name.trace"
  rm "$work/$name.trace"
}
send=(send --model 10 --advanced --skip-unavailable --yes)
receive=(receive --model 10 --yes --scope all)
profile_all() {
  profile start-models models
  profile start-version --version
  profile send-fleet "${send[@]}" --targets "$work/targets" "$settings"
  profile send-one "${send[@]}" --net "127.0.0.1:$port" "$settings"
  profile receive-one "${receive[@]}" --net "127.0.0.1:$port" -o "$work/one.prn"
  profile receive-fleet "${receive[@]}" --targets "$work/targets" -o "$work/backup"
  nm --defined-only -S "$cli" >"$work/symbols"
}

cat >"$work/order.py" <<'EOF'
import bisect, collections, re, sys

# order.py write|add LIST SYMBOLS MAP RUNS...: "write" writes the list anew from the runs'
# code and data; "add" appends to it the data the runs read outside it. Exits with 3 when
# there was nothing to add.
mode, out, symbol_file, map_file, groups, group = *sys.argv[1:5], [], []
for arg in sys.argv[5:] + ["--"]:
    if arg == "--":
        groups.append(group)
        group = []
    else:
        group.append(arg)
# Valgrind loads a position-independent program at this address.
BASE = 0x108000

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

# The read-only data's sections, from the link map: an input section's name and address are
# on one line, or the name alone on one and the address, size and object on the next. Only
# those the list did not lay out are looked up.
data, named, name, output = [], collections.Counter(), None, None
for line in open(map_file):
    if not line.startswith(" "):
        output = (line.split() or [None])[0]
        continue
    if output not in (".rodata", ".rodata.ordered"):
        continue
    m = re.match(r" (\.\S+)(?:\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*))?$", line)
    if m and m[2] is None:
        name = m[1]
        continue
    if m:
        name, start, size, obj = m[1], m[2], m[3], m[4]
    else:
        m = re.match(r"\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+(\S.*)$", line)
        if not m or name is None:
            continue
        start, size, obj = m[1], m[2], m[3]
    named[name] += 1
    if output == ".rodata" and int(size, 16) > 0:
        data.append((int(start, 16), int(size, 16), name, obj))
    name = None
data.sort()
data_starts = [section[0] for section in data]

def data_line(section):
    start, size, name, obj = section
    # A name that several objects' sections share (merged strings and constants, a library
    # built without sections of its own) is told apart by its object: "libstdc++.a(locale.o)"
    # is "*libstdc++.a:locale.o" to the link.
    if named[name] == 1:
        return name
    m = re.match(r"(?:.*/)?([^/]+\.a)\((.+)\)$", obj)
    return f"{name} *{m[1]}:{m[2]}" if m else f"{name} *{obj.rsplit('/', 1)[-1]}"

lines = []
if mode == "add":
    lines = [line.rstrip("\n") for line in open(out) if not line.startswith("#")]
seen, known = set(lines), len(lines)
for files in groups:
    for path in files:
        used = [int(line, 16) - BASE for line in open(path + ".used")]
        if main not in used:
            sys.exit(f"code-order.sh: {path}: main never ran at the expected address")
        for address in used if mode == "write" else []:
            span = span_of(address)
            if span is None or span in seen:
                continue
            seen.add(span)
            for name in sorted(names[span]):
                if name.endswith(".cold"):
                    lines.append(".text.unlikely." + name[: -len(".cold")])
                else:
                    lines.append(".text." + name)
for files in groups:
    for path in files:
        for line in open(path + ".read"):
            address = int(line, 16) - BASE
            k = bisect.bisect_right(data_starts, address) - 1
            if k < 0 or address >= data[k][0] + data[k][1]:
                continue
            section = data_line(data[k])
            if section not in seen:
                seen.add(section)
                lines.append(section)
# The strings of the functions that ran: a run read them, but where an equal string of
# another section was kept in their place, the read above named that one.
if mode == "write":
    strings = collections.defaultdict(list)
    for name in named:
        if m := re.match(r"\.rodata\.(.+)\.str1\.\d+$", name):
            strings[m[1]].append(name)
    for line in [line for line in lines if line.startswith(".text.")]:
        for name in strings[re.sub(r"^\.text\.(unlikely\.)?", "", line)]:
            if name not in seen:
                seen.add(name)
                lines.append(name)
with open(out, "w") as f:
    f.write("# Written by scripts/code-order.sh: the sections of the functions corvane-cli runs at\n"
            "# start, in a send and in a receive, then those of the read-only data they read,\n"
            "# laid out in this order ahead of the rest.\n")
    f.write("".join(line + "\n" for line in lines))
print(f"{out}: {len(lines) - known} sections {'added' if mode == 'add' else 'written'}")
sys.exit(0 if len(lines) > known else 3)
EOF
# order MODE: the list written, or added to, from the runs just profiled.
order() {
  python3 "$work/order.py" "$1" "$out" "$work/symbols" "$link_map" \
    "$work"/start-models "$work"/start-version -- "$work"/send-fleet "$work"/send-one -- \
    "$work"/receive-one "$work"/receive-fleet
}
profile_all
order write
cmake -S "$here/.." -B "$build" -DCORVANE_CODE_ORDER=ON >/dev/null
for _ in $(seq 10); do
  cmake --build "$build" --target corvane-cli >/dev/null
  profile_all
  status=0
  order add || status=$?
  [ "$status" = 3 ] && break
  [ "$status" = 0 ] || exit "$status"
done
cmake --build "$build" --target corvane-cli >/dev/null
