/*
 * Builds the format, folder and resize controls inside the window it is given and copies their
 * state to and from a ProjectConfig. Construction runs in a fixed order: the controls, the format
 * list, the two resize panels placed by the geometry of a radio button, then the signals.
 * ExchangeConfig carries data both ways; on loading it fills the controls first and then runs the
 * visibility handlers, which also answer to the user's clicks. A resize mode that matches neither
 * radio button is held in m_keptResizeMode, so that loading and saving a record does not change
 * it.
 */
#include "ui/OptionsForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

#include "engine/record/OutputFormats.h"
#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/AppMessageBox.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/DialogLook.h"
#include "ui/DropDownList.h"
#include "ui/FileFilters.h"
#include "ui/PlaceControls.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// The record holds its switches as integers. Loading takes every non-zero value as ticked, so a
// stored 5 comes back as 1 after a save.
int32_t Flag(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}

// The length is counted in bytes, not characters, and one byte of the field has to stay free: a
// text of exactly kTextSize bytes is refused.
bool FitsField(const std::string& text) {
    return text.size() < kTextSize;
}

void TooLongMessage(QWidget* parent, const std::string& folder) {
    ShowMessageBox(
        parent,
        QCoreApplication::translate(
            "Window", "The output folder \"%1\" is too long to be kept: at most %2 bytes.")
            .arg(QString::fromStdString(folder))
            .arg(kTextSize - 1),
        QMessageBox::Critical);
}

// The label stands exactly where the control it replaces stands.
void MoveOnto(QWidget* label, const QWidget* control) {
    // Only the corner is compared. The first call gives the label the control's whole geometry;
    // later calls do nothing until the control has moved.
    if (label->geometry().topLeft() != control->geometry().topLeft()) {
        label->setGeometry(control->geometry());
    }
}

}  // namespace

// The window is the QObject parent, so the form is deleted with it. Signals are connected last, so
// filling the format box sets off no handler on a half-built form.
OptionsForm::OptionsForm(QWidget* window) : QObject(window), m_window(window) {
    createControls();
    setUpFormats();
    setUpPanels();
    connectControls();
}

