#pragma once
// The connection choice: what the profile keeps between runs and what a port opens from.

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

// 0 none, 1 PRT (a printer queue), 2 COM, 3 LPT, 4 USB, 5 NET.
using PortType = int32_t;
constexpr PortType PORT_NONE = 0;
constexpr PortType PORT_PRT = 1;
constexpr PortType PORT_COM = 2;
constexpr PortType PORT_LPT = 3;
constexpr PortType PORT_USB = 4;
constexpr PortType PORT_NET = 5;

// A network connection without an address or port number of its own.
constexpr std::string_view DEFAULT_NET_ADDRESS = "192.168.0.1";
constexpr std::string_view DEFAULT_NET_PORT = "9100";

struct ConnectionSettings {
    PortType portType = PORT_NONE;
    std::string portName;       // queue name, device path, or IPv4 address / host name
    std::string defaultFolder;  // remembered by Import and Export
    std::string fileName;       // remembered by Import and Export
    std::string modelName;      // the chosen model-list entry (UTF-8)
    uint32_t baudRate = 0;
    uint8_t dataBits = 0;
    uint8_t stopBits = 0;          // 0 one, 1 one and a half, 2 two
    uint8_t parity = 0;            // 0 none, 1 odd, 2 even, 3 mark, 4 space
    std::string flowControl;       // "H" hardware, "X" Xon/Xoff, "N" none
    std::string portNumber;        // NET: decimal TCP port
    bool verifyAfterSend = false;  // the window reads a Send back (profile key of our own)
    uint32_t answerTimeMs = 0;     // how long an answer may take; 0: the default (profile key of our own)

    bool operator==(const ConnectionSettings&) const = default;
};

}  // namespace corvane
