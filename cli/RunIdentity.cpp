/*
 * Condenses the options that shape an output into a short hash, and gathers the time, host and
 * process that identify a run. OptionsFingerprint writes the options as labelled text and hashes
 * it; OutputsFingerprint builds on it for a batch with several outputs. DescribeRun only carries a
 * fingerprint it is given into the report header.
 */
#include "cli/RunIdentity.h"

#include "engine/record/RecipeLines.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "cli/Shard.h"
#include "engine/record/OutputFormats.h"

namespace scalindo::cli {
namespace {

std::string Hex64(uint64_t value) {
    // Sixteen digits and the terminating NUL.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string HostName() {
    // Zero-filled and one byte longer than gethostname is told, so a cut-off name still ends in
    // NUL.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return "";
    }
    return name;
}

}  // namespace

std::string OptionsFingerprint(const ProjectConfig& config, const ConvertOptions& picture) {
    const OutputFormat* format = FindOutputFormat(config.nFormat);
    char scale[32];
    // Nine significant digits tell any two single-precision values apart.
    std::snprintf(scale, sizeof scale, "%.9g", static_cast<double>(config.fScale));
    // Labels, order and separators all enter the hash: changing any of them changes the
    // fingerprint even when the options are the same. The format stays empty unless it is to be
    // changed and is known.
    const std::string text =
        std::string("format=") +
        (config.bChangeFormat && format != nullptr ? ExtensionText(*format) : "") +
        "\nresize=" + std::to_string(config.bResize) + "," + std::to_string(config.nResizeMode) +
        "," + std::to_string(config.nWidth) + "x" + std::to_string(config.nHeight) + "," + scale +
        ",long=" + std::to_string(config.bMatchLongSides) +
        ",aspect=" + std::to_string(config.bKeepAspect) +
        ",noenlarge=" + std::to_string(config.bNoEnlarge) +
        "\nkeeptime=" + std::to_string(config.bKeepTime) +
        "\nquality=" + std::to_string(picture.quality) +
        "\nstrip=" + std::to_string(picture.strip) + "\nbackground=" + picture.background +
        "\nsrgb=" + std::to_string(picture.toSrgb) +
        "\norient=" + std::to_string(picture.autoOrient) + "\n" +
        LaterKeyLines("", picture);  // "" for what older versions made: their marks still hold
    return Hex64(ShareHash(text));
}

std::string OutputsFingerprint(const std::vector<OutputPlan>& outputs) {
    // A lone output keeps its own fingerprint, not a hash of that hash.
    if (outputs.size() == 1) {
        return OptionsFingerprint(outputs.front().config, outputs.front().picture);
    }
    std::string all;
    // The order of the outputs counts: the same ones listed differently give another fingerprint.
    for (const OutputPlan& output : outputs) {
        all += OptionsFingerprint(output.config, output.picture) + "\n";
    }
    return Hex64(ShareHash(all));
}

RunHeader DescribeRun(const std::string& fingerprint, const std::string& task) {
    return {UtcNow(), HostName(), task, static_cast<int64_t>(getpid()), fingerprint};
}

}  // namespace scalindo::cli
