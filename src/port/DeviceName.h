#pragma once
// Which kind of device a port name stands for.

#include <string_view>

#include "port/ConnectionSettings.h"

namespace corvane {

constexpr std::string_view DEFAULT_DEVICE_ROOT = "/dev";

// COM for terminals (serial ports, USB serial adapters, Bluetooth serial, pseudo-terminals as
// virtual serial ports), LPT for parallel ports, USB for USB printer devices, 0 for anything
// else. Case-sensitive; only the beginning of the name counts. `deviceRoot` is "/dev" except
// in tests, which lay out a device tree of their own.
PortType ClassifyDeviceName(std::string_view name, std::string_view deviceRoot = DEFAULT_DEVICE_ROOT);

// The kind a device is opened as when the connection asks for `requested`: its name's kind,
// except that a pseudo-terminal stands in for whichever device is asked for (a virtual COM
// port, or a test's LPT or USB printer).
PortType DeviceKindFor(std::string_view name, PortType requested,
                       std::string_view deviceRoot = DEFAULT_DEVICE_ROOT);

}  // namespace corvane
