/*
 * Splits and rebuilds paths by plain text searches, without touching the file system. ExtensionDot
 * decides what counts as an extension, and the functions that read, replace or number by extension
 * build on its answer; ChangeFolder looks for the last '/' alone. The two Change functions edit
 * the caller's string in place and leave it as it was when they return false.
 */
#include "platform/PathNames.h"

namespace scalindo {

size_t ExtensionDot(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // For "photos.old/scan" the dot is at 6 and the slash at 10, so the dot belongs to the folder
    // and the name has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return std::string::npos;
    }
    return dot;
}

std::string PathWithoutExtension(const std::string& path) {
    size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(0, dot);
}

std::string PathExtension(const std::string& path) {
    size_t dot = ExtensionDot(path);
    // A name that ends in its dot also gives an empty text, so an empty result does not prove that
    // there is no dot.
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

bool ChangeExtension(std::string& path, const std::string& extension) {
    size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) {
        return false;
    }
    // The dot is kept, so `extension` comes without one: "a/b.png" with "jpg" keeps "a/b." and
    // becomes "a/b.jpg".
    path = path.substr(0, dot + 1) + extension;
    return true;
}

bool ChangeFolder(std::string& path, const std::string& folder) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return false;
    }
    // Exactly one '/' must join the two parts. For "/in/a.png" the slash is at 3: "/out" takes
    // "/a.png" from there, "/out/" takes "a.png" from 4, and both give "/out/a.png".
    bool folderEndsInSlash = !folder.empty() && folder.back() == '/';
    path = folder + path.substr(folderEndsInSlash ? slash + 1 : slash);
    return true;
}

std::string FramePath(const std::string& outputPath, int n) {
    size_t dot = ExtensionDot(outputPath);
    if (dot == std::string::npos) {
        return outputPath + "-" + std::to_string(n);
    }
    // The number goes before the dot, which stays with the tail: "out/a.tif" and 2 give
    // "out/a-2.tif".
    return outputPath.substr(0, dot) + "-" + std::to_string(n) + outputPath.substr(dot);
}

}  // namespace scalindo
