// Inputs of one batch that would write the same output ("set1/a.png" and "set9/a.png" both
// to "out/a.jpg"): found before the batch starts, so that none is skipped unnoticed.
#pragma once

#include <string>
#include <vector>

namespace scalindo::cli {

struct OutputCollision {
    size_t earlier = 0;  // the first input that writes the output
    size_t later = 0;    // an input after it that writes it too
};

struct OutputCollisions {
    size_t count = 0;                       // inputs whose output an earlier input writes
    std::vector<OutputCollision> examples;  // the first few, in list order
};

// The inputs whose planned output an earlier one's is (compared exactly).
OutputCollisions FindOutputCollisions(const std::vector<std::string>& outputs, size_t examples = 3);

// "2 inputs would write the output of an earlier input: b/x.png -> out/x.jpg (as a/x.png), …"
std::string CollisionText(const OutputCollisions& collisions, const std::vector<std::string>& shown,
                          const std::vector<std::string>& outputs);

}  // namespace scalindo::cli
