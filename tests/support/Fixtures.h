// Test helpers: a temporary folder per test, pictures drawn by ImageMagick, and pinging.
#pragma once

#include <string>
#include <vector>

#include "engine/record/Geometry.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo::test {

// A fresh folder under the temporary root, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Draws a picture of the given size at `path` (any name: it is drawn under a plain name and
// moved). `canvas` is an ImageMagick canvas spec such as "xc:red" or "gradient:red-blue".
void MakePicture(const std::string& path, int width, int height,
                 const std::string& canvas = "gradient:red-blue");
// A PNG whose header pings as a picture of that size but whose pixel data is damaged, so
// reading it fails.
void MakeDamagedPicture(const std::string& path, int width, int height);
// Draws a picture of several frames (written as one file, e.g. GIF or TIFF).
void MakeFrames(const std::string& path, int width, int height, int frames);
// Runs ImageMagick's convert command on plain arguments; fails the test on an error.
void RunMagick(const std::vector<std::string>& arguments);

// The first frame's size, or 0x0 when the file is no picture.
Size PingSize(const std::string& path);
// ImageMagick's format name of the file ("JPEG", "PNG", ...), empty when unreadable.
std::string PingFormat(const std::string& path);

// The default record set to write the output format whose extension is `ext` ("png", ...)
// into `folder`.
ProjectConfig ConfigWriting(const std::string& ext, const std::string& folder);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
std::vector<std::string> FolderEntries(const std::string& path);  // sorted
bool PathExistsForTest(const std::string& path);

// The user a test plays the other user of a shared machine with.
constexpr unsigned kOtherUser = 65534;  // nobody
// Makes the symbolic link `link` -> `target` as kOtherUser would: in a child process that has
// given up the superuser's identity. False (with the reason in `why`) when this process may
// not change user, or the other user may not make the link there.
bool PlantLinkAsOtherUser(const std::string& target, const std::string& link, std::string* why);

}  // namespace scalindo::test
