#pragma once
// A printer written as one word, wherever a command line names a printer beside its own
// options: net:HOST[:PORT], serial:DEV[?com-set=BAUD DATA STOP PARITY FLOW], lpt:DEV, usb:DEV.
// A pure function of the text, so that anything a user or a playbook types can be fed to it.

#include <optional>
#include <string>
#include <string_view>

#include "port/ConnectionSettings.h"

namespace corvane {

struct TargetUri {
    PortType portType = PORT_NONE;  // PORT_NET, PORT_COM, PORT_LPT or PORT_USB
    std::string portName;           // host, or device path
    std::string portNumber;         // NET: 1-65535, "9100" when none is given
    std::string comSet;             // COM: the com-set text, decoded; empty when none is given
};

// The target, or why the text names none: `error` names the part at fault and the form allowed.
struct TargetUriParse {
    std::optional<TargetUri> target;
    std::string error;
};

TargetUriParse ParseTargetUri(std::string_view text);

// Whether the text starts with one of the four schemes (any case): meant as a printer, not a file.
bool HasTargetScheme(std::string_view text);

}  // namespace corvane
