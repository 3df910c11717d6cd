// The COM settings text and the COM settings dialog's rules.

#include <gtest/gtest.h>

#include "port/ComSettingsModel.h"
#include "port/ComSettingsText.h"

namespace corvane {
namespace {

// Checks how COM port settings are shown as text and edited. ComSettingsText turns a serial
// control block into one comma-separated line. ComSettingsModel works on the caller's
// ConnectionSettings: OnInitDialog fills the lists and picks the entries matching the current
// values, OnOK writes the selected entries back, and OnCancel leaves the settings alone. So a test
// builds settings, initialises the dialog, changes a selection where needed, and then looks at the
// lists or at the same settings object.
TEST(ComSettingsText, Pieces) {
    // clang-format off
    const struct {
        // The last three flags decide the flow piece. The first one alone gives "Hardware", even
        // when the other two are set; without it, "Xon/Xoff" needs both others, and just one of
        // them gives "None".
        SerialControlBlock block;
        const char* text;
    } cases[] = {
        {{9600, 8, 0, 0, true, false, false}, "9600, 8, 1, None, Hardware"},
        {{19200, 7, 2, 2, false, true, true}, "19200, 7, 2, Even, Xon/Xoff"},
        {{4800, 8, 1, 3, false, true, false}, "4800, 8, 1.5, Mark, None"},
        {{9600, 8, 0, 4, true, true, true}, "9600, 8, 1, Space, Hardware"},
        {{9600, 8, 7, 1, false, false, true}, "9600, 8, Odd, None"},  // unknown stop bits: no piece
        {{9600, 8, 0, 9, false, false, false}, "9600, 8, 1, , None"},  // unknown parity: empty piece
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ComSettingsText(c.block), c.text);
}

// Builds COM settings from the stored codes, not the displayed texts: stop 0, 1, 2 stand for 1,
// 1.5 and 2 stop bits, parity 0 to 4 for None, Odd, Even, Mark and Space. Flow is a letter such as
// "X", "H" or "N".
ConnectionSettings Serial(uint32_t baud, uint8_t bits, uint8_t stop, uint8_t parity, const char* flow) {
    ConnectionSettings settings;
    settings.portType = PORT_COM;
    settings.portName = "/dev/ttyS0";
    settings.baudRate = baud;
    settings.dataBits = bits;
    settings.stopBits = stop;
    settings.parity = parity;
    settings.flowControl = flow;
    return settings;
}

TEST(ComSettingsModel, EntriesInBothLanguages) {
    ConnectionSettings settings = Serial(9600, 8, 0, 0, "X");
    ComSettingsModel english(settings, UiLanguage::English);
    english.OnInitDialog();
    // Whole vectors are compared, so the order of the entries counts as well; CancelStoresNothing
    // selects by index into these lists.
    EXPECT_EQ(english.m_baudRate.entries,
              (std::vector<std::string>{"9600", "19200", "38400", "57600", "115200"}));
    EXPECT_EQ(english.m_dataBits.entries, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(english.m_stopBits.entries, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(english.m_parity.entries, (std::vector<std::string>{"None", "Odd", "Even"}));
    EXPECT_EQ(english.m_flowControl.entries, (std::vector<std::string>{"Xon/Xoff", "Hardware", "None"}));
    EXPECT_EQ(english.m_title, "COM Settings");
    EXPECT_EQ(english.m_captions[0], "COM Settings:");
    EXPECT_EQ(english.m_captions[5], "Flow control:");

    ComSettingsModel japanese(settings, UiLanguage::Japanese);
    japanese.OnInitDialog();
    EXPECT_EQ(japanese.m_flowControl.entries, (std::vector<std::string>{"Xon/Xoff", "ハードウェア", "なし"}));
    EXPECT_EQ(japanese.m_parity.entries, english.m_parity.entries);
    EXPECT_EQ(japanese.m_title, "COM設定");
    EXPECT_EQ(japanese.m_captions,
              (std::array<std::string, 6>{"COM設定：", "ボーレート：", "データビット：", "ストップビット：",
                                          "パリティ：", "フロー制御："}));
}

// Each row goes from stored codes to displayed entries and back. For 4800, 5, 1, 3 the lists have
// no match, so 115200, 8, 2 and None are shown, and OnOK then stores 115200, 8, stop code 2 and
// parity 0 over the old values.
TEST(ComSettingsModel, SelectionFromTheCurrentSettingsAndWhatOkStores) {
    // clang-format off
    const struct {
        ConnectionSettings before;
        const char* selected;  // baud|bits|stop|parity|flow as shown
        ConnectionSettings after;
    } cases[] = {
        {Serial(9600, 8, 0, 0, "X"), "9600|8|1|None|Xon/Xoff", Serial(9600, 8, 0, 0, "X")},
        {Serial(57600, 7, 2, 1, "H"), "57600|7|2|Odd|Hardware", Serial(57600, 7, 2, 1, "H")},
        // Values the lists do not offer (an edited profile) show the fallback entries.
        {Serial(4800, 5, 1, 3, "N"), "115200|8|2|None|None", Serial(115200, 8, 2, 0, "N")},
        {Serial(38400, 8, 0, 4, "x"), "38400|8|1|None|None", Serial(38400, 8, 0, 0, "N")},
        {Serial(19200, 8, 0, 2, ""), "19200|8|1|Even|None", Serial(19200, 8, 0, 2, "N")},
    };
    // clang-format on
    for (const auto& c : cases) {
        // A copy, because OnOK changes the settings object the dialog was given and the table is
        // const.
        ConnectionSettings settings = c.before;
        ComSettingsModel dialog(settings, UiLanguage::English);
        ASSERT_TRUE(dialog.OnInitDialog());
        const std::string shown = dialog.m_baudRate.SelectedText() + "|" + dialog.m_dataBits.SelectedText() +
                                  "|" + dialog.m_stopBits.SelectedText() + "|" +
                                  dialog.m_parity.SelectedText() + "|" + dialog.m_flowControl.SelectedText();
        EXPECT_EQ(shown, c.selected);
        dialog.OnOK();
        EXPECT_EQ(settings, c.after) << c.selected;
    }
}

// Flow control is stored as the same letter whatever the language, so the translated entries must
// lead back to "N", "H" and "X". One dialog is confirmed three times, and each OnOK must store the
// selection of that moment.
TEST(ComSettingsModel, JapaneseFlowEntriesMapBack) {
    ConnectionSettings settings = Serial(9600, 8, 0, 0, "X");
    ComSettingsModel dialog(settings, UiLanguage::Japanese);
    dialog.OnInitDialog();
    ASSERT_TRUE(dialog.m_flowControl.SelectText("なし"));
    dialog.OnOK();
    EXPECT_EQ(settings.flowControl, "N");
    ASSERT_TRUE(dialog.m_flowControl.SelectText("ハードウェア"));
    dialog.OnOK();
    EXPECT_EQ(settings.flowControl, "H");
    ASSERT_TRUE(dialog.m_flowControl.SelectText("Xon/Xoff"));
    dialog.OnOK();
    EXPECT_EQ(settings.flowControl, "X");
    // The Japanese list holds no English hardware entry.
    EXPECT_FALSE(dialog.m_flowControl.SelectText("Hardware"));
}

TEST(ComSettingsModel, CancelStoresNothing) {
    ConnectionSettings settings = Serial(9600, 8, 0, 0, "X");
    const ConnectionSettings before = settings;
    ComSettingsModel dialog(settings, UiLanguage::English);
    dialog.OnInitDialog();
    // Every index differs from the initial selection: 115200, 7 data bits, 2 stop bits, Even and
    // Hardware. A field stored by mistake would therefore show up in the comparison.
    dialog.m_baudRate.selected = 4;
    dialog.m_dataBits.selected = 0;
    dialog.m_stopBits.selected = 1;
    dialog.m_parity.selected = 2;
    dialog.m_flowControl.selected = 1;
    dialog.OnCancel();
    EXPECT_EQ(settings, before);
}

}  // namespace
}  // namespace corvane
