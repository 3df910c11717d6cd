#pragma once
// One settings page drawn from its row and placement tables: group boxes with two columns of
// rows, each row its check box and the controls the row table gives it, every widget named by
// its control identifier ("1229"). Standard and Advanced differ only in their tables and in
// what a choice in a list box sets off.
//
// Binding runs one direction at a time: what a person does (tick, choice, typed text, up-down,
// IP field) goes into the page model at once; Redraw() puts every row back from the model with
// the widgets' signals blocked, so the handlers only ever see what a person did. A row's label
// turns red while its item is invalid.
//
// The page scrolls inside its tab: 10 pixels a line, 160 a page, 50 a wheel turn. The wheel
// over a list box that does not have the focus scrolls the page instead of changing the value.

#include <QAbstractScrollArea>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/ChoiceLists.h"
#include "model/ConfigCatalogue.h"
#include "model/PagePlacement.h"
#include "pages/SettingsPage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class CIpAddressEdit;
class CUpDownControl;

class CPageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    static constexpr int LINE_STEP = 10;
    static constexpr int PAGE_STEP = 160;
    static constexpr int WHEEL_STEP = 50;

    struct Tables {
        std::span<const corvane::PageRow> rows;
        std::span<const corvane::RowPlacement> placement;
        std::span<const corvane::GroupBoxPlacement> groupBoxes;
        // The lists the rows' value list boxes are numbered into: their widest entry sets the
        // width of the box.
        std::span<const corvane::ChoiceList> choiceLists;
    };
    // The model the page works with (CurrentModel), asked at each choice.
    using CurrentModelFunction = std::function<corvane::PrinterModel()>;
    // The page's own answer to a choice in a unit list; it also takes the choice into the model.
    using UnitHandler = std::function<void(int row, int position)>;

    CPageView(corvane::SettingsPage& page, const corvane::ConfigCatalogue& catalogue, const Tables& tables,
              CurrentModelFunction currentModel, UnitHandler chooseUnit, QWidget* parent);

    // Every row from the page model, and the red labels from the catalogue.
    void Redraw();

    // Wide enough for both columns beside the scroll bar, as tall as the main window's tabs.
    QSize sizeHint() const override;

    // Hides the group boxes below what the page shows at its present size and scroll, keeping
    // their room and every widget's place: showing the window then neither shows nor schedules
    // the paint of what is out of sight, most of what showing the page costs. They are shown
    // once the page's first paint is out, or as soon as the page scrolls.
    void HoldBackBoxesOutOfSight();

signals:
    // Enter on the page: the main window sends the configuration.
    void SendRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Scrolls the page so that `focused`, a control on it, is in sight.
    void ScrollIntoView(QWidget* focused);
    // The widgets of one row; null where the row has no such control.
    struct RowWidgets {
        QCheckBox* checkBox = nullptr;
        QComboBox* valueList = nullptr;
        QLineEdit* editBox = nullptr;
        CUpDownControl* upDown = nullptr;
        QComboBox* unitList = nullptr;
        CIpAddressEdit* ipAddressBox = nullptr;
        QLabel* unitLabel = nullptr;
        // What the lists show, so that a redraw refills a list only when its entries changed.
        std::vector<std::string_view> valueEntries;
        std::vector<std::string_view> unitEntries;
        bool marked = false;
    };

    void BuildRows(const Tables& tables);
    void BindRow(int row);
    void SetTabOrder();
    void RedrawRow(int row);
    void UpdateContentsGeometry();
    void ShowHeldBackBoxes();

    corvane::SettingsPage& m_page;
    const corvane::ConfigCatalogue& m_catalogue;
    CurrentModelFunction m_currentModel;
    UnitHandler m_chooseUnit;
    QWidget* m_contents;
    std::vector<RowWidgets> m_rows;
    std::vector<QWidget*> m_heldBack;
};
