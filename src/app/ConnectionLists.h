#pragma once
// What the main dialog's interface controls show and what its printer and port lists hold,
// one entry for each interface, by its row of the interface table.

#include <map>
#include <string>
#include <vector>

#include "app/InterfaceTable.h"
#include "port/ConnectionSettings.h"

namespace corvane {

// The interface controls: the radio choice and the text of each interface's port control, the
// detail label and the tooltips. The window keeps these in step with its widgets.
struct ConnectionControls {
    int interfaceChoice = 0;  // the row of the interface chosen
    // What each interface's port control shows: the printer (list 128), the serial, parallel
    // and USB device (lists 129 to 131), the IP address (control 132, dotted).
    PerInterface<std::string> portNames = PortNamesAtStart();
    std::string portNumber{DEFAULT_NET_PORT};  // edit 133
    std::string printerDetail;                 // label 121: the detail of the chosen printer
    // The tip of each list whose tip follows its entry (InterfaceRow::tipped); empty elsewhere.
    PerInterface<std::string> tooltips;

    std::string& PortName(PortType type) { return portNames[InterfaceIndex(type)]; }
    const std::string& PortName(PortType type) const { return portNames[InterfaceIndex(type)]; }
    std::string& Tooltip(PortType type) { return tooltips[InterfaceIndex(type)]; }
    const std::string& Tooltip(PortType type) const { return tooltips[InterfaceIndex(type)]; }

private:
    static PerInterface<std::string> PortNamesAtStart() {
        PerInterface<std::string> names;
        names[InterfaceIndex(PORT_NET)] = DEFAULT_NET_ADDRESS;
        return names;
    }
};

// The entries of the lists, filled from discovery at start, each in the order it is shown.
struct ConnectionLists {
    // Each listed interface's list (lists 128 to 131); none for the address.
    PerInterface<std::vector<std::string>> entries;
    std::map<std::string, std::string> printerPorts;  // printer name -> detail text of its port
    std::map<std::string, PortType> printerKinds;     // printer name -> PortType of its port
    std::string defaultPrinter;    // the system's default printer; empty when there is none
    std::string printersUnlisted;  // why the printer list is empty when the scheduler did not answer

    std::vector<std::string>& Entries(PortType type) { return entries[InterfaceIndex(type)]; }
    const std::vector<std::string>& Entries(PortType type) const { return entries[InterfaceIndex(type)]; }
};

}  // namespace corvane
