// "Loading...": runs the file loader's worker on a thread of its own and shows which file it
// probes. The worker's reports arrive as blocking queued calls, so the worker waits while the
// dialog handles each one; the dialog does not end while the worker may still call it.
// Closing it cancels the load: nothing is added, not even files already probed.
#pragma once

#include <QDialog>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "filelist/FileEntry.h"
#include "ui/ElidedLabel.h"

class QLabel;
class QProgressBar;

namespace scalindo::ui {

class CDlgLoadFiles : public QDialog {
    Q_OBJECT
public:
    explicit CDlgLoadFiles(QWidget* parent);
    ~CDlgLoadFiles() override;

    // The candidates to load and the entries to append to; before the dialog runs.
    void SetInput(const std::vector<std::string>* candidates, std::vector<FileEntry>* files);

    int exec() override;
    void done(int result) override;

    QProgressBar* progressBar() const { return m_progress; }
    ElidedLabel* pathLabel() const { return m_stcPath; }
    bool workerRunning() const { return m_working; }
    // The user closed it before the end: nothing was added.
    bool cancelled() const { return m_cancel; }

signals:
    // After each progress report has been shown (the worker still waits).
    void fileStarted(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class Observer;

    void startWorker();
    void OnCount(int count);
    void OnProgress(int index, const std::string& path);
    void OnLoadDone(std::vector<FileEntry> entries);

    const std::vector<std::string>* m_pCandidates = nullptr;
    std::vector<FileEntry>* m_pFiles = nullptr;
    ElidedLabel* m_stcPath;
    QProgressBar* m_progress;
    QLabel* m_stcNote;
    std::unique_ptr<Observer> m_observer;
    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    bool m_working = false;  // the worker has not yet delivered its result
};

}  // namespace scalindo::ui
