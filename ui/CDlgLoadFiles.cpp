/*
 * Loads candidate files on a worker thread behind a modal progress window. exec() resets the
 * controls and starts the worker before entering the modal loop, so SetInput has to come first.
 * Reports pass through the observer to the dialog's thread, and the last one appends the entries
 * to the caller's vector and queues the close. Until that report, m_working turns each close into
 * a request in m_cancel, the atomic flag both threads share.
 */
#include "ui/CDlgLoadFiles.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include "filelist/LoadFiles.h"
#include "ui/DialogBridge.h"
#include "ui/DialogLook.h"

namespace scalindo::ui {

// Runs on the worker; every report is handled on the dialog's thread while the worker waits.
class CDlgLoadFiles::Observer : public LoadFilesObserver, private DialogBridge<CDlgLoadFiles> {
public:
    using DialogBridge::DialogBridge;

    void OnCount(int count) override {
        callAndWait([count](CDlgLoadFiles& dialog) { dialog.OnCount(count); });
    }
    void OnProgress(int index, const std::string& path) override {
        callAndWait([index, &path](CDlgLoadFiles& dialog) { dialog.OnProgress(index, path); });
    }
    void OnDone(std::vector<FileEntry> entries) override {
        // Capturing by reference works because the worker waits inside this call, so its vector
        // outlives the handler that moves from it.
        callAndWait([&entries](CDlgLoadFiles& dialog) { dialog.OnLoadDone(std::move(entries)); });
    }
};

CDlgLoadFiles::CDlgLoadFiles(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_stcPath(new ElidedLabel(this)),
      m_progress(new QProgressBar(this)),
      m_stcNote(new QLabel(this)),
      m_observer(std::make_unique<Observer>(this)) {
    setWindowTitle(QCoreApplication::translate("Window", "Loading..."));
    ApplyDialogLook(this);
    setFixedSize(DialogUnits(0, 0, 292, 62).size());
    m_stcPath->setGeometry(DialogUnits(7, 16, 278, 8));
    m_progress->setGeometry(DialogUnits(7, 26, 278, 10));
    m_progress->setTextVisible(false);
    m_stcNote->setGeometry(DialogUnits(7, 47, 278, 8));
    m_stcNote->setAlignment(Qt::AlignCenter);
    SwallowEnterEscape(this, EscapeKey::ClosesDialog);
}

CDlgLoadFiles::~CDlgLoadFiles() {
    // Only reached once the worker has delivered its result; it then only frees its data.
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void CDlgLoadFiles::SetInput(const std::vector<std::string>* candidates,
                             std::vector<FileEntry>* files) {
    m_pCandidates = candidates;
    m_pFiles = files;
}

int CDlgLoadFiles::exec() {
    m_stcPath->setText(QString());
    m_stcNote->setText(QString());
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    startWorker();
    return QDialog::exec();
}

void CDlgLoadFiles::startWorker() {
    LoadFilesParam param;
    // Both lists are copied here, on the dialog's thread, so the worker has no need of the
    // caller's vectors. Either pointer may be null, which leaves that list empty.
    if (m_pCandidates != nullptr) {
        param.candidates = *m_pCandidates;
    }
    if (m_pFiles != nullptr) {
        param.existingPaths = PathsOf(*m_pFiles);
    }
    m_cancel = false;
    m_working = true;
    // The flags are set before the thread exists, so its first report finds them ready. The lambda
    // is mutable because it moves param on.
    m_thread = std::thread([this, param = std::move(param)]() mutable {
        LoadFilesThread(std::move(param), *m_observer, m_cancel);
    });
}

void CDlgLoadFiles::OnCount(int count) {
    // Indexes start at 0: 5 files give the range 0 to 4, and index 4 fills the bar. One file would
    // give 0 to 0, Qt's busy indicator, so the range 0 to 100 from exec() stays.
    if (count - 1 > 0) {
        m_progress->setRange(0, count - 1);
    }
}

void CDlgLoadFiles::OnProgress(int index, const std::string& path) {
    m_stcPath->setText(QString::fromStdString(path));
    m_progress->setValue(index);
    emit fileStarted(index);
}

void CDlgLoadFiles::OnLoadDone(std::vector<FileEntry> entries) {
    // A close request during the last file comes too late for the worker to see it; the
    // user still asked for nothing to be added.
    if (m_pFiles != nullptr && !m_cancel) {
        m_pFiles->insert(m_pFiles->end(), std::make_move_iterator(entries.begin()),
                         std::make_move_iterator(entries.end()));
    }
    // Cleared before the close is queued, or closeEvent would refuse it. Queuing lets this handler
    // return first and release the waiting worker.
    m_working = false;
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
}

void CDlgLoadFiles::closeEvent(QCloseEvent* event) {
    if (m_working) {
        m_cancel = true;  // the worker sees it before its next file, then reports
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void CDlgLoadFiles::done(int result) {
    if (m_working) {
        m_cancel = true;
        return;
    }
    QDialog::done(result);
}

}  // namespace scalindo::ui
