#include "ui/CDlgConvert.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/batch/ResultText.h"
#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/AppMessageBox.h"
#include "ui/CDlgOverwrite.h"
#include "ui/DesktopNotification.h"
#include "ui/DialogBridge.h"
#include "ui/DialogLook.h"
#include "ui/ElidedLabel.h"
#include "ui/FileFilters.h"
#include "ui/ModalFrame.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {

// The runner's side: forwards each call to the dialog's thread. The start and the question
// block the dispatcher until the dialog has handled them; a file's end and the batch's end are
// queued, so the workers never wait for the dialog.
class CDlgConvert::WorkerBridge : public BatchObserver, private DialogBridge<CDlgConvert> {
public:
    using DialogBridge::DialogBridge;

    void OnFileStarted(const std::string& outputPath, int index) override {
        const QString path = FromLocalPath(outputPath);
        callAndWait([&path, index](CDlgConvert& dialog) { dialog.OnFileStarted(path, index); });
    }
    OverwriteValue OnAskOverwrite(const std::string& outputPath) override {
        const QString path = FromLocalPath(outputPath);
        callAndWait([&path](CDlgConvert& dialog) { dialog.OnAskOverwrite(path); });
        return dialog()->m_answer;  // written by the dialog before the call above returned
    }
    void OnFileDone(int index, const std::string& inputPath, const ConvertResult& result) override {
        (void)inputPath, (void)result;  // warnings come with the report at the end
        post([index](CDlgConvert& dialog) { dialog.OnFileDone(index); });
    }
    void OnBatchFinished(const BatchReport& report) override {
        post([report](CDlgConvert& dialog) { dialog.OnFinished(report); });
    }
};

namespace {

QString Text(int id) {
    return ShownText(id);
}

QLabel* AddLabel(QWidget* parent, const char* name, QRect rect, Qt::Alignment alignment) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& text, QRect rect) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    button->setAutoDefault(false);
    return button;
}

// Opens the folder in the desktop's file manager, or says that there is none.
void OpenWithShell(const QUrl& url) {
    if (!QDesktopServices::openUrl(url)) {
        ShowMessageBox(QApplication::activeModalWidget(),
                       QCoreApplication::translate(
                           "Window", "No file manager is available to open the folder \"%1\".")
                           .arg(url.toLocalFile()),
                       QMessageBox::Warning);
    }
}

bool AnyWindowActive() {
    return QApplication::activeWindow() != nullptr;
}

void NotifyDesktop(const QString& summary, const QString& body) {
    SendDesktopNotification(summary, body);
}

}  // namespace

QString FailureSummary(const BatchReport& report) {
    if (report.outputsPerFile > 1) {
        return QCoreApplication::translate("Window", "%1 of %2 outputs could not be made.")
            .arg(report.failures.size())
            .arg(report.total * report.outputsPerFile);
    }
    return QCoreApplication::translate("Window", "%1 of %2 files could not be converted.")
        .arg(report.failures.size())
        .arg(report.total);
}

QString WarningSummary(const BatchReport& report) {
    if (report.outputsPerFile > 1) {
        return QCoreApplication::translate("Window", "%1 of %2 outputs were made with warnings.")
            .arg(report.warnings.size())
            .arg(report.total * report.outputsPerFile);
    }
    return QCoreApplication::translate("Window", "%1 of %2 files were converted with warnings.")
        .arg(report.warnings.size())
        .arg(report.total);
}

QString ReplacedSummary(const BatchReport& report) {
    return QCoreApplication::translate("Window",
                                       "%1 of %2 files were replaced by a later file of the batch.")
        .arg(report.replaced.size())
        .arg(report.total);
}

QString ResultSummary(const BatchReport& report) {
    QStringList lines;
    if (!report.failures.empty()) {
        lines << FailureSummary(report);
    }
    if (!report.warnings.empty()) {
        lines << WarningSummary(report);
    }
    if (!report.replaced.empty()) {
        lines << ReplacedSummary(report);
    }
    return lines.join(QLatin1Char(' '));
}

QString BatchCountsText(const BatchReport& report) {
    const int failed = static_cast<int>(report.failures.size());
    return Text(IDS_BATCH_COUNTS)
        .arg(report.converted - report.withWarnings)
        .arg(report.withWarnings)
        .arg(report.skipped)
        .arg(failed)
        .arg(qMax(report.total - report.started, 0));
}

