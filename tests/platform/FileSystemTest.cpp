// File services: removing a tree and giving a file a name only while it is free, while other
// processes change the same folders; and how a failed step reads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <functional>
#include <thread>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// A folder being removed has a subfolder that another process keeps swapping with a link to a
// folder of files that must stay: whenever the swap lands, the link alone may go.
TEST(RemoveTreeTest, FolderSwappedForALinkMeanwhileKeepsTheLinkedFiles) {
    TempFolder dir;
    const std::string kept = dir / "kept";
    ASSERT_TRUE(platform::MakeDirectories(kept).ok());
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        const std::string doomed = dir / "doomed";
        ASSERT_TRUE(platform::MakeDirectories(doomed + "/sub").ok());
        for (const char* name : {"a", "b", "c", "d"}) {
            WriteFileBytes(doomed + "/sub/" + name, "doomed");
            if (!test::PathExistsForTest(kept + "/" + name)) {
                WriteFileBytes(kept + "/" + name, "kept");
            }
        }
        ASSERT_EQ(symlink(kept.c_str(), (dir / "swap").c_str()), 0);
        std::atomic<bool> removed{false};
        std::thread swapper([&] {
            while (!removed && renameat2(AT_FDCWD, (dir / "swap").c_str(), AT_FDCWD,
                                         (doomed + "/sub").c_str(), RENAME_EXCHANGE) == 0) {
            }
        });
        platform::RemoveTree(doomed);
        removed = true;
        swapper.join();
        platform::RemoveTree(doomed);  // a swap back after the first pass may leave some
        platform::RemoveTree(dir / "swap");
        ASSERT_EQ(FolderEntries(kept), (std::vector<std::string>{"a", "b", "c", "d"}))
            << "round " << round;
        ASSERT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"kept"});
    }
}

TEST(MoveWithoutReplacingTest, TakenNamesStayAsTheyAre) {
    TempFolder dir;
    const struct {
        const char* name;
        std::function<void(const std::string&)> take;  // empty: the name is free
    } cases[] = {
        {"free", nullptr},
        {"file", [](const std::string& p) { WriteFileBytes(p, "theirs"); }},
        {"dangling link",
         [](const std::string& p) { ASSERT_EQ(symlink("nowhere", p.c_str()), 0); }},
        {"folder", [](const std::string& p) { ASSERT_TRUE(platform::MakeDirectories(p).ok()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string from = dir / (std::string(c.name) + ".new");
        const std::string to = dir / c.name;
        WriteFileBytes(from, "ours");
        if (c.take) {
            c.take(to);
        }
        struct stat before {};
        bool taken = lstat(to.c_str(), &before) == 0;
        EXPECT_EQ(platform::MoveWithoutReplacing(from, to), taken ? EEXIST : 0);
        EXPECT_EQ(test::PathExistsForTest(from), taken);
        struct stat after {};
        ASSERT_EQ(lstat(to.c_str(), &after), 0);
        if (taken) {
            EXPECT_EQ(after.st_ino, before.st_ino);
        } else {
            EXPECT_EQ(ReadFileBytes(to), "ours");
        }
    }
}

// A step that cannot be done says which path and why, in the one wording of system errors.
TEST(FileStatusTest, FailuresNameThePathAndTheCause) {
    TempFolder dir;
    WriteFileBytes(dir / "file", "x");
    struct Case {
        const char* what;
        Status status;
        std::string expected;
    } cases[] = {
        {"times onto a missing file",
         platform::ApplyFileStatus(platform::FileStatus{}, dir / "missing"),
         "cannot keep the date and time of \"" + (dir / "missing") +
             "\": no such file or directory"},
        {"a folder below a file", platform::MakeDirectories(dir / "file/sub"),
         "cannot make the folder \"" + (dir / "file/sub") + "\": not a directory"},
        {"a folder without a name", platform::MakeDirectories(""),
         "cannot make a folder without a name"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.status.ok()) << c.what;
        EXPECT_EQ(c.status.message(), c.expected) << c.what;
    }
    EXPECT_TRUE(platform::MakeDirectories(dir / "a/b").ok());
    EXPECT_TRUE(platform::ApplyFileStatus(*platform::ReadFileStatus(dir / "file"), dir / "a").ok());
}

}  // namespace
}  // namespace scalindo
