#pragma once
// The connection side of the session: the profile read at start and written at exit, and the
// printer and port lists with the stored choice put into the interface controls.

#include "app/Session.h"
#include "cups/QueueDiscovery.h"
#include "port/DevicePorts.h"
#include "profile/ConnectionProfile.h"

namespace corvane {

// Reads "CorvaneSet.ini" from the application folder into m_storedConnection, sets
// m_profilePath and copies the stored choice into m_currentConnection. 0, or 11 when a key
// that matters was missing or invalid (the start goes on either way).
int LoadConnectionProfile(Session& session);

// The exit's profile step, in two halves around the exit question: the keys that changed
// (after ReadConnectionControls) and, once confirmed, writing them. Nothing is written when
// the session never loaded a profile; a profile that cannot be written is passed over.
ProfileKeySet ProfileChanges(const Session& session);
void WriteProfileChanges(const Session& session, ProfileKeySet keys);

// Lists 129, 130 and 131 from the serial ports and the parallel and USB printer devices, each
// sorted, with the first entry chosen.
void FillPortLists(Session& session, const DiscoveryRoots& roots = {});

// List 128 from the printers with the kind and detail of each one's port; the first entry is
// chosen and its detail shown. Also keeps the system's default printer.
void FillPrinterList(Session& session, const PrinterList& printers);
void FillPrinterList(Session& session);

// Puts the controls into the state m_currentConnection describes (what the profile said):
// the interface choice and the entry of its list, for a driver the stored printer, else the
// first "Orvante" printer, else the default printer; for NET the stored address (a host name
// resolved to its dotted form, 192.168.0.1 when it does not resolve) and port number (9100
// when none was stored).
void ApplyStoredConnection(Session& session, const HostResolver& resolve);
void ApplyStoredConnection(Session& session);

// The window's start for the connection: both lists, the stored choice, then
// UpdateInterfaceControls.
void InitConnectionControls(Session& session, const DiscoveryRoots& roots = {});

// The application's whole start, in order: the profile, the connection controls, then
// Session::Start (model list, pages, start-up preset). Returns LoadConnectionProfile's status.
int StartWithProfile(Session& session, const DiscoveryRoots& roots = {});

}  // namespace corvane
