// The metadata of written files as an independent reader (exiftool) sees it.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace scalindo::test {

// exiftool's tags of each file in `folder`, by name: one "[Group] Tag : value" a line, read
// with `options` (every tag, with its group, by default). One start of the reader for all.
std::map<std::string, std::string> ReadTagsOfFiles(const std::string& folder,
                                                   const std::vector<std::string>& names,
                                                   const std::vector<std::string>& options = {
                                                       "-a", "-u", "-G1", "-ee"});

// The value of `tag` in `group` ("IFD0", "XMP-dc", ...) in such a reading; empty when absent.
std::string TagValue(const std::string& reading, const std::string& group, const std::string& tag);

}  // namespace scalindo::test
