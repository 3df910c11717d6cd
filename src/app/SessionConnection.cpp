/*
 * Carries the stored connection from the profile into the session's interface controls at start,
 * and writes changed keys back at exit. StartWithProfile keeps the order the other steps rely on:
 * the profile sets m_currentConnection, the lists are filled with their first entries chosen, then
 * ApplyStoredConnection replaces those choices with the stored ones it can find, and
 * Session::Start comes last. The functions meet in the session's current connection, controls and
 * lists, which are changed in place.
 */
#include "app/SessionConnection.h"

#include <algorithm>

#include "base/TextHelpers.h"
#include "port/ListOrder.h"
#include "port/NetAddress.h"

namespace corvane {

namespace {
constexpr std::string_view MAKER_PRINTER_PREFIX = "Orvante";
constexpr std::string_view DEFAULT_NET_ADDRESS = "192.168.0.1";
constexpr std::string_view DEFAULT_NET_PORT = "9100";

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::find(list.begin(), list.end(), entry) != list.end();
}

// An empty list gives an empty choice, since front() needs at least one entry.
std::string FirstOf(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}

// Keeps only the device names and sorts them, so that FirstOf later picks the entry at the top of
// the sorted list.
std::vector<std::string> Devices(const std::vector<DevicePort>& ports) {
    std::vector<std::string> devices;
    for (const DevicePort& port : ports) devices.push_back(port.device);
    SortLikeList(devices);
    return devices;
}

// The driver printer to choose for a stored PRT (or no) interface, if any.
std::optional<std::string> PreferredPrinter(const ConnectionLists& lists, const std::string& stored) {
    // The stored name wins over both fallbacks, but only on an exact match with a listed printer.
    if (Contains(lists.printers, stored)) return stored;
    for (const std::string& printer : lists.printers) {
        // The match is case-sensitive and looks at the first 7 characters; a shorter name cannot
        // match. The list is already sorted, so the first hit in list order is taken.
        if (printer.compare(0, MAKER_PRINTER_PREFIX.size(), MAKER_PRINTER_PREFIX) == 0) return printer;
    }
    // The default must be in the list as well, because the caller looks up the printer's detail by
    // this name and operator[] would add an empty entry for an unknown one.
    if (!lists.defaultPrinter.empty() && Contains(lists.printers, lists.defaultPrinter))
        return lists.defaultPrinter;
    return std::nullopt;
}
}  // namespace

int LoadConnectionProfile(Session& session) {
    return LoadConnectionProfile(session.m_applicationFolder, session.m_modelNames,
                                 session.m_storedConnection, session.m_currentConnection,
                                 session.m_profilePath);
}

ProfileKeySet ProfileChanges(const Session& session) {
    // An empty path means no profile was loaded; 0 is then the set without any keys.
    if (session.m_profilePath.empty()) return 0;
    return ProfileChanges(session.m_currentConnection, session.m_storedConnection,
                          session.m_applicationFolder);
}

void WriteProfileChanges(const Session& session, ProfileKeySet keys) {
    if (session.m_profilePath.empty()) return;
    // A read-only folder: the exit goes on without the profile.
    WriteProfileChanges(session.m_profilePath, keys, session.m_currentConnection);
}

void FillPortLists(Session& session, const DiscoveryRoots& roots) {
    ConnectionLists& lists = session.m_connectionLists;
    lists.serialPorts = ListSerialPorts(roots);
    SortLikeList(lists.serialPorts);
    lists.lptPorts = Devices(ListLptPorts(roots));
    lists.usbPorts = Devices(ListUsbPorts(roots));
    ConnectionControls& controls = session.m_connectionControls;
    controls.comName = FirstOf(lists.serialPorts);
    controls.lptName = FirstOf(lists.lptPorts);
    controls.usbName = FirstOf(lists.usbPorts);
}

