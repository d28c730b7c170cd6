// Any bytes as a picture file, through everything the program does with one: the ping of the
// file list, a full read, the preview's thumbnail and a conversion into an output folder, all
// under the program's own ImageMagick policy and limits. The first byte picks the file's
// extension and the output format, the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/batch/BatchRunner.h"
#include "engine/batch/ConvertFile.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "platform/FileSystem.h"
#include "preview/Thumbnail.h"

namespace {

using namespace scalindo;

std::unique_ptr<MagickRuntime> g_magick;

// Names a batch would get from a user: known extensions, an odd one and none.
constexpr const char* kExtensions[] = {".jpg", ".png", ".gif", ".bmp", ".tif", ".ico", ".jp2", ""};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
    fuzz::ScratchFolder();
    g_magick = std::make_unique<MagickRuntime>((*argv)[0]);
    MagickRuntime::LimitThreads(1);
    std::atexit([] { g_magick.reset(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const uint8_t choice = data[0];
    const std::string extension = kExtensions[choice % std::size(kExtensions)];
    const std::string input = fuzz::WriteScratchFile("picture" + extension, data + 1, size - 1);

    OpenImage(input, {OpenMode::Ping});
    OpenImage(input, {OpenMode::Read});
    RenderThumbnail(input, Box{0, 0, 96, 72});

    const std::string outputFolder = fuzz::ScratchFolder() + "/out";
    platform::MakeDirectories(outputFolder);
    ProjectConfig config = DefaultConfig();
    config.bAskOverwrite = 0;
    config.nFormat =
        static_cast<int32_t>((choice / std::size(kExtensions)) % OutputFormats().entries.size());
    config.outFormat = OutputFormats().entries[static_cast<size_t>(config.nFormat)];
    SetFieldText(config.szOutputFolder, outputFolder);
    config.nWidth = 24;
    config.nHeight = 16;
    // As the batch runner converts it: onto its planned output, under the record's rule.
    const ConvertResult result = ConvertFile(input, PlanOutputPaths(config, {input})[0], config,
                                             ExistsRuleOf(config, StoredOptions()));
    const bool failed =
        result.outcome == ConvertOutcome::NotAnImage || result.outcome == ConvertOutcome::Failed;
    if (failed && result.reason.empty()) {
        std::abort();  // every failure says why
    }
    platform::RemoveTree(outputFolder);
    return 0;
}
