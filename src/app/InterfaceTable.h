#pragma once
// The five interfaces of the main dialog, one row each: the radio button, the PortType it
// stores, the control that names the port and the list it chooses from, and the controls
// the choice enables. Row n is radio choice n.

#include <array>
#include <cstddef>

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
    int choice = 0;  // position in the radio group, and the row's position in the table
    int radio = 0;   // its radio button
    PortType portType = PORT_NONE;
    int portControl = 0;           // the control naming the port; it takes the focus on a radio click
    bool listed = true;            // the port is chosen from a list (all but the address)
    bool tipped = false;           // the list's tip names the chosen entry
    std::array<int, 3> enables{};  // enabled controls; 0 pads
};

// clang-format off
constexpr std::array<InterfaceRow, 5> INTERFACES = {{
    {.choice = 0, .radio = CONTROL_RADIO_DRIVER, .portType = PORT_PRT, .portControl = CONTROL_DRIVER_LIST, .tipped = true,  .enables = {CONTROL_DRIVER_LIST, CONTROL_PORT_DETAIL, 0}},
    {.choice = 1, .radio = CONTROL_RADIO_COM,    .portType = PORT_COM, .portControl = CONTROL_COM_LIST,    .tipped = true,  .enables = {CONTROL_COM_LIST, CONTROL_COM_DETAIL, 0}},
    {.choice = 2, .radio = CONTROL_RADIO_LPT,    .portType = PORT_LPT, .portControl = CONTROL_LPT_LIST,                     .enables = {CONTROL_LPT_LIST, 0, 0}},
    {.choice = 3, .radio = CONTROL_RADIO_USB,    .portType = PORT_USB, .portControl = CONTROL_USB_LIST,                     .enables = {CONTROL_USB_LIST, 0, 0}},
    {.choice = 4, .radio = CONTROL_RADIO_IP,     .portType = PORT_NET, .portControl = CONTROL_IP_ADDRESS,  .listed = false, .enables = {CONTROL_IP_ADDRESS, CONTROL_PORT_NUMBER_CAPTION, CONTROL_PORT_NUMBER}},
}};
// clang-format on

constexpr size_t INTERFACE_COUNT = INTERFACES.size();

// One value for each interface, by its row.
template <typename T>
using PerInterface = std::array<T, INTERFACE_COUNT>;

constexpr bool RowsAreChoices() {
    for (size_t i = 0; i < INTERFACE_COUNT; ++i)
        if (INTERFACES[i].choice != static_cast<int>(i)) return false;
    return true;
}
static_assert(RowsAreChoices(), "row n of the interface table is radio choice n");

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

// The row of the interface of a PortType; the first row's for a type no interface has.
constexpr size_t InterfaceIndex(PortType type) {
    const InterfaceRow* row = InterfaceOfPortType(type);
    return row ? static_cast<size_t>(row->choice) : 0;
}

}  // namespace corvane
