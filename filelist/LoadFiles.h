// The file loader's worker (LoadFilesThread): drops the candidates that are already
// listed, pings the others and builds their entries, reporting to the loading dialog.
//
// Threads: LoadFilesThread runs on whatever thread calls it (the dialog starts a thread for
// it). The three observer calls are reports that the worker sends and waits on
// (the count, each file's start, the end): the dialog implements them as blocking queued
// calls to its own thread, so the worker waits until each has been handled. The cancel flag
// is read without waiting before each file; a cancel drops everything gathered.
#pragma once

#include <QLocale>

#include <atomic>
#include <string>
#include <vector>

#include "filelist/FileEntry.h"

namespace scalindo {

class LoadFilesObserver {
public:
    virtual ~LoadFilesObserver() = default;
    // The count: the number of candidates left after de-duplication.
    virtual void OnCount(int count) = 0;
    // A file starts: candidate `index` (0-based, after de-duplication) starts.
    virtual void OnProgress(int index, const std::string& path) = 0;
    // The end: the new entries in candidate order; empty after a cancel. Always
    // the last call; the worker returns right after it.
    virtual void OnDone(std::vector<FileEntry> entries) = 0;
};

// The worker's input (LoadFilesParam): made on the UI thread, owned by the worker.
struct LoadFilesParam {
    std::vector<std::string> candidates;     // in the order the caller collected them
    std::vector<std::string> existingPaths;  // PathsOf(m_files) when the dialog started
    QLocale locale = QLocale::system();      // taken on the UI thread, used for the texts
};

// For each existing path, in order, removes the first candidate equal to it (exact byte
// comparison: Linux file names are case-sensitive). At most one candidate goes per existing
// path; candidates are not compared with one another.
void RemoveListedCandidates(std::vector<std::string>& candidates,
                            const std::vector<std::string>& existingPaths);

// A candidate that is a folder stands for the pictures anywhere inside it (PicturesBelow),
// in sorted order, less those already among the candidates.
void ExpandFolderCandidates(std::vector<std::string>& candidates, const std::atomic<bool>& cancel);

// The worker's body: expands folders, de-duplicates, reports the count, then per candidate
// polls `cancel`, reports progress and calls MakeFileEntry; reports the result array last.
void LoadFilesThread(LoadFilesParam param, LoadFilesObserver& observer,
                     const std::atomic<bool>& cancel);

}  // namespace scalindo
