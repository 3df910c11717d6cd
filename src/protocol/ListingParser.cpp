#include "protocol/ListingParser.h"

#include <cstring>

#include "base/TextHelpers.h"
#include "model/ListingNames.h"
#include "model/ModelTraits.h"
#include "protocol/ListingConversion.h"
#include "protocol/WireConstants.h"

namespace corvane {

namespace {

constexpr std::string_view MAC_ADDRESS_NAME = "MAC ADDRESS";

// ParseListing uses the result as an array index without a test, so the enumeration table must
// keep this name.
int FunctionSelectIndex() {
    static const int index = FindListingEnumeration("FUNCTION SELECT");
    return index;
}

// The models with an LCD call "STANDBY MODE" "LCD STANDBY", a name neither table has.
const ListingName* FindItemName(std::string_view field, PrinterModel model) {
    // The tables come first; the alias is tried only for a name they lack. On a model without an
    // LCD, "LCD STANDBY" counts as unrecognised.
    if (const ListingName* found = FindListingName(field)) return found;
    if (!TraitsOf(model).lcdStandby || !EqualIgnoringAsciiCase(field, LCD_STANDBY_NAME)) return nullptr;
    static const ListingName* const standbyMode = FindListingName("STANDBY MODE");
    return standbyMode;
}

}  // namespace

void ListingParser::LoadText(std::string_view text) {
    m_listing = text.substr(0, text.find('\0'));
    m_position = 0;
    m_lineCounter = 0;
}

// Up to a CR, an LF or 99 characters. CR LF ends a line as one; a line end right behind a
// full 99-character piece stays and ends an empty line of its own.
bool ListingParser::ReadLine() {
    if (m_position >= m_listing.size()) return false;
    const size_t start = m_position;
    const size_t limit = std::min(m_listing.size(), start + LISTING_LINE_CAPACITY);
    // Two short memchr calls beat a test of both bytes per character.
    const char* piece = m_listing.data() + start;
    size_t length = limit - start;
    if (const void* cr = std::memchr(piece, '\r', length))
        length = static_cast<size_t>(static_cast<const char*>(cr) - piece);
    // Searches only what precedes the CR, if there was one, so the nearer of the two line ends
    // wins.
    if (const void* lf = std::memchr(piece, '\n', length))
        length = static_cast<size_t>(static_cast<const char*>(lf) - piece);
    const size_t end = start + length;
    m_line = m_listing.substr(start, end - start);
    m_position = end;
    if (end < m_listing.size() && end < limit) {
        // The LF is looked for in the whole text, not just up to `limit`: with a CR as the 99th
        // character, its LF lies beyond the piece and is still taken along.
        if (m_listing[end] == '\r' && end + 1 < m_listing.size() && m_listing[end + 1] == '\n') {
            m_position = end + 2;
        } else {
            m_position = end + 1;
        }
    }
    // Counts pieces, not lines of the file: a line of 150 characters is read as 99 and 51 and
    // counts twice.
    ++m_lineCounter;
    return true;
}

// When an item is repeated, the last readable code wins, but one unreadable line marks it invalid
// for the whole parse.
void ListingParser::ConvertEnumerationLine(int e) {
    EnumerationState& state = m_enumerationStates[static_cast<size_t>(e)];
    state.found = 1;
    const auto code = ListingCode(LISTING_ENUMERATIONS[static_cast<size_t>(e)], m_fields.Field(1));
    if (!code) {
        state.invalid = 1;
        return;
    }
    m_image.codes[static_cast<size_t>(e)] = *code;
}

void ListingParser::AcceptValueRuleLine(int r, const RuleContext& context) {
    RuleState& state = m_ruleStates[static_cast<size_t>(r)];
    state.found = 1;
    // Cleared for each line, since the rule may not set it and the unit of the previous item would
    // then be applied to this one.
    m_unitCode = UNIT_NONE;
    if (!ApplyValueRule(r, m_fields, context, m_image.values[static_cast<size_t>(r)], m_unitCode)) {
        state.invalid = 1;
        return;
    }
    switch (m_unitCode) {
        case UNIT_MM:
        case UNIT_300_DPI: state.altUnit = 1; break;
        case UNIT_INCH:
        case UNIT_DOTS: state.altUnit = 0; break;
        // A value without a unit leaves altUnit alone, which is 0 unless an earlier line of the
        // same item set it.
        default: break;
    }
}

void ListingParser::NoteUnrecognisedLine() {
    // Zero means that no line has been noted yet, which works because the counter is at least 1
    // once a line is read. "MAC ADDRESS" must match in exact case.
    if (m_fields.Field(0) == MAC_ADDRESS_NAME || m_unrecognisedLineNumber != 0) return;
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
    // A loaded listing brings its own units, so both positions start with 1. A check goes by the
    // unit each item currently has.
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
    // The rest of the image survives from earlier parses; this code is reset so that PAPER
    // POSITION cannot see an old one.
    m_image.codes[functionSelect] = NO_FUNCTION_SELECT;

    m_endLineSeen = false;
    while (ReadLine()) {
        // The whole line must match, and whatever follows it is ignored.
        if (m_line == "END" || m_line == "EXIT") {
            m_endLineSeen = true;
            break;
        }
        if (m_line.empty()) continue;
        m_fields.Split(m_line);
        if (m_fields.fieldCount == 0) continue;
        const ListingName* name = FindItemName(m_fields.Field(0), catalogue.model);
        if (name == nullptr) {
            NoteUnrecognisedLine();
        } else if (name->kind == ListingNameKind::Enumeration) {
            ConvertEnumerationLine(name->index);
        } else {
            // PAPER POSITION reads the FUNCTION SELECT code stored up to its own line.
            context.functionSelectCode = m_image.codes[functionSelect];
            AcceptValueRuleLine(name->index, context);
        }
    }

    // Runs after the loop so that checks between items do not depend on the order of the lines.
    ConvertEnumerations(m_image, m_enumerationStates, catalogue, mode, language);
    ConvertValueRules(m_image, m_ruleStates, catalogue, mode);

    // The catalogue's two fields are not cleared here, so they describe this parse only when 1 is
    // returned.
    if (m_unrecognisedLineNumber == 0) return 0;
    catalogue.unrecognisedLineNumber = std::to_string(m_unrecognisedLineNumber);
    catalogue.unrecognisedLineText = m_unrecognisedLineText;
    return 1;
}

int32_t ListingParser::ParseInformation(ConfigCatalogue& catalogue) {
    LoadText(catalogue.text);
    m_unrecognisedLineNumber = 0;
    // The answer has no end line of its own: it ends with the text, or at an "END" line.
    auto fields = m_informationFields;
    bool keyFound = false;
    while (ReadLine()) {
        if (m_line == "END") break;
        if (m_line.empty()) continue;
        // A key may stand anywhere in the line, and the first one found takes it: "Cut Counter
        // 250" puts "250" in the last field.
        for (size_t k = 0; k < std::size(INFORMATION_KEYS); ++k) {
            const size_t found = m_line.find(INFORMATION_KEYS[k]);
            if (found == std::string_view::npos) continue;
            fields[k] = m_line.substr(found + INFORMATION_KEYS[k].size(), INFORMATION_FIELD_CAPACITY - 1);
            keyFound = true;
            break;
        }
    }
    // Up to here only the local copy has changed, so a useless answer can be dropped without
    // undoing anything.
    if (!keyFound) return 1;
    m_informationFields = fields;
    // All four items are selected, including one whose key was absent; its text is then the
    // earlier one, or empty if there was none.
    for (size_t k = 0; k < m_informationFields.size(); ++k) {
        ConfigItem& item = catalogue.items[FIRST_INFORMATION_ITEM + k];
        item.value = m_informationFields[k];
        item.selected = 1;
    }
    return 0;
}

}  // namespace corvane
