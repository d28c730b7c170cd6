// The one rule for an output name that is taken, for every front end, the stored options and
// the batch runner alike. The overwrite question's five answers (Overwrite.h) are answers only:
// the runner turns them into this rule.
#pragma once

namespace scalindo {

enum class ExistsRule {
    Ask,      // the question (the record's "ask before overwrite")
    Replace,  // the output is written over
    Skip,     // the existing file is kept and the picture is not converted
    Number,   // the output gets the first free "name (n).ext"
};

}  // namespace scalindo
