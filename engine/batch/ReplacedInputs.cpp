/*
 * Counts the inputs that a batch's own outputs would write over, and words the question put to the
 * user about them. Paths are matched by file identity, not by their text, so two spellings of one
 * file agree. The record's exists rule comes first: under any rule but Replace, no path is looked
 * up.
 */
#include "engine/batch/ReplacedInputs.h"

#include <set>

#include "platform/FileSystem.h"
#include "resources/Strings.h"

namespace scalindo {

size_t CountReplacedInputs(const PathList& inputs, const std::vector<std::string>& outputs) {
    // One status read per path: a batch may list tens of thousands of files.
    std::set<std::pair<uint64_t, uint64_t>> inputIds;
    for (const std::string& input : inputs) {
        if (auto id = platform::FileIdentity(input)) {
            inputIds.insert(*id);
        }
    }
    // A set, so that two outputs landing on the same input count it once.
    std::set<std::pair<uint64_t, uint64_t>> replaced;
    for (const std::string& output : outputs) {
        auto id = platform::FileIdentity(output);
        if (id && inputIds.count(*id) != 0) {
            replaced.insert(*id);
        }
    }
    return replaced.size();
}

size_t OriginalsReplacedWithoutAsking(const ProjectRecord& record,
                                      const std::vector<std::string>& outputs) {
    if (ExistsRuleOf(record.config, record.options) != ExistsRule::Replace) {
        return 0;
    }
    return CountReplacedInputs(record.files, outputs);
}

std::string ReplaceOriginalsQuestion(size_t count) {
    if (count == 1) {
        return LoadStringText(IDS_REPLACE_ORIGINAL);
    }
    return FormatStringText(IDS_REPLACE_ORIGINALS, std::to_string(count));
}

}  // namespace scalindo