QString FailureListText(const BatchReport& report) {
    QStringList lines;
    for (const FileFailure& failure : report.failures) {
        lines << FromLocalPath(failure.inputPath) + QStringLiteral(": ") +
                     QString::fromStdString(failure.reason);
    }
    // As the tool says it: converted, with the warning after the file.
    for (const FileFailure& warned : report.warnings) {
        lines << FromLocalPath(warned.inputPath) + QStringLiteral(": warning: ") +
                     QString::fromStdString(warned.reason);
    }
    // As the tool names them: the frame files written, then the outputs written over.
    for (const FileFailure& framed : report.framed) {
        lines << FromLocalPath(framed.inputPath) + QStringLiteral(": -> ") +
                     FromLocalPath(framed.reason);
    }
    for (const FileFailure& replaced : report.replaced) {
        lines << FromLocalPath(replaced.inputPath) + QStringLiteral(": ") +
                     FromLocalPath(ReplacedText(replaced.reason));
    }
    return lines.join(QLatin1Char('\n'));
}

void ShowFailureList(QWidget* parent, const BatchReport& report) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromStdString(LoadStringText(IDS_APP_TITLE)));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(BatchCountsText(report), &dialog));
    auto* list = new QPlainTextEdit(FailureListText(report), &dialog);
    list->setObjectName(QStringLiteral("failures"));
    list->setReadOnly(true);
    // A long path or reason wraps, at a word boundary where it has one.
    list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    list->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    ApplyDialogLook(&dialog);
    dialog.resize(DialogUnits(0, 0, 320, 160).size());
    dialog.exec();
}

CDlgConvert::CDlgConvert(QWidget* parent)
    : QDialog(parent, kModalFrame),
      m_openUrl(OpenWithShell),
      m_notify(NotifyDesktop),
      m_isActive(AnyWindowActive),
      m_bridge(std::make_unique<WorkerBridge>(this)) {
    setWindowTitle(QCoreApplication::translate("Window", "Convert"));
    buildControls();
    ApplyDialogLook(this);
    SwallowEnterEscape(this, EscapeKey::ClosesDialog);
    setFixedSize(DialogUnits(0, 0, 291, 79).size());
}

CDlgConvert::~CDlgConvert() {
    // Only reached early when the owner deletes a running dialog: the worker still calls in,
    // so keep serving it until its end has arrived.
    if (m_workerRunning) {
        m_destroying = true;
        requestStop();
        waitForWorkerEnd();
    }
    m_worker.Join();
}

void CDlgConvert::buildControls() {
    m_lblStatus = AddLabel(this, "status", DialogUnits(7, 7, 277, 8), Qt::AlignHCenter);
    // A long output path keeps its start and its file name in sight; it is never markup.
    m_lblPath = new ElidedLabel(this);
    m_lblPath->setObjectName(QStringLiteral("path"));
    m_lblPath->setGeometry(DialogUnits(7, 25, 202, 8));
    m_lblCounter = AddLabel(this, "counter", DialogUnits(216, 25, 68, 8), Qt::AlignRight);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress"));
    m_progress->setGeometry(DialogUnits(7, 35, 277, 10));
    m_progress->setTextVisible(false);
    m_lblCounts = AddLabel(this, "counts", DialogUnits(7, 47, 277, 8), Qt::AlignHCenter);
    m_lblCounts->setTextFormat(Qt::PlainText);

    m_btnOpenDir =
        AddButton(this, "openDirectory", QCoreApplication::translate("Window", "Open Directory"),
                  DialogUnits(78, 58, 65, 14));
    m_btnCancel = AddButton(this, "cancel", Text(IDS_CANCEL), DialogUnits(148, 58, 65, 14));
    m_btnDetails = AddButton(this, "details", QCoreApplication::translate("Window", "&Details..."),
                             DialogUnits(218, 58, 65, 14));
    m_btnDetails->hide();
    Describe(m_btnOpenDir, IDS_TIP_OPEN_DIR);
    Describe(m_btnCancel, IDS_TIP_CANCEL);
    Describe(m_btnDetails, IDS_TIP_DETAILS);
    Describe(m_progress, IDS_TIP_PROGRESS, IDS_NAME_PROGRESS);
    connect(m_btnOpenDir, &QPushButton::clicked, this, &CDlgConvert::OnOpenDirectory);
    connect(m_btnCancel, &QPushButton::clicked, this, &CDlgConvert::OnCancelButton);
    connect(m_btnDetails, &QPushButton::clicked, this, &CDlgConvert::OnDetails);
}

int CDlgConvert::fileCount() const {
    return m_pConfig != nullptr ? static_cast<int>(m_pConfig->files.size()) : 0;
}

CDlgConvert::State CDlgConvert::currentState() const {
    if (m_bDone) {
        return isVisible() ? State::Finished : State::Ended;
    }
    return m_btnCancel->isEnabled() ? State::Running : State::Stopping;
}

void CDlgConvert::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
}

