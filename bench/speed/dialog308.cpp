// The baseline of the window's start: a plain Qt 6 dialog of 308 widgets (labels, edits, check
// boxes and lists on three tabs, about what the main window holds) that ends at its first
// paint. Timed from outside, exec to exit is exec to first paint.
//
//   dialog308
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace {

class EndAtFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) std::_Exit(0);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    EndAtFirstPaint end;
    application.installEventFilter(&end);
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* tabs = new QTabWidget;
    layout->addWidget(tabs);
    int widgets = 3;  // the dialog, its tabs and the first page
    for (int page = 0; page < 3 && widgets < 308; ++page) {
        auto* content = new QWidget;
        auto* grid = new QGridLayout(content);
        tabs->addTab(content, QString("Page %1").arg(page + 1));
        if (page > 0) ++widgets;
        for (int row = 0; widgets < 308 && row < 34; ++row) {
            const int column = (row / 17) * 3;
            grid->addWidget(new QCheckBox(QString("ITEM %1").arg(row)), row % 17, column);
            grid->addWidget(new QLabel(QString("value %1").arg(row)), row % 17, column + 1);
            QWidget* editor = nullptr;
            if (row % 2) {
                auto* box = new QComboBox;
                box->addItems({"ONE", "TWO", "THREE"});
                editor = box;
            } else {
                editor = new QLineEdit(QString::number(row));
            }
            grid->addWidget(editor, row % 17, column + 2);
            widgets += 3;
        }
    }
    dialog.show();
    return application.exec();
}
