#include "app/FailureReasons.h"

#include <cerrno>
#include <cstring>

#include "app/CredentialMask.h"
#include "app/MessageTable.h"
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

std::string SystemText(int error, UiLanguage language) {
    return error == 0 ? ReasonLine(ReasonText::SystemFailed, language) : std::strerror(error);
}

// " (ENETUNREACH)": what a person can look up.
std::string SystemName(int error) {
    const char* name = strerrorname_np(error);
    return name != nullptr ? std::string(" (") + name + ")" : std::string();
}

// Whole seconds by integer division: 5000 gives "5 s", and 1500 gives "1 s".
std::string Seconds(uint32_t ms) { return std::to_string(ms / 1000) + " s"; }

// "1 s", "1500 ms".
std::string Duration(uint32_t ms) { return ms % 1000 == 0 ? Seconds(ms) : std::to_string(ms) + " ms"; }

// The groups a user needs for the device files; opening as root is never the answer.
std::string DeviceOpenReason(const ConnectionSettings& connection, int error, UiLanguage language) {
    const std::string& device = connection.portName;
    switch (error) {
        case EACCES:
        case EPERM:
            return ReasonLine(connection.portType == PORT_COM ? ReasonText::SerialNeedsGroup
                                                              : ReasonText::PrinterNeedsGroup,
                              language, {device, SystemText(error, language)});
        case EBUSY: return ReasonLine(ReasonText::DeviceInUse, language, {device});
        case ENOENT: return ReasonLine(ReasonText::NoSuchDevice, language, {device});
        default: return ReasonLine(ReasonText::SystemError, language, {device, SystemText(error, language)});
    }
}

std::string ConnectReason(const ConnectionSettings& connection, int error, UiLanguage language) {
    const std::string peer = connection.portName + ":" + connection.portNumber;
    switch (error) {
        case ECONNREFUSED: return ReasonLine(ReasonText::ConnectionRefused, language, {peer});
        case ETIMEDOUT:
            return ReasonLine(ReasonText::NoConnectionWithin, language, {peer, Seconds(CONNECT_TIMEOUT_MS)});
        default: return ReasonLine(ReasonText::SystemError, language, {peer, SystemText(error, language)});
    }
}

// Whether the listing parser reads `line` as an item of `model`: the reader itself is the
// judge, so this never drifts from what a receive accepts.
bool ModelReadsLine(PrinterModel model, std::string_view line, UiLanguage language) {
    // The line is wrapped as a listing of its own, closed by "END", in a fresh catalogue and
    // parser, so one trial leaves nothing behind for the next. Only a result of 0 counts as read.
    ConfigCatalogue catalogue;
    catalogue.model = model;
    catalogue.text = "\r\n\r\n" + std::string(line) + "\r\nEND\r\n";
    ListingParser parser;
    return parser.ParseListing(catalogue, PARSE_LOAD, language) == 0;
}

}  // namespace

std::string OpenFailureReason(const ConnectionSettings& connection, const OpenFailureCause& cause,
                              UiLanguage language) {
    const std::string& name = connection.portName;
    switch (cause.what) {
        case OpenFailure::NotADevice:
            return name.empty() ? ReasonLine(ReasonText::NoDeviceChosen, language)
                                : ReasonLine(ReasonText::NotADevice, language, {name});
        case OpenFailure::DeviceError: return DeviceOpenReason(connection, cause.systemError, language);
        case OpenFailure::SerialSettings:
            return ReasonLine(ReasonText::SerialSettingsRefused, language,
                              {name, SystemText(cause.systemError, language)});
        case OpenFailure::HostNotFound:
            return name.empty() ? ReasonLine(ReasonText::NoHostChosen, language)
                                : ReasonLine(ReasonText::HostNotFound, language, {name});
        case OpenFailure::NoEchoReply:
            // The system refused the request itself (no route, a firewall): that is the cause.
            if (cause.systemError != 0)
                return ReasonLine(
                    ReasonText::ProbeFailed, language,
                    {name, SystemText(cause.systemError, language), SystemName(cause.systemError)});
            return ReasonLine(ReasonText::NoEchoReply, language, {name, std::to_string(PROBE_TIMEOUT_MS)});
        case OpenFailure::ConnectFailed: return ConnectReason(connection, cause.systemError, language);
        case OpenFailure::Cancelled: return ReasonLine(ReasonText::Cancelled, language);
        case OpenFailure::None: break;
    }
    return {};
}

