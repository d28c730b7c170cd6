#include "engine/output/OutputPath.h"

#include <stdexcept>

#include "engine/record/OutputFormats.h"
#include "platform/PathNames.h"

namespace scalindo {
std::string MakeOutputPath(const std::string& inputPath, const ProjectConfig& config) {
    std::string output = inputPath;
    if (config.bChangeFormat) {
        // The extension picks ImageMagick's writer: it comes from the table, never from the
        // record's own copy of the entry, which a shared settings file can fill with anything.
        const OutputFormat* format = FindOutputFormat(config.nFormat);
        if (format == nullptr) {
            throw std::invalid_argument(UnknownFormatText(config.nFormat));
        }
        const std::string extension = ExtensionText(*format);
        if (!ChangeExtension(output, extension)) {
            output += "." + extension;  // "photo" must not be written over as itself
        }
    }
    if (config.bChangeFolder) {
        ChangeFolder(output, FieldText(config.szOutputFolder));
    }
    return output;
}

}  // namespace scalindo
