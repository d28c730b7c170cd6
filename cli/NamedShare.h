// Shares of a list chosen from the names alone, before any file is looked at, and the folders
// --keep-tree keeps for named files. A share's key is where its output goes as the names write
// it, never an absolute path: every node of a cluster, whatever its mount point, computes the
// same shares.
#pragma once

#include <string>
#include <vector>

#include "cli/Shard.h"
#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"

namespace scalindo::cli {

// Each named file's folders as the list writes them: a relative name's folders as written
// ("2024/05/a.png" -> "2024/05"), an absolute name's below the common folder of the absolute
// names, or below `base` (--base) for both. --keep-tree puts outputs there; shares are keyed
// by them, so a mount point does not move a file to another share.
class NamedTree {
public:
    // Fails, with the first name at fault, for a name outside `base` or, when the folders are
    // kept (`keepsFolders`), for a relative name that climbs out of the current folder.
    Status Make(const std::vector<std::string>& names, const std::string& base, bool keepsFolders);
    // The folders kept for `name`, "" when none; only for names that Make accepted.
    std::string SubtreeOf(const std::string& name) const;

private:
    std::string Absolute(const std::string& name) const;

    bool given_ = false;        // --base: every name is read as an absolute one below it
    std::string current_;       // the current folder, read once
    std::string absoluteBase_;  // "/common/": taken off absolute names
};

// The key of a file, from names only: its output's file name, after the file's `subtree`
// (NamedTree, or the walk's) unless all outputs go flat into one output folder, where equal
// names are one output and must stay in one share; " (n)" numbers are left out (ShardKey).
class ShareKeys {
public:
    ShareKeys(const ProjectConfig& config, bool keepTree);
    std::string KeyOf(const std::string& name, const std::string& subtree) const;

private:
    ProjectConfig naming_;  // the record without its output folder: names the output file
    bool flat_;             // every output goes straight into the output folder
};

// The positions, in list order, of the names in share `choice`.
std::vector<size_t> ChooseNamedShare(const std::vector<std::string>& names,
                                     const ProjectConfig& config, bool keepTree,
                                     const NamedTree& tree, const ShardChoice& choice);

}  // namespace scalindo::cli