std::string WriteFailureReason(PortType kind, int32_t result, UiLanguage language) {
    const std::string limit = Seconds(WRITE_TIMEOUT_MS);
    switch (result) {
        case PORT_OK: return {};
        case PORT_BUSY: return ReasonLine(ReasonText::WriteTookNothing, language, {limit});
        case PORT_TIMEOUT:
            return ReasonLine(
                kind == PORT_NET ? ReasonText::SendUnacknowledged : ReasonText::WriteTookNothing, language,
                {limit});
        case PORT_DEVICE_NOT_CONNECTED: return ReasonLine(ReasonText::ConnectionDropped, language);
        case PORT_LINE_NOT_QUIET: return ReasonLine(ReasonText::LineNotQuiet, language);
        case PORT_CONNECTION_RESET: return ReasonLine(ReasonText::ResetAfterAcknowledging, language);
        case PORT_CANCELLED: return ReasonLine(ReasonText::Cancelled, language);
        case PORT_INVALID_HANDLE: return ReasonLine(ReasonText::PortNotOpen, language);
        case PORT_BAD_ARGUMENTS: return ReasonLine(ReasonText::NothingToWrite, language);
        default: return SystemText(result, language);
    }
}

std::string ReadFailureReason(int32_t result, UiLanguage language) {
    switch (result) {
        case PORT_OK: return {};
        case PORT_MORE_DATA:
            return ReasonLine(ReasonText::AnswerTooLong, language, {std::to_string(RECEIVE_AREA_SIZE)});
        case PORT_DEVICE_NOT_CONNECTED: return ReasonLine(ReasonText::ConnectionDropped, language);
        case PORT_CANCELLED: return ReasonLine(ReasonText::Cancelled, language);
        case PORT_INVALID_HANDLE: return ReasonLine(ReasonText::PortNotOpen, language);
        default: return SystemText(result, language);
    }
}

std::string SilentPrinterReason(bool closedByPrinter, uint32_t answerLimitMs, UiLanguage language) {
    if (closedByPrinter) return ReasonLine(ReasonText::ClosedWithoutAnswer, language);
    return ReasonLine(ReasonText::SentNothingWithin, language, {Duration(answerLimitMs)});
}

std::string UnfinishedAnswerReason(bool closedByPrinter, size_t received, uint32_t answerLimitMs,
                                   UiLanguage language) {
    if (closedByPrinter) return ReasonLine(ReasonText::ClosedBeforeEnd, language);
    const std::string count = std::to_string(received);
    const std::string soFar =
        language == UiLanguage::Japanese ? count + " バイト" : count + (received == 1 ? " byte" : " bytes");
    return ReasonLine(ReasonText::StillArriving, language, {Duration(answerLimitMs), soFar});
}

std::string MisalignedAnswerReason(std::string_view received, UiLanguage language) {
    // The first line may be cut anywhere; the one after it is whole.
    const std::vector<std::string> lines = SplitText(received.substr(0, 2 * LISTING_LINE_CAPACITY), "\r\n");
    bool listing = false;
    for (size_t k = 0; k < lines.size() && k < 2; ++k)
        listing = listing || lines[k] == "END" || lines[k].find("\t:\t") != std::string::npos;
    return ReasonLine(listing ? ReasonText::ListingBeforePrefix : ReasonText::NoPrefixLines, language);
}

std::string UnrecognisedLineReason(std::string_view lineNumber, std::string_view lineText, PrinterModel model,
                                   UiLanguage language) {
    // The line as the person would see it: never a credential's value, and in UTF-8.
    std::string reason =
        ReasonLine(ReasonText::LineOfNoItem, language,
                   {lineNumber, ModelName(model), Latin1ToUtf8(MaskCredentialLine(lineText))});
    std::string knowing;
    for (PrinterModel other = 0; other < MODEL_COUNT; ++other) {
        if (other == model || !ModelReadsLine(other, lineText, language)) continue;
        knowing += (knowing.empty() ? "" : ", ") + ModelName(other);
    }
    return reason + (knowing.empty() ? ReasonLine(ReasonText::NoModelKnowsIt, language)
                                     : ReasonLine(ReasonText::KnownTo, language, {knowing}));
}

}  // namespace corvane
