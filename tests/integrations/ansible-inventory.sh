#!/usr/bin/env bash
# The inventory plugin corvane.printer.discover over a subnet in a network namespace of the
# test's own: 10.77.0.0/24 on its loopback, 20 simulated printers of different models and
# serial numbers on port 9100 of 20 addresses, and two listeners there that are not printers
# (one answers garbage, one never answers). The inventory holds exactly the 20 printers with
# their target, model and serial number, and a playbook over it configures all 20.
#   tests/integrations/ansible-inventory.sh CORVANE_CLI CORVANE_PRINTER_SIM
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"
# A namespace of our own is optional here too.
if [ -z "${CORVANE_TEST_IN_NAMESPACE:-}" ]; then
  unshare -n true 2>/dev/null || { echo "no network namespace of our own here: skipped"; exit 77; }
  exec env CORVANE_TEST_IN_NAMESPACE=1 unshare -n "$0" "$@"
fi
ip link set lo up
ip addr add 10.77.0.254/24 dev lo

make_work

models=(LP-100 LP-100Z LP-200 LP-200Z LP-300 LP-300Z LP-400 LP-400Z LP-350 LP-350Z LP-500 LP-500Z)
: >"$work/expected"
for i in $(seq 0 19); do
  address=10.77.0.$((5 + i * 9))
  model=$(((i * 7) % 12))
  "$sim" --host "$address" --port 9100 --model "$model" --serial-number "INV$((1000 + i))" \
    --record "$work/record$i" >"$work/port$i" &
  pids+=($!)
  echo "$address net:$address:9100 ${models[$model]} INV$((1000 + i))" >>"$work/expected"
done
# The two that are not printers.
python3 - 10.77.0.100 10.77.0.200 "$work/others" <<'PY' &
import socket, sys, threading
def serve(address, garbage):
    listener = socket.socket()
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind((address, 9100))
    listener.listen(16)
    open(sys.argv[3] + "." + address, "w").close()
    while True:
        connection, _ = listener.accept()
        threading.Thread(target=talk, args=(connection, address, garbage), daemon=True).start()
def talk(connection, address, garbage):
    with connection, open(sys.argv[3] + "." + address, "ab") as record:
        while True:
            got = connection.recv(4096)
            if not got:
                return
            record.write(got)
            if garbage:
                connection.sendall(b"\x01\xfe#!garbage?\x7f\r\n")
threading.Thread(target=serve, args=(sys.argv[1], True), daemon=True).start()
serve(sys.argv[2], False)
PY
pids+=($!)
for i in $(seq 0 19); do
  wait_for -s "$work/port$i" || true
done
for address in 10.77.0.100 10.77.0.200; do
  wait_for -e "$work/others.$address" || true
done

cat >"$work/printers.discover.yml" <<YAML
plugin: corvane.printer.discover
networks:
  - 10.77.0.0/24
port: 9100
cli: $cli
YAML

export ANSIBLE_COLLECTIONS_PATH="$root/integrations/ansible" ANSIBLE_NOCOLOR=1 \
  ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3 ANSIBLE_LOCALHOST_WARNING=0 ANSIBLE_INVENTORY_UNPARSED_FAILED=1
ansible-inventory -i "$work/printers.discover.yml" --list >"$work/inventory.json" 2>"$work/inventory.err" \
  || { cat "$work/inventory.err"; echo "ansible-inventory failed"; exit 1; }
python3 - "$work/inventory.json" "$work/expected" <<'PY'
import json, sys
inventory = json.load(open(sys.argv[1]))
hosts = inventory["_meta"]["hostvars"]
expected = {}
for line in open(sys.argv[2]):
    address, target, model, serial = line.split()
    expected[address] = {"printer_target": target, "printer_model": model, "printer_serial": serial}
got = {host: {key: variables.get(key) for key in ("printer_target", "printer_model", "printer_serial")}
       for host, variables in hosts.items()}
if got != expected:
    sys.exit("inventory differs:\n got %s\n expected %s" % (sorted(got.items()), sorted(expected.items())))
if sorted(inventory["corvane_printers"]["hosts"]) != sorted(expected):
    sys.exit("the group corvane_printers does not hold the 20 printers")
PY

cat >"$work/site.yml" <<'YAML'
- hosts: corvane_printers
  gather_facts: false
  tasks:
    - corvane.printer.config:
        target: "{{ printer_target }}"
        model: "{{ printer_model }}"
        cli: "{{ cli }}"
        items:
          PRINT DARKNESS: 3
YAML
ansible-playbook -i "$work/printers.discover.yml" "$work/site.yml" -e "cli=$cli" >"$work/out" 2>&1 \
  || { cat "$work/out"; echo "playbook failed"; exit 1; }
changed=$(sed -n 's/.*changed=\([0-9]*\).*/\1/p' "$work/out" | awk '{ sum += $1 } END { print sum + 0 }')
[ "$changed" -eq 20 ] || { cat "$work/out"; echo "playbook changed $changed printers, expected 20"; exit 1; }
for i in $(seq 0 19); do
  grep -aq "PRINT DARKNESS"$'\t:\t'"3"$'\r' "$work/record$i" \
    || { echo "printer $i was not configured"; exit 1; }
done
echo "ansible inventory: 20 printers with target, model and serial number; a playbook configured all 20"
