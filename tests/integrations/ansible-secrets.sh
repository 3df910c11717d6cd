#!/usr/bin/env bash
# No credential given to the Ansible module reaches syslog, -vvv output or a command line in
# the clear: not on a run that sends it, not when the module fails before it knows which
# items are secret.
# The playbook runs in a mount namespace of its own whose /dev/log is a socket this test
# reads, so every line the module logs is seen.
#   tests/integrations/ansible-secrets.sh CORVANE_CLI CORVANE_PRINTER_SIM
set -euo pipefail
. "$(dirname "$0")/common.sh" "$@"
[ "$(id -u)" = 0 ] && unshare -m true 2>/dev/null || { echo "a private /dev/log needs root and mount namespaces: skipped"; exit 77; }
make_work

secret='Psk-0f-the-site-42'
"$sim" --model 10 --port 0 >"$work/port" &
pids+=($!)
wait_for -s "$work/port" || true

# corvane-cli as the module runs it, each command line noted: what any user of the host could
# read in /proc while it runs.
cat >"$work/cli" <<SH
#!/bin/sh
printf '%s\n' "\$*" >>"$work/command-lines"
exec "$cli" "\$@"
SH
chmod +x "$work/cli"

mkdir "$work/dev"
python3 - "$work/dev/log" "$work/syslog" <<'PY' &
import socket, sys
listener = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
listener.bind(sys.argv[1])
with open(sys.argv[2], "ab", buffering=0) as log:
    while True:
        log.write(listener.recv(65536) + b"\n")
PY
pids+=($!)
wait_for -S "$work/dev/log" || true

cat >"$work/site.yml" <<YAML
- hosts: localhost
  gather_facts: false
  connection: local
  tasks:
    - name: a run that sends the credential
      corvane.printer.config:
        target: "net:127.0.0.1:$(head -n 1 "$work/port")"
        model: "10"
        cli: "$work/cli"
        items:
          PRINT DARKNESS: 13
          WLAN PSK: "$secret"
    - name: a model the module does not know ends it before it has read the credentials
      corvane.printer.config:
        target: "net:127.0.0.1:$(head -n 1 "$work/port")"
        model: "LP-999"
        cli: "$cli"
        items:
          WLAN PSK: "$secret"
      ignore_errors: true
YAML

# /dev of the namespace: the few nodes Ansible needs, and the test's socket as /dev/log.
unshare -m bash -c '
  set -e
  for node in null zero random urandom tty; do
    touch "$1/dev/$node"; mount --bind "/dev/$node" "$1/dev/$node"
  done
  mkdir "$1/dev/shm" "$1/dev/pts"; mount --bind /dev/shm "$1/dev/shm"
  ln -s /proc/self/fd "$1/dev/fd"
  for n in 0:stdin 1:stdout 2:stderr; do ln -s "/proc/self/fd/${n%%:*}" "$1/dev/${n#*:}"; done
  mount --bind "$1/dev" /dev
  ANSIBLE_COLLECTIONS_PATH="$2/integrations/ansible" ANSIBLE_NOCOLOR=1 \
    ANSIBLE_PYTHON_INTERPRETER=/usr/bin/python3 ANSIBLE_LOCALHOST_WARNING=0 \
    ansible-playbook -vvv -i localhost, "$1/site.yml"' _ "$work" "$root" >"$work/out" 2>&1 \
  || { cat "$work/out"; echo "playbook failed"; exit 1; }
sleep 0.3

grep -q 'ok: \[localhost\]\|changed: \[localhost\]' "$work/out" || { cat "$work/out"; echo "the first task did not run"; exit 1; }
grep -q 'LP-999' "$work/out" || { cat "$work/out"; echo "the second task did not fail"; exit 1; }
grep -q 'Invoked with' "$work/syslog" || { cat "$work/syslog"; echo "nothing the module logged was seen"; exit 1; }
grep -q '^set ' "$work/command-lines" || { cat "$work/command-lines"; echo "set did not run"; exit 1; }
for place in syslog out command-lines; do
  if grep -a -n -- "$secret" "$work/$place"; then echo "the credential is in the clear in $place"; exit 1; fi
done
echo "no credential in syslog, -vvv output or a command line"
