/*
 * Works out, from the text of the names alone, which folders belong to each named file and which
 * names fall into one share of the list. NamedTree::Make must run first, since it checks the names
 * and finds the prefix that SubtreeOf removes. ChooseNamedShare then turns each name and its
 * subtree into a key through ShareKeys and keeps the positions whose key falls into the wanted
 * share.
 */
#include "cli/NamedShare.h"

#include <filesystem>

#include "engine/output/OutputPath.h"
#include "platform/FileSystem.h"

namespace scalindo::cli {
namespace {

namespace fs = std::filesystem;

// The folder part of a name, tidied, with a final '/' ("" for none, "/" for the root).
std::string FolderText(const std::string& name) {
    // Purely lexical, so links are not resolved: "2024/./05/a.png" gives "2024/05/", and "./a.png"
    // gives "".
    std::string folder = fs::path(name).parent_path().lexically_normal().string();
    if (folder.empty() || folder == ".") {
        return "";
    }
    return folder.back() == '/' ? folder : folder + "/";
}

bool Climbs(const std::string& folder) {
    // The folder is already tidied, so any climb stands at the front: "a/../../b.png" arrives as
    // "../".
    return folder == "../" || folder.rfind("../", 0) == 0;
}

// The longest common run of whole folders of two folder texts that end in '/'.
std::string CommonFolder(const std::string& a, const std::string& b) {
    size_t end = 0;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        // Cutting at the last common slash keeps half-equal names out: "/data/ab/" and "/data/ac/"
        // share "/data/", not "/data/a".
        if (a[i] == '/') {
            end = i + 1;
        }
    }
    return a.substr(0, end);
}

}  // namespace

Status NamedTree::Make(const std::vector<std::string>& names, const std::string& base,
                       bool keepsFolders) {
    given_ = !base.empty();
    current_ = platform::CurrentFolder();
    // The added slash makes the base itself the folder part; without it "/data/in" would give
    // "/data/".
    absoluteBase_ = given_ ? FolderText(Absolute(base) + "/") : std::string();
    bool anyAbsolute = false;
    for (const auto& name : names) {
        const std::string folder = FolderText(given_ ? Absolute(name) : name);
        if (given_) {
            if (folder.rfind(absoluteBase_, 0) != 0) {
                return Status::Error("--keep-tree: " + name + " is not inside --base " + base);
            }
        } else if (fs::path(name).is_absolute()) {
            // The first absolute name sets the prefix and later ones can only shorten it.
            absoluteBase_ = anyAbsolute ? CommonFolder(absoluteBase_, folder) : folder;
            anyAbsolute = true;
        } else if (keepsFolders && Climbs(folder)) {
            return Status::Error("--keep-tree cannot keep the folders of " + name +
                                 ", which lies above the current folder (use --base)");
        }
    }
    return Status::Ok();
}

std::string NamedTree::Absolute(const std::string& name) const {
    return fs::path(name).is_absolute() ? name : current_ + "/" + name;
}

std::string NamedTree::SubtreeOf(const std::string& name) const {
    const bool fromBase = given_ || fs::path(name).is_absolute();
    std::string folder = FolderText(given_ ? Absolute(name) : name);
    if (fromBase) {
        // "/data/in/2024/a.png" below "/data/in/" leaves "2024/", returned without its slash.
        folder.erase(0, std::min(absoluteBase_.size(), folder.size()));
    }
    return folder.empty() ? folder : folder.substr(0, folder.size() - 1);
}

ShareKeys::ShareKeys(const ProjectConfig& config, bool keepTree)
    : naming_(config), flat_(config.bChangeFolder != 0 && !keepTree) {
    // With the folder switched off, the record only shapes the file name; flat_ has already read
    // the caller's setting.
    naming_.bChangeFolder = 0;
}

std::string ShareKeys::KeyOf(const std::string& name, const std::string& subtree) const {
    const std::string output = platform::FileNameOf(MakeOutputPath(name, naming_));
    return ShardKey(flat_ || subtree.empty() ? output : subtree + "/" + output);
}

std::vector<size_t> ChooseNamedShare(const std::vector<std::string>& names,
                                     const ProjectConfig& config, bool keepTree,
                                     const NamedTree& tree, const ShardChoice& choice) {
    const ShareKeys keys(config, keepTree);
    std::vector<size_t> chosen;
    for (size_t i = 0; i < names.size(); ++i) {
        if (ShardOfKey(keys.KeyOf(names[i], tree.SubtreeOf(names[i])), choice.count) ==
            choice.index) {
            chosen.push_back(i);
        }
    }
    return chosen;
}

}  // namespace scalindo::cli
