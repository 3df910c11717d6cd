#include "app/FailureReasons.h"

#include <cerrno>
#include <cstring>

#include "app/CredentialMask.h"
#include "base/TextEncoding.h"
#include "base/TextHelpers.h"
#include "model/ConfigCatalogue.h"
#include "model/ListingLine.h"
#include "port/NetTransport.h"
#include "port/PrinterPort.h"
#include "port/ReachabilityProbe.h"
#include "protocol/ListingParser.h"

namespace corvane {

namespace {

std::string SystemText(int error) { return error == 0 ? "failed" : std::strerror(error); }

// " (ENETUNREACH)": what a person can look up.
std::string SystemName(int error) {
    const char* name = strerrorname_np(error);
    return name != nullptr ? std::string(" (") + name + ")" : std::string();
}

std::string Seconds(uint32_t ms) { return std::to_string(ms / 1000) + " s"; }

// "1 s", "1500 ms".
std::string Duration(uint32_t ms) { return ms % 1000 == 0 ? Seconds(ms) : std::to_string(ms) + " ms"; }

// The groups a user needs for the device files; opening as root is never the answer.
std::string DeviceOpenReason(const ConnectionSettings& connection, int error) {
    const std::string& device = connection.portName;
    switch (error) {
        case EACCES:
        case EPERM:
            return device + ": " + SystemText(error) +
                   (connection.portType == PORT_COM ? " \u2014 serial ports need the dialout group"
                                                    : " \u2014 printer devices need the lp group");
        case EBUSY: return device + ": in use by another program";
        case ENOENT: return device + ": no such device";
        default: return device + ": " + SystemText(error);
    }
}

std::string ConnectReason(const ConnectionSettings& connection, int error) {
    const std::string peer = connection.portName + ":" + connection.portNumber;
    switch (error) {
        case ECONNREFUSED: return peer + ": connection refused";
        case ETIMEDOUT: return peer + ": no connection within " + Seconds(CONNECT_TIMEOUT_MS);
        default: return peer + ": " + SystemText(error);
    }
}

// Whether the listing parser reads `line` as an item of `model`: the reader itself is the
// judge, so this never drifts from what a receive accepts.
bool ModelReadsLine(PrinterModel model, std::string_view line, UiLanguage language) {
    ConfigCatalogue catalogue;
    catalogue.model = model;
    catalogue.text = "\r\n\r\n" + std::string(line) + "\r\nEND\r\n";
    ListingParser parser;
    return parser.ParseListing(catalogue, PARSE_LOAD, language) == 0;
}

}  // namespace

std::string OpenFailureReason(const ConnectionSettings& connection, const OpenFailureCause& cause) {
    const std::string& name = connection.portName;
    switch (cause.what) {
        case OpenFailure::NotADevice:
            return name.empty() ? std::string("no device chosen")
                                : name + ": not a serial, parallel or USB printer device";
        case OpenFailure::DeviceError: return DeviceOpenReason(connection, cause.systemError);
        case OpenFailure::SerialSettings:
            return name + ": the serial settings were refused (" + SystemText(cause.systemError) + ")";
        case OpenFailure::HostNotFound:
            return name.empty() ? std::string("no host chosen") : name + ": host not found";
        case OpenFailure::NoEchoReply:
            // The system refused the request itself (no route, a firewall): that is the cause.
            if (cause.systemError != 0)
                return name +
                       ": the reachability check (ICMP echo) failed: " + SystemText(cause.systemError) +
                       SystemName(cause.systemError);
            return name + ": no answer to the reachability check (ICMP echo) within " +
                   std::to_string(PROBE_TIMEOUT_MS) +
                   " ms; a network that drops echo requests needs corvane-cli --no-probe";
        case OpenFailure::ConnectFailed: return ConnectReason(connection, cause.systemError);
        case OpenFailure::Cancelled: return "cancelled";
        case OpenFailure::None: break;
    }
    return {};
}

std::string WriteFailureReason(PortType kind, int32_t result) {
    switch (result) {
        case PORT_OK: return {};
        case PORT_BUSY:
            return "the printer took no data for " + Seconds(WRITE_TIMEOUT_MS) + " (the write's time limit)";
        case PORT_TIMEOUT:
            return kind == PORT_NET ? "the printer acknowledged nothing for " + Seconds(WRITE_TIMEOUT_MS) +
                                          " (the send's time limit)"
                                    : "the printer took no data for " + Seconds(WRITE_TIMEOUT_MS) +
                                          " (the write's time limit)";
        case PORT_DEVICE_NOT_CONNECTED: return "the printer reset or dropped the connection";
        case PORT_LINE_NOT_QUIET:
            return "the line never went quiet before the request: bytes kept arriving (another device or "
                   "program may be sending on it)";
        case PORT_CONNECTION_RESET:
            return "the printer reset the connection after acknowledging every byte: it dropped them "
                   "unread (busy, restarting, or taken by another job)";
        case PORT_CANCELLED: return "cancelled";
        case PORT_INVALID_HANDLE: return "the port is not open";
        case PORT_BAD_ARGUMENTS: return "nothing to write";
        default: return SystemText(result);
    }
}

std::string ReadFailureReason(int32_t result) {
    switch (result) {
        case PORT_OK: return {};
        case PORT_MORE_DATA: return "the answer exceeded " + std::to_string(RECEIVE_AREA_SIZE) + " bytes";
        case PORT_DEVICE_NOT_CONNECTED: return "the printer reset or dropped the connection";
        case PORT_CANCELLED: return "cancelled";
        case PORT_INVALID_HANDLE: return "the port is not open";
        default: return SystemText(result);
    }
}

std::string SilentPrinterReason(bool closedByPrinter, uint32_t answerLimitMs) {
    if (closedByPrinter) return "the printer closed the connection without answering";
    return "the printer sent nothing within " + Duration(answerLimitMs);
}

std::string UnfinishedAnswerReason(bool closedByPrinter, size_t received, uint32_t answerLimitMs) {
    if (closedByPrinter) return "the printer closed the connection before the answer's \"END\" line";
    return "the answer was still arriving when the " + Duration(answerLimitMs) + " limit ended (" +
           std::to_string(received) + (received == 1 ? " byte" : " bytes") + " so far)";
}

std::string MisalignedAnswerReason(std::string_view received) {
    // The first line may be cut anywhere; the one after it is whole.
    const std::vector<std::string> lines = SplitText(received.substr(0, 2 * LISTING_LINE_CAPACITY), "\r\n");
    bool listing = false;
    for (size_t k = 0; k < lines.size() && k < 2; ++k)
        listing = listing || lines[k] == "END" || lines[k].find("\t:\t") != std::string::npos;
    if (listing)
        return "the answer begins with listing lines instead of the two prefix lines: the rest of an earlier "
               "answer may still have been arriving";
    return "the answer begins with neither of the two prefix lines";
}

std::string UnrecognisedLineReason(std::string_view lineNumber, std::string_view lineText, PrinterModel model,
                                   UiLanguage language) {
    // The line as the person would see it: never a credential's value, and in UTF-8.
    std::string reason = "line " + std::string(lineNumber) + " is no item of " + ModelName(model) + ": " +
                         Latin1ToUtf8(MaskCredentialLine(lineText));
    std::string knowing;
    for (PrinterModel other = 0; other < MODEL_COUNT; ++other) {
        if (other == model || !ModelReadsLine(other, lineText, language)) continue;
        knowing += (knowing.empty() ? "" : ", ") + ModelName(other);
    }
    return reason + (knowing.empty() ? "; no model knows it" : "; known to " + knowing);
}

}  // namespace corvane
