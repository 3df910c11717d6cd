#pragma once
// The printer side of Send and Receive: open a port for the connection, write a frame, read
// the answer, close. A plain function over a request that holds everything it needs: it
// builds its own port (and the diversion of the print queues on the device), touches no
// Session and no Operator, so a window can run it on a worker thread behind a progress box
// while sharing nothing with the interface thread, and corvane-cli can run many at once.
// What comes before (checks, questions, the frame) and after (parsing, showing, the numbered
// message) stays with the Session.

#include <cstdint>
#include <string>

#include "model/PrinterModel.h"
#include "port/CancelToken.h"
#include "port/ConnectionSettings.h"
#include "port/DevicePorts.h"
#include "port/PrinterPort.h"
#include "protocol/WireConstants.h"

namespace corvane {

enum class TransferKind : uint8_t { Send, Receive };

// Whether a printer on a connection of this type can answer: a printer queue only takes jobs.
constexpr bool CanAnswer(PortType type) { return type != PORT_PRT; }

// Everything a transfer needs, copied from the session when the command was prepared.
struct TransferRequest {
    TransferKind kind = TransferKind::Send;
    ConnectionSettings connection;              // the connection in use
    PortType closeType = PORT_NONE;             // what the port is closed with
    std::string frame;                          // COMMAND_PREFIX and the text, as written
    int32_t scope = SCOPE_STANDARD;             // Receive: what was asked for
    PortLimits limits;                          // how long the port waits on the printer
    bool probe = true;                          // a network printer is pinged before the connect
    DiscoveryRoots roots;                       // where the device names live (`dev`)
    UiLanguage language = UiLanguage::English;  // of the reasons a failure gives
};

struct TransferResult {
    // 0, ERROR_OPEN_PORT (code 30), ERROR_TRANSFER (31) or ERROR_ACQUISITION (32).
    int32_t error = 0;
    std::string reason;            // why it failed, when known: the message's details
    std::string received;          // Receive: the bytes read, also when the read failed
    bool closedByPrinter = false;  // Receive: the printer closed the connection to end the read
    bool cancelled = false;        // it failed because the person cancelled it
    uint64_t written = 0;          // the bytes of the frame the port took (a raw job: all or none)
};

// Send: a driver printer gets the frame as one raw job, any other port is opened and written.
// Receive: open, write the request, read the answer. The port is the transfer's own and is
// closed on every path that opened it. A cancel through `cancel` ends the wait in progress and closes the port; the
// transfer then answers as a failed write (31) or, once reading, a failed read (32). The
// token must outlive the call. `progress`, when given, counts the bytes written and read as
// they go (a raw job for the spooler counts none: how far it has got is not known).
TransferResult Transfer(const TransferRequest& request, CancelToken* cancel = nullptr,
                        TransferProgress* progress = nullptr);

}  // namespace corvane