void OptionsForm::createControls() {
    QWidget* w = m_window;
    m_cboFormat = Place(w, new QComboBox, ControlId::FormatBox, ComboArea(103, 197, 96));
    m_btnBrowse = MakeButton(w, QT_TRANSLATE_NOOP("Window", "&Browse..."), ControlId::Browse,
                             DialogUnits(479, 197, 68, 14));
    m_cboOutputPath = Place(w, new QComboBox, ControlId::OutputPathBox, ComboArea(273, 197, 199));
    m_chkOutputPath = MakeCheck(w, QT_TRANSLATE_NOOP("Window", "Output Pa&th:"),
                                ControlId::OutputPathCheck, DialogUnits(211, 199, 58, 10));
    m_chkOutputFormat = MakeCheck(w, QT_TRANSLATE_NOOP("Window", "Output &Format:"),
                                  ControlId::OutputFormatCheck, DialogUnits(33, 199, 66, 10));
    // The places of the two notes are provisional: OnOutputFormatCheck and OnOutputPathCheck move
    // each one onto the box it stands in for.
    m_lblSourceFormat =
        Place(w, new QLabel(QCoreApplication::translate("Window", "(save by original format!!!)")),
              ControlId::SourceFormatNote, DialogUnits(309, 181, 96, 12));
    m_lblSourceFolder = Place(w,
                              new QLabel(QCoreApplication::translate(
                                  "Window", "(Files will be saved in original folder!!!)")),
                              ControlId::SourceFolderNote, DialogUnits(417, 184, 130, 8));
    m_chkKeepTime = MakeCheck(w, QT_TRANSLATE_NOOP("Window", "&Keep original date/time attributes"),
                              ControlId::KeepTime, DialogUnits(33, 185, 123, 10));
    m_chkAskOverwrite = MakeCheck(w, QT_TRANSLATE_NOOP("Window", "Ask before &overwrite"),
                                  ControlId::AskOverwrite, DialogUnits(211, 185, 83, 10));
    m_chkResize = MakeCheck(w, QT_TRANSLATE_NOOP("Window", "Resi&ze"), ControlId::Resize,
                            DialogUnits(33, 248, 37, 10));
    m_rdoPixels =
        PlaceChoice(w, new QRadioButton(QCoreApplication::translate("Window", "In Pi&xels")),
                    ControlId::InPixels, DialogUnits(79, 248, 43, 10));
    m_rdoPercent =
        PlaceChoice(w, new QRadioButton(QCoreApplication::translate("Window", "In Percenta&ge")),
                    ControlId::InPercentage, DialogUnits(131, 248, 61, 10));

    // The two combo boxes have no caption of their own, so they are given a name besides the tip;
    // the buttons and check boxes here get a tip only.
    Describe(m_cboFormat, IDS_TIP_FORMAT, IDS_NAME_FORMAT);
    Describe(m_btnBrowse, IDS_TIP_BROWSE);
    Describe(m_cboOutputPath, IDS_TIP_FOLDER, IDS_NAME_FOLDER);
    Describe(m_chkOutputPath, IDS_TIP_FOLDER_CHECK);
    Describe(m_chkOutputFormat, IDS_TIP_FORMAT_CHECK);
    Describe(m_chkKeepTime, IDS_TIP_KEEP_TIME);
    Describe(m_chkAskOverwrite, IDS_TIP_ASK_OVERWRITE);
    Describe(m_chkResize, IDS_TIP_RESIZE);
    Describe(m_rdoPixels, IDS_TIP_IN_PIXELS);
    Describe(m_rdoPercent, IDS_TIP_IN_PERCENT);

    m_cboFormat->setEditable(false);
    m_cboOutputPath->setEditable(true);
    SetUpDropDownList(m_cboFormat);
    SetUpDropDownList(m_cboOutputPath);
    m_cboOutputPath->setInsertPolicy(QComboBox::NoInsert);  // typing alone adds no history
    m_cboOutputPath->setCompleter(nullptr);  // what is typed stays as typed, never completed
    // This concerns what the user enters. Items added by code may repeat in any case, which is why
    // AddOutputFolder removes equal entries itself.
    m_cboOutputPath->setDuplicatesEnabled(true);
    m_cboOutputPath->setMaxVisibleItems(12);
    // The box's own text field is what has the focus: it answers to the box's name.
    Describe(m_cboOutputPath->lineEdit(), IDS_TIP_FOLDER, IDS_NAME_FOLDER);
    m_lblSourceFormat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblSourceFolder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The button ids are the record's mode values, so setResizeMode can look a button up directly
    // by the stored number.
    m_resizeModes = new QButtonGroup(this);
    m_resizeModes->addButton(m_rdoPixels, kResizePixels);
    m_resizeModes->addButton(m_rdoPercent, kResizePercent);
}

// The names and m_formats must be in the same order, because ExchangeConfig uses the row as index
// into both: row 2 is saved as nFormat 2 together with m_formats[2].
void OptionsForm::setUpFormats() {
    const OutputFormatTable& table = OutputFormats();
    m_formats = table.entries;
    m_cboFormat->addItems(ShownFormatNames());
    if (m_cboFormat->count() > 0) {
        m_cboFormat->setCurrentIndex(0);
    }
}

void OptionsForm::setUpPanels() {
    m_dlgPixels = new CDlgResizePixels(m_window);
    m_dlgPercent = new CDlgResizePercent(m_window);
    Describe(m_dlgPixels, IDS_TIP_PIXEL_PANEL, IDS_NAME_PIXEL_PANEL);
    Describe(m_dlgPercent, IDS_TIP_PERCENT_PANEL, IDS_NAME_PERCENT_PANEL);
    // Both one pixel below "In Pixels", at its left edge, with the pixel panel's size.
    const QRect radio = m_rdoPixels->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the 2. A radio button with top
    // 400 and height 16 has bottom 415; row 416 stays free and the panel starts at 417.
    const QRect area(QPoint(radio.left(), radio.bottom() + 2), m_dlgPixels->size());
    for (QDialog* panel :
         {static_cast<QDialog*>(m_dlgPixels), static_cast<QDialog*>(m_dlgPercent)}) {
        // The panels lie on top of each other, so OnResizeMode must never leave both visible.
        panel->setGeometry(area);
        panel->show();
    }
}

