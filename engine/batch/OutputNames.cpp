#include "engine/batch/OutputNames.h"

#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/batch/BatchRequest.h"
#include "engine/output/NameTemplate.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PictureSteps.h"
#include "platform/FileSystem.h"
#include "platform/PathNames.h"

namespace scalindo {
namespace {

namespace fs = std::filesystem;

// What the ping tells a template: the first frame's output size, upright and cropped, and the
// EXIF date.
void AddPictureFacts(const std::string& path, const OutputPlan& output, NameFacts& facts) {
    const InputFile input(path);
    ImagePtr pinged = OpenImage(input, OpenRequest{OpenMode::Ping, 0, 0});
    if (!pinged) {
        return;  // the conversion says why; the name keeps what is known
    }
    const PictureSteps steps = DecideSteps(pinged.get(), output.config, output.picture,
                                           PathExtension(MakeOutputPath(path, output.config)));
    facts.size = FinalSize(steps.frames.front());
    if (const char* date = GetImageProperty(pinged.get(), "exif:DateTimeOriginal")) {
        facts.exifDate = date;
    }
}

NameFacts FactsOf(const std::string& path, size_t counter, const OutputPlan& output, size_t number,
                  bool needsPicture) {
    NameFacts facts;
    facts.inputPath = path;
    facts.counter = counter;
    facts.label = output.picture.label.empty() ? std::to_string(number) : output.picture.label;
    // The file is looked at only for a template that names what only the file tells: a name
    // from the list alone costs no system call (a share of a million names stays cheap).
    if (needsPicture) {
        if (auto status = platform::ReadFileStatus(path)) {
            facts.fileTime = status->modified.tv_sec;
        }
        AddPictureFacts(path, output, facts);
    }
    return facts;
}

// The same file as one of the batch's inputs, however the name spells it.
bool IsPictureOfBatch(const std::string& path,
                      const std::set<std::pair<uint64_t, uint64_t>>& inputs) {
    const auto identity = platform::FileIdentity(path);
    return identity && inputs.count(*identity) > 0;
}

}  // namespace

std::vector<OutputPlan> RequestOutputs(const BatchRequest& request) {
    const StoredOptions& stored = request.record.options;
    return OutputPlans(request.record.config, stored.picture, stored.moreOutputs);
}

std::vector<std::string> OutputNamesFor(const BatchRequest& request, const OutputPlan& output,
                                        size_t number) {
    const auto& files = request.record.files;
    const bool keepTree = request.rules.keepTree && output.config.bChangeFolder;
    const std::string& text = output.picture.name;
    const bool needsPicture = TemplateNeedsPicture(text);
    std::vector<std::string> names;
    names.reserve(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        std::string path = MakeOutputPath(files[i], output.config);
        if (keepTree && i < request.subtrees.size() && !request.subtrees[i].empty()) {
            const fs::path planned(path);
            path = (planned.parent_path() / request.subtrees[i] / planned.filename()).string();
        }
        if (text != kDefaultNameTemplate) {
            std::string named;
            if (PathFromTemplate(path, text, FactsOf(files[i], i + 1, output, number, needsPicture),
                                 named)
                    .ok()) {
                path = named;
            }
        }
        names.push_back(std::move(path));
    }
    return names;
}

Status CheckOutputNames(const BatchRequest& request,
                        const std::vector<std::vector<std::string>>& names) {
    const std::vector<OutputPlan> outputs = RequestOutputs(request);
    for (size_t k = 0; k < outputs.size(); ++k) {
        if (Status checked = CheckNameTemplate(outputs[k].picture.name); !checked.ok()) {
            return Status::Error("output " + std::to_string(k + 1) + ": " + checked.message());
        }
    }
    // The first output's own collisions are the batch's old rule (a later file replaces or
    // waits); a further output must name files no other output or file names.
    std::map<std::string, std::string> seen;  // name -> the input that makes it
    // A further output never writes over a picture of the batch: the question before
    // originals are replaced is about the first output's names.
    std::set<std::pair<uint64_t, uint64_t>> inputs;
    for (const std::string& input : request.record.files) {
        if (auto identity = platform::FileIdentity(input)) {
            inputs.insert(*identity);
        }
    }
    for (size_t k = 0; k < names.size(); ++k) {
        for (size_t i = 0; i < names[k].size(); ++i) {
            auto [at, added] = seen.emplace(names[k][i], request.record.files[i]);
            if (k > 0 && IsPictureOfBatch(names[k][i], inputs)) {
                return Status::Error("output " + std::to_string(k + 1) + " would replace \"" +
                                     names[k][i] +
                                     "\", a picture of this batch: give it another name, "
                                     "format or folder");
            }
            if (!added && k > 0) {
                return Status::Error("two outputs would have the name \"" + names[k][i] +
                                     "\" (from \"" + at->second + "\" and \"" +
                                     request.record.files[i] +
                                     "\"): give the outputs names of "
                                     "their own with a name template");
            }
        }
    }
    return Status::Ok();
}

}  // namespace scalindo
