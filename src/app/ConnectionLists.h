#pragma once
// What the main dialog's interface controls show and what its printer and port lists hold.

#include <map>
#include <string>
#include <vector>

#include "port/ConnectionSettings.h"

namespace corvane {

// The interface controls: the radio choice and the text of each interface's control, the
// detail label and the tooltips. The window keeps these in step with its widgets.
struct ConnectionControls {
    int interfaceChoice = 0;                     // 0 driver, 1 COM, 2 LPT, 3 USB, 4 IP address
    std::string driverName;                      // list 128
    std::string comName;                         // list 129
    std::string lptName;                         // list 130
    std::string usbName;                         // list 131
    std::string ipAddress{DEFAULT_NET_ADDRESS};  // IP address control 132, dotted
    std::string portNumber{DEFAULT_NET_PORT};    // edit 133
    std::string printerDetail;                   // label 121: the detail of the chosen printer
    std::string driverTooltip;                   // tip of list 128
    std::string serialTooltip;                   // tip of list 129
};

// The entries of the lists, filled from discovery at start, each in the order it is shown.
struct ConnectionLists {
    std::vector<std::string> printers;                // list 128
    std::vector<std::string> serialPorts;             // list 129
    std::vector<std::string> lptPorts;                // list 130
    std::vector<std::string> usbPorts;                // list 131
    std::map<std::string, std::string> printerPorts;  // printer name -> detail text of its port
    std::map<std::string, PortType> printerKinds;     // printer name -> PortType of its port
    std::string defaultPrinter;  // the system's default printer; empty when there is none
};

}  // namespace corvane
