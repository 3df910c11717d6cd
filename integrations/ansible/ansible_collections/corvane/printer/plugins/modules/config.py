#!/usr/bin/python
# -*- coding: utf-8 -*-
# Copyright: Corvane developers
# Apache License 2.0 (see LICENSE at the top of the Corvane source tree)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
module: config
short_description: Bring a thermal label printer to a configuration with corvane-cli
description:
  - Reads the printer's configuration, compares it item by item with the wanted one, and
    sends the configuration only when the printer differs; every sent item is then read back
    and verified.
  - Every value is checked by corvane-cli's value rules before anything is sent.
  - In check mode the printer is read and compared, never written.
  - Printers on serial or USB lines are reached by running the module on the host they hang
    on; network printers can be reached from any host (use C(delegate_to)).
version_added: "1.0.0"
options:
  target:
    description:
      - The printer, as a target URI C(net:HOST[:PORT]), C(serial:DEV[?com-set=9600 8 1 N X]),
        C(lpt:DEV) or C(usb:DEV).
    type: str
    required: true
  model:
    description:
      - The printer model, as C(corvane-cli models) lists it (a number or a name).
    type: str
    required: true
  src:
    description:
      - A settings file holding the wanted items.
    type: path
  items:
    description:
      - The wanted items as a dictionary of item name to value, for example
        C(PRINT DARKNESS: 15). Names are compared without regard to case; the item names and
        allowed values are listed by C(corvane-cli items --model M).
      - Declared secret, so that Ansible logs none of it, not even when the module fails early.
        The values of items that are not credentials (WEP keys, PSK, EAP password) are then
        shown again in the results and the diff; a credential shows as C((hidden)).
    type: dict
  cli:
    description:
      - The path of corvane-cli. Found on PATH when not given.
    type: path
author:
  - Corvane developers
notes:
  - Supports check mode and diff mode; credential values show as C((hidden)).
"""

EXAMPLES = r"""
- name: Print darkness and host name on a network printer
  corvane.printer.config:
    target: "net:{{ printer_host }}:9100"
    model: "10"
    items:
      PRINT DARKNESS: 15
      HOST NAME: "{{ inventory_hostname }}"
  delegate_to: localhost

- name: A whole settings file on a printer attached to this host's serial port
  corvane.printer.config:
    target: "serial:/dev/serial/by-id/usb-label-printer-if00?com-set=9600 8 1 N X"
    model: "4"
    src: files/site-default.prn
"""

RETURN = r"""
differences:
  description: The items whose printer value differs from the wanted one.
  returned: always
  type: list
  elements: dict
  contains:
    name:
      description: The item name.
      type: str
    wanted:
      description: The wanted value ("(hidden)" for a credential).
      type: str
    printer:
      description: The printer's value, null when the printer lacks the item.
      type: str
"""

import json
import os
import tempfile

from ansible.module_utils.basic import AnsibleModule


def run_cli(module, cli, args, check_rc=True, data=None):
    rc, out, err = module.run_command([cli] + args, environ_update={"LC_ALL": "C.UTF-8"}, data=data,
                                      binary_data=True)
    if check_rc and rc != 0:
        module.fail_json(msg="corvane-cli %s failed: %s" % (args[0], err.strip() or out.strip()),
                         rc=rc, stderr=err, stdout=out)
    return rc, out, err


def credential_names(module, cli, model):
    _, out, _ = run_cli(module, cli, ["items", "--model", model, "--json"])
    try:
        listed = json.loads(out)
    except ValueError:
        module.fail_json(msg="corvane-cli items gave no JSON", stdout=out)
    return set(item["name"].upper() for item in listed.get("items", []) if item.get("credential"))


# The frame in front of a settings file's lines.
SETTINGS_PREFIX = b"~!!\r\n\x02\x1b~A\r\n"


def credential_lines(module, credentials):
    """The credentials as lines of a settings file, for corvane-cli set's standard input."""
    lines = []
    for name, value in credentials:
        text = str(value)
        if any(ord(c) < 0x20 or ord(c) == 0x7F for c in text):
            module.fail_json(msg="the value of %s holds a control character, which no line carries" % name)
        try:
            lines.append(name.upper().encode("latin-1") + b"\t:\t" + text.encode("latin-1") + b"\r\n")
        except UnicodeEncodeError:
            module.fail_json(msg="the value of %s holds a character the printer cannot take" % name)
    return SETTINGS_PREFIX + b"".join(lines) + b"END\r\n"


