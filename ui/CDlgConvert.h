// "Convert": the modal dialog a batch runs under. It starts the worker when it is shown, shows
// the output being written and how far the batch has come, asks the overwrite question for the
// worker, turns Cancel and the close box into a stop request, and stays open with "Done" (and
// the list of failed files and of those converted with warnings, if any) until the user closes
// it, stopped or not, with the counts of the batch. When the batch ends while none of the
// program's windows is active, the desktop is told. It never ends while the worker may still
// call it.
//
// It runs the batch runner with every core: the counter and the bar show the files done, the
// path line the output of the file most recently started.
//
// Threads: every handler runs on the UI thread. The runner's OnFileStarted and OnAskOverwrite
// arrive as blocking calls (its dispatcher waits), each file's end and the batch's end as
// queued calls.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "engine/batch/ConvertWorker.h"
#include "engine/output/Overwrite.h"
#include "engine/record/ProjectConfig.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace scalindo::ui {

class ElidedLabel;

class CDlgConvert : public QDialog {
    Q_OBJECT

public:
    enum class State { Running, Stopping, Finished, Ended };
    using UrlOpener = std::function<void(const QUrl&)>;
    // Tells the desktop (summary, body) that the batch has ended.
    using Notifier = std::function<void(const QString&, const QString&)>;
    // Whether one of the program's windows is the active one.
    using ActiveProbe = std::function<bool()>;

    explicit CDlgConvert(QWidget* parent = nullptr);
    ~CDlgConvert() override;

    // The record and its paths; set before the dialog runs, only read, must outlive it.
    void setConfig(const ProjectRecord* config) { m_pConfig = config; }
    // Replaces the shell call of "Open Directory".
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // Replace the desktop notification and the test for an active window (tests).
    void setNotifier(Notifier notifier) { m_notify = std::move(notifier); }
    void setActiveProbe(ActiveProbe probe) { m_isActive = std::move(probe); }

    State currentState() const;
    const BatchReport& report() const { return m_report; }

    // Never while the worker may call in: until the batch has finished, a close only stops it.
    void done(int result) override;
    // Escape: nothing while the batch runs (Cancel and the close box stop it), closes after.
    void reject() override;

protected:
    virtual void OnInitDialog();
    virtual void OnFileStarted(const QString& outputPath, int index);
    // Asks the user; the answer goes back to the runner.
    virtual void OnAskOverwrite(const QString& outputPath);
    virtual void OnFileDone(int index);
    // A picture converted from a damaged input: kept for the Details list.
    virtual void OnFinished(const BatchReport& report);
    void OnCancelButton();
    void OnOpenDirectory();
    void OnDetails();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;  // the close box: OnClose

private:
    class WorkerBridge;

    void buildControls();
    void showFilesDone();
    void showStopping();
    void requestStop();
    void startWorker();
    void waitForWorkerEnd();
    int fileCount() const;

    QPushButton* m_btnCancel = nullptr;  // "Cancel" while running, "Done" afterwards
    QPushButton* m_btnOpenDir = nullptr;
    QPushButton* m_btnDetails = nullptr;  // shown when files failed
    QLabel* m_lblStatus = nullptr;        // centred line above the others
    ElidedLabel* m_lblPath = nullptr;    // output path of the current file, shortened in its middle
    QLabel* m_lblCounter = nullptr;      // "n/N"
    QLabel* m_lblCounts = nullptr;       // the counts of the batch, once it has ended
    QProgressBar* m_progress = nullptr;  // files started

    const ProjectRecord* m_pConfig = nullptr;
    UrlOpener m_openUrl;
    Notifier m_notify;
    ActiveProbe m_isActive;
    std::unique_ptr<WorkerBridge> m_bridge;
    BatchThread m_worker;
    bool m_workerRunning = false;  // the worker may still call in
    bool m_bDone = false;          // OnFinished has run: the dialog may end
    bool m_initialised = false;
    bool m_destroying = false;  // questions are answered Cancel without asking
    BatchReport m_report;
    int m_filesDone = 0;
    // The last answer; written on the UI thread while the dispatcher waits for it.
    OverwriteValue m_answer = OverwriteAsk;
};

// The list of failed files with their reasons, then the files converted with warnings, the
// files written as frames (naming them) and those whose output a later file of the batch
// replaced, one file a line.
QString FailureListText(const BatchReport& report);
// The line shown when files failed: "2 of 10 files could not be converted."
QString FailureSummary(const BatchReport& report);
// The line shown when files were converted from damaged pictures:
// "1 of 10 files were converted with warnings."
QString WarningSummary(const BatchReport& report);
// The line shown when later files of the batch wrote over outputs of earlier ones:
// "1 of 2 files were replaced by a later file of the batch."
QString ReplacedSummary(const BatchReport& report);
// What the status line shows at the end: the failures' line, the warnings' line and the
// replaced outputs' line, those that apply.
QString ResultSummary(const BatchReport& report);
// "Details...": the counts over the list of failed files and of the warnings (long lines
// wrap), modal.
void ShowFailureList(QWidget* parent, const BatchReport& report);
// What became of every file of the batch: "20 converted, 1 with warnings, 3 skipped,
// 1 failed, 0 not started" (converted counts those without warnings).
QString BatchCountsText(const BatchReport& report);

}  // namespace scalindo::ui