void CDlgConvert::OnInitDialog() {
    m_btnCancel->setText(Text(IDS_CANCEL));
    // An empty range would turn the bar into a busy indicator.
    m_progress->setRange(0, qMax(fileCount(), 1));
    m_progress->setValue(0);
    m_lblStatus->clear();
    m_lblPath->clear();
    m_lblCounter->clear();
    m_lblCounts->clear();
    m_bDone = false;
    m_filesDone = 0;
    startWorker();
}

void CDlgConvert::startWorker() {
    static const ProjectRecord kNothing{DefaultConfig(), {}, {}};
    const ProjectRecord& record = m_pConfig != nullptr ? *m_pConfig : kNothing;
    // The list holds files only: its folders were walked when they were added.
    BatchRequest request;
    Status made = MakeBatchRequest(record, record.files, InputRules(), request);
    if (made.ok()) {
        made = CheckRequestOutputs(request);  // names the outputs would share
    }
    m_workerRunning = made.ok() && m_worker.Start(std::move(request), *m_bridge);
    if (!m_workerRunning) {
        // Nothing will ever call in: finish now, so that the dialog can be closed.
        BatchReport report;
        report.total = fileCount();
        OnFinished(report);
        QString text =
            QCoreApplication::translate("Window", "The conversion could not be started.");
        if (!made.ok()) {
            text += QLatin1Char(' ') + FromLocalPath(made.message());  // names the file
        }
        m_lblStatus->setText(text);
    }
}

void CDlgConvert::OnFileStarted(const QString& outputPath, int index) {
    (void)index;
    m_lblPath->setText(outputPath);
    showFilesDone();
}

void CDlgConvert::OnFileDone(int index) {
    (void)index;
    ++m_filesDone;
    showFilesDone();
}

void CDlgConvert::showFilesDone() {
    m_lblCounter->setText(QStringLiteral("%1/%2").arg(m_filesDone).arg(fileCount()));
    m_progress->setValue(m_filesDone);
}

void CDlgConvert::OnAskOverwrite(const QString& outputPath) {
    m_answer = m_destroying ? OverwriteCancel
                            : static_cast<OverwriteValue>(AskOverwrite(this, outputPath));
}

void CDlgConvert::OnFinished(const BatchReport& report) {
    m_report = report;
    m_bDone = true;
    m_workerRunning = false;
    m_worker.Join();  // its last act was to queue this call
    m_lblStatus->setText(ResultSummary(report));
    // Stopped or not, the dialog stays to say what became of every file.
    m_lblCounts->setText(BatchCountsText(report));
    m_btnDetails->setVisible(!report.failures.empty() || !report.warnings.empty() ||
                             !report.framed.empty() || !report.replaced.empty());
    m_btnCancel->setEnabled(true);
    m_btnCancel->setText(Text(IDS_DONE));
    m_btnCancel->setFocus(Qt::OtherFocusReason);
    if (!m_destroying && !m_isActive()) {
        const int title =
            report.endCode == STOPPED_BY_USER ? IDS_BATCH_STOPPED : IDS_BATCH_FINISHED;
        m_notify(Text(title), BatchCountsText(report));
    }
}

void CDlgConvert::OnCancelButton() {
    if (m_bDone) {
        close();
        return;
    }
    m_btnCancel->setEnabled(false);
    requestStop();
}

void CDlgConvert::showStopping() {
    // A long file can take a while to finish: show that the stop was taken.
    if (!m_bDone) {
        m_lblStatus->setText(QCoreApplication::translate("Window", "Stopping..."));
    }
}

void CDlgConvert::requestStop() {
    if (m_workerRunning) {
        m_worker.RequestStop();
        showStopping();
    }
}

void CDlgConvert::closeEvent(QCloseEvent* event) {
    if (!m_bDone) {
        // Stop the batch, keep the window: the worker's end closes it.
        requestStop();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CDlgConvert::done(int result) {
    if (!m_bDone) {
        requestStop();
        return;
    }
    QDialog::done(result);
}

void CDlgConvert::reject() {
    if (m_bDone) {
        QDialog::reject();
    }
}

void CDlgConvert::OnOpenDirectory() {
    if (m_pConfig == nullptr) {
        return;
    }
    QString folder = FromLocalPath(FieldText(m_pConfig->config.szOutputFolder));
    m_openUrl(QUrl::fromLocalFile(QFileInfo(folder).absoluteFilePath()));
}

void CDlgConvert::OnDetails() {
    ShowFailureList(this, m_report);
}

void CDlgConvert::waitForWorkerEnd() {
    // A call the worker queued before this wait began is not dispatched again by a nested
    // loop when the wait itself runs inside the delivery of a queued call, so this dialog's
    // queued calls are delivered directly each time round. OnFinished sets m_bDone.
    while (!m_bDone) {
        QCoreApplication::sendPostedEvents(this);
        if (!m_bDone) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
}

}  // namespace scalindo::ui
