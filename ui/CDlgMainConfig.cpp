// The copy between the controls and a record, the visibility rules, the output-folder
// history and the stored records.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "resources/Strings.h"
#include "ui/AppMessageBox.h"
#include "ui/CDlgMain.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {
namespace {

int32_t Flag(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// Strictly less, because one byte of the field is kept for the ending zero: a text of kTextSize -
// 1 bytes fits, one of kTextSize does not. The count is in bytes, so a letter outside ASCII can
// use up several.
bool FitsField(const std::string& text) {
    return text.size() < kTextSize;
}

void TooLongMessage(QWidget* parent, const std::string& folder) {
    ShowMessageBox(
        parent,
        QStringLiteral("The output folder \"%1\" is too long to be kept: at most %2 bytes.")
            .arg(QString::fromStdString(folder))
            .arg(kTextSize - 1),
        QMessageBox::Critical);
}

// The label stands exactly where the control it replaces stands.
void MoveOnto(QWidget* label, const QWidget* control) {
    // Only the corners are compared. When they already agree, the label keeps its own size;
    // otherwise it takes both place and size from the control.
    if (label->geometry().topLeft() != control->geometry().topLeft()) {
        label->setGeometry(control->geometry());
    }
}

}  // namespace

bool CDlgMain::ExchangeConfig(ExchangeDirection direction, ProjectRecord& record) {
    ProjectConfig& config = record.config;
    if (direction == ExchangeDirection::ToRecord) {
        // Checked first, so that a refused copy leaves the record as it was.
        const std::string folder = ToLocalPath(m_cboOutputPath->currentText());
        if (!FitsField(folder)) {
            TooLongMessage(this, folder);
            return false;
        }
        // The paths are rebuilt from the rows on each copy, so they follow the list's order and
        // removed rows drop out.
        record.files.clear();
        for (const FileEntry& entry : m_files) {
            record.files.push_back(entry.szPath);
        }
        // `slot` moves on only after an item was stored, so skipped items leave no gap: "/a", "",
        // "/b" fill slots 0 and 1. It can never pass `i`, which keeps it below kHistorySlots.
        int slot = 0;
        for (int i = 0; i < m_cboOutputPath->count() && i < kHistorySlots; ++i) {
            const std::string item = ToLocalPath(m_cboOutputPath->itemText(i));
            if (!item.empty() && SetFieldText(config.szFolderHistory[slot], item)) {
                ++slot;
            }
        }
        config.bPreview = Flag(m_chkPreview);
        config.bKeepTime = Flag(m_chkKeepTime);
        config.bAskOverwrite = Flag(m_chkAskOverwrite);
        config.bChangeFormat = Flag(m_chkOutputFormat);
        config.bChangeFolder = Flag(m_chkOutputPath);
        const int format = m_cboFormat->currentIndex();
        // With nothing selected the index is -1. The index and the format are then both left
        // alone, so the two stay a matching pair.
        if (format >= 0 && static_cast<size_t>(format) < m_formats.size()) {
            config.nFormat = format;
            config.outFormat = m_formats[static_cast<size_t>(format)];
        }
        SetFieldText(config.szOutputFolder, folder);
        config.bResize = Flag(m_chkResize);
        if (m_rdoPixels->isChecked()) {
            config.nResizeMode = kResizePixels;
        } else if (m_rdoPercent->isChecked()) {
            config.nResizeMode = kResizePercent;
        } else if (m_keptResizeMode) {
            // Neither button is ticked, so the mode that setResizeMode put aside goes back
            // unchanged.
            config.nResizeMode = *m_keptResizeMode;
        }
        // Both panels are called before their results are joined; a direct && would skip the
        // second copy whenever the first returned false.
        bool pixels = m_dlgPixels->ExchangeConfig(ExchangeDirection::ToRecord, config);
        bool percent = m_dlgPercent->ExchangeConfig(ExchangeDirection::ToRecord, config);
        return pixels && percent;
    }

    // Clearing the box and adding its first item also change the edit text, so the output folder
    // is set only after the history is filled.
    m_cboOutputPath->clear();
    for (const auto& slot : config.szFolderHistory) {
        const std::string item = FieldText(slot);
        if (!item.empty()) {
            m_cboOutputPath->addItem(FromLocalPath(item));
        }
    }
    m_chkPreview->setChecked(config.bPreview != 0);
    m_chkKeepTime->setChecked(config.bKeepTime != 0);
    m_chkAskOverwrite->setChecked(config.bAskOverwrite != 0);
    m_chkOutputFormat->setChecked(config.bChangeFormat != 0);
    m_chkOutputPath->setChecked(config.bChangeFolder != 0);
    // The box shows what will be written: the loaders refuse records naming no entry, and a
    // record that gets here all the same shows, and is saved with, the first format.
    if (config.nFormat >= 0 && config.nFormat < m_cboFormat->count()) {
        m_cboFormat->setCurrentIndex(config.nFormat);
    } else {
        m_cboFormat->setCurrentIndex(m_cboFormat->count() > 0 ? 0 : -1);
    }
    m_cboOutputPath->setEditText(FromLocalPath(FieldText(config.szOutputFolder)));
    m_chkResize->setChecked(config.bResize != 0);
    setResizeMode(config.nResizeMode);
    m_dlgPixels->ExchangeConfig(ExchangeDirection::ToControls, config);
    m_dlgPercent->ExchangeConfig(ExchangeDirection::ToControls, config);
    // Called directly because `toggled` is emitted only on a change: a box that already had the
    // record's state would otherwise leave its controls as they were. They read the check boxes
    // and mode buttons, so those are set first.
    OnOutputFormatCheck();
    OnOutputPathCheck();
    OnResizeCheck();
    return true;
}

void CDlgMain::setResizeMode(int32_t mode) {
    if (mode == kResizePixels || mode == kResizePercent) {
        // The group's button ids must be the mode constants themselves, since button() returns
        // null for an id it does not know.
        m_resizeModes->button(mode)->setChecked(true);
        m_keptResizeMode.reset();
        return;
    }
    // No mode of the two: neither button is ticked and the stored mode stays.
    m_resizeModes->setExclusive(false);
    // An exclusive group does not let its ticked button be unticked, hence the switch around these
    // two calls.
    m_rdoPixels->setChecked(false);
    m_rdoPercent->setChecked(false);
    m_resizeModes->setExclusive(true);
    // Held until a known mode is set or the user clicks one of the buttons.
    m_keptResizeMode = mode;
}

void CDlgMain::OnOutputFormatCheck() {
    MoveOnto(m_lblSourceFormat, m_cboFormat);
    const bool change = m_chkOutputFormat->isChecked();
    m_cboFormat->setVisible(change);
    m_lblSourceFormat->setVisible(!change);
}

// Hiding the box does not empty it: ExchangeConfig still reads, checks and stores its text while
// the option is off.
void CDlgMain::OnOutputPathCheck() {
    MoveOnto(m_lblSourceFolder, m_cboOutputPath);
    const bool change = m_chkOutputPath->isChecked();
    m_lblSourceFolder->setVisible(!change);
    m_cboOutputPath->setVisible(change);
    m_btnBrowse->setVisible(change);
}

void CDlgMain::OnResizeCheck() {
    const bool resize = m_chkResize->isChecked();
    m_rdoPixels->setVisible(resize);
    m_rdoPercent->setVisible(resize);
    // Needed when unticking too, as this is what hides the size panels.
    OnResizeMode();
}

void CDlgMain::OnResizeMode() {
    const bool resize = m_chkResize->isChecked();
    // With neither mode ticked (a record of another mode) no panel applies.
    m_dlgPixels->setVisible(resize && m_rdoPixels->isChecked());
    m_dlgPercent->setVisible(resize && !m_rdoPixels->isChecked() && m_rdoPercent->isChecked());
}

// After a removal the next entry moves into place `i`, so the index stays. Adding "/a" to "/a",
// "/b", "/a" removes both copies, leaves "/b" and ends as "/a", "/b". The list is not shortened
// here; ExchangeConfig reads only the first kHistorySlots entries, so the oldest fall away.
void CDlgMain::AddOutputFolder(const QString& folder) {
    for (int i = 0; i < m_cboOutputPath->count();) {
        if (m_cboOutputPath->itemText(i) == folder) {
            m_cboOutputPath->removeItem(i);
        } else {
            ++i;
        }
    }
    m_cboOutputPath->insertItem(0, folder);
    m_cboOutputPath->setCurrentIndex(0);
    m_cboOutputPath->setEditText(folder);
}

void CDlgMain::OnBrowse() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QString::fromStdString(LoadStringText(IDS_SELECT_FOLDER)), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // The text is empty when the user cancels, and the list then stays as it is.
    if (!folder.isEmpty()) {
        AddOutputFolder(folder);
    }
}

void CDlgMain::LoadProfileConfig() {
    m_configs.LoadFromProfile(m_profile);
    if (ProjectRecord* current = m_configs.Current()) {
        ExchangeConfig(ExchangeDirection::ToControls, *current);
    }
}

// The order matters: the controls are copied while there is still a current record, and the
// records are dropped only once they are saved. The result of the copy is not checked, so with a
// folder text that is too long the record is saved with its earlier values.
void CDlgMain::SaveProfileConfig() {
    if (ProjectRecord* current = m_configs.Current()) {
        ExchangeConfig(ExchangeDirection::ToRecord, *current);
    }
    m_configs.SaveToProfile(m_profile);
    m_configs.Clear();
}

}  // namespace scalindo::ui
