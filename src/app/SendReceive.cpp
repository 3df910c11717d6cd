// "Send Configuration" and "Receive": the two commands that talk to the printer, each as
// Prepare (on the interface thread), Transfer (anywhere) and Finish (on the interface
// thread). The port is the transfer's own: built, opened and closed inside Transfer.

#include <cstring>
#include <optional>
#include <string>

#include "app/CommandStatus.h"
#include "app/FailureReasons.h"
#include "app/Session.h"
#include "app/SettingsFile.h"

namespace corvane {

namespace {

// The received bytes up to the first zero byte, as the parser takes them.
std::string TextUpToZero(const std::string& bytes) { return bytes.substr(0, std::strlen(bytes.c_str())); }

}  // namespace

TransferRequest Session::RequestOnConnection(TransferKind kind) {
    m_connection.ReadConnectionControls();
    TransferRequest request;
    request.kind = kind;
    request.connection = m_connection.Current();
    request.closeType = m_connection.PortTypeToClose();
    request.frame = BuildSendArea();
    request.probe = m_probe;
    request.limits.readTimeoutMs = AnswerTimeOf(request.connection);
    request.roots = m_connection.Roots();
    request.language = Language();
    return request;
}

std::optional<TransferRequest> Session::PrepareSend() {
    BeginCommand(StatusText::SendFailed);
    // Model, clear, the pre-send check and the re-shown pages are Export's first step too.
    if (!PrepareExport()) return std::nullopt;
    if (!Ask(MSG_CONFIRM_SEND)) return std::nullopt;
    return RequestOnConnection(TransferKind::Send);
}

std::optional<TransferRequest> Session::PrepareReceive() {
    BeginCommand(StatusText::ReceiveFailed);
    m_catalogue.model = ListModel();
    // A printer driver cannot be read from.
    if (!CanAnswer(m_connection.Current().portType)) {
        ShowErrorCode(
            ERROR_NO_INTERFACE,
            "a print queue carries jobs to the printer and no answer back: receive over the network, "
            "a serial, parallel or USB port");
        return std::nullopt;
    }
    if (!Ask(MSG_CONFIRM_RECEIVE)) return std::nullopt;
    WriteRequest(m_catalogue, m_scopePosition);
    TransferRequest request = RequestOnConnection(TransferKind::Receive);
    request.scope = m_scopePosition;
    return request;
}

bool Session::Finish(const TransferRequest& request, const TransferResult& result) {
    // Cancelling is the person's choice, not a fault: a Receive leaves everything as it was
    // and says so on the status line; a Send warns that part of it may have arrived.
    if (result.cancelled) {
        const std::string written = GroupedNumber(result.written);
        const std::string whole = GroupedNumber(request.frame.size());
        if (request.kind == TransferKind::Receive) {
            SetStatus(StatusText::ReceiveCancelled);
            return false;
        }
        const ReportDefinition& report =
            FindReport(result.written > 0 ? ReportKind::SendCancelledPart : ReportKind::SendCancelledNothing);
        SetStatus(StatusText::SendCancelled, {written, whole});
        ShowBox({0, FillIn(ReportText(report, Language()), {written, whole}), report.style, {}});
        return false;
    }
    if (request.kind == TransferKind::Receive) return FinishReceive(request, result);
    if (result.error != 0) {
        ShowErrorCode(result.error, result.reason);
        return false;
    }
    SetStatus(StatusText::Sent,
              {GroupedNumber(request.frame.size()), TargetText(request.connection), ClockTime()});
    return true;
}

bool Session::FinishReceive(const TransferRequest& request, const TransferResult& result) {
    // Nothing was read when the port did not open or the request did not go out: the
    // catalogue keeps its items.
    if (result.error == ERROR_OPEN_PORT || result.error == ERROR_TRANSFER) {
        ShowErrorCode(result.error, result.reason);
        return false;
    }
    // From here on the catalogue is cleared, but the pages keep their values until the
    // answer has been read and parsed.
    m_catalogue.Clear();
    m_receiveArea = result.received;
    if (result.error != 0) {
        ShowErrorCode(result.error, result.reason);
        return false;
    }
    m_catalogue.text = TextUpToZero(m_receiveArea);

    if (request.scope == SCOPE_INFORMATION) {
        // Silence or noise is not a printer whose counters are empty: the page keeps the
        // values it showed.
        if (m_parser.ParseInformation(m_catalogue) != 0) {
            ShowErrorCode(
                ERROR_ACQUISITION,
                m_receiveArea.empty()
                    ? SilentPrinterReason(result.closedByPrinter, request.limits.readTimeoutMs, Language())
                    : ReasonLine(ReasonText::NoInformationKeys, Language()));
            return false;
        }
        const bool shown = m_informationPage.ShowInformation(m_catalogue);
        if (!shown) {
            ShowErrorCode(ERROR_ACQUISITION);
        } else {
            int counters = 0;
            for (int k = 0; k < INFORMATION_ITEM_COUNT; ++k)
                counters += !m_catalogue.items[static_cast<size_t>(FIRST_INFORMATION_ITEM + k)].value.empty();
            SetStatus(StatusText::Received, {m_scopeNames[SCOPE_INFORMATION], TargetText(request.connection),
                                             std::to_string(counters)});
        }
        m_operator.Repaint();
        return shown;
    }

    // Exactly two lines must come before the listing; one stray byte in front is forgiven.
    if (!AlignPrefixLines(m_catalogue.text)) {
        if (!m_receiveArea.empty()) m_receiveArea.erase(0, 1);
        m_catalogue.text = TextUpToZero(m_receiveArea);
        if (!AlignPrefixLines(m_catalogue.text)) {
            ShowErrorCode(
                ERROR_ACQUISITION,
                result.received.empty()
                    ? SilentPrinterReason(result.closedByPrinter, request.limits.readTimeoutMs, Language())
                    : MisalignedAnswerReason(result.received, Language()));
            return false;
        }
    }
    const int32_t parsed = m_parser.ParseListing(m_catalogue, PARSE_LOAD, Language());
    // An answer that stopped before its end line (the printer closed early, or the read's time
    // limit struck) is not the printer's configuration, however clean the lines before were;
    // its cut last line is no reason of its own.
    if (!m_parser.EndLineSeen()) {
        ShowErrorCode(ERROR_ACQUISITION,
                      UnfinishedAnswerReason(result.closedByPrinter, result.received.size(),
                                             request.limits.readTimeoutMs, Language()));
        return false;
    }
    if (parsed != 0) {
        ShowErrorCode(ERROR_ACQUISITION, UnrecognisedLineReason(m_catalogue.unrecognisedLineNumber,
                                                                m_catalogue.unrecognisedLineText,
                                                                m_catalogue.model, Language()));
        return false;
    }
    for (SettingsPage* page : SettingsPages()) page->UncheckAll();
    m_checkAllItems = false;
    const PrinterModel model = CurrentModel();
    bool valid = true;
    for (SettingsPage* page : SettingsPages())
        if (Receives(*page, request.scope)) valid = page->ShowItems(m_catalogue, model) && valid;
    m_operator.Repaint();
    if (!valid) {
        ShowErrorCode(ERROR_ACQUISITION, ReasonLine(ReasonText::ValuesShownInRed, Language()));
        return false;
    }
    SetStatus(StatusText::Received, {m_scopeNames[static_cast<size_t>(request.scope)],
                                     TargetText(request.connection), std::to_string(SelectedItemCount())});
    return true;
}

void Session::OnSendConfiguration() {
    const std::optional<TransferRequest> request = PrepareSend();
    if (request) Finish(*request, Transfer(*request));
}

void Session::OnReceive() {
    const std::optional<TransferRequest> request = PrepareReceive();
    if (request) Finish(*request, Transfer(*request));
}

}  // namespace corvane