void FillPrinterList(Session& session, const PrinterList& printers) {
    ConnectionLists& lists = session.m_connectionLists;
    // All three containers start empty, so that filling again leaves no printer from an earlier
    // call.
    lists.printers.clear();
    lists.printerPorts.clear();
    session.m_printerKinds.clear();
    for (const PrinterInfo& printer : printers.printers) {
        lists.printers.push_back(printer.name);
        lists.printerPorts[printer.name] = printer.detail;
        session.m_printerKinds[printer.name] = printer.portType;
    }
    SortLikeList(lists.printers);
    lists.defaultPrinter = printers.defaultPrinter;
    // Chosen after the sort, so the control names the top of the sorted list and not the printer
    // that was reported first.
    session.m_connectionControls.driverName = FirstOf(lists.printers);
    lists.printerDetail = lists.printers.empty() ? std::string() : lists.printerPorts[lists.printers.front()];
}

void FillPrinterList(Session& session) { FillPrinterList(session, ListPrinters()); }

void ApplyStoredConnection(Session& session, const HostResolver& resolve) {
    ConnectionSettings& current = session.m_currentConnection;
    ConnectionControls& controls = session.m_connectionControls;
    ConnectionLists& lists = session.m_connectionLists;
    switch (current.portType) {
        case PORT_NONE:
        case PORT_PRT:
            controls.interfaceChoice = 0;
            // Without a match the control keeps the first entry from FillPrinterList, and the
            // current connection keeps its stored name.
            if (const auto printer = PreferredPrinter(lists, current.portName)) {
                controls.driverName = *printer;
                lists.printerDetail = lists.printerPorts[*printer];
                const auto kind = session.m_printerKinds.find(*printer);
                session.m_driverPortType = kind == session.m_printerKinds.end() ? PORT_NONE : kind->second;
                // Replaces a stored name that is no longer listed, so the current connection and
                // the control agree on the printer.
                current.portName = *printer;
                lists.driverTooltip = *printer;
            }
            break;
        case PORT_COM:
            controls.interfaceChoice = 1;
            // A stored port that is absent now leaves the first listed one in the control, while
            // current.portName still holds the stored name.
            if (Contains(lists.serialPorts, current.portName)) {
                controls.comName = current.portName;
                lists.serialTooltip = current.portName;
            }
            break;
        case PORT_LPT:
            controls.interfaceChoice = 2;
            if (Contains(lists.lptPorts, current.portName)) controls.lptName = current.portName;
            break;
        case PORT_USB:
            controls.interfaceChoice = 3;
            if (Contains(lists.usbPorts, current.portName)) controls.usbName = current.portName;
            break;
        case PORT_NET:
            controls.interfaceChoice = 4;
            if (IsDottedIPv4(current.portName)) {
                controls.ipAddress = current.portName;
            } else if (const auto address =
                           current.portName.empty() ? std::nullopt : resolve(current.portName)) {
                controls.ipAddress = *address;
                current.portName = *address;
            } else {
                current.portName = DEFAULT_NET_ADDRESS;
            }
            if (!current.portNumber.empty()) {
                controls.portNumber = current.portNumber;
            } else {
                current.portNumber = DEFAULT_NET_PORT;
            }
            break;
        default: break;
    }
}

void ApplyStoredConnection(Session& session) {
    ApplyStoredConnection(session, [](const std::string& host) { return ResolveHost(host); });
}

void InitConnectionControls(Session& session, const DiscoveryRoots& roots) {
    FillPortLists(session, roots);
    FillPrinterList(session);
    // Has to follow both fills: it checks the stored name against their lists, and they would
    // overwrite its choices.
    ApplyStoredConnection(session);
    session.UpdateInterfaceControls();
}

int StartWithProfile(Session& session, const DiscoveryRoots& roots) {
    // The status is only kept for the caller; 11 does not stop the start.
    const int status = LoadConnectionProfile(session);
    InitConnectionControls(session, roots);
    session.Start();
    return status;
}

}  // namespace corvane
