#!/usr/bin/env bash
# The Ansible module against ten simulated printers on loopback: the first run changes all
# ten, an identical second run changes none, and check mode with diff shows the differences
# without sending anything; a host name with separators reaches the printers whole, and one
# no line carries is refused.
#   tests/integrations/ansible-module.sh CORVANE_CLI CORVANE_PRINTER_SIM
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"
make_work

model=10
{
  echo "[printers]"
  for i in $(seq 0 9); do
    "$sim" --model "$model" --port 0 --record "$work/record$i" >"$work/port$i" &
    pids+=($!)
  done
  for i in $(seq 0 9); do
    wait_for -s "$work/port$i" || true
    echo "printer$i printer_port=$(head -n 1 "$work/port$i")"
  done
} >"$work/inventory"

cat >"$work/site.yml" <<YAML
- hosts: printers
  gather_facts: false
  connection: local
  tasks:
    - corvane.printer.config:
        target: "net:127.0.0.1:{{ printer_port }}"
        model: "$model"
        cli: "$cli"
        items:
          PRINT DARKNESS: "{{ darkness | default(15) }}"
          HOST NAME: "{{ host_name | default(inventory_hostname + ':7;a,b') }}"
YAML

run() {  # run PLAYBOOK-ARGS...: the recap's changed count summed over all hosts
  ANSIBLE_COLLECTIONS_PATH="$root/integrations/ansible" ANSIBLE_NOCOLOR=1 \
    ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3 ANSIBLE_LOCALHOST_WARNING=0 \
    ansible-playbook -i "$work/inventory" "$work/site.yml" "$@" >"$work/out" 2>&1 \
    || { cat "$work/out"; echo "playbook failed"; exit 1; }
  sed -n 's/.*changed=\([0-9]*\).*/\1/p' "$work/out" | awk '{ sum += $1 } END { print sum + 0 }'
}

sizes() { for i in $(seq 0 9); do stat -c %s "$work/record$i" 2>/dev/null || echo 0; done; }
# Configurations that reached printer $1 after byte $2 of its recording; requests name no item.
configured_after() { tail -c +"$(($2 + 1))" "$work/record$1" 2>/dev/null | grep -ac 'PRINT DARKNESS' || true; }

first=$(run)
[ "$first" -eq 10 ] || { cat "$work/out"; echo "first run: $first changed, expected 10"; exit 1; }
for i in $(seq 0 9); do
  grep -aq "HOST NAME"$'\t:\t'"printer$i:7;a,b"$'\r' "$work/record$i" \
    || { echo "printer$i was not sent its whole host name"; exit 1; }
done
second=$(run)
[ "$second" -eq 0 ] || { cat "$work/out"; echo "second run: $second changed, expected 0"; exit 1; }
mapfile -t before < <(sizes)
checked=$(run --check --diff -e darkness=20)
[ "$checked" -eq 10 ] || { cat "$work/out"; echo "check run: $checked changed, expected 10"; exit 1; }
grep -q 'PRINT DARKNESS: 20' "$work/out" || { cat "$work/out"; echo "check run shows no difference"; exit 1; }
for i in $(seq 0 9); do
  [ "$(configured_after "$i" "${before[$i]}")" -eq 0 ] || { echo "check mode configured printer$i"; exit 1; }
done
# A value no line carries is refused with the reason, not trimmed.
if (run -e 'host_name=" lead"') >/dev/null; then echo "a host name with a leading blank was taken"; exit 1; fi
grep -q 'a blank at its start' "$work/out" || { cat "$work/out"; echo "the refusal gives no reason"; exit 1; }
echo "ansible module: 10 changed, then 0, check mode sent nothing, a blank-led text refused"
