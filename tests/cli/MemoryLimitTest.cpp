// scalindo-batch within its memory and disk: small files that declare huge pictures fail with a
// reason under an address-space cap (a regression shows as a crash, not a slow run), the
// budget's lowering by option and environment, and the reclaiming of private folders that a
// killed run left in the temporary folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "platform/FileSystem.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::TempFolder;
using test::ToolRun;

// An address-space cap for the tool: well below what any of the small files below declares,
// well above what a picture of a few megapixels needs. AddressSanitizer reserves terabytes of
// address space for its shadow memory, so a tool built with it runs uncapped (the reasons are
// still checked).
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SCALINDO_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SCALINDO_ADDRESS_SANITIZER)
constexpr const char* kCap = "";
#else
constexpr const char* kCap = "ulimit -v 1500000;";
#endif

ToolRun RunBatch(const std::string& folder, const std::vector<std::string>& arguments,
                 const std::string& prefix = kCap) {
    std::vector<std::string> words = {SCALINDO_BATCH_PATH};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return test::RunShellCommand(folder, prefix + " " + test::ShellWords(words));
}

TEST(MemoryLimitTest, SmallFilesDeclaringHugePicturesFailWithAReason) {
    TempFolder dir;
    ToolRun made = test::RunShellCommand(
        dir.path(), test::ShellWords({"python3", SCALINDO_MAKE_BOMBS, dir.path()}));
    ASSERT_EQ(made.status, 0) << made.err;
    for (const char* name :
         {"sides.heic", "sides.avif", "zeros.png", "dots.gif", "strips.tif", "zeros.tif"}) {
        SCOPED_TRACE(name);
        ToolRun run = RunBatch(
            dir.path(), {"-j", "1", "-f", "jpg", "-r", "1920x1080", "-o", dir / "out", dir / name});
        EXPECT_EQ(run.status, 1) << run.err;  // -1 when the cap's failed allocation killed it
        EXPECT_NE(run.out.find("failed " + dir / name + ": the picture declares"),
                  std::string::npos)
            << run.out << run.err;
        EXPECT_EQ(test::FolderEntries(dir / "out"), std::vector<std::string>{});
    }
}

// A memory control group of 2 GB for the children this test starts, where the machine lets
// the test make one (cgroup v1's memory hierarchy or v2 with the memory controller).
class MemoryGroup {
public:
    MemoryGroup() {
        const std::string name = "/scalindo-test-" + std::to_string(getpid());
        for (const auto& [root, limitFile] :
             {std::pair<std::string, std::string>{"/sys/fs/cgroup/memory", "memory.limit_in_bytes"},
              {"/sys/fs/cgroup", "memory.max"}}) {
            if (mkdir((root + name).c_str(), 0755) != 0) {
                continue;
            }
            std::ofstream(root + name + "/" + limitFile) << (uint64_t{2} << 30);
            if (test::ReadFileBytes(root + name + "/" + limitFile) == "2147483648\n") {
                path_ = root + name;
                return;
            }
            rmdir((root + name).c_str());
        }
    }
    ~MemoryGroup() {
        if (!path_.empty())
            rmdir(path_.c_str());
    }
    bool ok() const { return !path_.empty(); }
    // Shell text that moves the shell into the group before the command runs.
    std::string Join() const { return "echo $$ > " + path_ + "/cgroup.procs;"; }

private:
    std::string path_;
};

// Under a 2 GB group (a container, a job scheduler's allocation) the budget is half of it:
// every file gets its line, a picture beyond the budget fails with the group's limit, and
// nothing is killed.
TEST(MemoryLimitTest, AMemoryGroupsLimitBoundsTheBudget) {
    MemoryGroup group;
    if (!group.ok()) {
        GTEST_SKIP() << "no memory control group can be made here (/sys/fs/cgroup read-only)";
    }
    TempFolder dir;
    ToolRun made = test::RunShellCommand(
        dir.path(), test::ShellWords({"python3", SCALINDO_MAKE_BOMBS, dir.path()}));
    ASSERT_EQ(made.status, 0) << made.err;
    MakePicture(dir / "wide.png", 8000, 7000, "xc:white");  // about 1.0 GB to convert
    MakePicture(dir / "small.png", 640, 480);
    std::vector<std::string> arguments = {"-j", "1",       "-f", "jpg",
                                          "-r", "800x600", "-o", dir / "out"};
    const std::vector<std::string> names = {"sides.heic", "sides.avif", "zeros.png", "dots.gif",
                                            "strips.tif", "zeros.tif",  "wide.png",  "small.png"};
    for (const auto& name : names)
        arguments.push_back(dir / name);
    ToolRun run = RunBatch(dir.path(), arguments, group.Join());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    for (const auto& name : names) {
        const bool fits = name == "small.png";
        EXPECT_NE(run.out.find((fits ? "converted " : "failed ") + dir / name), std::string::npos)
            << name << "\n"
            << run.out;
    }
    EXPECT_NE(run.out.find("failed " + dir / "wide.png" +
                           ": the picture needs about 1.0 GB of memory to convert; the limit is "
                           "1.0 GB"),
              std::string::npos)
        << run.out;
}

