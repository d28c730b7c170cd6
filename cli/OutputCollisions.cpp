/*
 * Finds inputs whose output path repeats an earlier input's, and words them as one message. The
 * search keeps only index pairs, so the lists given for the text must be in the order of the list
 * searched.
 */
#include "cli/OutputCollisions.h"

#include <unordered_map>

namespace scalindo::cli {

OutputCollisions FindOutputCollisions(const std::vector<std::string>& outputs, size_t examples) {
    OutputCollisions found;
    std::unordered_map<std::string, size_t> first;
    first.reserve(outputs.size());
    for (size_t i = 0; i < outputs.size(); ++i) {
        // An existing entry is left as it is, so it keeps the first input's index: outputs a, b,
        // a, a give the pairs 0-2 and 0-3 and a count of 2.
        auto [entry, isNew] = first.emplace(outputs[i], i);
        if (isNew) {
            continue;
        }
        ++found.count;
        if (found.examples.size() < examples) {
            found.examples.push_back({entry->second, i});
        }
    }
    return found;
}

std::string CollisionText(const OutputCollisions& collisions, const std::vector<std::string>& shown,
                          const std::vector<std::string>& outputs) {
    std::string text = std::to_string(collisions.count) +
                       (collisions.count == 1 ? " input would" : " inputs would") +
                       " write the output of an earlier input:";
    for (size_t i = 0; i < collisions.examples.size(); ++i) {
        const OutputCollision& example = collisions.examples[i];
        text += (i == 0 ? " " : ", ") + shown[example.later] + " -> " + outputs[example.later] +
                " (as " + shown[example.earlier] + ")";
    }
    if (collisions.count > collisions.examples.size()) {
        text += ", ...";
    }
    return text;
}

}  // namespace scalindo::cli
