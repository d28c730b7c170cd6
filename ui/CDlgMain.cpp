#include "ui/CDlgMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "engine/OutputFormats.h"
#include "ui/Artwork.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/CXHeaderCtrl.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/DropDownList.h"
#include "ui/FileListModel.h"

namespace scalindo::ui {
namespace {

constexpr int kClientWidth = 875;
constexpr int kClientHeight = 606;
// The closed height of a drop-down box; the template's height includes the list.
constexpr int kComboHeightUnits = 14;

// Check boxes and radio buttons take at least the width their text needs with this font.
template <typename T>
T* PlaceChoice(QWidget* parent, T* control, ControlId id, QRect area) {
    Place(parent, control, id, area);
    int needed = control->sizeHint().width();
    if (needed > area.width()) {
        control->resize(needed, area.height());
    }
    return control;
}

QPushButton* MakeButton(QWidget* parent, const char* text, ControlId id, QRect area) {
    return Place(parent, new QPushButton(QString::fromLatin1(text)), id, area);
}

QCheckBox* MakeCheck(QWidget* parent, const char* text, ControlId id, QRect area) {
    return PlaceChoice(parent, new QCheckBox(QString::fromLatin1(text)), id, area);
}

QRect ComboArea(int x, int y, int width) {
    return DialogUnits(x, y, width, kComboHeightUnits);
}

}  // namespace

CDlgMain::CDlgMain(ProfileStore& profile, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      m_profile(profile),
      m_hIcon(AppIcon()) {
    setWindowTitle(QStringLiteral("Vandrel Scalindo 1.1"));
    ApplyDialogLook(this);
    setAutoFillBackground(false);  // the background picture covers the whole client area
    setFixedSize(kClientWidth, kClientHeight);
    setWindowIcon(m_hIcon);
    m_bmpBackground = QPixmap::fromImage(DrawBackground());

    createControls();
    setUpFormats();
    setUpFileList();
    setUpPanels();
    connectCommands();
    SwallowEnterEscape(this);

    // Files dropped anywhere on the window, its controls included, come here.
    for (auto* child : findChildren<QWidget*>()) {
        child->setAcceptDrops(false);
    }
    setAcceptDrops(true);

    LoadProfileConfig();
    updateButtonStates();
    m_listFiles->setFocus();
}

CDlgMain::~CDlgMain() {
    // The view and its model read m_files and m_imageList, which go before the base class
    // takes the children down; the selection must not run the preview rule on the way.
    disconnect(m_listFiles->selectionModel(), nullptr, this, nullptr);
    delete m_listFiles;
    delete m_model;
}

void CDlgMain::createControls() {
    // In tab and creation order.
    m_listFiles = Place(this, new CWndListCtrl, ControlId::FileList, DialogUnits(33, 32, 439, 114));
    m_btnAddFiles =
        MakeButton(this, "Add Files...", ControlId::AddFiles, DialogUnits(479, 32, 68, 14));
    m_btnRemove = MakeButton(this, "Remove", ControlId::Remove, DialogUnits(479, 49, 68, 14));
    m_chkPreview =
        MakeCheck(this, "Preview", ControlId::PreviewCheck, DialogUnits(479, 88, 41, 10));
    m_preview =
        Place(this, new CWndImgPreview, ControlId::PreviewPane, DialogUnits(479, 99, 68, 47));
    m_cboFormat = Place(this, new QComboBox, ControlId::FormatBox, ComboArea(103, 197, 96));
    m_btnBrowse = MakeButton(this, "Browse...", ControlId::Browse, DialogUnits(479, 197, 68, 14));
    m_cboOutputPath =
        Place(this, new QComboBox, ControlId::OutputPathBox, ComboArea(273, 197, 199));
    m_chkOutputPath =
        MakeCheck(this, "Output Path:", ControlId::OutputPathCheck, DialogUnits(211, 199, 58, 10));
    m_chkOutputFormat = MakeCheck(this, "Output Format:", ControlId::OutputFormatCheck,
                                  DialogUnits(33, 199, 66, 10));
    m_lblSourceFormat = Place(this, new QLabel(QStringLiteral("(save by original format!!!)")),
                              ControlId::SourceFormatNote, DialogUnits(309, 181, 96, 12));
    m_lblSourceFolder =
        Place(this, new QLabel(QStringLiteral("(Files will be saved in original folder!!!)")),
              ControlId::SourceFolderNote, DialogUnits(417, 184, 130, 8));
    m_chkKeepTime = MakeCheck(this, "Keep original date/time attributes", ControlId::KeepTime,
                              DialogUnits(33, 185, 123, 10));
    m_chkAskOverwrite = MakeCheck(this, "Ask before overwrite", ControlId::AskOverwrite,
                                  DialogUnits(211, 185, 83, 10));
    m_btnConvert = MakeButton(this, "Convert", ControlId::Convert, DialogUnits(479, 328, 68, 20));
    m_btnSaveSetting =
        MakeButton(this, "Save Setting...", ControlId::SaveSetting, DialogUnits(115, 334, 68, 14));
    m_btnLoadSetting =
        MakeButton(this, "Load Setting...", ControlId::LoadSetting, DialogUnits(185, 334, 68, 14));
    m_chkResize = MakeCheck(this, "Resize", ControlId::Resize, DialogUnits(33, 248, 37, 10));
    m_rdoPixels = PlaceChoice(this, new QRadioButton(QStringLiteral("In Pixels")),
                              ControlId::InPixels, DialogUnits(79, 248, 43, 10));
    m_rdoPercent = PlaceChoice(this, new QRadioButton(QStringLiteral("In Percentage")),
                               ControlId::InPercentage, DialogUnits(131, 248, 61, 10));
    m_btnAbout = MakeButton(this, "About", ControlId::About, DialogUnits(74, 334, 39, 14));
    m_btnClear = MakeButton(this, "Clear", ControlId::Clear, DialogUnits(480, 66, 68, 14));

    m_cboFormat->setEditable(false);
    m_cboOutputPath->setEditable(true);
    SetUpDropDownList(m_cboFormat);
    SetUpDropDownList(m_cboOutputPath);
    m_cboOutputPath->setInsertPolicy(QComboBox::NoInsert);  // typing alone adds no history
    m_cboOutputPath->setCompleter(nullptr);  // what is typed stays as typed, never completed
    m_cboOutputPath->setDuplicatesEnabled(true);
    m_cboOutputPath->setMaxVisibleItems(12);
    m_lblSourceFormat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblSourceFolder->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QFont bold = m_btnConvert->font();
    bold.setWeight(QFont::Bold);
    m_btnConvert->setFont(bold);

    m_resizeModes = new QButtonGroup(this);
    m_resizeModes->addButton(m_rdoPixels, kResizePixels);
    m_resizeModes->addButton(m_rdoPercent, kResizePercent);
    // Not tab stops: the mode is chosen with the mouse.
    m_rdoPixels->setFocusPolicy(Qt::ClickFocus);
    m_rdoPercent->setFocusPolicy(Qt::ClickFocus);

    QWidget* order[] = {m_listFiles,       m_btnAddFiles,    m_btnRemove,       m_chkPreview,
                        m_cboFormat,       m_btnBrowse,      m_cboOutputPath,   m_chkOutputPath,
                        m_chkOutputFormat, m_chkKeepTime,    m_chkAskOverwrite, m_btnConvert,
                        m_btnSaveSetting,  m_btnLoadSetting, m_chkResize,       m_btnAbout,
                        m_btnClear};
    for (size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void CDlgMain::setUpFormats() {
    const OutputFormatTable& table = OutputFormats();
    m_formats = table.entries;
    for (const std::string& name : table.names) {
        m_cboFormat->addItem(QString::fromStdString(name));
    }
    if (m_cboFormat->count() > 0) {
        m_cboFormat->setCurrentIndex(0);
    }
}

void CDlgMain::setUpFileList() {
    m_model = new FileListModel(m_files, m_imageList, this);
    m_header = new CXHeaderCtrl(m_listFiles);
    m_listFiles->attach(m_model, m_header);
}

void CDlgMain::setUpPanels() {
    m_dlgPixels = new CDlgResizePixels(this);
    m_dlgPercent = new CDlgResizePercent(this);
    // Both one pixel below "In Pixels", at its left edge, with the pixel panel's size.
    const QRect radio = m_rdoPixels->geometry();
    const QRect area(QPoint(radio.left(), radio.bottom() + 2), m_dlgPixels->size());
    for (QDialog* panel :
         {static_cast<QDialog*>(m_dlgPixels), static_cast<QDialog*>(m_dlgPercent)}) {
        panel->setGeometry(area);
        panel->show();
    }
    setTabOrder(m_btnClear, m_dlgPixels);
}

void CDlgMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bmpBackground);
}

void CDlgMain::closeEvent(QCloseEvent* event) {
    SaveProfileConfig();
    QDialog::closeEvent(event);
}

}  // namespace scalindo::ui
