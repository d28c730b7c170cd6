// An output written under a temporary name and moved onto its final name only after the
// write succeeded, so a failed conversion never destroys or truncates an existing file.
#pragma once

#include <string>
#include <vector>

namespace scalindo {

class StagedOutput {
public:
    // Makes a private folder beside `finalPath` (same file system, so the move is a rename)
    // and a link to it under a name of the program's own.
    explicit StagedOutput(const std::string& finalPath);
    // Removes the staging folder with whatever a failed write left in it.
    ~StagedOutput();
    StagedOutput(const StagedOutput&) = delete;
    StagedOutput& operator=(const StagedOutput&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // The name ImageMagick writes to; it keeps a plain extension, which selects the format.
    const std::string& magickPath() const { return magickPath_; }
    // Moves what was written onto the final name, or onto the frame names "base-N.ext" for a
    // picture written as one file per frame. False with a reason when nothing was written or
    // a move failed.
    bool Commit(std::string* reason);
    // The final paths that Commit produced.
    const std::vector<std::string>& committed() const { return committed_; }

private:
    std::string finalPath_;
    std::string stagingFolder_;
    std::string link_;
    std::string stagedName_;  // file name inside the staging folder
    std::string magickPath_;
    std::string error_;
    std::vector<std::string> committed_;
};

}  // namespace scalindo
