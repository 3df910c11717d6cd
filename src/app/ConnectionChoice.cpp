/*
 * Keeps three things in step: the discovered port and printer lists, what the interface controls
 * show, and the connection in use. At start the lists are filled first and show their first
 * entries, then the stored connection is laid over the controls, and UpdateInterfaceControls
 * copies the chosen interface's control back into the current connection. Later handlers follow
 * the same direction, setting controls first and copying afterwards. The printer list may arrive
 * after the rest, in which case TakePrinterList repeats the stored choice over whatever is shown
 * by then. An interface row's choice value indexes the entries, port names and tooltips alike.
 */
#include "app/ConnectionChoice.h"

#include <algorithm>
#include <optional>

#include "base/TextHelpers.h"
#include "port/DeviceName.h"
#include "port/ListOrder.h"
#include "port/NetAddress.h"

namespace corvane {

namespace {
constexpr std::string_view MAKER_PRINTER_PREFIX = "Orvante";

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

std::string FirstOf(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

std::vector<std::string> Devices(const std::vector<DevicePort>& ports) {
    std::vector<std::string> devices;
    for (const DevicePort& port : ports) devices.push_back(port.device);
    SortLikeList(devices);
    return devices;
}

// The driver printer to choose for a stored PRT (or no) interface, if any.
std::optional<std::string> PreferredPrinter(const ConnectionLists& lists, const std::string& stored) {
    const std::vector<std::string>& printers = lists.Entries(PORT_PRT);
    if (Contains(printers, stored)) return stored;
    for (const std::string& printer : printers) {
        // A name shorter than the prefix is compared at its own length and so does not match. The
        // list is already sorted, which makes the first match the first in list order.
        if (printer.compare(0, MAKER_PRINTER_PREFIX.size(), MAKER_PRINTER_PREFIX) == 0) return printer;
    }
    // The system default counts just when it is among the listed printers, so a stale default is
    // never chosen.
    if (!lists.defaultPrinter.empty() && Contains(printers, lists.defaultPrinter))
        return lists.defaultPrinter;
    return std::nullopt;
}
}  // namespace

// Uses find because a lookup by index would add an empty entry for an unknown name.
PortType ConnectionChoice::PrinterKind(const std::string& printer) const {
    const auto kind = m_lists.printerKinds.find(printer);
    return kind == m_lists.printerKinds.end() ? PORT_NONE : kind->second;
}

// For a driver printer the answer is as fresh as the last TakeControls or ApplyStoredConnection; a
// name missing from the kind table gives PORT_NONE.
PortType ConnectionChoice::PortTypeToClose() const {
    return m_current.portType == PORT_PRT ? m_driverPortType : m_current.portType;
}

bool ConnectionChoice::IsEnabled(int control) const {
    if (std::find(INTERFACE_CONTROLS.begin(), INTERFACE_CONTROLS.end(), control) == INTERFACE_CONTROLS.end())
        return true;
    return std::find(m_enabled.begin(), m_enabled.end(), control) != m_enabled.end();
}

// ---- The profile ----

int ConnectionChoice::LoadProfile(const std::string& applicationFolder,
                                  const std::vector<std::string>& modelNames) {
    m_applicationFolder = applicationFolder;
    return LoadConnectionProfile(applicationFolder, modelNames, m_stored, m_current, m_profilePath);
}

// The keys to write are those whose current value differs from the stored one, so
// ReadConnectionControls has to run first. The corvane:: qualifier is needed because this method
// hides the free function of the same name. An empty profile path means none was loaded and gives
// no keys.
ProfileKeySet ConnectionChoice::ProfileChanges() const {
    if (m_profilePath.empty()) return 0;
    ProfileKeySet keys = corvane::ProfileChanges(m_current, m_stored, m_applicationFolder);
    // An Exit before the scheduler listed its printers (or when it never did) leaves the
    // driver entry empty without the operator choosing so: the stored printer stays stored.
    const bool printersUnknown = m_printersAwaited || !m_lists.printersUnlisted.empty();
    if (printersUnknown && m_storedPrinter && m_current.portType == PORT_PRT && m_current.portName.empty())
        keys &= ~KEY_PORT_NAME;
    return keys;
}

std::string ConnectionChoice::WriteProfileChanges(ProfileKeySet keys) const {
    if (m_profilePath.empty()) return {};
    std::string problem;
    corvane::WriteProfileChanges(m_profilePath, keys, m_current, &problem);
    return problem;
}

// ---- The lists ----

void ConnectionChoice::FillPortLists(const DiscoveryRoots& roots) {
    m_roots = roots;
    std::vector<std::string>& serialPorts = m_lists.Entries(PORT_COM);
    serialPorts = ListSerialPorts(roots);
    SortLikeList(serialPorts);
    m_lists.Entries(PORT_LPT) = Devices(ListLptPorts(roots));
    m_lists.Entries(PORT_USB) = Devices(ListUsbPorts(roots));
    // This overwrites the names shown for these three interfaces, so the stored connection must be
    // applied after it.
    for (const PortType type : {PORT_COM, PORT_LPT, PORT_USB})
        m_controls.PortName(type) = FirstOf(m_lists.Entries(type));
}

// Rebuilds the names and both lookup maps together, so that no detail or kind survives from an
// earlier list. Should a name come twice, it is listed twice and the maps keep the later one's
// data. The name shown before is replaced by the first entry, or by nothing when the list is
// empty.
void ConnectionChoice::FillPrinterList(const PrinterList& printers) {
    std::vector<std::string>& names = m_lists.Entries(PORT_PRT);
    names.clear();
    m_lists.printerPorts.clear();
    m_lists.printerKinds.clear();
    for (const PrinterInfo& printer : printers.printers) {
        names.push_back(printer.name);
        m_lists.printerPorts[printer.name] = printer.detail;
        m_lists.printerKinds[printer.name] = printer.portType;
    }
    SortLikeList(names);
    m_lists.defaultPrinter = printers.defaultPrinter;
    m_lists.printersUnlisted = printers.unanswered;
    m_controls.PortName(PORT_PRT) = FirstOf(names);
    m_controls.printerDetail = names.empty() ? std::string() : m_lists.printerPorts[names.front()];
}

void ConnectionChoice::FillPrinterList() { FillPrinterList(ListPrinters()); }

// Expects the lists to be filled, since it picks from them. It does not set the enabled controls;
// UpdateInterfaceControls does that afterwards. With a port type that has no row, nothing changes.
void ConnectionChoice::ApplyStoredConnection(const HostResolver& resolve) {
    // A profile without an interface reads as the driver interface.
    const InterfaceRow* row =
        InterfaceOfPortType(m_current.portType == PORT_NONE ? PORT_PRT : m_current.portType);
    if (!row) return;
    m_controls.interfaceChoice = row->choice;
    switch (row->portType) {
        case PORT_PRT:
            if (const auto printer = PreferredPrinter(m_lists, m_current.portName)) {
                m_controls.PortName(PORT_PRT) = *printer;
                m_controls.printerDetail = m_lists.printerPorts[*printer];
                m_driverPortType = PrinterKind(*printer);
                m_current.portName = *printer;
                m_controls.Tooltip(PORT_PRT) = *printer;
            }
            break;
        case PORT_NET:
            // A dotted address is taken as it stands, without calling the resolver; another
            // non-empty name is replaced by its resolved address in both the control and the
            // connection. The fallbacks for address and port number set the connection alone and
            // leave the controls as they were.
            if (IsDottedIPv4(m_current.portName)) {
                m_controls.PortName(PORT_NET) = m_current.portName;
            } else if (const auto address =
                           m_current.portName.empty() ? std::nullopt : resolve(m_current.portName)) {
                m_controls.PortName(PORT_NET) = *address;
                m_current.portName = *address;
            } else {
                m_current.portName = DEFAULT_NET_ADDRESS;
            }
            if (!m_current.portNumber.empty()) {
                m_controls.portNumber = m_current.portNumber;
            } else {
                m_current.portNumber = DEFAULT_NET_PORT;
            }
            break;
        default:
            // A device list: the stored entry when it is still there, else the first stays.
            // A stored name for a listed device (ttyUSB0 where the list has its by-id link)
            // takes that entry's place: the person chose that name.
            std::vector<std::string>& entries = m_lists.entries[static_cast<size_t>(row->choice)];
            // Replacing the entry in place keeps its position in the list, and lets the exact-name
            // test below find the stored name.
            for (std::string& entry : entries) {
                if (NameTheSameDevice(entry, m_current.portName)) entry = m_current.portName;
            }
            if (Contains(entries, m_current.portName)) {
                m_controls.portNames[static_cast<size_t>(row->choice)] = m_current.portName;
                if (row->tipped) m_controls.tooltips[static_cast<size_t>(row->choice)] = m_current.portName;
            }
            break;
    }
}

void ConnectionChoice::ApplyStoredConnection() {
    ApplyStoredConnection([](const std::string& host) { return ResolveHost(host); });
}

void ConnectionChoice::InitControls(const DiscoveryRoots& roots) {
    FillPortLists(roots);
    FillPrinterList();
    ApplyStoredConnection();
    UpdateInterfaceControls();
}

void ConnectionChoice::InitControlsAwaitingPrinters(const DiscoveryRoots& roots) {
    FillPortLists(roots);
    m_printersAwaited = true;
    m_storedPrinter.reset();
    // The name must be saved before UpdateInterfaceControls, which overwrites the current port
    // name with what the still unfilled printer control shows. For another stored interface it
    // stays unset, and TakePrinterList then leaves the first entry chosen.
    if (m_current.portType == PORT_NONE || m_current.portType == PORT_PRT)
        m_storedPrinter = m_current.portName;
    ApplyStoredConnection();
    UpdateInterfaceControls();
}

void ConnectionChoice::TakePrinterList(const PrinterList& printers) {
    // Copied before FillPrinterList, which puts the first entry in the control. With "Lab" shown
    // and a list of "Alpha" and "Lab", the control briefly holds "Alpha" and gets "Lab" back
    // below.
    const std::string shown = m_controls.PortName(PORT_PRT);
    m_printersAwaited = false;
    FillPrinterList(printers);
    // A name already shown came from the command line: it stays, listed or not. Otherwise the
    // list's entry is the one a start would have chosen.
    std::optional<std::string> chosen;
    if (!shown.empty()) {
        chosen = shown;
    } else if (m_storedPrinter) {
        chosen = PreferredPrinter(m_lists, *m_storedPrinter);
    }
    if (chosen) {
        m_controls.PortName(PORT_PRT) = *chosen;
        // A kept name may be absent from the list; find then gives an empty detail without adding
        // the name to the map.
        const auto port = m_lists.printerPorts.find(*chosen);
        m_controls.printerDetail = port == m_lists.printerPorts.end() ? std::string() : port->second;
        m_controls.Tooltip(PORT_PRT) = *chosen;
    }
    // Only a connection through the driver interface takes the new entry.
    if (m_current.portType == PORT_PRT) UpdateInterfaceControls();
}

// ---- Handlers ----

int ConnectionChoice::OnInterface(int choice) {
    const InterfaceRow* row = InterfaceOfChoice(choice);
    if (!row) return 0;
    m_controls.interfaceChoice = choice;
    UpdateInterfaceControls();
    return row->portControl;
}

// Copies one interface's control into the current connection. The port number is touched for
// PORT_NET alone, so switching to a device keeps the number last used. The driver's port type is
// looked up again here because it depends on the printer name just taken.
void ConnectionChoice::TakeControls(const InterfaceRow& row) {
    m_current.portName = m_controls.portNames[static_cast<size_t>(row.choice)];
    if (row.portType == PORT_PRT) m_driverPortType = PrinterKind(m_current.portName);
    if (row.portType == PORT_NET) m_current.portNumber = m_controls.portNumber;
}

// Clearing the enabled set first means that a choice without a row leaves none of the interface
// controls enabled, while the current connection keeps its values.
void ConnectionChoice::UpdateInterfaceControls() {
    m_enabled = {};
    const InterfaceRow* row = InterfaceOfChoice(m_controls.interfaceChoice);
    if (!row) return;
    m_enabled = row->enables;
    m_current.portType = row->portType;
    TakeControls(*row);
    if (row->tipped) m_controls.tooltips[static_cast<size_t>(row->choice)] = m_current.portName;
}

// Goes by the current port type, not by the interface choice, so a choice changed without
// UpdateInterfaceControls has no effect here.
void ConnectionChoice::ReadConnectionControls() {
    if (const InterfaceRow* row = InterfaceOfPortType(m_current.portType)) TakeControls(*row);
}

// Changes the controls but not the current connection, which takes the entry at the next
// ReadConnectionControls or UpdateInterfaceControls. With an empty list the name is still stored,
// but the detail and tooltip stay as they were.
void ConnectionChoice::OnSelchangeList(int choice, const std::string& entry) {
    const InterfaceRow* row = InterfaceOfChoice(choice);
    if (!row || !row->listed) return;
    const size_t index = static_cast<size_t>(choice);
    m_controls.portNames[index] = entry;
    // An empty list has no entry to name.
    if (m_lists.entries[index].empty()) return;
    if (row->portType == PORT_PRT) {
        const auto port = m_lists.printerPorts.find(entry);
        m_controls.printerDetail = port == m_lists.printerPorts.end() ? std::string() : port->second;
    }
    if (row->tipped) m_controls.tooltips[index] = entry;
}

void ConnectionChoice::OnSelchangeDriver(const std::string& printer) {
    OnSelchangeList(InterfaceOfPortType(PORT_PRT)->choice, printer);
}

void ConnectionChoice::OnSelchangeCom(const std::string& port) {
    OnSelchangeList(InterfaceOfPortType(PORT_COM)->choice, port);
}

void ConnectionChoice::ChooseTarget(PortType type, const std::string& portName,
                                    const std::string& portNumber) {
    const InterfaceRow* row = InterfaceOfPortType(type);
    if (!row) return;
    m_controls.interfaceChoice = row->choice;
    // The controls must be set before UpdateInterfaceControls, because it copies them into the
    // connection; the other way round the old target would stay in use.
    m_controls.portNames[static_cast<size_t>(row->choice)] = portName;
    if (type == PORT_NET) m_controls.portNumber = portNumber;
    UpdateInterfaceControls();
}

}  // namespace corvane