// A picture whose pixels do not fit in the budget fails before it is decoded, whichever way the
// budget was lowered; a JPEG that its decoder shrinks on the way in is judged at that size.
TEST(MemoryLimitTest, APictureBeyondTheBudgetFailsWithWhatItNeeds) {
    TempFolder dir;
    MakePicture(dir / "big.png", 4000, 3000);  // 12 megapixels: about 229 MB to convert
    MakePicture(dir / "big.jpg", 4000, 3000);
    const std::string needs =
        "failed " + dir / "big.png" +
        ": the picture needs about 229 MB of memory to convert; the limit is 100 MB\n";
    const struct {
        std::string prefix;
        std::vector<std::string> options;
    } cases[] = {
        {kCap, {"--memory-limit", "100M"}},
        {kCap, {"--memory-limit=100MiB"}},
        {std::string(kCap) + " MAGICK_MEMORY_LIMIT=100MiB", {}},
        // Neither raises the other's lower value.
        {std::string(kCap) + " MAGICK_MEMORY_LIMIT=100M", {"--memory-limit", "8G"}},
        {std::string(kCap) + " MAGICK_MEMORY_LIMIT=8G", {"--memory-limit", "100M"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix + " " + test::ShellWords(c.options));
        std::vector<std::string> arguments = c.options;
        for (const char* word : {"-j", "1", "-f", "png", "--no-resize", "-o"})
            arguments.push_back(word);
        arguments.push_back(dir / "out");
        arguments.push_back(dir / "big.png");
        arguments.push_back(dir / "big.jpg");
        ToolRun run = RunBatch(dir.path(), arguments, c.prefix);
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.out.find(needs), std::string::npos) << run.out << run.err;
        EXPECT_NE(run.out.find("failed " + dir / "big.jpg" + ": the picture needs about"),
                  std::string::npos)
            << run.out;
    }
    // Shrunk to an eighth on the way in, the JPEG fits where the PNG does not.
    ToolRun shrunk = RunBatch(dir.path(), {"--memory-limit", "100M", "-f", "jpg", "-r", "400x300",
                                           "-o", dir / "small", dir / "big.jpg"});
    EXPECT_EQ(shrunk.status, 0) << shrunk.out << shrunk.err;
    EXPECT_EQ(test::PingSize(dir / "small/big.jpg"), (Size{400, 300}));
}

TEST(MemoryLimitTest, ASizeThatIsNoSizeIsAUsageError) {
    TempFolder dir;
    for (const char* option : {"--memory-limit", "--disk-limit"}) {
        for (const char* value : {"0", "-1G", "lots", "2X", "0x10", "1e9", "nan"}) {
            SCOPED_TRACE(std::string(option) + " " + value);
            ToolRun run = RunBatch(dir.path(), {option, value, "a.png"}, "");
            EXPECT_EQ(run.status, 2);
            EXPECT_NE(run.err.find(std::string(option) + " wants a size such as 512M or 2G, not '" +
                                   value + "'"),
                      std::string::npos)
                << run.err;
        }
    }
}

// What a killed run left in the temporary folder goes at the next start: a folder of the
// private naming that nobody holds the lock of. One in use (its lock held), one of another
// name, and a link of that naming stay.
TEST(MemoryLimitTest, PrivateFoldersOfKilledRunsAreReclaimedAtStart) {
    TempFolder dir;
    const std::string tmp = dir / "tmp";
    ASSERT_TRUE(platform::MakeDirectories(tmp + "/scalindo-run-Stale1").ok());
    std::ofstream(tmp + "/scalindo-run-Stale1/pixels.cache") << "left by a killed run";
    ASSERT_TRUE(platform::MakeDirectories(tmp + "/scalindo-run-InUse1").ok());
    ASSERT_TRUE(platform::MakeDirectories(tmp + "/scalindo-run-other-name").ok());
    ASSERT_TRUE(platform::MakeDirectories(dir / "elsewhere").ok());
    ASSERT_EQ(symlink((dir / "elsewhere").c_str(), (tmp + "/scalindo-run-Linked").c_str()), 0);
    const int held = open((tmp + "/scalindo-run-InUse1").c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    MakePicture(dir / "a.png", 64, 48);

    ToolRun run =
        RunBatch(dir.path(), {"-f", "jpg", "-o", dir / "out", dir / "a.png"}, "TMPDIR=" + tmp);
    close(held);

    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::FolderEntries(tmp),
              (std::vector<std::string>{"scalindo-run-InUse1", "scalindo-run-Linked",
                                        "scalindo-run-other-name"}));
    EXPECT_TRUE(platform::IsDirectory(dir / "elsewhere"));
}

// A run killed outright leaves its private folder; the next run removes it.
TEST(MemoryLimitTest, APrivateFolderLeftByAKilledRunGoesAtTheNextStart) {
    TempFolder dir;
    const std::string tmp = dir / "tmp";
    ASSERT_TRUE(platform::MakeDirectories(tmp).ok());
    {
        // Waits for a writer of its list: the private folder exists by then.
        ASSERT_EQ(mkfifo((dir / "list").c_str(), 0600), 0);
        test::ToolProcess killed(
            dir.path(), {SCALINDO_BATCH_PATH, "--files-from", dir / "list", "-o", dir / "out"},
            {"TMPDIR=" + tmp});
        for (int tries = 0; tries < 200 && test::FolderEntries(tmp).empty(); ++tries)
            usleep(20000);
        ASSERT_EQ(test::FolderEntries(tmp).size(), 1u);
        killed.Signal(SIGKILL);
        ASSERT_TRUE(killed.Ended(std::chrono::seconds(10)));
    }
    ASSERT_EQ(test::FolderEntries(tmp).size(), 1u);
    MakePicture(dir / "a.png", 64, 48);
    ToolRun run =
        RunBatch(dir.path(), {"-f", "jpg", "-o", dir / "out", dir / "a.png"}, "TMPDIR=" + tmp);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::FolderEntries(tmp), std::vector<std::string>{});
}

}  // namespace
}  // namespace scalindo
