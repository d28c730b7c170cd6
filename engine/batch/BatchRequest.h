// A batch as a front end asks for it: the window and scalindo-batch both build one and hand it
// to the runner, and nothing else interprets their options. In: the record, the options stored
// after it (with the front end's own changes already made to both) and the inputs as the user
// named them. Out: the files (folders walked by the one walker, pictures told by the one rule),
// each output's planned path, and the one rule for existing files (ExistsRuleOf).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/batch/BatchRunner.h"
#include "engine/batch/PictureFolder.h"
#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"

namespace scalindo {

// How the named inputs become files, and how the batch runs them.
struct InputRules {
    bool walkFolders = false;  // a named folder stands for the pictures below it
    bool followLinks = false;  // the walk follows the links inside a walked folder too
    bool keepTree = false;     // each output keeps its picture's folder below the walked folder
    unsigned jobs = 0;         // files converted at once; 0: one per core
    // With keepTree: the folders a named file (not walked) keeps below the output folder;
    // none: "".
    std::function<std::string(const std::string& name)> namedSubtree;
};

struct BatchRequest {
    // The record, the files (absolute, in the order they run) and the stored options.
    ProjectRecord record;
    std::vector<std::string> shown;     // each file as the user named it, or as the walk found it
    std::vector<std::string> subtrees;  // each file's folder below its walked folder ("": none)
    WalkSkips skips;  // below the walked folders: folders not read, links not followed
    InputRules rules;
    std::vector<bool> upToDate;  // files whose output the front end found up to date
};

// The request for `named` under the record (TakeSelectedFormat). A named folder without
// walkFolders, or a walked folder that cannot be read at all, refuses the request with the words
// to show. A link named is followed (the user chose it); those inside a walked folder only with
// followLinks (PicturesBelow).
Status MakeBatchRequest(const ProjectRecord& record, const std::vector<std::string>& named,
                        const InputRules& rules, BatchRequest& request);

// The record's copy of its format entry refreshed from the table, as the window's controls
// copy does (the loaders already refused a record whose index is not in the table).
void TakeSelectedFormat(ProjectConfig& config);

// Keeps only the files at `indices`, in that order (a share of the list).
void KeepFiles(BatchRequest& request, const std::vector<size_t>& indices);

// Ok when every output's name template can name files and the further outputs and templates
// name files of their own (OutputNames.h); the reason, to show before the batch, when not.
Status CheckRequestOutputs(const BatchRequest& request);

// The output of each file: MakeOutputPath, below the kept folder tree with keepTree.
std::vector<std::string> PlannedOutputs(const BatchRequest& request);

// What the runner is given: the rule for existing files, the picture options, the planned
// outputs and the number of jobs.
BatchOptions RunOptions(const BatchRequest& request);

}  // namespace scalindo
