// What a person does on a page reaches the page model at once, and what the model holds comes
// back into the widgets after a collect and a show; handlers never react to a redraw.
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "PageWindow.h"
#include "gui/IpAddressEdit.h"
#include "gui/UpDownControl.h"

namespace corvane::test {

namespace {

// Model list positions in the English interface are the models themselves.
constexpr int LP500 = 10;

}  // namespace

TEST(PageBinding, TypedChosenAndSteppedValuesReachTheModelAndComeBack) {
    PageWindow window;
    window.ChooseModel(LP500);
    CDlgTabStandard& page = window.standard;
    ShowActive(page);
    StandardPage& model = window.session.Standard();

    Tick(Find<QCheckBox>(page, 1202));  // Print Darkness
    TypeOver(Find<QLineEdit>(page, 1229), "20");
    QTest::mouseClick(Find<CUpDownControl>(page, 1239)->UpButton(), Qt::LeftButton);
    QTest::keyClick(Find<QLineEdit>(page, 1229), Qt::Key_Up);
    EXPECT_EQ(model.State(2).editText, "22");
    EXPECT_EQ(Find<QLineEdit>(page, 1229)->text(), "22");

    Tick(Find<QCheckBox>(page, 1201));  // Print Speed
    Choose(Find<QComboBox>(page, 1221), 1);
    Tick(Find<QCheckBox>(page, 1604));  // IPv4 Address
    Find<CIpAddressEdit>(page, 1626)->Field(0)->setFocus();
    TypeIntoFocus("10.1.2.3");
    Tick(Find<QCheckBox>(page, 1515));  // WLAN SSID
    TypeOver(Find<QLineEdit>(page, 1545), QString::fromUtf8("Caf\u00e9 Nord"));
    Tick(Find<QCheckBox>(page, 1522));  // WLAN PSK, masked
    TypeOver(Find<QLineEdit>(page, 1550), "s3cret pass");
    EXPECT_EQ(model.State(1).valueList.SelectedText(), "3 IPS");
    EXPECT_EQ(model.State(51).ipFields, (std::array<uint8_t, 4>{10, 1, 2, 3}));
    EXPECT_EQ(model.State(79).editText, "Caf\xe9 Nord");  // Latin-1, as the printer takes it

    ConfigCatalogue catalogue;
    ASSERT_TRUE(model.CollectSelected(catalogue));
    EXPECT_EQ(catalogue.items[2].value, "22");
    EXPECT_EQ(catalogue.items[1].value, "3 IPS");
    EXPECT_EQ(catalogue.items[51].value, "10,1,2,3");
    EXPECT_EQ(catalogue.items[79].value, "Caf\xe9 Nord");
    EXPECT_EQ(catalogue.items[86].value, "s3cret pass");

    // Back to the defaults, then the collected values shown again as a Receive shows them.
    model.RestoreDefaults(LP500);
    page.Redraw();
    EXPECT_EQ(Find<QLineEdit>(page, 1229)->text(), "10");
    EXPECT_EQ(Find<CIpAddressEdit>(page, 1626)->Text(), "0.0.0.0");
    EXPECT_FALSE(Find<QCheckBox>(page, 1202)->isChecked());
    for (const int entry : {1, 2, 51, 79, 86}) catalogue.items[static_cast<size_t>(entry)].choiceIndex = 1;
    catalogue.items[51].value = "10.1.2.3";  // the parser leaves addresses dotted
    ASSERT_TRUE(model.ShowItems(catalogue, LP500));
    page.Redraw();
    EXPECT_TRUE(Find<QCheckBox>(page, 1202)->isChecked());
    EXPECT_EQ(Find<QLineEdit>(page, 1229)->text(), "22");
    EXPECT_EQ(Find<QComboBox>(page, 1221)->currentText(), "3 IPS");
    EXPECT_EQ(Find<CIpAddressEdit>(page, 1626)->Text(), "10.1.2.3");
    EXPECT_EQ(Find<QLineEdit>(page, 1545)->text(), QString::fromUtf8("Caf\u00e9 Nord"));
    EXPECT_EQ(Find<QLineEdit>(page, 1550)->text(), "s3cret pass");
}

TEST(PageBinding, EditBoxesRefuseWhatLatin1CannotCarry) {
    PageWindow window;
    CDlgTabStandard& page = window.standard;
    ShowActive(page);
    QLineEdit* ssid = Find<QLineEdit>(page, 1545);
    ssid->setFocus();
    TypeCharacters(ssid, QString::fromUtf8("A\u00e9\u20ac\u65e5\u00ff"));
    EXPECT_EQ(ssid->text(), QString::fromUtf8("A\u00e9\u00ff"));
    EXPECT_EQ(window.session.Standard().State(79).editText, "A\xe9\xff");
}

TEST(PageBinding, ARedrawNeverRunsAHandler) {
    // Model 4 with "DT" received and "6 IPS": a Print Method handler run by the redraw would
    // rebuild the speed list and select "4 IPS".
    PageWindow window;
    window.ChooseModel(4);
    ConfigCatalogue catalogue;
    for (const auto& [entry, choice, value] : {std::tuple{1, 4, "6 IPS"}, std::tuple{4, 1, "DT"}}) {
        catalogue.items[static_cast<size_t>(entry)].selected = 1;
        catalogue.items[static_cast<size_t>(entry)].choiceIndex = choice;
        catalogue.items[static_cast<size_t>(entry)].value = value;
    }
    catalogue.items[6].selected = 1;
    catalogue.items[6].unitIndex = 1;  // "MM": a unit handler would restart the edit box
    catalogue.items[6].value = "120.5";
    window.session.Standard().ShowItems(catalogue, 4);
    window.Redraw();
    EXPECT_EQ(Find<QComboBox>(window.standard, 1221)->currentText(), "6 IPS");
    EXPECT_EQ(Find<QComboBox>(window.standard, 1222)->currentText(), "DT");
    EXPECT_EQ(Find<QComboBox>(window.standard, 1243)->currentText(), "MM");
    EXPECT_EQ(Find<QLineEdit>(window.standard, 1231)->text(), "120.5");
    EXPECT_EQ(window.session.Standard().State(1).valueList.SelectedText(), "6 IPS");
    EXPECT_EQ(window.session.Standard().State(6).editText, "120.5");
}

TEST(PageBinding, PrintMethodUnitAndHeadCheckHandlersThroughTheWidgets) {
    PageWindow window;
    CDlgTabStandard& page = window.standard;
    ShowActive(page);
    struct Case {
        int modelPosition;
        int printMethod;
        int speeds;
        const char* selected;
    };
    const Case methods[] = {{4, 1, 5, "4 IPS"}, {4, 0, 3, "4 IPS"}, {10, 1, 7, "6 IPS"}, {10, 0, 5, "6 IPS"}};
    for (const Case& c : methods) {
        window.ChooseModel(c.modelPosition);
        Choose(Find<QComboBox>(page, 1222), 1 - c.printMethod);  // from the other method
        Choose(Find<QComboBox>(page, 1222), c.printMethod);
        QComboBox* speed = Find<QComboBox>(page, 1221);
        EXPECT_EQ(speed->count(), c.speeds) << c.modelPosition << " " << c.printMethod;
        EXPECT_EQ(speed->currentText(), c.selected);
    }

    TypeOver(Find<QLineEdit>(page, 1231), "7.25");
    Choose(Find<QComboBox>(page, 1243), 1);
    EXPECT_EQ(Find<QLineEdit>(page, 1231)->text(), "101.6");
    Choose(Find<QComboBox>(page, 1243), 0);
    EXPECT_EQ(Find<QLineEdit>(page, 1231)->text(), "4.00");
    EXPECT_EQ(window.session.Standard().State(6).unitList.SelectedText(), "INCH");

    // Head Check Stop Position on model 8: "300dpi" restarts at 1984, which the up-down keeps.
    window.ChooseModel(8);
    CDlgTabAdvanced& advanced = window.advanced;
    ShowActive(advanced);
    Choose(Find<QComboBox>(advanced, 2078), 1);
    QLineEdit* stop = Find<QLineEdit>(advanced, 2125);
    EXPECT_EQ(stop->text(), "1984");
    QTest::mouseClick(Find<CUpDownControl>(advanced, 2097)->UpButton(), Qt::LeftButton);
    EXPECT_EQ(stop->text(), "1984");
    Choose(Find<QComboBox>(advanced, 2078), 0);
    EXPECT_EQ(stop->text(), "1344");
    QTest::keyClick(stop, Qt::Key_Up);
    EXPECT_EQ(stop->text(), "1344");
}

TEST(PageBinding, UpDownAndAddressBoxEdges) {
    struct Case {
        int edit;    // the edit box, or the IP address box
        int upDown;  // 0 for an IP address box
        const char* typed;
        int key;  // Qt::Key_Up / Key_Down, or 0
        const char* shown;
    };
    // 1229 Print Darkness 0..30 (limit 2), 1339 Standby Timer 1..99 (limit 4), 1230 Darkness
    // Adjust -10..10; 1554 Network Address.
    // clang-format off
    const Case cases[] = {
        {1229, 1239, "", Qt::Key_Up, "1"},        {1339, 1340, "", Qt::Key_Down, "1"},
        {1339, 1340, "abc", Qt::Key_Up, "1"},     {1339, 1340, "10.5", Qt::Key_Up, "1"},
        {1229, 1239, "30", Qt::Key_Up, "30"},     {1229, 1239, "0", Qt::Key_Down, "0"},
        {1339, 1340, "99", Qt::Key_Up, "99"},     {1230, 1240, "-10", Qt::Key_Down, "-10"},
        {1230, 1240, "-3", Qt::Key_Up, "-2"},     {1229, 1239, "10.5", 0, "10"},      // cut at the limit
        {1339, 1340, "10.5", 0, "10.5"},          {1339, 1340, "abc", 0, "abc"},      // never checked here
        {1554, 0, "255.255.0.0", 0, "255.255.0.0"}, {1554, 0, "256.1", 0, "25.1.0.0"},
        {1554, 0, "", 0, "0.0.0.0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        PageWindow window;
        CDlgTabStandard& page = window.standard;
        ShowActive(page);
        SCOPED_TRACE(std::to_string(c.edit) + " '" + c.typed + "'");
        if (c.upDown == 0) {
            CIpAddressEdit* box = Find<CIpAddressEdit>(page, c.edit);
            box->Field(0)->setFocus();
            TypeIntoFocus(QString::fromLatin1(c.typed));
            EXPECT_EQ(box->Text(), c.shown);
            const int row = 72;  // Network Address
            const QStringList fields = QString::fromLatin1(c.shown).split('.');
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(window.session.Standard().State(row).ipFields[static_cast<size_t>(i)],
                          fields[i].toInt());
            continue;
        }
        QLineEdit* edit = Find<QLineEdit>(page, c.edit);
        TypeOver(edit, c.typed);
        if (c.key != 0) QTest::keyClick(edit, static_cast<Qt::Key>(c.key));
        EXPECT_EQ(edit->text(), c.shown);
        // The button steps the same way as the key.
        if (c.key != 0) {
            TypeOver(edit, c.typed);
            CUpDownControl* upDown = Find<CUpDownControl>(page, c.upDown);
            QTest::mouseClick(c.key == Qt::Key_Up ? upDown->UpButton() : upDown->DownButton(),
                              Qt::LeftButton);
            EXPECT_EQ(edit->text(), c.shown);
        }
    }
}

}  // namespace corvane::test
