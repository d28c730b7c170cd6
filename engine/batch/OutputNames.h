// The names of a batch's outputs: each output's record and name template over each file,
// below the kept folder tree. A template that names the output's size or the picture's date
// pings the file first (only then); every name is known before the batch starts, so names
// that collide are found before anything is written.
#pragma once

#include <string>
#include <vector>

#include "engine/record/OutputPlan.h"
#include "platform/Status.h"

namespace scalindo {

struct BatchRequest;

// Every output of the request: the first output (the record and its stored options), then the
// further ones, in order.
std::vector<OutputPlan> RequestOutputs(const BatchRequest& request);

// The path of each file for one output (`number` from 1: what {output} names when the output
// has no label).
std::vector<std::string> OutputNamesFor(const BatchRequest& request, const OutputPlan& output,
                                        size_t number);

// Ok when every output's template can name files and no two outputs of the batch (of any
// file, any output) are one name; else the reason, with the first two names that collide.
// `names[k][i]`: output k's path for file i.
Status CheckOutputNames(const BatchRequest& request,
                        const std::vector<std::vector<std::string>>& names);

}  // namespace scalindo
