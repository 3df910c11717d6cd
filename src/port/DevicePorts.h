#pragma once
// Where the serial ports and the parallel and USB printer devices are: sysfs, /dev and /proc.

#include <string>
#include <vector>

namespace corvane {

// The file-system roots discovery looks under; tests lay out fake trees.
struct DiscoveryRoots {
    std::string sysfs = "/sys";
    std::string dev = "/dev";
    std::string proc = "/proc";
};

// A parallel or USB printer device and the model name it reports (IEEE 1284 device ID), if any.
struct DevicePort {
    std::string device;
    std::string model;
};

// The tty devices backed by hardware (/sys/class/tty/*/device), as device paths, in list
// order: each under its /dev/serial/by-id/ name where one leads to it. 8250 slots with no UART
// behind them (type 0) are left out.
std::vector<std::string> ListSerialPorts(const DiscoveryRoots& roots = {});

// /dev/lp*, with the model from the parallel port's IEEE 1284 probe.
std::vector<DevicePort> ListLptPorts(const DiscoveryRoots& roots = {});

// /dev/usb/lp*, with the model from /sys/class/usbmisc/lpN/device/ieee1284_id.
std::vector<DevicePort> ListUsbPorts(const DiscoveryRoots& roots = {});

// The "MDL:" (or "MODEL:") value of an IEEE 1284 device ID; empty when there is none.
std::string Ieee1284Model(const std::string& deviceId);

}  // namespace corvane
