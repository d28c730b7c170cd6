// The command line of scalindo-batch: NUL-separated arguments, parsed, and what the options
// built then used as the tool uses it (output names and sizes of its inputs). The scratch
// folder is the current folder and holds one good and one foreign settings file, so that
// "-s" reaches both the loader's paths.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "cli/CliOptions.h"
#include "engine/output/OutputPath.h"
#include "engine/record/Geometry.h"
#include "settings/SettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace scalindo;
    const std::string& scratch = fuzz::ScratchFolder();
    if (::chdir(scratch.c_str()) != 0) {
        std::abort();
    }
    ProjectConfig good = DefaultConfig();
    good.nFormat = 5;
    good.fScale = 0.25f;
    good.nResizeMode = kResizePercent;
    if (!SaveCurrentToFile(good, scratch + "/good.bsx").ok()) {
        std::abort();
    }
    const uint8_t foreign[] = "not a settings file";
    fuzz::WriteScratchFile("foreign.bsx", foreign, sizeof foreign);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace scalindo;
    std::vector<std::string> arguments;
    while (size > 0 && arguments.size() < 64) {
        arguments.push_back(fuzz::TakeText(data, size));
    }
    cli::CliOptions options;
    const cli::ParseResult result = cli::ParseCommandLine(arguments, options);
    if (result.status != cli::ParseStatus::Ok) {
        if (result.message.empty()) {
            std::abort();  // every refusal says why
        }
        return 0;
    }
    if (options.config.dwMagic != kConfigMagic) {
        std::abort();
    }
    for (const std::string& input : options.inputs) {
        const std::string output = MakeOutputPath(input, options.config);
        FramePath(output, 1);
    }
    ComputeTargetSize({4000, 3000}, options.config);
    ComputeTargetSize({3, 1}, options.config);
    return 0;
}
