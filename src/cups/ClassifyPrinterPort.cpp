/*
 * Turns a CUPS device URI into a port kind and the text shown for it. ClassifyPrinterPort picks a
 * branch by prefix and hands on the rest; the socket and serial branches take that rest apart,
 * while parallel and USB need no parsing. No branch reports an error: a part that does not parse
 * ends as a fallback value in the result.
 */
#include <charconv>
#include <string_view>

#include "base/TextHelpers.h"
#include "cups/QueueDiscovery.h"
#include "port/ComSettingsText.h"

namespace corvane {

namespace {
constexpr std::string_view SOCKET_SCHEME = "socket://";
constexpr std::string_view SERIAL_SCHEME = "serial:";
constexpr std::string_view PARALLEL_SCHEME = "parallel:";
constexpr std::string_view USB_SCHEME = "usb:";

// substr clamps the length, so a text shorter than the prefix compares unequal instead of being
// read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// The whole text must be a number that fits the type: "9600x", an empty text, or "256" for a
// uint8_t all give the fallback.
template <typename Number>
Number NumberOr(std::string_view text, Number fallback) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return (error == std::errc{} && end == text.data() + text.size()) ? value : fallback;
}

// socket://host[:port][/path][?options]; "[v6]" hosts keep their colons.
PrinterPortClass ClassifySocket(std::string_view rest) {
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?"));
    std::string_view host = authority;
    std::string_view port;
    if (StartsWith(authority, "[")) {
        // For "[::1]:9101" close is 4, so the host is "::1" and the port "9101". With no closing
        // bracket everything after "[" is the host and the port stays empty.
        const size_t close = authority.find(']');
        host = authority.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        if (close != std::string_view::npos && StartsWith(authority.substr(close + 1), ":"))
            port = authority.substr(close + 2);
    } else if (const size_t colon = authority.rfind(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    // Reached by "host" and by "host:" alike, since both leave the port empty.
    if (port.empty()) port = DEFAULT_NET_PORT;
    return {PORT_NET, std::string(host) + ", " + std::string(port)};
}

// The options of the CUPS serial backend, with the backend's defaults where one is missing.
SerialControlBlock SerialOptions(std::string_view options) {
    SerialControlBlock block;
    std::string separated(options);
    // Options may be parted by "&" as well as "+"; making them one separator lets a single split
    // do.
    for (char& c : separated) {
        if (c == '&') c = '+';
    }
    for (const std::string& option : SplitText(separated, "+")) {
        const size_t equals = option.find('=');
        if (equals == std::string::npos) continue;
        const std::string key = Lower(std::string_view(option).substr(0, equals));
        const std::string value = Lower(std::string_view(option).substr(equals + 1));
        if (key == "baud") {
            // A number that does not parse replaces the default with 0; only an absent option
            // keeps the default.
            block.baudRate = NumberOr<uint32_t>(value, 0);
        } else if (key == "bits") {
            block.byteSize = NumberOr<uint8_t>(value, 0);
        } else if (key == "stop") {
            // The stored value is a code, not the count: "1" becomes 0, "1.5" becomes 1 and "2"
            // stays 2. 0xFF marks a text that is none of these.
            block.stopBits = value == "1" ? 0 : value == "1.5" ? 1 : value == "2" ? 2 : 0xFF;
        } else if (key == "parity") {
            block.parity = value == "none"    ? 0
                           : value == "odd"   ? 1
                           : value == "even"  ? 2
                           : value == "mark"  ? 3
                           : value == "space" ? 4
                                              : 0xFF;
        } else if (key == "flow") {
            const bool hardware = value == "hard" || value == "rtscts" || value == "dtrdsr";
            const bool software = value == "soft" || value == "xonxoff";
            // Both kinds of flow control are set each time, so "flow=none" clears them and a later
            // flow option overrides an earlier one.
            block.outxDsrFlow = hardware;
            block.outX = block.inX = software;
        }
    }
    return block;
}

PrinterPortClass ClassifySerial(std::string_view rest) {
    const size_t question = rest.find('?');
    std::string detail(rest.substr(0, question));
    // A "?" with nothing after it still adds the settings text, made from the defaults alone.
    if (question != std::string_view::npos)
        detail += ", " + ComSettingsText(SerialOptions(rest.substr(question + 1)));
    return {PORT_COM, detail};
}
}  // namespace

PrinterPortClass ClassifyPrinterPort(const std::string& deviceUri) {
    const std::string_view uri = deviceUri;
    if (StartsWith(uri, SOCKET_SCHEME)) return ClassifySocket(uri.substr(SOCKET_SCHEME.size()));
    if (StartsWith(uri, SERIAL_SCHEME)) return ClassifySerial(uri.substr(SERIAL_SCHEME.size()));
    if (StartsWith(uri, PARALLEL_SCHEME)) return {PORT_LPT, std::string(uri.substr(PARALLEL_SCHEME.size()))};
    if (StartsWith(uri, USB_SCHEME)) return {PORT_USB, deviceUri};
    return {PORT_NONE, deviceUri};
}

}  // namespace corvane
