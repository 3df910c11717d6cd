#pragma once
// What the main dialog's printer and port lists hold, filled from discovery at start.

#include <map>
#include <string>
#include <vector>

namespace corvane {

struct ConnectionLists {
    std::vector<std::string> printers;                // list 128, sorted
    std::vector<std::string> serialPorts;             // list 129, sorted
    std::vector<std::string> lptPorts;                // list 130, sorted
    std::vector<std::string> usbPorts;                // list 131, sorted
    std::map<std::string, std::string> printerPorts;  // printer name -> detail text of its port
    std::string defaultPrinter;  // the system's default printer; empty when there is none
    std::string printerDetail;   // label 121: the detail of the chosen printer
    std::string driverTooltip;   // tip of list 128
    std::string serialTooltip;   // tip of list 129
};

}  // namespace corvane