void OptionsForm::connectControls() {
    connect(m_btnBrowse, &QPushButton::clicked, this, &OptionsForm::OnBrowse);
    connect(m_chkOutputPath, &QCheckBox::toggled, this, &OptionsForm::OnOutputPathCheck);
    connect(m_chkOutputFormat, &QCheckBox::toggled, this, &OptionsForm::OnOutputFormatCheck);
    connect(m_chkResize, &QCheckBox::toggled, this, &OptionsForm::OnResizeCheck);
    // buttonClicked answers to clicks, not to setChecked. Loading a record through setResizeMode
    // therefore does not come here and cannot drop the kept mode.
    connect(m_resizeModes, &QButtonGroup::buttonClicked, this, [this] {
        m_keptResizeMode.reset();  // the user chose a mode: it is stored from now on
        OnResizeMode();
    });
}

bool OptionsForm::ExchangeConfig(ExchangeDirection direction, ProjectConfig& config) {
    if (direction == ExchangeDirection::ToRecord) {
        // Checked first, so that a refused copy leaves the record as it was.
        const std::string folder = ToLocalPath(m_cboOutputPath->currentText());
        if (!FitsField(folder)) {
            TooLongMessage(m_window, folder);
            return false;
        }
        // The history is packed without gaps: items "", "/a", "/b" go to slots 0 and 1. At most
        // kHistorySlots items are read, so slot cannot run past the array, and an entry that
        // SetFieldText refuses leaves its slot to the next one.
        int slot = 0;
        for (int i = 0; i < m_cboOutputPath->count() && i < kHistorySlots; ++i) {
            const std::string item = ToLocalPath(m_cboOutputPath->itemText(i));
            if (!item.empty() && SetFieldText(config.szFolderHistory[slot], item)) {
                ++slot;
            }
        }
        config.bKeepTime = Flag(m_chkKeepTime);
        config.bAskOverwrite = Flag(m_chkAskOverwrite);
        config.bChangeFormat = Flag(m_chkOutputFormat);
        config.bChangeFolder = Flag(m_chkOutputPath);
        const int format = m_cboFormat->currentIndex();
        // With no row selected the index is -1 and the record keeps its format. The number and the
        // entry are written together so that they cannot disagree.
        if (format >= 0 && static_cast<size_t>(format) < m_formats.size()) {
            config.nFormat = format;
            config.outFormat = m_formats[static_cast<size_t>(format)];
        }
        SetFieldText(config.szOutputFolder, folder);
        config.bResize = Flag(m_chkResize);
        // With neither button ticked, the mode that was loaded goes back unchanged.
        if (m_rdoPixels->isChecked()) {
            config.nResizeMode = kResizePixels;
        } else if (m_rdoPercent->isChecked()) {
            config.nResizeMode = kResizePercent;
        } else if (m_keptResizeMode) {
            config.nResizeMode = *m_keptResizeMode;
        }
        // Both panels are called before the results are joined. Joining the calls themselves with
        // && would skip the percent panel whenever the pixel panel returned false.
        bool pixels = m_dlgPixels->ExchangeConfig(ExchangeDirection::ToRecord, config);
        bool percent = m_dlgPercent->ExchangeConfig(ExchangeDirection::ToRecord, config);
        return pixels && percent;
    }

    m_cboOutputPath->clear();
    for (const auto& slot : config.szFolderHistory) {
        const std::string item = FieldText(slot);
        if (!item.empty()) {
            m_cboOutputPath->addItem(FromLocalPath(item));
        }
    }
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
    // This has to follow the filling of the history: the first item added to an empty combo box
    // becomes current and puts its own text in the field.
    m_cboOutputPath->setEditText(FromLocalPath(FieldText(config.szOutputFolder)));
    m_chkResize->setChecked(config.bResize != 0);
    setResizeMode(config.nResizeMode);
    m_dlgPixels->ExchangeConfig(ExchangeDirection::ToControls, config);
    m_dlgPercent->ExchangeConfig(ExchangeDirection::ToControls, config);
    // The handlers are called outright because toggled is not sent when a box already had the
    // loaded state; the fields would then keep their old visibility.
    OnOutputFormatCheck();
    OnOutputPathCheck();
    OnResizeCheck();
    return true;
}

