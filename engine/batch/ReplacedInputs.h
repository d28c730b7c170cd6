// Whether a batch would write over its own inputs: with no output format, no output folder
// and no question, each picture is resized in place, and the original is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"
#include "engine/record/StoredOptions.h"

namespace scalindo {

// How many of `inputs` some planned output (one per input, in list order) would write over.
// Links are followed: an output reached through a link to an input counts.
size_t CountReplacedInputs(const PathList& inputs, const std::vector<std::string>& outputs);

// How many originals the record's batch would write over with nobody asked: the inputs that
// `outputs` (one per input) reach, under the rule that replaces without a question (the only
// rule under which an original goes without the user's word); 0 under any other rule.
size_t OriginalsReplacedWithoutAsking(const ProjectRecord& record,
                                      const std::vector<std::string>& outputs);

// The question asked once before such a batch starts: "This will replace 25 original
// pictures. Replace them?"
std::string ReplaceOriginalsQuestion(size_t count);

}  // namespace scalindo
