/*
 * Sniffs each input for its coder, gathers the output extensions and hands both to CodersFor; the
 * sets reduce a large batch to its distinct formats.
 */
#include "engine/batch/BatchCoders.h"

#include "engine/picture/InputFile.h"
#include "engine/picture/MagickPreload.h"
#include "platform/PathNames.h"

namespace scalindo {

std::set<std::string> BatchCoders(const PathList& files,
                                  const std::vector<std::string>& outputPaths) {
    std::set<std::string> inputCoders;
    for (const std::string& file : files) {
        InputFile input(file);
        // An input that cannot be opened or recognised adds no coder and does not stop the rest.
        if (input.status().ok()) {
            inputCoders.insert(input.content().coder);
        }
    }
    std::set<std::string> extensions;
    for (const std::string& path : outputPaths) {
        extensions.insert(PathExtension(path));
    }
    return CodersFor({inputCoders.begin(), inputCoders.end()},
                     {extensions.begin(), extensions.end()});
}

}  // namespace scalindo
