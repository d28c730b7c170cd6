// Shares of a list chosen from the names alone, before any file is looked at, and the folders
// --keep-tree keeps for named files. A share's key is where its output goes as the names write
// it, never an absolute path: every node of a cluster, whatever its mount point, computes the
// same shares.
#pragma once

#include <string>
#include <vector>

#include "cli/Shard.h"
#include "engine/ProjectConfig.h"
#include "engine/Status.h"

namespace scalindo::cli {

// Where --keep-tree puts each named file's output below the output folder: a relative name's
// folders as written ("2024/05/a.png" -> "2024/05"), an absolute name's below the common folder
// of the absolute names, or below `base` (--base) for both.
class NamedTree {
public:
    // Fails, with the first name at fault, for a name that climbs out of its base ("../a.png")
    // or that lies outside `base`.
    Status Make(const std::vector<std::string>& names, const std::string& base);
    // The folders kept for `name`, "" when none; only for names that Make accepted.
    std::string SubtreeOf(const std::string& name) const;

private:
    std::string Absolute(const std::string& name) const;

    bool given_ = false;        // --base: every name is read as an absolute one below it
    std::string current_;       // the current folder, read once
    std::string absoluteBase_;  // "/common/": taken off absolute names
};

// The key of a file, from names only: its output's name below the output folder (`subtree`
// first, with --keep-tree), or the name's own folder as written when outputs go beside
// their inputs; " (n)" numbers are left out (ShardKey).
class ShareKeys {
public:
    explicit ShareKeys(const ProjectConfig& config);
    std::string KeyOf(const std::string& name, const std::string& subtree) const;

private:
    ProjectConfig naming_;  // the record without its output folder: names the output file
    bool toFolder_;
};

// The positions, in list order, of the names in share `choice`; `subtrees` as NamedTree gives
// them (nullptr: none kept).
std::vector<size_t> ChooseNamedShare(const std::vector<std::string>& names,
                                     const ProjectConfig& config, const NamedTree* tree,
                                     const ShardChoice& choice);

}  // namespace scalindo::cli
