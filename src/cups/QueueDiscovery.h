#pragma once
// The CUPS queues the connection choice offers, with the kind of port behind each.

#include <string>
#include <vector>

#include "port/ConnectionSettings.h"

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
    std::string unanswered;             // why there is no list: a scheduler that did not answer
};

// The CUPS queues with their ports. A scheduler that is not running gives an empty list.
PrinterList ListPrinters();

}  // namespace corvane
