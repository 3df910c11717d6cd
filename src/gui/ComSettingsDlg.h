#pragma once
// The COM settings dialog opened by "&Detail...": five lists over the headless model, OK
// stores the selections into the connection in use, Cancel (or Escape) stores nothing.

#include <QDialog>
#include <array>

#include "port/ComSettingsModel.h"

class QComboBox;

class CComSettingsDlg : public QDialog {
    Q_OBJECT

public:
    CComSettingsDlg(corvane::ConnectionSettings& current, corvane::UiLanguage language,
                    QWidget* parent = nullptr);

    void accept() override;

private:
    // Lists 157 to 161 beside their model lists, in that order.
    std::array<corvane::ComSettingsList*, 5> ModelLists();

    corvane::ComSettingsModel m_model;
    std::array<QComboBox*, 5> m_lists{};
};
