// Free texts typed into the page come back from an exported file as they were typed, commas,
// colons and semicolons included; a text no line carries is marked red, with the reason.
#include <QCheckBox>
#include <QLineEdit>
#include <random>

#include "PageWindow.h"
#include "model/CarriedText.h"
#include "model/PagePlacement.h"

namespace corvane::test {

namespace {

// Used as a position in the model list, which is what ChooseModel takes.
constexpr int LP500 = 10;

// The Standard rows of free texts, with their check and edit boxes.
struct TextRow {
    int row;
    // Caps the generated length, so a row with limit 13 would get 13 characters in the rounds of
    // 17 and 64.
    int limit;
    int checkBox;
    int editBox;
};

// StandardRows and StandardPlacement are read with the same index, so the two tables have to keep
// the same row order. The result keeps that order too, and the refusal test relies on it when it
// takes the first row as the host name.
std::vector<TextRow> TextRows() {
    std::vector<TextRow> rows;
    for (int r = 0; r < STANDARD_ROW_COUNT; ++r) {
        const PageRow& row = StandardRows[static_cast<size_t>(r)];
        if (!TakesFreeText(row.entry)) continue;
        const RowPlacement& placement = StandardPlacement[static_cast<size_t>(r)];
        rows.push_back({r, row.textLimit, placement.checkBox, placement.editBox});
    }
    return rows;
}

// Printable, with separators inside, nothing a line could not carry at either end.
QString RandomText(std::mt19937& random, int length) {
    static const std::string separators = ",:; ";
    std::string text;
    for (int k = 0; k < length; ++k) {
        // 33 to 126 is printable ASCII without the blank, so blanks come only from the separators.
        const auto c = static_cast<char>(std::uniform_int_distribution<int>(33, 126)(random));
        text += random() % 3 == 0 ? separators[random() % separators.size()] : c;
    }
    // Needs a length of at least 1. With exactly one character, front and back are the same: a
    // lone blank becomes ';' here and the next check leaves it alone.
    if (text.front() == ' ' || text.front() == ',' || text.front() == ':') text.front() = ';';
    if (text.back() == ' ') text.back() = '~';
    return QString::fromLatin1(text);
}

}  // namespace

TEST(PageTexts, TypedTextsComeBackWholeFromAnExportedFile) {
    const std::vector<TextRow> rows = TextRows();
    ASSERT_EQ(rows.size(), 10u) << "host name, SSID, four WEP keys, PSK and three EAP texts";
    // The fixed seed makes a failure repeatable, and one generator serves the three lengths, so
    // each round continues the sequence.
    std::mt19937 random(7);
    for (const int length : {1, 17, 64}) {
        SCOPED_TRACE("length " + std::to_string(length));
        PageWindow sender;
        sender.ChooseModel(LP500);
        ShowActive(sender.standard);
        std::vector<QString> typed;
        for (const TextRow& row : rows) {
            typed.push_back(RandomText(random, std::min(length, row.limit)));
            Tick(Find<QCheckBox>(sender.standard, row.checkBox));
            TypeOver(Find<QLineEdit>(sender.standard, row.editBox), typed.back());
        }
        const std::string file = sender.folder.Path() + "/texts.prn";
        sender.op.fileToSave = file;
        sender.session.OnExport();
        // The message after << is evaluated only when the assertion fails, so back() is not called
        // on an empty list.
        ASSERT_TRUE(sender.op.boxes.empty()) << sender.op.boxes.back().text;

        // A second window with its own session, so the texts can only have come through the file.
        // The sender stays in scope because the file lies in its folder.
        PageWindow receiver;
        receiver.ChooseModel(LP500);
        receiver.op.fileToOpen = file;
        ASSERT_TRUE(receiver.session.OnImport());
        receiver.Redraw();
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(Find<QLineEdit>(receiver.standard, rows[i].editBox)->text(), typed[i]);
    }
}

TEST(PageTexts, ATextNoLineCarriesIsRefusedWithItsReason) {
    PageWindow window;
    window.ChooseModel(LP500);
    ShowActive(window.standard);
    const TextRow host = TextRows().front();
    Tick(Find<QCheckBox>(window.standard, host.checkBox));
    TypeOver(Find<QLineEdit>(window.standard, host.editBox), " line-7");

    EXPECT_FALSE(window.session.PrepareExport());
    ASSERT_FALSE(window.op.boxes.empty());
    EXPECT_NE(window.op.boxes.back().text.find("Please check the item(s) in red"), std::string::npos);
    EXPECT_NE(window.op.boxes.back().reason.find("HOST NAME \" line-7\": a blank at its start"),
              std::string::npos)
        << window.op.boxes.back().reason;
    // The catalogue is indexed by the row's entry, not by its position in the table.
    EXPECT_EQ(window.session.Catalogue().items[static_cast<size_t>(StandardRows[host.row].entry)].invalid, 1);
    EXPECT_EQ(Find<QLineEdit>(window.standard, host.editBox)->text(), " line-7") << "never trimmed";
}

}  // namespace corvane::test
