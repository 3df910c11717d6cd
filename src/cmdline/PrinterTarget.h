#pragma once
// The printer a send or receive talks to, from the target options: --net HOST[:PORT],
// --serial DEV [--com-set "9600 8 1 N X"], --lpt DEV, --usb DEV, --driver QUEUE.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/ConnectionChoice.h"
#include "app/Transfer.h"
#include "cmdline/Usable.h"
#include "port/ConnectionSettings.h"

namespace corvane::arguments {
class Command;
}  // namespace corvane::arguments

namespace corvane::cmdline {

using arguments::Command;

// The line settings a serial target names (--com-set): only these, and the flow control as
// its letter, as a fleet holds one target for each of its printers.
struct SerialLine {
    uint32_t baudRate = 0;
    uint8_t dataBits = 0;
    uint8_t stopBits = 0;
    uint8_t parity = 0;
    char flowControl = 0;  // 'X', 'H' or 'N'
};

struct PrinterTarget {
    PortType portType = PORT_NONE;
    std::string portName;    // device, queue or host
    std::string portNumber;  // NET
    SerialLine serial;       // COM
    std::string label;       // as given on the command line
};

// What the options collected; Resolve turns it into targets.
struct TargetOptions {
    std::vector<std::string> uris;  // net:HOST[:PORT], serial:DEV[?com-set=…], lpt:DEV, usb:DEV
    std::vector<std::string> net;
    std::string serial;
    std::string comSet;
    std::string lpt;
    std::string usb;
    std::string driver;
    std::string targetsFile;  // send only
    int jobs = 0;             // at most this many printers at once; 0: as many as the system allows
};

// Adds the target options to `command`; `several` adds --targets and --jobs and lets --net
// repeat.
void AddTargetOptions(Command& command, TargetOptions& options, bool several);

// The targets named, in order; a refusal when none or more than one kind is named, or a host,
// port or COM_SET text cannot be used.
Usable<std::vector<PrinterTarget>> ResolveTargets(const TargetOptions& options);

// A target URI; a refusal that says what is wrong with it.
Usable<PrinterTarget> UriTarget(const std::string& text);

// Adds the positional TARGET... (target URIs) to `command`.
void AddTargetUris(Command& command, TargetOptions& options, bool several);

// "HOST[:PORT]" with 9100 when no port is given.
Usable<PrinterTarget> NetTarget(const std::string& text);

// Puts the target into the interface controls and the serial fields, as the window's
// controls and the COM settings dialog would.
void ApplyTarget(ConnectionChoice& connection, const PrinterTarget& target);

// A request prepared once for many printers, made the request of one of them: `connection`
// (a copy of the preparing session's) with the target applied gives its port.
TransferRequest RequestForTarget(const TransferRequest& prepared, ConnectionChoice connection,
                                 const PrinterTarget& target);

}  // namespace corvane::cmdline
