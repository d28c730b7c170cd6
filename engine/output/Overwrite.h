// The overwrite question's answers. They are answers only: the batch runner turns each into the
// rule for that file and, for the "to all" answers, for the files after it (ExistsRule).
#pragma once

#include <cstdint>

namespace scalindo {

enum OverwriteValue : int32_t {
    OverwriteAsk = 1,  // no answer yet: the question is still open
    OverwriteYes = 2,
    OverwriteNo = 3,
    OverwriteCancel = 4,
    OverwriteNoToAll = 5,
    OverwriteYesToAll = 6,
};

}  // namespace scalindo
