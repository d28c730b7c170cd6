// The commands whose dialogs come with the batch, the settings files and the About box.
// Each starts from the current record.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "ui/CDlgAbout.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/SettingsCommands.h"
#include "ui/WindowConvertFrontEnd.h"

namespace scalindo::ui {

void CDlgMain::OnConvert() {
    ProjectRecord* current = currentRecord();
    if (current == nullptr || !ExchangeConfig(ExchangeDirection::ToRecord, *current)) {
        return;
    }
    ConvertControls controls;
    controls.window = this;
    controls.addFiles = m_btnAddFiles;
    controls.outputFolder = m_cboOutputPath;
    controls.newWidth = m_dlgPixels->widthField();
    controls.newHeight = m_dlgPixels->heightField();
    controls.percentage = m_dlgPercent->percentField();
    controls.addOutputFolder = [this](const QString& folder) { AddOutputFolder(folder); };
    if (!ValidateConvertInWindow(*current, controls)) {
        return;
    }
    CDlgConvert dialog(this);
    dialog.setConfig(current);
    dialog.exec();
}

void CDlgMain::OnSaveSetting() {
    if (ProjectRecord* current = currentRecord()) {
        ExchangeConfig(ExchangeDirection::ToRecord,
                       *current);  // a refused copy still saves what the record holds
    }
    SaveSettingFile(this, m_configs, FileDialogPrompt(this));
}

void CDlgMain::OnLoadSetting() {
    if (LoadSettingFile(this, m_configs, FileDialogPrompt(this)) == SettingsCommandResult::Done) {
        ExchangeConfig(ExchangeDirection::ToControls, *currentRecord());
    }
}

void CDlgMain::OnAbout() {
    CDlgAbout dialog(this);
    dialog.exec();
}

}  // namespace scalindo::ui
