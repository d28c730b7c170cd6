/*
 * Holds the process-wide overwrite answer, which starts as unset.
 */
#include "engine/Overwrite.h"

namespace scalindo {

std::atomic<int32_t>& OverwriteState() {
    static std::atomic<int32_t> state{OverwriteUnset};
    return state;
}

}  // namespace scalindo
