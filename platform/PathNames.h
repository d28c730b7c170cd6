// Names in paths: extensions, folders, frame names. The separator is '/', and byte searches for
// '.' or '/' are safe in UTF-8 (no multi-byte character holds either byte).
#pragma once

#include <string>

namespace scalindo {

// Where the extension starts: the last '.' of the file name part, npos when there is none. A
// '.' in a folder name never counts, so that a new extension can never move the output into
// another folder. Every reading of an output's extension goes through it.
size_t ExtensionDot(const std::string& path);
// The text before / after the last '.' of the file name; empty when the name has none.
std::string PathWithoutExtension(const std::string& path);
std::string PathExtension(const std::string& path);
// Replaces the text after the file name's last '.'; false (path unchanged) when it has none.
bool ChangeExtension(std::string& path, const std::string& extension);
// Puts the file name into `folder`; false (path unchanged) when the path holds no '/'.
bool ChangeFolder(std::string& path, const std::string& folder);
// The name of frame `n` of a multi-frame output written to a single-image format:
// "base-n.ext", or "path-n" when the file name has no extension.
std::string FramePath(const std::string& outputPath, int n);

}  // namespace scalindo
