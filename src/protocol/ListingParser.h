#pragma once
// Reads a configuration listing (a printer's answer, a settings file, or our own command read
// back) into the catalogue, and the answer to the information request into the four
// information items.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/ConfigCatalogue.h"
#include "model/ListingLine.h"
#include "protocol/SettingsImage.h"

namespace corvane {

// One parser per session: it keeps the image and the information fields between calls and
// is not reentrant.
class ListingParser {
public:
    // Parses catalogue.text. Returns 1 when a line was neither an end line nor a known item
    // ("MAC ADDRESS" aside); the catalogue's unrecognisedLineNumber and unrecognisedLineText
    // then name the first such line. The items are written either way.
    int32_t ParseListing(ConfigCatalogue& catalogue, ParseMode mode, UiLanguage language);

    // Parses catalogue.text as the answer to the information request into items 139 to 142.
    // A key the answer lacks keeps the field of an earlier answer. An answer that holds none
    // of the four keys (silence, noise, another printer's listing) is not an answer: 1, and
    // the items and the fields are left as they were.
    int32_t ParseInformation(ConfigCatalogue& catalogue);

    const SettingsImage& Image() const { return m_image; }

    // Whether the last ParseListing stopped at an end line ("END" or "EXIT") rather than at
    // the end of the text: a printer's answer without one was cut short.
    bool EndLineSeen() const { return m_endLineSeen; }

    // Capacity of an information field, its terminator included.
    static constexpr std::size_t INFORMATION_FIELD_CAPACITY = 40;

private:
    void LoadText(std::string_view text);
    bool ReadLine();
    // Record enumeration `e` or value rule `r` from the current line, or mark it invalid.
    void ConvertEnumerationLine(int e);
    void AcceptValueRuleLine(int r, const RuleContext& context);
    void NoteUnrecognisedLine();

    // The text being read, cut at its first zero byte: a view of the catalogue's text during
    // one call.
    std::string_view m_listing;
    std::size_t m_position = 0;
    int32_t m_lineCounter = 0;
    std::string_view m_line;
    ListingLine m_fields;

    SettingsImage m_image;
    EnumerationStates m_enumerationStates{};
    RuleStates m_ruleStates{};
    int32_t m_unitCode = UNIT_NONE;

    bool m_endLineSeen = false;
    int32_t m_unrecognisedLineNumber = 0;
    std::string m_unrecognisedLineText;

    std::array<std::string, 4> m_informationFields;
};

}  // namespace corvane
