/*
 * Makes the files the tests work on and reads back what was written. Pictures are drawn by
 * ImageMagick under a generated plain name and then renamed to the name the test wants, so its
 * runtime must be started before any of the drawing or pinging helpers is called. Failures go to
 * the running test through GoogleTest; the link helper instead returns false with a reason, so
 * that the caller can decide what it means.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/output/OutputPath.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"

namespace scalindo::test {

// ADD_FAILURE because the ASSERT macros return from the function, which a constructor does not
// allow. The test goes on with an empty path.
TempFolder::TempFolder() {
    path_ = platform::MakeTempFolder(platform::TempRoot(), "scalindo-test-");
    if (path_.empty()) {
        ADD_FAILURE() << "cannot make a temporary folder";
    }
}

TempFolder::~TempFolder() {
    // Read-only files made by a test must not stop the clean-up.
    platform::RemoveTree(path_);
}

// A failed ASSERT leaves only this function. The caller carries on, so one failed drawing can be
// followed by a second failure from the move.
void RunMagick(const std::vector<std::string>& arguments) {
    Status converted = RunConvertCommand(arguments);
    ASSERT_TRUE(converted.ok()) << converted.message();
}

namespace {

// Keeps the extension, since ImageMagick chooses the format to write from it.
std::string PlainName(const std::string& path) {
    return MakePrivateName("fixture", PathExtension(path));
}

// rename does not copy between file systems, so both names must lie on the same one.
void MoveInto(const std::string& from, const std::string& to) {
    ASSERT_EQ(std::rename(from.c_str(), to.c_str()), 0) << to;
}

}  // namespace

// ImageMagick gives characters such as ':', '%' and '[' in a file name a meaning of their own. The
// test's name therefore reaches only the rename.
void MakePicture(const std::string& path, int width, int height, const std::string& canvas) {
    std::string plain = PlainName(path);
    RunMagick(
        {"convert", "-size", std::to_string(width) + "x" + std::to_string(height), canvas, plain});
    MoveInto(plain, path);
}

// Plasma compresses poorly, so the middle of the file falls in pixel data. Flipping 64 bytes there
// keeps the length and leaves the header at the front intact.
void MakeDamagedPicture(const std::string& path, int width, int height) {
    MakePicture(path, width, height, "plasma:");
    std::string bytes = ReadFileBytes(path);
    ASSERT_GT(bytes.size(), 200u);
    for (size_t at = bytes.size() / 2; at < bytes.size() / 2 + 64; ++at) {
        bytes[at] = static_cast<char>(~bytes[at]);  // the chunk's checksum no longer matches
    }
    WriteFileBytes(path, bytes);
}

void MakeFrames(const std::string& path, int width, int height, int frames) {
    std::string plain = PlainName(path);
    std::vector<std::string> arguments = {"convert", "-size",
                                          std::to_string(width) + "x" + std::to_string(height)};
    const char* colours[] = {"xc:red", "xc:green", "xc:blue", "xc:yellow"};
    // Each canvas becomes one frame and the colours repeat after four: six frames are red, green,
    // blue, yellow, red, green.
    for (int i = 0; i < frames; ++i) {
        arguments.push_back(colours[i % 4]);
    }
    arguments.push_back(plain);
    RunMagick(arguments);
    MoveInto(plain, path);
}

Size PingSize(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Ping});
    if (!image) {
        return {};
    }
    return {static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)};
}

std::string PingFormat(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Ping});
    return image ? std::string(image->magick) : std::string();
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    // Replaces an existing file. The temporary stream closes at the end of the statement, so the
    // bytes can be read back at once.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> FolderEntries(const std::string& path) {
    auto names = platform::ListFolder(path);
    std::sort(names.begin(), names.end());
    return names;
}

bool PathExistsForTest(const std::string& path) {
    return platform::PathExists(path);
}

// The format's index and its text are set together so that they agree. An extension that matches
// no entry leaves the default format in place.
ProjectConfig ConfigWriting(const std::string& ext, const std::string& folder) {
    ProjectConfig config = DefaultConfig();
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == ext) {
            config.nFormat = static_cast<int32_t>(i);
            config.outFormat = entries[i];
        }
    }
    SetFieldText(config.szOutputFolder, folder);
    return config;
}

bool PlantLinkAsOtherUser(const std::string& target, const std::string& link, std::string* why) {
    if (geteuid() != 0) {
        *why = "only the superuser can act as another user";
        return false;
    }
    pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the superuser's identity is given up, the process may no
        // longer change it.
        bool planted = setgid(kOtherUser) == 0 && setuid(kOtherUser) == 0 &&
                       symlink(target.c_str(), link.c_str()) == 0;
        // _exit skips the exit handlers and the output buffers copied from the parent, which would
        // otherwise run or be written twice.
        _exit(planted ? 0 : 1);
    }
    int status = 0;
    // A fork that failed, a lost wait, a child ended by a signal and a non-zero exit all count as
    // no link.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        *why = "the other user could not make " + link;
        return false;
    }
    return true;
}

}  // namespace scalindo::test
