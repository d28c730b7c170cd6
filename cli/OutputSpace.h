// Failures that say nothing about the input: the output's file system is full, over its
// quota or read-only. Every later file would fail alike, and the same run can succeed once
// there is room, so the batch stops at the first and ends with "try again later".
#pragma once

#include <string>

namespace scalindo::cli {

// True when a file's failure reason carries the system's words for ENOSPC, EDQUOT or EROFS.
bool IsOutputSpaceFailure(const std::string& reason);

}  // namespace scalindo::cli
