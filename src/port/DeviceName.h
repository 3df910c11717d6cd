#pragma once
// Which kind of device a port name stands for.

#include <string>
#include <string_view>

#include "port/ConnectionSettings.h"

namespace corvane {

constexpr std::string_view DEFAULT_DEVICE_ROOT = "/dev";

// The device file `name` leads to, every symbolic link followed (/dev/serial/by-id/...,
// /dev/serial/by-path/..., udev's own names); the name itself when it leads nowhere.
std::string ResolveDeviceName(std::string_view name);

// True when the two names lead to the same device (the same device number, through any node
// or link such as /dev/serial/by-id/...) or the same file.
bool NameTheSameDevice(const std::string& left, const std::string& right);

// COM for terminals (serial ports, USB serial adapters, Bluetooth serial, pseudo-terminals as
// virtual serial ports), LPT for parallel ports, USB for USB printer devices, 0 for anything
// else. The device file the name leads to is classified first, then each link on the way
// back to the name as given: a stable link's own text ("serial/by-id/...") names no kind.
// Case-sensitive; only the beginning below the root counts. `deviceRoot` is "/dev" except in
// tests, which lay out a device tree of their own.
PortType ClassifyDeviceName(std::string_view name, std::string_view deviceRoot = DEFAULT_DEVICE_ROOT);

// The kind a device is opened as when the connection asks for `requested`: its kind, except
// that a pseudo-terminal stands in for whichever device is asked for (a virtual COM port, or
// a test's LPT or USB printer).
PortType DeviceKindFor(std::string_view name, PortType requested,
                       std::string_view deviceRoot = DEFAULT_DEVICE_ROOT);

}  // namespace corvane
