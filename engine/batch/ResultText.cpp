/*
 * Words what a conversion wrote, from the list of written files and the planned output path.
 * OutputsText picks between frame wording and the plain path through WrittenAsFrames.
 */
#include "engine/batch/ResultText.h"

namespace scalindo {

bool WrittenAsFrames(const ConvertResult& result) {
    // One written file still counts as frames when its name is not the output's, as with "a-0.jpg"
    // for "a.jpg".
    return !result.written.empty() &&
           (result.written.size() > 1 || result.written.front() != result.outputPath);
}

// Needs at least one written file, since front() is read unchecked; OutputsText makes sure of that
// first.
std::string FramesText(const ConvertResult& result) {
    const size_t count = result.written.size();
    if (count == 1) {
        return result.written.front() + " (1 frame)";
    }
    return result.written.front() + " \xE2\x80\xA6 " + result.written.back() + " (" +
           std::to_string(count) + " frames)";
}

std::string OutputsText(const ConvertResult& result) {
    return WrittenAsFrames(result) ? FramesText(result) : result.outputPath;
}

std::string ReplacedText(const std::string& laterInput) {
    return "replaced by a later file of the batch: " + laterInput;
}

std::string ReplacedCountText(size_t count) {
    return std::to_string(count) + " replaced by a later file of the batch";
}

}  // namespace scalindo
