#include "cli/OptionTable.h"

#include <cstring>

#include "engine/OutputFormats.h"

namespace scalindo::cli {

namespace {

// "output format: jpg, bmp, …, png or ico", from the output format table.
const char* FormatHelp() {
    static const std::string help = [] {
        const auto& entries = OutputFormats().entries;
        std::string text = "output format:";
        for (size_t i = 0; i < entries.size(); ++i) {
            text += i == 0 ? " " : i + 1 == entries.size() ? " or " : ", ";
            text += ExtensionText(entries[i]);
        }
        return text;
    }();
    return help.c_str();
}

}  // namespace

const std::vector<OptionSpec>& OptionTable() {
    static const std::vector<OptionSpec> table = {
        {"--settings", 's', "FILE", "load a settings file (.bsx) onto the options"},
        {"--profile", 0, nullptr, "start from the options the window stored last"},
        {"--format", 'f', "EXT", FormatHelp()},
        {"--keep-format", 0, nullptr, "keep each input's own format"},
        {"--output", 'o', "DIR", "output folder"},
        {"--next-to-input", 0, nullptr, "write each output beside its input"},
        {"--resize", 'r', "WxH",
         "fit into WxH pixels; W or xH: one side, the other from the aspect; WxH>: never enlarge"},
        {"--scale", 'p', "F", "resize by the factor F (0.5 or 50% halves)"},
        {"--no-resize", 0, nullptr, "keep the size"},
        {"--match-long-sides", 0, nullptr, "swap the box's width and height to match the picture"},
        {"--no-match-long-sides", 0, nullptr, "use the box as given"},
        {"--keep-aspect", 0, nullptr, "keep the aspect ratio"},
        {"--stretch", 0, nullptr, "stretch to the box"},
        {"--no-enlarge", 0, nullptr, "never make a picture larger"},
        {"--enlarge", 0, nullptr, "allow making a picture larger"},
        {"--keep-time", 0, nullptr, "give each output its input's date and time"},
        {"--no-keep-time", 0, nullptr, "outputs get the time they were written"},
        {"--quality", 0, "N", "1-100 for JPEG, WebP, AVIF and JPEG 2000 (default: the writer's)"},
        {"--strip", 0, nullptr,
         "remove EXIF (GPS, serial numbers, thumbnail), XMP, IPTC, comments"},
        {"--background", 0, "COLOR", "under transparency the format cannot keep (default white)"},
        {"--srgb", 0, nullptr, "convert every output to sRGB"},
        {"--no-auto-orient", 0, nullptr, "keep the stored pixels instead of turning them upright"},
        {"--overwrite", 0, "ask|yes|no|rename",
         "what to do with existing outputs (rename: \"name (2).ext\", \"name (3).ext\", ...)"},
        {"--yes", 'y', nullptr,
         "as --overwrite yes: replace existing outputs, originals too, without asking"},
        {"--save-settings", 0, "FILE", "write the resulting options as a settings file"},
        {"--dry-run", 'n', nullptr, "print the convert command of each file; change nothing"},
        {"--recursive", 'R', nullptr,
         "take the pictures inside folder arguments (not those of the output folder)"},
        {"--keep-tree", 0, nullptr, "with -R: recreate each picture's folder in the output folder"},
        {"--follow-links", 'L', nullptr,
         "with -R: follow the links inside folders too (without it they are skipped)"},
        {"--jobs", 'j', "N", "files converted at once (default: one per core)"},
        {"--memory-limit", 0, "SIZE",
         "memory for the pictures in flight, such as 2G (default: half of the memory the system "
         "or the control group allows); a picture that needs more fails"},
        {"--disk-limit", 0, "SIZE",
         "disk for pictures that do not fit in memory (default: half of the temporary folder's "
         "free space)"},
        {"--quiet", 'q', nullptr, "print only failures"},
        {"--verbose", 'v', nullptr, "add the decoder and the time taken to each file's line"},
        {"--files-from", 0, "FILE",
         "also take the inputs listed in FILE, one a line ('-': standard input)"},
        {"--null", '0', nullptr, "the list's names end with NUL, as find -print0 writes them"},
        {"--shard", 0, "K/N", "convert only share K of N (auto/N: K from the job scheduler)"},
        {"--report", 0, "FILE", "write one JSON line per input to FILE as the run goes"},
        {"--help", 'h', nullptr, "this text"},
        {"--version", 0, nullptr, "the version"},
    };
    return table;
}

const OptionSpec* FindLongOption(const std::string& longName) {
    for (const auto& option : OptionTable()) {
        if (longName == option.longName) {
            return &option;
        }
    }
    return nullptr;
}

const OptionSpec* FindShortOption(char shortName) {
    for (const auto& option : OptionTable()) {
        if (shortName != 0 && option.shortName == shortName) {
            return &option;
        }
    }
    return nullptr;
}

std::vector<std::string> OptionValueWords(const OptionSpec& option) {
    if (std::strcmp(option.longName, "--format") == 0) {
        std::vector<std::string> words;
        for (const auto& entry : OutputFormats().entries) {
            words.push_back(ExtensionText(entry));
        }
        words.push_back("jpeg");
        words.push_back("tiff");
        return words;
    }
    if (std::strcmp(option.longName, "--overwrite") == 0) {
        return {"ask", "yes", "no", "rename"};
    }
    return {};
}

}  // namespace scalindo::cli
