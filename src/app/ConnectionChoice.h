#pragma once
// The connection choice of the main dialog: what the profile said and what is in use, the
// interface controls with their printer and port lists, and the handlers that keep the two
// in step. The window binds its interface widgets to this object; corvane-cli fills it from
// its target options the same way.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/ConnectionLists.h"
#include "app/InterfaceTable.h"
#include "cups/QueueDiscovery.h"
#include "port/ConnectionSettings.h"
#include "port/DevicePorts.h"
#include "profile/ConnectionProfile.h"

namespace corvane {

class ConnectionChoice {
public:
    // What the profile said (compared at exit) and the connection in use. The COM settings
    // dialog and Import/Export write their fields of the current one directly.
    const ConnectionSettings& Stored() const { return m_stored; }
    const ConnectionSettings& Current() const { return m_current; }
    ConnectionSettings& Current() { return m_current; }

    // What the interface controls show. The window writes its widgets' texts here before it
    // calls a handler (and reads them back after), as dialog data exchange does.
    const ConnectionControls& Controls() const { return m_controls; }
    ConnectionControls& Controls() { return m_controls; }
    const ConnectionLists& Lists() const { return m_lists; }

    // The PortType of the port behind the chosen driver printer; 0 until one is chosen.
    PortType DriverPortType() const { return m_driverPortType; }
    // The printer-kind table: the PortType of a driver printer's port, 0 for an unknown name.
    PortType PrinterKind(const std::string& printer) const;
    // What the port is closed with: the current port type, or for a driver printer the type
    // of the port behind it.
    PortType PortTypeToClose() const;
    // Whether one of the nine interface controls is enabled for the interface chosen at the
    // last UpdateInterfaceControls; other controls are always enabled.
    bool IsEnabled(int control) const;

    // ---- The profile ----
    // Reads "CorvaneSet.ini" from the application folder into the stored connection and
    // copies it into the current one. 0, or 11 when a key that matters was missing or
    // invalid (the start goes on either way).
    int LoadProfile(const std::string& applicationFolder, const std::vector<std::string>& modelNames);
    const std::string& ProfilePath() const { return m_profilePath; }
    // The exit's profile step, in two halves around the exit question: the keys that changed
    // (after ReadConnectionControls) and, once confirmed, writing them. Nothing is written
    // when no profile was loaded; a profile that cannot be written is passed over.
    ProfileKeySet ProfileChanges() const;
    // Why the profile could not be written; empty when it was (or there was nothing to write).
    std::string WriteProfileChanges(ProfileKeySet keys) const;

    // ---- The lists, filled at start ----
    // Lists 129, 130 and 131 from the serial ports and the parallel and USB printer devices,
    // the first entry of each chosen.
    void FillPortLists(const DiscoveryRoots& roots = {});
    // Where the lists were discovered: the port of a transfer finds its device there too.
    const DiscoveryRoots& Roots() const { return m_roots; }
    // List 128 from the printers with the kind and detail of each one's port; the first entry
    // is chosen and its detail shown. Also keeps the system's default printer.
    void FillPrinterList(const PrinterList& printers);
    void FillPrinterList();
    // Puts the controls into the state the current connection describes (what the profile
    // said): the interface choice and the entry of its list, for a driver the stored printer,
    // else the first "Orvante" printer, else the default printer; for NET the stored address
    // (a host name resolved to its dotted form, 192.168.0.1 when it does not resolve) and
    // port number (9100 when none was stored).
    void ApplyStoredConnection(const HostResolver& resolve);
    void ApplyStoredConnection();
    // The window's start for the connection: both lists, the stored choice, then
    // UpdateInterfaceControls.
    void InitControls(const DiscoveryRoots& roots = {});
    // The same start with the printer list to follow (TakePrinterList): asking the scheduler
    // may take up to its time limit, which the window does not wait for.
    void InitControlsAwaitingPrinters(const DiscoveryRoots& roots = {});
    bool PrintersAwaited() const { return m_printersAwaited; }
    // The printer list once it is there, with the stored choice applied to it as at a start,
    // but over what the controls show now (ReadControls first): an interface the operator
    // chose meanwhile stays, and so does a printer name the list control already shows.
    void TakePrinterList(const PrinterList& printers);

    // ---- Handlers ----
    // A radio button 123 to 127: the interface choice, then UpdateInterfaceControls. Answers
    // the control that takes the focus (128 to 132); 0 for a choice no interface has.
    int OnInterface(int choice);
    // Enables the controls of the interface choice and copies the choice into the current
    // connection.
    void UpdateInterfaceControls();
    // Copies what the controls of the current interface show into the current connection:
    // before the port is used and before the profile is saved.
    void ReadConnectionControls();
    // An entry chosen in the list of the interface of row `choice`: its name as the list's tip
    // where the tip follows it, for a printer (list 128) also its detail in label 121.
    void OnSelchangeList(int choice, const std::string& entry);
    // The same for list 128 and list 129.
    void OnSelchangeDriver(const std::string& printer);
    void OnSelchangeCom(const std::string& port);
    // corvane-cli's target: the interface of `type` with its control showing `portName` (and
    // for NET the port number), as a click on its radio button leaves it.
    void ChooseTarget(PortType type, const std::string& portName, const std::string& portNumber = {});

private:
    void TakeControls(const InterfaceRow& row);

    ConnectionSettings m_stored;
    ConnectionSettings m_current;
    std::string m_applicationFolder;
    std::string m_profilePath;
    PortType m_driverPortType = PORT_NONE;
    ConnectionControls m_controls;
    ConnectionLists m_lists;
    DiscoveryRoots m_roots;
    std::array<int, 3> m_enabled{};  // the controls UpdateInterfaceControls enabled
    bool m_printersAwaited = false;
    // The driver printer the profile named, to choose once the list comes; none when the
    // stored interface was another one.
    std::optional<std::string> m_storedPrinter;
};

}  // namespace corvane
