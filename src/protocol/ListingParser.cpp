#include "protocol/ListingParser.h"

#include <cstdio>

#include "model/ModelTraits.h"
#include "protocol/ListingConversion.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

constexpr std::string_view MAC_ADDRESS_NAME = "MAC ADDRESS";

int FunctionSelectIndex() {
    static const int index = FindListingEnumeration("FUNCTION SELECT");
    return index;
}

}  // namespace

void ListingParser::LoadText(std::string_view text) {
    const size_t end = text.find('\0');
    m_listing.assign(text.substr(0, end));
    m_position = 0;
    m_lineCounter = 0;
}

// Up to a CR, an LF or 99 characters. CR LF ends a line as one; a line end right behind a
// full 99-character piece stays and ends an empty line of its own.
bool ListingParser::ReadLine() {
    if (m_position >= m_listing.size()) return false;
    const size_t start = m_position;
    const size_t limit = std::min(m_listing.size(), start + LISTING_LINE_CAPACITY);
    size_t end = start;
    while (end < limit && m_listing[end] != '\r' && m_listing[end] != '\n') ++end;
    m_line.assign(m_listing, start, end - start);
    m_position = end;
    if (end < m_listing.size() && end < limit) {
        if (m_listing[end] == '\r' && end + 1 < m_listing.size() && m_listing[end + 1] == '\n') {
            m_position = end + 2;
        } else {
            m_position = end + 1;
        }
    }
    ++m_lineCounter;
    return true;
}

bool ListingParser::ConvertEnumerationLine(PrinterModel model, bool& matched) {
    std::string_view name = m_fields.UpperField(0);
    if (TraitsOf(model).lcdStandby && name == "LCD STANDBY") name = "STANDBY MODE";
    const int e = FindListingEnumeration(name);
    if (e < 0) return false;
    EnumerationState& state = m_enumerationStates[static_cast<size_t>(e)];
    state.found = 1;
    matched = true;
    const auto code = ListingCode(LISTING_ENUMERATIONS[static_cast<size_t>(e)], m_fields.UpperField(1));
    if (!code) {
        state.invalid = 1;
        return false;
    }
    m_image.codes[static_cast<size_t>(e)] = *code;
    return true;
}

bool ListingParser::AcceptValueRuleLine(const RuleContext& context, bool& matched) {
    const int r = FindValueRule(m_fields.UpperField(0));
    if (r < 0) return false;
    RuleState& state = m_ruleStates[static_cast<size_t>(r)];
    state.found = 1;
    matched = true;
    m_unitCode = UNIT_NONE;
    if (!ApplyValueRule(r, m_fields, context, m_image.values[static_cast<size_t>(r)], m_unitCode)) {
        state.invalid = 1;
        return false;
    }
    switch (m_unitCode) {
        case UNIT_MM:
        case UNIT_300_DPI: state.altUnit = 1; break;
        case UNIT_INCH:
        case UNIT_DOTS: state.altUnit = 0; break;
        default: break;
    }
    return true;
}

void ListingParser::NoteUnrecognisedLine() {
    if (m_fields.WrittenField(0) == MAC_ADDRESS_NAME || m_unrecognisedLineNumber != 0) return;
    m_unrecognisedLineNumber = m_lineCounter;
    m_unrecognisedLineText = m_line;
}

int32_t ListingParser::ParseListing(ConfigCatalogue& catalogue, ParseMode mode, UiLanguage language) {
    m_enumerationStates = {};
    m_ruleStates = {};
    m_unrecognisedLineNumber = 0;
    m_unrecognisedLineText.clear();

    RuleContext context;
    context.model = catalogue.model;
    if (mode == PARSE_LOAD) {
        context.headCheck300Allowed = {1, 1};
    } else {
        context.headCheck300Allowed = {catalogue.items[HEAD_CHECK_START_POS_ENTRY].unitIndex,
                                       catalogue.items[HEAD_CHECK_STOP_POS_ENTRY].unitIndex};
    }

    LoadText(catalogue.text);
    if (mode == PARSE_LOAD) {
        // The two prefix lines in front of a listing or a settings file.
        ReadLine();
        ReadLine();
    }
    const size_t functionSelect = static_cast<size_t>(FunctionSelectIndex());
    m_image.codes[functionSelect] = NO_FUNCTION_SELECT;

    m_endLineSeen = false;
    while (ReadLine()) {
        if (m_line == "END" || m_line == "EXIT") {
            m_endLineSeen = true;
            break;
        }
        if (m_line.empty()) continue;
        m_fields.Split(m_line);
        if (m_fields.fieldCount == 0) continue;
        bool matched = false;
        if (ConvertEnumerationLine(catalogue.model, matched)) continue;
        // PAPER POSITION reads the FUNCTION SELECT code stored up to its own line.
        context.functionSelectCode = m_image.codes[functionSelect];
        if (AcceptValueRuleLine(context, matched)) continue;
        if (!matched) NoteUnrecognisedLine();
    }

    ConvertEnumerations(m_image, m_enumerationStates, catalogue, mode, language);
    ConvertValueRules(m_image, m_ruleStates, catalogue, mode);

    if (m_unrecognisedLineNumber == 0) return 0;
    catalogue.unrecognisedLineNumber = std::to_string(m_unrecognisedLineNumber);
    catalogue.unrecognisedLineText = m_unrecognisedLineText;
    return 1;
}

int32_t ListingParser::ParseInformation(ConfigCatalogue& catalogue) {
    LoadText(catalogue.text);
    m_unrecognisedLineNumber = 0;
    // The answer has no end line of its own.
    m_listing.append("\nEND\r\n");
    auto fields = m_informationFields;
    bool keyFound = false;
    while (ReadLine()) {
        if (m_line == "END") break;
        if (m_line.empty()) continue;
        for (size_t k = 0; k < std::size(INFORMATION_KEYS); ++k) {
            const size_t found = m_line.find(INFORMATION_KEYS[k]);
            if (found == std::string::npos) continue;
            fields[k] = m_line.substr(found + INFORMATION_KEYS[k].size(), INFORMATION_FIELD_CAPACITY - 1);
            keyFound = true;
            break;
        }
    }
    if (!keyFound) return 1;
    m_informationFields = fields;
    for (size_t k = 0; k < m_informationFields.size(); ++k) {
        ConfigItem& item = catalogue.items[FIRST_INFORMATION_ITEM + k];
        item.value = m_informationFields[k];
        item.selected = 1;
    }
    return 0;
}

}  // namespace corvane
