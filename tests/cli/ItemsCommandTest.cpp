// corvane-cli items: the text lines and the JSON list the same items in catalogue order.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CliRunner.h"
#include "base/TextHelpers.h"

namespace corvane::test {
namespace {

// Every tab-separated field, an empty last one too.
std::vector<std::string> Fields(const std::string& line) {
    // Starting with one empty field means each tab opens the next one, so n tabs give n + 1
    // fields: "a\t" becomes {"a", ""}, and an empty line still yields one empty field.
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == '\t')
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

// The text run and the JSON run are compared position by position, so a difference in order fails
// just as a missing item does.
TEST(ItemsCommandTest, TextAndJsonListTheSameItemsOfTheModel) {
    for (const char* model : {"0", "10", "LP-100Z"}) {
        SCOPED_TRACE(model);
        const CliRun text = RunCorvaneCli({"items", "--model", model});
        const CliRun json = RunCorvaneCli({"items", "--model", model, "--json"});
        ASSERT_EQ(text.exitCode, 0) << text.err;
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const nlohmann::json listed = nlohmann::json::parse(json.out);
        const std::vector<std::string> lines = SplitText(text.out, "\n");
        // Fatal on a mismatch, because the loop indexes the JSON array with positions taken from
        // the text lines.
        ASSERT_EQ(lines.size(), listed["items"].size());
        for (size_t i = 0; i < lines.size(); ++i) {
            const nlohmann::json& item = listed["items"][i];
            const std::vector<std::string> fields = Fields(lines[i]);
            ASSERT_GE(fields.size(), 5u) << lines[i];
            EXPECT_EQ(fields[0], item["name"]);
            EXPECT_EQ(fields[1], item["page"]);
            EXPECT_EQ(fields[2], item["kind"]);
            // The sixth field is optional. An item passes either with the word "credential" there
            // and true in the JSON, or with no such field and false.
            EXPECT_EQ(fields.size() == 6 && fields[5] == "credential", item["credential"].get<bool>())
                << lines[i];
        }
    }
    const nlohmann::json network =
        nlohmann::json::parse(RunCorvaneCli({"items", "--model", "10", "--json"}).out);
    const nlohmann::json plain =
        nlohmann::json::parse(RunCorvaneCli({"items", "--model", "0", "--json"}).out);
    // Returns a copy, or null for an unknown name. Indexing that null yields null again, so a
    // missing item fails the comparisons below instead of reading a neighbour's values.
    auto named = [](const nlohmann::json& listed, const std::string& name) {
        for (const nlohmann::json& item : listed["items"])
            if (item["name"] == name) return item;
        return nlohmann::json();
    };
    EXPECT_EQ(named(network, "HOST NAME")["textLimit"], 31);
    EXPECT_TRUE(named(plain, "HOST NAME").is_null()) << "model 0 has no network items";
    EXPECT_EQ(named(network, "PRINT DARKNESS")["ranges"][0]["maximum"], "30");
    EXPECT_EQ(named(network, "PRINT SPEED")["choices"].size(), 5u);
    EXPECT_TRUE(named(network, "WLAN PSK")["credential"].get<bool>());
    // The models are numbered 0 to 11, so 12 is the first number past the end and counts as a
    // usage error.
    EXPECT_EQ(RunCorvaneCli({"items", "--model", "12"}).exitCode, 2);
}

}  // namespace
}  // namespace corvane::test