// Works on a copy, so the caller's record stays as it is even though both panels write to it. The
// panels' results are ignored on purpose, since this is only a reading. With neither mode button
// ticked, the mode in `config` stands.
OutputShape OptionsForm::ShownShape(const ProjectConfig& config) const {
    ProjectConfig shown = config;
    shown.bChangeFormat = Flag(m_chkOutputFormat);
    const int format = m_cboFormat->currentIndex();
    if (format >= 0 && static_cast<size_t>(format) < m_formats.size()) {
        shown.nFormat = format;
    }
    shown.bResize = Flag(m_chkResize);
    if (m_rdoPixels->isChecked() || m_rdoPercent->isChecked()) {
        shown.nResizeMode = m_rdoPixels->isChecked() ? kResizePixels : kResizePercent;
    }
    m_dlgPixels->ExchangeConfig(ExchangeDirection::ToRecord, shown);
    m_dlgPercent->ExchangeConfig(ExchangeDirection::ToRecord, shown);
    return ShapeOf(shown);
}

void OptionsForm::setResizeMode(int32_t mode) {
    if (mode == kResizePixels || mode == kResizePercent) {
        m_resizeModes->button(mode)->setChecked(true);
        m_keptResizeMode.reset();
        return;
    }
    // No mode of the two: neither button is ticked and the stored mode stays.
    m_resizeModes->setExclusive(false);
    // Exclusivity has to be off for these two calls: an exclusive group does not let its ticked
    // button be unticked, and the old mode would stay on show.
    m_rdoPixels->setChecked(false);
    m_rdoPercent->setChecked(false);
    m_resizeModes->setExclusive(true);
    m_keptResizeMode = mode;
}

// The format box and its note share one place, and exactly one of them is visible.
void OptionsForm::OnOutputFormatCheck() {
    MoveOnto(m_lblSourceFormat, m_cboFormat);
    const bool change = m_chkOutputFormat->isChecked();
    m_cboFormat->setVisible(change);
    m_lblSourceFormat->setVisible(!change);
}

void OptionsForm::OnOutputPathCheck() {
    MoveOnto(m_lblSourceFolder, m_cboOutputPath);
    const bool change = m_chkOutputPath->isChecked();
    m_lblSourceFolder->setVisible(!change);
    m_cboOutputPath->setVisible(change);
    m_btnBrowse->setVisible(change);
}

// The panels depend on this box as well as on the mode, so the mode rule is run again after every
// change.
void OptionsForm::OnResizeCheck() {
    const bool resize = m_chkResize->isChecked();
    m_rdoPixels->setVisible(resize);
    m_rdoPercent->setVisible(resize);
    OnResizeMode();
}

void OptionsForm::OnResizeMode() {
    const bool resize = m_chkResize->isChecked();
    // With neither mode ticked (a record of another mode) no panel applies.
    m_dlgPixels->setVisible(resize && m_rdoPixels->isChecked());
    // The pixel button is tested here too, so the two conditions exclude each other.
    m_dlgPercent->setVisible(resize && !m_rdoPixels->isChecked() && m_rdoPercent->isChecked());
}

void OptionsForm::AddOutputFolder(const QString& folder) {
    // The index advances only when nothing was removed, because removal moves the next item into
    // the same row. Adding "/a" to "/a", "/b", "/a" removes rows 0 and 1 in turn, leaves "/b", and
    // ends as "/a", "/b".
    for (int i = 0; i < m_cboOutputPath->count();) {
        if (m_cboOutputPath->itemText(i) == folder) {
            m_cboOutputPath->removeItem(i);
        } else {
            ++i;
        }
    }
    m_cboOutputPath->insertItem(0, folder);
    m_cboOutputPath->setCurrentIndex(0);
    // Set outright, so the field holds the new folder whatever had been typed there.
    m_cboOutputPath->setEditText(folder);
}

void OptionsForm::OnBrowse() {
    const QString folder = QFileDialog::getExistingDirectory(
        m_window, ShownText(IDS_SELECT_FOLDER), LastDialogFolder(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // Cancelling gives an empty string; the list, the text and the remembered folder then stay as
    // they were.
    if (!folder.isEmpty()) {
        RememberDialogFolder(folder);
        AddOutputFolder(folder);
    }
}

}  // namespace scalindo::ui