def wanted_file(module, cli, model, items, secret, scratch):
    """The settings file of the wanted items, checked by corvane-cli set."""
    path = os.path.join(scratch, "wanted.prn")
    # A credential never goes on a command line, which every user of the host can read
    # (/proc/PID/cmdline): it reaches set as a settings file on standard input.
    credentials = [(name, value) for name, value in items.items()
                   if name.upper() in secret and value not in (None, "")]
    assignments = ["%s=%s" % (name, "" if value is None else value) for name, value in items.items()
                   if (name, value) not in credentials]
    data = credential_lines(module, credentials) if credentials else None
    source = ["-"] if credentials else []
    run_cli(module, cli, ["set"] + source + assignments + ["--model", model, "-o", path], data=data)
    return path


def compare(module, cli, model, wanted, target):
    rc, out, err = run_cli(module, cli, ["diff", wanted, target, "--model", model, "--json"],
                           check_rc=False)
    try:
        answer = json.loads(out)
    except ValueError:
        answer = None
    if rc not in (0, 1) or answer is None:
        module.fail_json(msg="could not compare with %s: %s" % (target, err.strip()), rc=rc,
                         stderr=err)
    # Only the items the wanted file holds matter; the printer holds every item it knows.
    return [d for d in answer.get("differences", []) if d.get("a") is not None]


def diff_text(differences, side):
    return "".join("%s: %s\n" % (d["name"], "-" if d.get(side) is None else d[side])
                   for d in differences)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            target=dict(type="str", required=True),
            model=dict(type="str", required=True),
            src=dict(type="path"),
            # Secret as a whole: Ansible logs parameters ("Invoked with ...") and shows them
            # with a failure before the module knows which items are credentials.
            items=dict(type="dict", no_log=True),
            cli=dict(type="path"),
        ),
        mutually_exclusive=[("src", "items")],
        required_one_of=[("src", "items")],
        supports_check_mode=True,
    )
    params = module.params
    cli = params["cli"] or module.get_bin_path("corvane-cli", required=True)
    model = params["model"]
    target = params["target"]

    secret = set()
    if params["items"]:
        # Once the credentials are known, only their values stay masked in what is returned.
        secret = credential_names(module, cli, model)
        kept = set(str(value) for name, value in params["items"].items()
                   if name.upper() in secret and value not in (None, ""))
        for name, value in params["items"].items():
            if value is not None and str(value) not in kept:
                module.no_log_values.discard(str(value))

    scratch = tempfile.mkdtemp(prefix="corvane-")
    try:
        os.chmod(scratch, 0o700)
        wanted = params["src"] or wanted_file(module, cli, model, params["items"], secret, scratch)
        differences = compare(module, cli, model, wanted, target)
        result = dict(
            changed=bool(differences),
            differences=[dict(name=d["name"], wanted=d.get("a"), printer=d.get("b"))
                         for d in differences],
        )
        if module._diff:
            result["diff"] = dict(before=diff_text(differences, "b"),
                                  after=diff_text(differences, "a"),
                                  before_header=target, after_header=params["src"] or "items")
        if differences and not module.check_mode:
            run_cli(module, cli, ["send", wanted, target, "--model", model, "--yes", "--verify"])
        module.exit_json(**result)
    finally:
        for name in os.listdir(scratch):
            os.unlink(os.path.join(scratch, name))
        os.rmdir(scratch)


if __name__ == "__main__":
    main()
