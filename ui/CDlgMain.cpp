/*
 * Runs the main window, where two panels, the file list and the options form, edit one current
 * record held in m_configs. The record comes from the profile at the start, and ExchangeConfig
 * moves it between record and controls. The controls are copied back before a batch, a save to a
 * settings file and the final save on closing, so edits made in between may live only in the
 * controls. The constructor builds the panels first, because tab order, growth and loading all
 * reach into them.
 */
#include "ui/CDlgMain.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "engine/batch/BatchRunner.h"
#include "engine/batch/ReplacedInputs.h"
#include "resources/Strings.h"
#include "resources/Version.h"
#include "ui/Accessibility.h"
#include "ui/AppMessageBox.h"
#include "ui/Artwork.h"
#include "ui/CDlgAbout.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/CWndImgPreview.h"
#include "ui/CWndListCtrl.h"
#include "ui/DialogLook.h"
#include "ui/FileFilters.h"
#include "ui/FileListPanel.h"
#include "ui/GrowingLayout.h"
#include "ui/OptionsDialog.h"
#include "ui/OptionsForm.h"
#include "ui/OutputSummary.h"
#include "ui/PlaceControls.h"
#include "ui/SettingsCommands.h"
#include "ui/WindowConvertFrontEnd.h"

namespace scalindo::ui {
namespace {

// The background picture's size serves as the default size, the smallest size and the baseline
// from which growth is measured.
constexpr int kClientWidth = kBackgroundWidth;
constexpr int kClientHeight = kBackgroundHeight;

// The files are only read: the source is told they were copied, never moved, whatever it
// proposed, so that it never deletes them.
void AcceptAsCopy(QDropEvent* event) {
    // The action has to be set before a plain accept(); acceptProposedAction() would take the
    // source's own proposal, which may be a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

// Asked once before a batch that would write over its own inputs without a question; true
// when there are none or the user agreed.
bool MayReplaceOriginals(QWidget* window, const ProjectRecord& record) {
    // The output paths are planned from the record first, then compared with its inputs. A count
    // of 0 skips the box and lets the batch run; a count of 3 asks one question for all three, and
    // a No makes OnConvert return before any conversion.
    const size_t count =
        OriginalsReplacedWithoutAsking(record, PlanOutputPaths(record.config, record.files));
    return count == 0 ||
           AskYesNoBox(window, QString::fromStdString(ReplaceOriginalsQuestion(count)));
}

}  // namespace

CDlgMain::CDlgMain(ProfileStore& profile, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      m_profile(profile),
      m_hIcon(AppIcon()) {
    setWindowTitle(QStringLiteral("Vandrel Scalindo ") + QString::fromLatin1(kVersion));
    ApplyDialogLook(this);
    setAutoFillBackground(false);  // the background picture covers the whole client area
    // The default size is also the smallest; the list and the preview take any extra room.
    setMinimumSize(kClientWidth, kClientHeight);
    // A resize event that arrives before setUpGrowth has run finds m_growth null and leaves the
    // controls where they were placed.
    resize(kClientWidth, kClientHeight);
    setSizeGripEnabled(false);
    setWindowIcon(m_hIcon);
    m_bmpBackground = QPixmap::fromImage(
        DrawBackground(QSize(kClientWidth, kClientHeight), CurrentLookColors().panel));

    m_fileListPanel = new FileListPanel(this);
    m_options = new OptionsForm(this);
    createButtons();
    setUpTabOrder();
    connectCommands();
    SwallowEnterEscape(this);

    // Files dropped anywhere on the window, its controls included, come here.
    for (auto* child : findChildren<QWidget*>()) {
        // Qt offers a drag to the child under the pointer first, if that child accepts drops, as a
        // line edit does. With this off, the drag passes up to the window. findChildren sees only
        // controls that exist, so this comes after they have been built.
        child->setAcceptDrops(false);
    }
    setAcceptDrops(true);

    LoadProfileConfig();
    setUpGrowth();  // after the stored record has put the notes where their boxes are
    fileList()->setFocus();
}

void CDlgMain::setUpGrowth() {
    // Each entry gives the shares of extra width and height as move right, move down, grow wider,
    // grow taller. With 300 extra pixels across and 90 down, the list grows by 200 by 90, its
    // buttons move 200 right, and the preview moves 200 right and grows by 100 by 90.
    m_growth = std::make_unique<GrowingLayout>(QSize(kClientWidth, kClientHeight));
    // The list takes two thirds of the extra width and all the extra height; the preview
    // the last third and the extra height; the steps below the list move down.
    constexpr double kList = 2.0 / 3;
    constexpr double kPreview = 1.0 / 3;
    const FileListPanel& files = *m_fileListPanel;
    const OptionsForm& options = *m_options;
    m_growth->add(files.fileList(), {0, 0, kList, 1});
    for (QWidget* button :
         std::initializer_list<QWidget*>{files.addFilesButton(), files.removeButton(),
                                         files.clearButton(), files.previewCheck()}) {
        m_growth->add(button, {kList, 0, 0, 0});
    }
    m_growth->add(files.previewPane(), {kList, 0, kPreview, 1});
    for (QWidget* below : std::initializer_list<QWidget*>{
             options.keepTimeCheck(), options.askOverwriteCheck(), options.outputFormatCheck(),
             options.formatBox(), options.sourceFormatNote(), options.outputPathCheck(),
             options.resizeCheck(), options.pixelsRadio(), options.percentRadio(),
             options.pixelPanel(), options.percentPanel(), m_btnAbout, m_btnSaveSetting,
             m_btnLoadSetting, m_btnOptions}) {
        m_growth->add(below, {0, 1, 0, 0});
    }
    m_growth->add(m_lblOutputCount, {1, 1, 0, 0});
    // The folder box grows by the full extra width while Browse moves right by the same amount, so
    // the gap between them stays the same.
    m_growth->add(options.outputFolderBox(), {0, 1, 1, 0});
    m_growth->add(options.sourceFolderNote(), {0, 1, 1, 0});
    m_growth->add(options.browseButton(), {1, 1, 0, 0});
    m_growth->add(m_btnConvert, {1, 1, 0, 0});
}

void CDlgMain::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Drawing the picture again is skipped when its size already fits, as at the first showing in
    // the default size.
    if (m_bmpBackground.size() != size()) {
        m_bmpBackground = QPixmap::fromImage(DrawBackground(size(), CurrentLookColors().panel));
    }
    if (m_growth != nullptr) {
        m_growth->apply(size());
        // The name column gets the same two thirds as the list. Multiplying first matters in whole
        // numbers: 100 * 2 / 3 is 66, while 2 / 3 * 100 would be 0.
        fileList()->fitNameColumn(m_growth->extra(size()).width() * 2 / 3);
    }
}

// Deleting a child takes it off its parent's list, so the base class does not delete the panel a
// second time.
CDlgMain::~CDlgMain() {
    // The list's view reads the panel's entries: both go before the base class takes the
    // other children down.
    delete m_fileListPanel;
}

void CDlgMain::createButtons() {
    m_btnConvert = MakeButton(this, QT_TRANSLATE_NOOP("Window", "Con&vert"), ControlId::Convert,
                              DialogUnits(479, 328, 68, 20));
    m_btnSaveSetting = MakeButton(this, QT_TRANSLATE_NOOP("Window", "&Save Setting..."),
                                  ControlId::SaveSetting, DialogUnits(115, 334, 68, 14));
    m_btnLoadSetting = MakeButton(this, QT_TRANSLATE_NOOP("Window", "Load Sett&ing..."),
                                  ControlId::LoadSetting, DialogUnits(185, 334, 68, 14));
    m_btnOptions = MakeButton(this, QT_TRANSLATE_NOOP("Window", "Optio&ns..."), ControlId::Options,
                              DialogUnits(255, 334, 68, 14));
    m_btnAbout = MakeButton(this, QT_TRANSLATE_NOOP("Window", "Abo&ut"), ControlId::About,
                            DialogUnits(74, 334, 39, 14));

    Describe(m_btnConvert, IDS_TIP_CONVERT);
    Describe(m_btnSaveSetting, IDS_TIP_SAVE_SETTING);
    Describe(m_btnLoadSetting, IDS_TIP_LOAD_SETTING);
    Describe(m_btnOptions, IDS_TIP_OPTIONS);
    Describe(m_btnAbout, IDS_TIP_ABOUT);

    // Right-aligned against Convert, on the row of the other commands.
    m_lblOutputCount = Place(this, new QLabel, ControlId::None, DialogUnits(327, 337, 148, 8));
    m_lblOutputCount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Stays hidden until showOutputCount finds more than one output.
    m_lblOutputCount->hide();
    Describe(m_lblOutputCount, IDS_TIP_OUTPUT_COUNT);

    // Changing a copy of the button's current font keeps its family and size and alters only the
    // weight.
    QFont bold = m_btnConvert->font();
    bold.setWeight(QFont::Bold);
    m_btnConvert->setFont(bold);
}

void CDlgMain::setUpTabOrder() {
    const FileListPanel& files = *m_fileListPanel;
    const OptionsForm& options = *m_options;
    // The reading order of the window: each step top to bottom, each row left to right. The
    // resize panels bring their own order inside them.
    QWidget* order[] = {files.fileList(),
                        files.addFilesButton(),
                        files.removeButton(),
                        files.clearButton(),
                        files.previewCheck(),
                        options.keepTimeCheck(),
                        options.askOverwriteCheck(),
                        options.outputFormatCheck(),
                        options.formatBox(),
                        options.outputPathCheck(),
                        options.outputFolderBox(),
                        options.browseButton(),
                        options.resizeCheck(),
                        options.pixelsRadio(),
                        options.percentRadio(),
                        options.pixelPanel(),
                        options.percentPanel(),
                        m_btnAbout,
                        m_btnSaveSetting,
                        m_btnLoadSetting,
                        m_btnOptions,
                        m_btnConvert};
    // Each call links one neighbouring pair, so the chain has to be built from front to back. It
    // starts at 1 because the first widget has no predecessor.
    for (size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void CDlgMain::connectCommands() {
    connect(m_btnConvert, &QPushButton::clicked, this, &CDlgMain::OnConvert);
    connect(m_btnSaveSetting, &QPushButton::clicked, this, &CDlgMain::OnSaveSetting);
    connect(m_btnLoadSetting, &QPushButton::clicked, this, &CDlgMain::OnLoadSetting);
    connect(m_btnAbout, &QPushButton::clicked, this, &CDlgMain::OnAbout);
    connect(m_btnOptions, &QPushButton::clicked, this, &CDlgMain::OnOptions);
}

// ToControls fills the window from the record, ToRecord does the reverse. False means the form
// refused; the file list is then not exchanged either, so the two panels cannot end up half
// copied.
bool CDlgMain::ExchangeConfig(ExchangeDirection direction, ProjectRecord& record) {
    // The form checks what may refuse the copy before it writes anything, so a refused copy
    // leaves the record as it was.
    if (!m_options->ExchangeConfig(direction, record.config)) {
        return false;
    }
    m_fileListPanel->ExchangeConfig(direction, record);
    if (direction == ExchangeDirection::ToControls) {
        // The count is read from m_configs.Current(), not from the record passed in, so callers
        // filling the controls should pass the current record.
        showOutputCount();
    }
    return true;
}

void CDlgMain::showOutputCount() {
    const ProjectRecord* current = m_configs.Current();
    // The main output counts as one: two more outputs make 3 and show the label, none makes 1 and
    // hides it. Without a current record the count is also 1.
    const size_t outputs = current != nullptr ? 1 + current->options.moreOutputs.size() : 1;
    m_lblOutputCount->setText(OutputCountText(outputs));
    m_lblOutputCount->setVisible(outputs > 1);
}

void CDlgMain::LoadProfileConfig() {
    m_configs.LoadFromProfile(m_profile);
    if (ProjectRecord* current = m_configs.Current()) {
        ExchangeConfig(ExchangeDirection::ToControls, *current);
    }
    // What the profile could not give is said once, as the window starts.
    if (const std::string problem = m_configs.LoadProblem(); !problem.empty()) {
        // The controls are filled before this box opens, so whatever could be loaded is already in
        // place. It is modal and holds up the constructor until it is closed.
        ShowMessageBox(this, FromLocalPath(problem), QMessageBox::Warning);
    }
}

void CDlgMain::SaveProfileConfig() {
    if (ProjectRecord* current = m_configs.Current()) {
        // The result is ignored on purpose of order: closing goes on after a refusal, and the
        // form's part of the record is saved with its earlier values.
        ExchangeConfig(ExchangeDirection::ToRecord, *current);
    }
    m_configs.SaveToProfile(m_profile);
    // The records are dropped only after SaveToProfile has written them.
    m_configs.Clear();
}

void CDlgMain::OnConvert() {
    ProjectRecord* current = currentRecord();
    // Unlike saving, converting stops when the form refuses the copy, since the batch would
    // otherwise run with settings other than those on screen.
    if (current == nullptr || !ExchangeConfig(ExchangeDirection::ToRecord, *current)) {
        return;
    }
    // Validation gets the window's own controls along with the record, and a callback through
    // which it can add an output folder to the form.
    ConvertControls controls;
    controls.window = this;
    controls.addFiles = addFilesButton();
    controls.outputFolder = outputFolderBox();
    controls.newWidth = pixelPanel()->widthField();
    controls.newHeight = pixelPanel()->heightField();
    controls.percentage = percentPanel()->percentField();
    controls.addOutputFolder = [this](const QString& folder) { AddOutputFolder(folder); };
    // The order counts: the question about originals is asked only for a record that has passed
    // validation, since || skips it otherwise.
    if (!ValidateConvertInWindow(*current, controls) || !MayReplaceOriginals(this, *current)) {
        return;
    }
    CDlgConvert dialog(this);
    // The dialog keeps this pointer rather than a copy and starts its worker when shown, so the
    // record has to be set before exec() and stay alive until it returns.
    dialog.setConfig(current);
    dialog.exec();
}

void CDlgMain::OnSaveSetting() {
    if (ProjectRecord* current = currentRecord()) {
        // A refused copy still saves what the record holds.
        ExchangeConfig(ExchangeDirection::ToRecord, *current);
    }
    SaveSettingFile(this, m_configs, FileDialogPrompt(this));
}

void CDlgMain::OnLoadSetting() {
    // Any result other than Done leaves the controls as they are, including edits not yet copied
    // to the record.
    if (LoadSettingFile(this, m_configs, FileDialogPrompt(this)) == SettingsCommandResult::Done) {
        ExchangeConfig(ExchangeDirection::ToControls, *currentRecord());
    }
}

void CDlgMain::OnAbout() {
    CDlgAbout dialog(this);
    dialog.exec();
}

void CDlgMain::OnOptions() {
    ProjectRecord* current = currentRecord();
    if (current == nullptr) {
        return;
    }
    // "Ask" is the check box: the dialog shows the rule the window's controls give.
    QCheckBox* askOverwrite = m_options->askOverwriteCheck();
    // Works on a copy, because the check box may have changed since the last exchange and the
    // record must stay untouched if the dialog is cancelled.
    ProjectConfig shown = current->config;
    shown.bAskOverwrite = askOverwrite->isChecked() ? 1 : 0;
    OptionsDialog dialog(this);
    dialog.setFirstShape(m_options->ShownShape(current->config));
    dialog.setOptions(current->options, ExistsRuleOf(shown, current->options));
    const std::vector<FileEntry>& listed = files();
    // An empty list gives an empty path; calling front() on an empty vector would be undefined.
    dialog.setExampleFile(listed.empty() ? std::string() : listed.front().szPath);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // The options go straight into the record, but the Ask choice goes to the check box and
    // reaches the record with the next copy from the controls. The number of outputs may have
    // changed too, so the label is refreshed after this.
    current->options = dialog.options();
    askOverwrite->setChecked(dialog.existsRule() == ExistsRule::Ask);
    showOutputCount();
}

void CDlgMain::OnFilesDropped(const QMimeData& data) {
    // Adds the files at once, within the call, where dropEvent puts the same work off until the
    // drop is over.
    m_fileListPanel->AddFilesToList(DroppedCandidates(data.urls()), RefusedDrops(data.urls()));
}

void CDlgMain::dragEnterEvent(QDragEnterEvent* event) {
    // A drag without URLs, such as plain text, is not accepted.
    if (event->mimeData()->hasUrls()) {
        AcceptAsCopy(event);
    }
}

void CDlgMain::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasUrls()) {
        // Every move event carries its own action, so copy has to be set again here and not just
        // on entry.
        AcceptAsCopy(event);
    }
}

void CDlgMain::dropEvent(QDropEvent* event) {
    // The URLs are read now because the MIME data may not outlive the event. The queued lambda
    // holds both lists by value, as these locals are gone when it runs, and Qt discards the call
    // if the window is destroyed first.
    std::vector<std::string> candidates = DroppedCandidates(event->mimeData()->urls());
    std::vector<std::string> refused = RefusedDrops(event->mimeData()->urls());
    AcceptAsCopy(event);
    // The loading dialog runs once the drop has finished, so the source is not kept waiting.
    QMetaObject::invokeMethod(
        this, [this, candidates, refused] { m_fileListPanel->AddFilesToList(candidates, refused); },
        Qt::QueuedConnection);
}

void CDlgMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Automatic filling is off, so this picture is the window's whole background; resizeEvent
    // keeps it as large as the client area.
    painter.drawPixmap(0, 0, m_bmpBackground);
}

void CDlgMain::closeEvent(QCloseEvent* event) {
    // Saving comes before the base class handles the close, while the controls still hold the
    // user's last edits.
    SaveProfileConfig();
    QDialog::closeEvent(event);
}

// The operations on the parts.

void CDlgMain::AddOutputFolder(const QString& folder) {
    m_options->AddOutputFolder(folder);
}

void CDlgMain::AddFilesToList(const std::vector<std::string>& candidates) {
    // No refused paths are passed along here, unlike for a drop.
    m_fileListPanel->AddFilesToList(candidates);
}

const std::vector<FileEntry>& CDlgMain::files() const {
    // Refers to the panel's own list, so its contents change as files are added or removed; copy
    // it to keep a snapshot.
    return m_fileListPanel->files();
}

QPushButton* CDlgMain::addFilesButton() const {
    return m_fileListPanel->addFilesButton();
}

QComboBox* CDlgMain::outputFolderBox() const {
    return m_options->outputFolderBox();
}

QComboBox* CDlgMain::formatBox() const {
    return m_options->formatBox();
}

CDlgResizePixels* CDlgMain::pixelPanel() const {
    return m_options->pixelPanel();
}

CDlgResizePercent* CDlgMain::percentPanel() const {
    return m_options->percentPanel();
}

CWndListCtrl* CDlgMain::fileList() const {
    return m_fileListPanel->fileList();
}

CWndImgPreview* CDlgMain::previewPane() const {
    return m_fileListPanel->previewPane();
}

void CDlgMain::OnAddFiles() {
    // This handler and those after it only forward: list actions go to the file panel, and from
    // OnBrowse on the option actions go to the form. Changes in behaviour belong in those classes.
    m_fileListPanel->OnAddFiles();
}

void CDlgMain::OnRemove() {
    m_fileListPanel->OnRemove();
}

void CDlgMain::OnClear() {
    m_fileListPanel->OnClear();
}

void CDlgMain::OnItemChanged() {
    m_fileListPanel->OnItemChanged();
}

void CDlgMain::OnPreviewCheck() {
    m_fileListPanel->OnPreviewCheck();
}

void CDlgMain::OnBrowse() {
    m_options->OnBrowse();
}

void CDlgMain::OnOutputFormatCheck() {
    m_options->OnOutputFormatCheck();
}

void CDlgMain::OnOutputPathCheck() {
    m_options->OnOutputPathCheck();
}

void CDlgMain::OnResizeCheck() {
    m_options->OnResizeCheck();
}

void CDlgMain::OnResizeMode() {
    m_options->OnResizeMode();
}

}  // namespace scalindo::ui
