/*
 * Turns one word from a command line into a port type with its settings, or into an error text
 * that says what to write instead. SchemeOf finds the scheme by its prefix; ParseTargetUri strips
 * that prefix and hands the rest to ParseNet for a network printer and to ParseDevice for the
 * other three schemes. Both give back either a filled target or, through Failure, an error alone.
 * The device or host itself is not contacted, so a text that parses may still name a printer that
 * is not there.
 */
#include "port/TargetUri.h"

#include <array>

#include "base/TextHelpers.h"
#include "port/HostPort.h"
#include "port/NetAddress.h"

namespace corvane {

namespace {

constexpr const char* FORMS =
    "give net:HOST[:PORT] (net:[IPV6][:PORT]), serial:DEV[?com-set=9600 8 1 N X], lpt:DEV or usb:DEV";

struct Scheme {
    std::string_view prefix;
    PortType type;
};
constexpr std::array<Scheme, 4> SCHEMES = {{
    {"net:", PORT_NET},
    {"serial:", PORT_COM},
    {"lpt:", PORT_LPT},
    {"usb:", PORT_USB},
}};

// The result points into the static SCHEMES table, so it stays valid for the whole run; null means
// that no prefix matched.
const Scheme* SchemeOf(std::string_view text) {
    for (const Scheme& scheme : SCHEMES) {
        if (text.size() >= scheme.prefix.size() &&
            EqualIgnoringAsciiCase(text.substr(0, scheme.prefix.size()), scheme.prefix))
            return &scheme;
    }
    return nullptr;
}

// The cast keeps bytes from 0x80 up, as in a UTF-8 name, from counting as control characters where
// char is signed.
bool HasBlankOrControl(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return true;
    }
    return false;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A query value: %XX is the byte XX and "+" a blank, as in any URI query.
std::optional<std::string> DecodedQueryValue(std::string_view text) {
    std::string value;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            value.push_back(' ');
        } else if (text[i] == '%') {
            // Both hex digits must be there: for "%4" i + 2 is 2, which equals the size, so the
            // value is refused before text[i + 2] is read.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            value.push_back(static_cast<char>(high * 16 + low));
            i += 2;
        } else {
            value.push_back(text[i]);
        }
    }
    return value;
}

TargetUriParse Failure(std::string error) { return {std::nullopt, std::move(error)}; }

TargetUriParse ParseNet(std::string_view rest) {
    if (rest.starts_with("//")) rest.remove_prefix(2);
    const HostPortSplit split = SplitHostPort(rest);
    const std::string host(split.host);
    switch (split.fault) {
        case HostPortFault::None: break;
        case HostPortFault::NoHost: return Failure("no host after net:; give net:HOST[:PORT]");
        default:
            return Failure(
                "neither HOST[:PORT] nor an IPv6 address; give net:HOST[:PORT] or net:[IPV6][:PORT]");
    }
    const bool ipv6 = IsIpv6Address(host);
    // An address that IsIpv6Address accepts skips this character test, which is meant for IPv4
    // addresses and host names.
    if (!ipv6 && (HasBlankOrControl(host) || host.find_first_of("/?#@[]") != std::string::npos))
        return Failure(
            "the host of net: must be an IPv4 or IPv6 address or a host name; give net:HOST[:PORT]");
    TargetUri target{PORT_NET, host, std::string(DEFAULT_NET_PORT), {}};
    if (split.port) {
        const std::optional<int> number = PortOfText(*split.port);
        if (!number) return Failure("the port of net:" + host + " must be a number 1-65535");
        // Written back from the parsed number, so the target holds plain decimal digits and not
        // the text as typed.
        target.portNumber = std::to_string(*number);
    }
    return {target, {}};
}

TargetUriParse ParseDevice(const Scheme& scheme, std::string_view rest) {
    const size_t question = rest.find('?');
    const std::string_view device = rest.substr(0, question);
    const std::string_view name = scheme.prefix.substr(0, scheme.prefix.size() - 1);
    if (device.empty()) return Failure("no device after " + std::string(scheme.prefix) + "; " + FORMS);
    // A blank is allowed in a device path, unlike in a host.
    for (const char c : device) {
        if (static_cast<unsigned char>(c) < ' ' || c == 0x7F)
            return Failure("a control character in the device of " + std::string(scheme.prefix) + "; " +
                           FORMS);
    }
    TargetUri target{scheme.type, std::string(device), {}, {}};
    if (question == std::string_view::npos) return {target, {}};
    if (scheme.type != PORT_COM) return Failure(std::string(name) + ": takes no options; " + FORMS);
    constexpr std::string_view KEY = "com-set=";
    const std::string_view query = rest.substr(question + 1);
    if (!query.starts_with(KEY))
        return Failure("serial: takes one option, com-set=BAUD DATA STOP PARITY FLOW");
    // Example: "com-set=9600+8+1+N+X" gives "9600 8 1 N X". Only the decoding is checked here, not
    // whether the five settings make sense.
    std::optional<std::string> comSet = DecodedQueryValue(query.substr(KEY.size()));
    if (!comSet || comSet->empty())
        return Failure("serial: the com-set value cannot be read; give com-set=9600 8 1 N X");
    target.comSet = *comSet;
    return {target, {}};
}

}  // namespace

// Looks at the prefix alone: "net:" by itself gives true, though ParseTargetUri then answers with
// an error.
bool HasTargetScheme(std::string_view text) { return SchemeOf(text) != nullptr; }

TargetUriParse ParseTargetUri(std::string_view text) {
    const Scheme* scheme = SchemeOf(text);
    if (!scheme) return Failure(std::string("not a printer: ") + FORMS);
    const std::string_view rest = text.substr(scheme->prefix.size());
    return scheme->type == PORT_NET ? ParseNet(rest) : ParseDevice(*scheme, rest);
}

}  // namespace corvane
