/*
 * Turns a byte stream into finished transmissions, whatever the sizes of the pieces it comes in.
 * Feed gathers the raw bytes and the current line; each newline passes the line to EndLine, which
 * sets the kind, keeps an item line or closes the transmission. State survives between calls, so a
 * line may begin in one Feed and end in another. TakePartial hands over an unfinished remainder
 * and resets.
 */
#include "RequestReader.h"

#include "protocol/WireConstants.h"

namespace corvane::sim {
namespace {

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool IsPrefixLine(std::string_view line) {
    return line == WithoutLineEnd(PREFIX_TILDE_LINE.substr(0, PREFIX_TILDE_LINE.size() - 1)) ||
           line == WithoutLineEnd(PREFIX_ESC_LINE.substr(0, PREFIX_ESC_LINE.size() - 1));
}

std::optional<ListingScope> ScopeOf(std::string_view line) {
    size_t colon = line.find(':', CONFIG_REQUEST_NAME.size());
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view word = line.substr(colon + 1);
    while (!word.empty() && (word.front() == '\t' || word.front() == ' ')) word.remove_prefix(1);
    while (!word.empty() && (word.back() == '\t' || word.back() == ' ')) word.remove_suffix(1);
    if (word == "STANDARD") return ListingScope::Standard;
    if (word == "ADVANCED") return ListingScope::Advanced;
    if (word == "ALL") return ListingScope::All;
    return std::nullopt;
}

}  // namespace

void RequestReader::Feed(std::string_view bytes, std::vector<Transmission>& done) {
    for (char c : bytes) {
        m_started = true;
        // Bytes past the limit still go on to the line logic below, so the closing line is
        // recognised and the next transmission starts fresh.
        if (m_current.raw.size() < MAX_RAW)
            m_current.raw += c;
        else
            m_current.truncated = true;
        if (c == '\n') {
            EndLine(done);
            continue;
        }
        if (m_line.size() < MAX_LINE) m_line += c;
    }
}

void RequestReader::EndLine(std::vector<Transmission>& done) {
    std::string_view line = WithoutLineEnd(m_line);
    bool finished = false;
    if (line == "END") {
        finished = true;
    } else if (line == "EXIT") {
        m_current.kind = TransmissionKind::Information;
        finished = true;
    } else if (line.starts_with(CONFIG_REQUEST_NAME)) {
        m_current.kind = TransmissionKind::ConfigRequest;
        // This line does not finish the request; the END line after it does. An unknown scope word
        // leaves the scope empty.
        m_current.scope = ScopeOf(line);
    } else if (!line.empty() && !IsPrefixLine(line)) {
        if (m_current.lines.size() < MAX_LINES)
            m_current.lines.emplace_back(line);
        else
            m_current.truncated = true;
    }
    m_line.clear();
    if (finished) {
        done.push_back(std::move(m_current));
        // A moved-from object has unspecified contents, so it is replaced before the next byte
        // arrives.
        m_current = Transmission{};
        m_started = false;
    }
}

std::optional<Transmission> RequestReader::TakePartial() {
    if (!m_started) return std::nullopt;
    Transmission partial = std::move(m_current);
    m_current = Transmission{};
    m_line.clear();
    m_started = false;
    return partial;
}

}  // namespace corvane::sim
