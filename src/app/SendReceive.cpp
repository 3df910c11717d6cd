// "Send Configuration" and "Receive": the two commands that talk to the printer. Each opens
// the port, writes, reads if needed and closes it again before returning, on every path.

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "app/Session.h"
#include "app/SettingsFile.h"
#include "cups/SpoolTransport.h"

namespace corvane {

namespace {

// The received bytes up to the first zero byte, as the parser takes them.
std::string TextUpToZero(const std::string& bytes) { return bytes.substr(0, std::strlen(bytes.c_str())); }

}  // namespace

PortType Session::PortTypeToClose() const {
    const PortType type = m_currentConnection.portType;
    return type == PORT_PRT ? m_driverPortType : type;
}

void Session::OnSendConfiguration() {
    // Model, clear, the pre-send check and the re-shown pages are Export's first step too.
    if (!PrepareExport()) return;
    if (!Ask(MSG_CONFIRM_SEND)) return;
    ReadConnectionControls();
    const PortType type = m_currentConnection.portType;
    if (type != PORT_PRT && !m_port.Open(m_currentConnection)) {
        m_port.Close(PortTypeToClose());
        ShowErrorCode(ERROR_OPEN_PORT);
        return;
    }
    const std::string& bytes = BuildSendArea();
    if (type == PORT_PRT) {
        size_t written = 0;
        const int answer = SpoolWrite(m_currentConnection.portName, bytes.data(), bytes.size(), written);
        if (answer == SPOOL_OPEN_FAILED) {
            ShowErrorCode(ERROR_OPEN_PORT);
        } else if (answer != SPOOL_OK) {
            ShowErrorCode(ERROR_TRANSFER);
        }
    } else {
        uint32_t written = 0;
        if (m_port.Write(bytes.data(), static_cast<uint32_t>(bytes.size()), &written) != PORT_OK)
            ShowErrorCode(ERROR_TRANSFER);
    }
    m_port.Close(PortTypeToClose());
}

void Session::OnReceive() {
    m_catalogue.model = ListModel();
    // A printer driver cannot be read from.
    if (m_currentConnection.portType == PORT_PRT) {
        ShowErrorCode(ERROR_NO_INTERFACE);
        return;
    }
    if (!Ask(MSG_CONFIRM_RECEIVE)) return;
    const int32_t scope = m_scopePosition;
    writeRequest(m_catalogue, scope);
    ReadConnectionControls();
    if (!m_port.Open(m_currentConnection)) {
        m_port.Close(PortTypeToClose());
        ShowErrorCode(ERROR_OPEN_PORT);
        return;
    }
    const std::string& request = BuildSendArea();
    uint32_t written = 0;
    if (m_port.Write(request.data(), static_cast<uint32_t>(request.size()), &written) != PORT_OK) {
        m_port.Close(PortTypeToClose());
        ShowErrorCode(ERROR_TRANSFER);
        return;
    }
    // From here on the catalogue is cleared, but the pages keep their values until the
    // answer has been read and parsed.
    m_catalogue.clear();
    std::array<char, RECEIVE_AREA_SIZE> area{};
    uint32_t count = 0;
    const int32_t result = m_port.Read(area.data(), &count, scope);
    m_port.Close(PortTypeToClose());
    m_receiveArea.assign(area.data(), count);
    if (result != PORT_OK) {
        ShowErrorCode(ERROR_ACQUISITION);
        return;
    }
    m_catalogue.text = TextUpToZero(m_receiveArea);

    if (scope == SCOPE_INFORMATION) {
        if (m_parser.parseInformation(m_catalogue) != 0 || !m_informationPage.ShowInformation(m_catalogue))
            ShowErrorCode(ERROR_ACQUISITION);
        m_operator.Repaint();
        return;
    }

    // Exactly two lines must come before the listing; one stray byte in front is forgiven.
    if (!AlignPrefixLines(m_catalogue.text)) {
        if (!m_receiveArea.empty()) m_receiveArea.erase(0, 1);
        m_catalogue.text = TextUpToZero(m_receiveArea);
        if (!AlignPrefixLines(m_catalogue.text)) {
            ShowErrorCode(ERROR_ACQUISITION);
            return;
        }
    }
    // An answer that stopped before its end line (the printer closed early, or the read's time
    // limit struck) is not the printer's configuration, however clean the lines before were.
    if (m_parser.parseListing(m_catalogue, PARSE_LOAD, Language()) != 0 || !m_parser.endLineSeen()) {
        ShowErrorCode(ERROR_ACQUISITION);
        return;
    }
    m_standardPage.UncheckAll();
    m_advancedPage.UncheckAll();
    m_checkAllItems = false;
    const PrinterModel model = CurrentModel();
    bool valid = true;
    if (scope == SCOPE_STANDARD || scope == SCOPE_ALL)
        valid = m_standardPage.ShowItems(m_catalogue, model) && valid;
    if (scope == SCOPE_ADVANCED || scope == SCOPE_ALL)
        valid = m_advancedPage.ShowItems(m_catalogue, model) && valid;
    m_operator.Repaint();
    if (!valid) ShowErrorCode(ERROR_ACQUISITION);
}

}  // namespace corvane
