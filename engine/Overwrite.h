// The process-wide overwrite and cancel state of a batch. The dialog sets it to OverwriteAsk
// before each batch; answers are stored while the worker waits in its question, so every read
// on the worker follows the write it depends on.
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
