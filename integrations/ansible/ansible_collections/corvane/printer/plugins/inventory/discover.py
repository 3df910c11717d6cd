# -*- coding: utf-8 -*-
# Copyright: Corvane developers
# Apache License 2.0 (see LICENSE at the top of the Corvane source tree)

from __future__ import absolute_import, division, print_function

__metaclass__ = type

DOCUMENTATION = r"""
---
name: discover
short_description: The label printers of a network, found by corvane-cli discover
description:
  - Runs C(corvane-cli discover --identify --json) over the networks and makes one host of
    every printer it identifies, in the group C(corvane_printers), with the variables
    C(printer_target) (the printer as a target URI, C(net:HOST:PORT)), C(printer_model) (its
    model, as C(corvane-cli models) names it for short) and C(printer_serial) (its serial
    number). The host is named by the printer's address.
  - This plugin always identifies. Identifying sends every host of the networks that takes a
    connection on the port the information request and the ALL request; these are short,
    but a printer of another kind (an office printer on port 9100) may print them. Name only
    networks of label printers. Nothing is ever configured by the inventory.
  - The hosts get C(ansible_connection=local), since a printer runs no Ansible of its own;
    the tasks run on the control machine and reach the printer over the network.
  - The inventory file must end in C(discover.yml) or C(discover.yaml).
version_added: "1.0.0"
options:
  plugin:
    description: The name of this plugin.
    required: true
    choices: ["corvane.printer.discover"]
  networks:
    description:
      - IPv4 networks in CIDR form (C(192.168.0.0/24), at most a /16), addresses or host names.
        The machine's own IPv4 networks when none is given.
    type: list
    elements: str
    default: []
  port:
    description: The printer port.
    type: int
    default: 9100
  cli:
    description: The path of corvane-cli. Found on PATH when not given.
    type: path
author:
  - Corvane developers
"""

EXAMPLES = r"""
# printers.discover.yml
plugin: corvane.printer.discover
networks:
  - 192.168.10.0/24
"""

import json
import shutil
import subprocess

from ansible.errors import AnsibleParserError
from ansible.module_utils.common.text.converters import to_native
from ansible.plugins.inventory import BaseInventoryPlugin

GROUP = "corvane_printers"


def short_model_name(name):
    """'LP-100Z (... Emulation)' is 'LP-100Z': what --model and the config module take."""
    return name.split(" (", 1)[0]


class InventoryModule(BaseInventoryPlugin):
    NAME = "corvane.printer.discover"

    def verify_file(self, path):
        return super(InventoryModule, self).verify_file(path) and path.endswith(
            ("discover.yml", "discover.yaml")
        )

    def parse(self, inventory, loader, path, cache=True):
        super(InventoryModule, self).parse(inventory, loader, path, cache)
        self._read_config_data(path)
        cli = self.get_option("cli") or shutil.which("corvane-cli")
        if not cli:
            raise AnsibleParserError("corvane-cli is not on PATH: give its path as cli")
        port = self.get_option("port")
        if not isinstance(port, int) or not 1 <= port <= 65535:
            raise AnsibleParserError("port must be a number 1-65535")
        networks = [to_native(network) for network in self.get_option("networks") or []]
        # No shell: a network text is one argument, whatever it holds.
        command = [cli, "discover", "--identify", "--json", "--port", str(port), "--"] + networks
        try:
            run = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=False)
        except OSError as error:
            raise AnsibleParserError("cannot run %s: %s" % (cli, to_native(error)))
        if run.returncode != 0:
            raise AnsibleParserError(
                "corvane-cli discover failed (exit %d): %s"
                % (run.returncode, to_native(run.stderr, errors="replace").strip())
            )
        self.inventory.add_group(GROUP)
        for line in to_native(run.stdout, errors="replace").splitlines():
            if not line.strip():
                continue
            try:
                found = json.loads(line)
            except ValueError:
                raise AnsibleParserError("corvane-cli discover printed a line that is not JSON: %s" % line)
            if found.get("printer") is not True:
                continue
            host = self.inventory.add_host(found["host"], group=GROUP)
            self.inventory.set_variable(host, "ansible_connection", "local")
            self.inventory.set_variable(host, "printer_target", found["target"])
            self.inventory.set_variable(host, "printer_model", short_model_name(found["model_name"]))
            self.inventory.set_variable(host, "printer_serial", found["serial_number"])
