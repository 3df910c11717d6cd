// Every row of the Standard and Advanced pages has exactly the widgets its tables give it.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <set>

#include "PageWindow.h"
#include "gui/IpAddressEdit.h"
#include "gui/UpDownControl.h"
#include "model/PagePlacement.h"

namespace corvane::test {

namespace {

// Ties one page's widgets to its model page and its two tables, so the same checks serve both
// pages. It owns nothing: the PageWindow it refers to must outlive it. Row r of `page` and element
// r of `placement` describe the same row.
struct PageUnderTest {
    CPageView& view;
    const SettingsPage& page;
    std::span<const RowPlacement> placement;
    std::span<const GroupBoxPlacement> groups;
};

// Collects the widget identifiers from the object names, at any depth below the page. The anchored
// pattern leaves out children whose names are not purely digits, such as those Qt names itself. A
// number borne by two widgets counts once, as the result is a set.
std::set<int> NamedWidgets(QWidget& page) {
    std::set<int> ids;
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    for (QWidget* widget : page.findChildren<QWidget*>(number)) ids.insert(widget->objectName().toInt());
    return ids;
}

// The counterpart of NamedWidgets, built from the tables alone: group boxes plus whatever columns
// a row fills. NO_CONTROL marks an empty column and must stay out, or the two sets could not be
// equal.
std::set<int> TableIdentifiers(const PageUnderTest& p) {
    std::set<int> ids;
    for (const GroupBoxPlacement& group : p.groups) ids.insert(group.id);
    for (const RowPlacement& row : p.placement)
        for (const int16_t id : {row.checkBox, row.valueList, row.editBox, row.upDown, row.unitList,
                                 row.ipAddressBox, row.unitLabel})
            if (id != NO_CONTROL) ids.insert(id);
    return ids;
}

// Takes the row's catalogue entry, not its index on the page.
bool IsCredential(int entry) {
    return std::find(CREDENTIAL_ENTRIES.begin(), CREDENTIAL_ENTRIES.end(), entry) != CREDENTIAL_ENTRIES.end();
}

// Compares one row with the model's present state, so it must run after ChooseModel. It returns
// void because ASSERT_NE leaves the function on failure; a missing widget ends this row's checks,
// and the caller goes on with the next row.
void ExpectRowWidgets(const PageUnderTest& p, int r) {
    const PageRow& row = p.page.Row(r);
    const RowPlacement& place = p.placement[static_cast<size_t>(r)];
    const RowState& state = p.page.State(r);
    SCOPED_TRACE("row " + std::to_string(r) + " " + state.label);
    auto* check = Find<QCheckBox>(p.view, place.checkBox);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text().toStdString(), state.label);
    EXPECT_EQ(check->isEnabled(), state.enabled);
    if (place.valueList != NO_CONTROL) {
        auto* list = Find<QComboBox>(p.view, place.valueList);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), state.valueList.Count());
        EXPECT_EQ(list->currentText().toStdString(), state.valueList.SelectedText());
        EXPECT_EQ(list->isEnabled(), state.enabled);
    }
    if (place.editBox != NO_CONTROL) {
        auto* edit = Find<QLineEdit>(p.view, place.editBox);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->maxLength(), row.textLimit);
        // Comparing the two conditions checks both ways: a credential must be masked, and any
        // other edit box must not be.
        EXPECT_EQ(edit->echoMode() == QLineEdit::Password, IsCredential(row.entry));
        // toStdString() gives UTF-8 while the model keeps Latin-1, so the two agree only for ASCII
        // text.
        EXPECT_EQ(edit->text().toStdString(), state.editText);
        EXPECT_EQ(edit->isEnabled(), state.enabled);
    }
    if (place.upDown != NO_CONTROL) {
        auto* upDown = Find<CUpDownControl>(p.view, place.upDown);
        ASSERT_NE(upDown, nullptr);
        EXPECT_EQ(upDown->isEnabled(), state.enabled);
    }
    if (place.unitList != NO_CONTROL) {
        auto* units = Find<QComboBox>(p.view, place.unitList);
        ASSERT_NE(units, nullptr);
        // The order matters, since index 1 selects "MM". itemText() is empty past the end, so
        // these two lines also fail when an entry is missing.
        EXPECT_EQ(units->itemText(0), "INCH");
        EXPECT_EQ(units->itemText(1), "MM");
        EXPECT_EQ(units->isEnabled(), state.enabled);
    }
    if (place.ipAddressBox != NO_CONTROL) {
        auto* box = Find<CIpAddressEdit>(p.view, place.ipAddressBox);
        ASSERT_NE(box, nullptr);
        // Holds because no address has been typed or received in this window; choosing a model
        // must leave it at zero.
        EXPECT_EQ(box->Text(), "0.0.0.0");
        EXPECT_EQ(box->isEnabled(), state.enabled);
    }
    if (place.unitLabel != NO_CONTROL) {
        auto* label = Find<QLabel>(p.view, place.unitLabel);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text().toStdString(), row.fixedUnitLabel);
    }
}

// The room a list box gives the text of its current entry.
int TextRoom(QComboBox* list) {
    // Takes over the list's present size and font, so the answer holds for the width the layout
    // has given it by now.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    // The style knows how much of that width the frame and the arrow use; what remains is the text
    // field.
    return list->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .width();
}

