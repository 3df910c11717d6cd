// The texts beyond the numbered messages: every one in both languages, with the same values.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/MessageTable.h"

namespace corvane {
namespace {

// The "%1" to "%9" a pattern uses.
std::set<char> Placeholders(std::string_view pattern) {
    // A set drops order and repeats, so a translation may reorder its values: "%2 of %1" and "%1,
    // %2, %1" both give {1, 2} and compare equal.
    std::set<char> numbers;
    // The bound is i + 1 < size() rather than i < size() - 1, because size() is unsigned and would
    // wrap on an empty pattern.
    for (size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
            numbers.insert(pattern[i + 1]);
    return numbers;
}

void ExpectBothLanguages(std::string_view english, std::string_view japanese) {
    SCOPED_TRACE(std::string(english));
    EXPECT_FALSE(english.empty());
    EXPECT_FALSE(japanese.empty());
    EXPECT_EQ(Placeholders(english), Placeholders(japanese)) << japanese;
    // Japanese script or full-width punctuation: a row left in English is no translation.
    const bool ascii = std::all_of(japanese.begin(), japanese.end(), [](char c) { return (c & 0x80) == 0; });
    EXPECT_FALSE(ascii) << japanese;
}

TEST(MessageTable, EveryReasonStatusAndReportHasItsJapaneseWithTheSameValues) {
    std::set<int> seen;
    // insert().second is false on a repeat, so two rows with the same key fail here even if both
    // texts are complete.
    for (const ReasonDefinition& reason : REASONS) {
        ExpectBothLanguages(reason.english, reason.japanese);
        EXPECT_TRUE(seen.insert(static_cast<int>(reason.which)).second) << "one row a reason";
    }
    for (const StatusDefinition& status : STATUS_TEXTS) ExpectBothLanguages(status.english, status.japanese);
    for (const ReportDefinition& report : REPORTS)
        ExpectBothLanguages(report.englishText, report.japaneseText);
}

TEST(MessageTable, ValuesGoInOnceAndAreNeverReadAsPatterns) {
    // The value "a%2" brings its own "%2" into the line, where it stays as text. "%3" has no third
    // value and stays as written.
    EXPECT_EQ(FillIn("%2 of %1, %3", {"a%2", "b"}), "b of a%2, %3");
    EXPECT_EQ(ReasonLine(ReasonText::ConnectionRefused, UiLanguage::English, {"127.0.0.1:9199"}),
              "127.0.0.1:9199: connection refused");
    EXPECT_EQ(ReasonLine(ReasonText::ConnectionRefused, UiLanguage::Japanese, {"127.0.0.1:9199"}),
              "127.0.0.1:9199：接続を拒否されました");
}

}  // namespace
}  // namespace corvane
