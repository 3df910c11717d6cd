#pragma once
// Where printers and ports are: the CUPS queues with the port behind each, the serial ports
// from sysfs, and the parallel and USB printer devices.

#include <string>
#include <vector>

#include "connection/ConnectionSettings.h"

namespace corvane {

// The port behind a queue: its kind and the text the main window shows for it. For NET the
// detail is always "host, port", which the window splits at ", ".
struct PrinterPortClass {
    PortType portType = PORT_NONE;
    std::string detail;
};

// socket://host[:port] -> NET "host, port" (9100 without a port);
// serial:DEVICE?baud=..+bits=..+parity=..+flow=..+stop=.. -> COM "DEVICE, <COM settings text>"
// (the device alone when the URI carries no options); parallel:DEVICE -> LPT "DEVICE";
// usb:... -> USB with the URI; anything else -> 0 with the URI. Prefixes are case-sensitive.
PrinterPortClass ClassifyPrinterPort(const std::string& deviceUri);

struct PrinterInfo {
    std::string name;
    PortType portType = PORT_NONE;
    std::string detail;
    bool isDefault = false;
};

struct PrinterList {
    std::vector<PrinterInfo> printers;  // in list order
    std::string defaultPrinter;         // empty when the system has none
};

// The CUPS queues with their ports. A scheduler that is not running gives an empty list.
PrinterList ListPrinters();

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
// order. 8250 slots with no UART behind them (type 0) are left out.
std::vector<std::string> ListSerialPorts(const DiscoveryRoots& roots = {});

// /dev/lp*, with the model from the parallel port's IEEE 1284 probe.
std::vector<DevicePort> ListLptPorts(const DiscoveryRoots& roots = {});

// /dev/usb/lp*, with the model from /sys/class/usbmisc/lpN/device/ieee1284_id.
std::vector<DevicePort> ListUsbPorts(const DiscoveryRoots& roots = {});

// The "MDL:" (or "MODEL:") value of an IEEE 1284 device ID; empty when there is none.
std::string Ieee1284Model(const std::string& deviceId);

}  // namespace corvane