// Labels, list entries and address fields that the layout cuts short.
void ExpectNothingCutShort(const PageUnderTest& p, int r) {
    const RowPlacement& place = p.placement[static_cast<size_t>(r)];
    auto* check = Find<QCheckBox>(p.view, place.checkBox);
    // The size hint includes the tick box and its spacing as well as the text.
    EXPECT_GE(check->width(), check->sizeHint().width()) << check->text().toStdString();
    // A list beside an edit box takes as much room as its entries need; all others fill their
    // column and must show every entry whole.
    if (place.valueList != NO_CONTROL && place.editBox == NO_CONTROL) {
        auto* list = Find<QComboBox>(p.view, place.valueList);
        // Each entry is measured, not just the current one, since a person may choose a longer one
        // later.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(i)), TextRoom(list))
                << "row " << r << " entry " << list->itemText(i).toStdString();
    }
    if (place.ipAddressBox != NO_CONTROL) {
        auto* box = Find<CIpAddressEdit>(p.view, place.ipAddressBox);
        // geometry() is relative to a field's parent, so the fields must be direct children of the
        // box to be compared with its inside.
        const QRect inside = box->contentsRect();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(inside.contains(box->Field(i)->geometry())) << "row " << r << " field " << i;
    }
}

}  // namespace

TEST(PageWidgets, EveryRowHasItsWidgetsForEachModelAndLanguage) {
    for (const uint16_t language : {ENGLISH, JAPANESE}) {
        PageWindow window(language);
        const PageUnderTest pages[] = {
            {window.standard, window.session.Standard(), StandardPlacement, StandardGroupBoxes},
            {window.advanced, window.session.Advanced(), AdvancedPlacement, AdvancedGroupBoxes},
        };
        // Set equality catches a missing widget as well as one no table mentions. It runs once per
        // language, before any model is chosen.
        for (const PageUnderTest& p : pages) EXPECT_EQ(NamedWidgets(p.view), TableIdentifiers(p));
        // One window goes through all the models in turn, so anything left over from the previous
        // model shows up as a mismatch.
        for (int position = 0; position < static_cast<int>(window.session.ModelNames().size()); ++position) {
            window.ChooseModel(position);
            SCOPED_TRACE("language " + std::to_string(language) + " model position " +
                         std::to_string(position));
            for (const PageUnderTest& p : pages)
                for (int r = 0; r < p.page.RowCount(); ++r) ExpectRowWidgets(p, r);
        }
    }
}

TEST(PageWidgets, CaptionsAndLanguageFlagsShowInTheWidgets) {
    struct Case {
        uint16_t language;
        // A position in that language's model list, not a model number: the two differ for
        // Japanese.
        int modelPosition;
        int checkBox;
        bool enabled;
        const char* label;
    };
    // clang-format off
    const Case cases[] = {
        {ENGLISH, 0, 1518, true, "WLAN WEP Key 1"},    {JAPANESE, 0, 1518, false, "WLAN WEP Key 1"},
        {JAPANESE, 5, 1518, true, "WLAN WEP Key 1"},   // models 10 and 11 ignore the language flags
        {ENGLISH, 0, 1310, false, "Standby Mode"},     {ENGLISH, 10, 1310, false, "LCD Standby"},
        {ENGLISH, 0, 1217, false, "Top Form Sensor"},  {JAPANESE, 0, 1217, true, "Top Form Sensor"},
        {ENGLISH, 0, 2005, false, "Fix Reflect Sensor Position"},
        {JAPANESE, 0, 2005, true, "Fix Reflect Sensor Position"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A fresh window per case, because the language is given at construction.
        PageWindow window(c.language);
        window.ChooseModel(c.modelPosition);
        // Identifiers from 2000 up are on the Advanced page: 2005 goes there, 1518 to Standard.
        // The cast gives both branches a common type.
        QWidget& page = c.checkBox >= 2000 ? static_cast<QWidget&>(window.advanced) : window.standard;
        auto* check = Find<QCheckBox>(page, c.checkBox);
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->isEnabled(), c.enabled) << c.checkBox;
        // The caption is checked on disabled rows too, as it can depend on the model: 1310 reads
        // "Standby Mode" at position 0 and "LCD Standby" at 10.
        EXPECT_EQ(check->text(), c.label);
    }
    PageWindow window;
    for (const GroupBoxPlacement& group : StandardGroupBoxes)
        EXPECT_EQ(Find<QGroupBox>(window.standard, group.id)->title().toStdString(), group.caption);
    EXPECT_EQ(Find<QGroupBox>(window.advanced, 2001)->title(), "Factory Mode");
}

TEST(PageWidgets, NothingIsCutShortAtThePagesOwnSize) {
    PageWindow window;
    const PageUnderTest pages[] = {
        {window.standard, window.session.Standard(), StandardPlacement, StandardGroupBoxes},
        {window.advanced, window.session.Advanced(), AdvancedPlacement, AdvancedGroupBoxes},
    };
    for (const PageUnderTest& p : pages) {
        // Size first, then show: the widths measured below mean something only once the layouts
        // have run at this size.
        p.view.resize(p.view.sizeHint());
        p.view.show();
    }
    for (int position = 0; position < static_cast<int>(window.session.ModelNames().size()); ++position) {
        window.ChooseModel(position);
        QApplication::processEvents();  // the layouts follow the refilled lists
        SCOPED_TRACE("model position " + std::to_string(position));
        for (const PageUnderTest& p : pages)
            for (int r = 0; r < p.page.RowCount(); ++r) ExpectNothingCutShort(p, r);
    }
}

}  // namespace corvane::test
