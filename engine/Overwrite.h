// The overwrite answers. A batch keeps its own (BatchRunner::Answers); OverwriteState() is
// read only by the single-file ConvertFile, whose caller stores each answer in it.
#pragma once

#include <atomic>
#include <cstdint>

namespace scalindo {

enum OverwriteValue : int32_t {
    OverwriteUnset = 0,  // at process start, before any batch
    OverwriteAsk = 1,
    OverwriteYes = 2,
    OverwriteNo = 3,
    OverwriteCancel = 4,
    OverwriteNoToAll = 5,
    OverwriteYesToAll = 6,
};

std::atomic<int32_t>& OverwriteState();

}  // namespace scalindo
