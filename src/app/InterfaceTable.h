#pragma once
// The five interfaces of the main dialog, one row each: the radio button, the PortType it
// stores, the control that names the port and the list it chooses from, and the controls
// the choice enables. Row n is radio choice n.

#include <array>
#include <string>
#include <vector>

#include "app/ConnectionLists.h"
#include "port/ConnectionSettings.h"

namespace corvane {

// Identifiers of the interface controls of the main dialog.
constexpr int CONTROL_PORT_DETAIL = 121;          // label: detail of the chosen printer's port
constexpr int CONTROL_PORT_NUMBER_CAPTION = 122;  // label "Port Number:"
constexpr int CONTROL_RADIO_DRIVER = 123;
constexpr int CONTROL_RADIO_COM = 124;
constexpr int CONTROL_RADIO_LPT = 125;
constexpr int CONTROL_RADIO_USB = 126;
constexpr int CONTROL_RADIO_IP = 127;
constexpr int CONTROL_DRIVER_LIST = 128;
constexpr int CONTROL_COM_LIST = 129;
constexpr int CONTROL_LPT_LIST = 130;
constexpr int CONTROL_USB_LIST = 131;
constexpr int CONTROL_IP_ADDRESS = 132;
constexpr int CONTROL_PORT_NUMBER = 133;
constexpr int CONTROL_COM_DETAIL = 134;  // button "&Detail..."

// The nine controls that follow the interface choice; all others stay enabled.
// clang-format off
constexpr std::array<int, 9> INTERFACE_CONTROLS = {
    CONTROL_DRIVER_LIST, CONTROL_PORT_DETAIL, CONTROL_COM_LIST, CONTROL_COM_DETAIL, CONTROL_LPT_LIST,
    CONTROL_USB_LIST, CONTROL_IP_ADDRESS, CONTROL_PORT_NUMBER_CAPTION, CONTROL_PORT_NUMBER};
// clang-format on

struct InterfaceRow {
    int choice;  // position in the radio group
    int radio;   // its radio button
    PortType portType;
    int portControl;  // the control naming the port; it takes the focus on a radio click
    std::string ConnectionControls::*portName;           // what that control shows
    std::vector<std::string> ConnectionLists::*entries;  // its list; none for the address
    std::string ConnectionControls::*tooltip;            // the tip following it, if any
    std::array<int, 3> enables;                          // enabled controls; 0 pads
};

// clang-format off
constexpr std::array<InterfaceRow, 5> INTERFACES = {{
    {0, CONTROL_RADIO_DRIVER, PORT_PRT, CONTROL_DRIVER_LIST, &ConnectionControls::driverName, &ConnectionLists::printers,    &ConnectionControls::driverTooltip, {CONTROL_DRIVER_LIST, CONTROL_PORT_DETAIL, 0}},
    {1, CONTROL_RADIO_COM,    PORT_COM, CONTROL_COM_LIST,    &ConnectionControls::comName,    &ConnectionLists::serialPorts, &ConnectionControls::serialTooltip, {CONTROL_COM_LIST, CONTROL_COM_DETAIL, 0}},
    {2, CONTROL_RADIO_LPT,    PORT_LPT, CONTROL_LPT_LIST,    &ConnectionControls::lptName,    &ConnectionLists::lptPorts,    nullptr,                            {CONTROL_LPT_LIST, 0, 0}},
    {3, CONTROL_RADIO_USB,    PORT_USB, CONTROL_USB_LIST,    &ConnectionControls::usbName,    &ConnectionLists::usbPorts,    nullptr,                            {CONTROL_USB_LIST, 0, 0}},
    {4, CONTROL_RADIO_IP,     PORT_NET, CONTROL_IP_ADDRESS,  &ConnectionControls::ipAddress,  nullptr,                       nullptr,                            {CONTROL_IP_ADDRESS, CONTROL_PORT_NUMBER_CAPTION, CONTROL_PORT_NUMBER}},
}};
// clang-format on

// The row of a radio choice or of a PortType; nothing for a value no interface has.
constexpr const InterfaceRow* InterfaceOfChoice(int choice) {
    for (const InterfaceRow& row : INTERFACES)
        if (row.choice == choice) return &row;
    return nullptr;
}
constexpr const InterfaceRow* InterfaceOfPortType(PortType type) {
    for (const InterfaceRow& row : INTERFACES)
        if (row.portType == type) return &row;
    return nullptr;
}

}  // namespace corvane
