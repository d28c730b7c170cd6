/*
 * Turns a raw list of paths into finished file-list entries, meant to run on a worker thread.
 * LoadFilesThread first replaces folders by the pictures below them, then strikes out paths that
 * are already listed, and only then reports the count, so the observer's indexes refer to the
 * final candidates. Expansion has to come first because a picture found in a folder may be listed
 * already. Both steps rewrite the same candidate vector in place, and the cancel flag is read
 * during the work.
 */
#include "filelist/LoadFiles.h"

#include <deque>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/batch/PictureFolder.h"
#include "filelist/PictureTypes.h"
#include "platform/FileSystem.h"

namespace scalindo {

void RemoveListedCandidates(std::vector<std::string>& candidates,
                            const std::vector<std::string>& existingPaths) {
    // Same result as scanning the candidates from the first for every existing path, in
    // linear time: each path keeps the queue of its candidates' positions, first first.
    std::unordered_map<std::string_view, std::deque<size_t>> positions;
    // The keys are views into the candidates' own strings, so no candidate may be moved or changed
    // until the last look-up is done.
    for (size_t i = 0; i < candidates.size(); ++i) {
        positions[candidates[i]].push_back(i);
    }
    std::vector<bool> removed(candidates.size(), false);
    bool any = false;
    for (const auto& existing : existingPaths) {
        auto found = positions.find(existing);
        if (found != positions.end() && !found->second.empty()) {
            // One existing path uses up one position: candidates a, b, a with a listed once leave
            // b, a; with a listed twice, only b.
            removed[found->second.front()] = true;
            found->second.pop_front();
            any = true;
        }
    }
    if (!any) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (!removed[i]) {
            // Moving a string onto itself would leave its value unspecified, so entries before the
            // first gap stay untouched.
            if (kept != i) {
                candidates[kept] = std::move(candidates[i]);
            }
            ++kept;
        }
    }
    candidates.resize(kept);
}

void ExpandFolderCandidates(std::vector<std::string>& candidates, const std::atomic<bool>& cancel) {
    std::vector<bool> isFolder;
    std::unordered_set<std::string> taken;
    // All plain candidates are noted before any folder is expanded, so a file named after its
    // folder keeps its own place: "/p", "/p/a.png" yields the other pictures of "/p" first, then
    // "/p/a.png".
    for (const std::string& candidate : candidates) {
        isFolder.push_back(platform::IsDirectory(candidate));
        if (!isFolder.back()) {
            taken.insert(candidate);
        }
    }
    std::vector<std::string> expanded;
    for (size_t i = 0; i < candidates.size(); ++i) {
        std::string& candidate = candidates[i];
        if (!isFolder[i]) {
            expanded.push_back(std::move(candidate));
            continue;
        }
        // What the walk passed over (unreadable folders, links inside the folder) stays out:
        // the list shows what could be read.
        WalkSkips skips;
        std::vector<std::string> found;
        PicturesBelow(candidate, FolderWalk{{}, &cancel}, found, skips);
        for (std::string& path : found) {
            // The insert also catches overlapping folders: a path reached through two of them is
            // added once, at the first.
            if (taken.insert(path).second) {
                expanded.push_back(std::move(path));
            }
        }
    }
    candidates = std::move(expanded);
}

void LoadFilesThread(LoadFilesParam param, LoadFilesObserver& observer,
                     const std::atomic<bool>& cancel) {
    std::vector<FileEntry> result;
    ExpandFolderCandidates(param.candidates, cancel);
    RemoveListedCandidates(param.candidates, param.existingPaths);
    const int count = static_cast<int>(param.candidates.size());
    observer.OnCount(count);
    for (int i = 0; i < count; ++i) {
        if (cancel.load()) {
            result.clear();  // a cancel adds nothing, not even files already probed
            break;
        }
        const std::string& path = param.candidates[static_cast<size_t>(i)];
        observer.OnProgress(i, path);
        // A candidate without an entry is passed over, so the result can be shorter than the count
        // and its positions need not match the reported indexes.
        if (auto entry = MakeFileEntry(path, param.locale)) {
            result.push_back(std::move(*entry));
        }
    }
    observer.OnDone(std::move(result));
}

}  // namespace scalindo
