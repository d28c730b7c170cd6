/*
 * Builds a batch request from a record and the names given, then derives from it the output paths
 * and the options for the run. MakeBatchRequest comes first; KeepFiles may then narrow the list,
 * and the output functions work on what is left. The lists in the request run in parallel, index i
 * standing for the same input in each, so they must grow and shrink together.
 */
#include "engine/batch/BatchRequest.h"

#include <filesystem>

#include "engine/batch/OutputNames.h"
#include "engine/batch/PictureFolder.h"
#include "engine/output/OutputPath.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "platform/FileSystem.h"

namespace scalindo {
namespace {

namespace fs = std::filesystem;

// A relative input from the current folder, tidied ("./a.png", "x/../a.png"); an absolute one
// as given.
std::string Absolute(const std::string& path) {
    return fs::path(path).is_absolute()
               ? path
               : fs::path(platform::AbsolutePath(path)).lexically_normal().string();
}

void AddFile(BatchRequest& request, const std::string& shown, const std::string& subtree) {
    request.record.files.push_back(Absolute(shown));
    request.shown.push_back(shown);
    request.subtrees.push_back(subtree);
}

Status AddFolder(const std::string& folder, const std::string& outputFolder,
                 BatchRequest& request) {
    FolderWalk walk;
    walk.leaveOut = outputFolder;
    walk.followLinks = request.rules.followLinks;
    std::vector<std::string> found;
    const Status walked = PicturesBelow(folder, walk, found, request.skips);
    if (!walked.ok()) {
        return walked;
    }
    for (const auto& path : found) {
        // Below "pics", "pics/trip/a.png" gives "trip"; a picture directly in the folder gives
        // ".", which is stored as an empty subtree.
        std::string subtree = fs::path(path).parent_path().lexically_relative(folder).string();
        AddFile(request, path, subtree == "." ? std::string() : subtree);
    }
    return Status::Ok();
}

// Keeps the order of `indices`, each of which must be below all.size(): nothing checks it here.
template <typename T>
std::vector<T> Pick(const std::vector<T>& all, const std::vector<size_t>& indices) {
    std::vector<T> picked;
    for (size_t index : indices)
        picked.push_back(all[index]);
    return picked;
}

}  // namespace

void TakeSelectedFormat(ProjectConfig& config) {
    // A number without a known format leaves outFormat as the record had it.
    if (const OutputFormat* format = FindOutputFormat(config.nFormat)) {
        config.outFormat = *format;
    }
}

Status MakeBatchRequest(const ProjectRecord& record, const std::vector<std::string>& named,
                        const InputRules& rules, BatchRequest& request) {
    // Starts from an empty request, so nothing of an earlier one survives; after an error it holds
    // only the inputs added so far.
    request = BatchRequest();
    request.record.config = record.config;
    request.record.options = record.options;
    request.rules = rules;
    ProjectConfig& config = request.record.config;
    TakeSelectedFormat(config);
    // Left out of the folder walks, so that earlier results are not taken as inputs; empty when
    // the output folder is not changed.
    const std::string outputFolder = config.bChangeFolder ? FieldText(config.szOutputFolder) : "";
    for (const auto& name : named) {
        if (!platform::IsDirectory(name)) {
            const bool kept = rules.keepTree && rules.namedSubtree;
            AddFile(request, name, kept ? rules.namedSubtree(name) : std::string());
        } else if (!rules.walkFolders) {
            return Status::Error(name + " is a folder");
        } else if (Status added = AddFolder(name, outputFolder, request); !added.ok()) {
            return added;
        }
    }
    return Status::Ok();
}

void KeepFiles(BatchRequest& request, const std::vector<size_t>& indices) {
    request.record.files = Pick(request.record.files, indices);
    request.shown = Pick(request.shown, indices);
    request.subtrees = Pick(request.subtrees, indices);
    // Empty until something fills it, and picking from an empty list would read past its end.
    if (!request.upToDate.empty()) {
        request.upToDate = Pick(request.upToDate, indices);
    }
}

// Further outputs and name templates must name files of their own; a batch of one output
// named as the input keeps the old rule (a later file that shares an output waits).
Status CheckRequestOutputs(const BatchRequest& request) {
    const std::vector<OutputPlan> outputs = RequestOutputs(request);
    if (outputs.size() == 1 && outputs.front().picture.name == kDefaultNameTemplate) {
        return Status::Ok();
    }
    std::vector<std::vector<std::string>> names;
    for (size_t k = 0; k < outputs.size(); ++k) {
        // Outputs are numbered from 1, and RunOptions must number them alike for the names checked
        // here to be the names written.
        names.push_back(OutputNamesFor(request, outputs[k], k + 1));
    }
    return CheckOutputNames(request, names);
}

std::vector<std::string> PlannedOutputs(const BatchRequest& request) {
    return OutputNamesFor(request, RequestOutputs(request).front(), 1);
}

BatchOptions RunOptions(const BatchRequest& request) {
    BatchOptions options;
    options.jobs = request.rules.jobs;
    options.exists = ExistsRuleOf(request.record.config, request.record.options);
    options.picture = request.record.options.picture;
    std::vector<OutputPlan> outputs = RequestOutputs(request);
    options.outputPaths = OutputNamesFor(request, outputs.front(), 1);
    options.makeOutputFolders = request.rules.keepTree;
    options.upToDate = request.upToDate;
    options.moreOutputs.assign(outputs.begin() + 1, outputs.end());
    // One list per input, made even when there is no further output, so morePaths can be indexed
    // by any file.
    options.morePaths.assign(request.record.files.size(), {});
    for (size_t k = 0; k < options.moreOutputs.size(); ++k) {
        // moreOutputs[0] is the second output, hence k + 2. The names come per output and are
        // stored per file: with three outputs, morePaths[i] holds file i's names for outputs 2 and
        // 3.
        std::vector<std::string> names = OutputNamesFor(request, options.moreOutputs[k], k + 2);
        for (size_t i = 0; i < names.size(); ++i) {
            options.morePaths[i].push_back(std::move(names[i]));
        }
    }
    return options;
}

}  // namespace scalindo
