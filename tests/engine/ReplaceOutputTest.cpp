// Replacing an output keeps what the user set on the old file (mode, owner, links), never
// touches a file the user may not write, checks every frame before moving any, and clears the
// staging folders that killed runs left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"
#include "engine/output/StagedOutput.h"
#include "engine/output/StagingFolder.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

using test::kOtherUser;

struct Outcome {
    bool ok = false;
    std::string reason;
    std::vector<std::string> committed;
    std::vector<std::string> skipped;
};

// Stages `frames` frame files ("new N"), or the single output "new" when frames is 0, for
// `finalPath` and commits them.
Outcome Replace(const std::string& finalPath, int frames = 0, bool keepExisting = false) {
    StagedOutput output(finalPath);
    Outcome outcome;
    if (!output.status().ok()) {
        outcome.reason = output.status().message();
        return outcome;
    }
    if (frames == 0) {
        WriteFileBytes(output.magickPath(), "new");
    }
    for (int n = 0; n < frames; ++n) {
        WriteFileBytes(FramePath(output.magickPath(), n), "new " + std::to_string(n));
    }
    output.KeepExistingTargets(keepExisting);
    Status committed = output.Commit();
    outcome.ok = committed.ok();
    outcome.reason = committed.message();
    outcome.committed = output.committed();
    outcome.skipped = output.skipped();
    return outcome;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

struct stat StatOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
}

// Gives up the superuser's power to ignore file permissions and to give files away, as far as
// the kernel allows (files that the superuser owns stay its own).
void DropPermissionOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        _exit(90);
    }
    for (int cap : {CAP_CHOWN, CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        data[0].effective &= ~(1u << cap);
        data[0].permitted &= ~(1u << cap);
        data[0].inheritable &= ~(1u << cap);
    }
    if (syscall(SYS_capset, &header, data) != 0) {
        _exit(91);
    }
}

// Runs `body` in a child process and returns what it returned. The body uses no ImageMagick
// (its threads do not survive a fork).
std::string InChild(const std::function<std::string()>& body) {
    int channel[2];
    if (pipe(channel) != 0) {
        return "no pipe";
    }
    pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string result = body();
        ssize_t written = write(channel[1], result.data(), result.size());
        _exit(written == static_cast<ssize_t>(result.size()) ? 0 : 92);
    }
    close(channel[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        result.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return result;
}

// Runs `body` in a child process that file permissions bind even when the tests run as the
// superuser (as they do in CI).
std::string InChildBoundByPermissions(const std::function<std::string()>& body) {
    return InChild([&] {
        if (geteuid() == 0) {
            DropPermissionOverrides();
        }
        return body();
    });
}

// Mounts a small empty file system on `folder`, seen only by this process (a mount namespace
// of its own, so nothing stays mounted). Empty when done, else why not.
std::string MountSmallDisk(const std::string& folder, const char* size) {
    std::string options = std::string("size=") + size;
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        return "skip: no file system of its own can be mounted here: " + platform::ErrnoText(errno);
    }
    return {};
}

// Writes `bytes` bytes to a new file at `path` until they are written or the disk is full.
void WriteUntilFull(const std::string& path, size_t bytes) {
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string block(64 * 1024, 'x');
    for (size_t done = 0; fd >= 0 && done < bytes; done += block.size()) {
        if (write(fd, block.data(), block.size()) <= 0) {
            break;
        }
    }
    close(fd);
}

std::string OutcomeText(const Outcome& outcome) {
    return (outcome.ok ? "ok: " : "failed: ") + outcome.reason;
}

class ReplaceOutputTest : public testing::Test {
protected:
    void TearDown() override {
        // No staging folder may stay behind, wherever the files went.
        for (const auto* folder : {&out, &elsewhere}) {
            for (const auto& name : FolderEntries(folder->path())) {
                bool folderOfThatName = S_ISDIR(StatOf(*folder / name).st_mode);
                EXPECT_FALSE(IsStagingName(name) && folderOfThatName) << *folder / name;
            }
        }
    }
    TempFolder out;
    TempFolder elsewhere;
};

TEST_F(ReplaceOutputTest, ReplacedFileKeepsItsMode) {
    for (mode_t mode : {0600, 0640, 0604, 0660, 0755}) {
        const std::string path = out / "a.jpg";
        WriteFileBytes(path, "old");
        ASSERT_EQ(chmod(path.c_str(), mode), 0);
        ino_t oldInode = StatOf(path).st_ino;
        Outcome outcome = Replace(path);
        ASSERT_TRUE(outcome.ok) << outcome.reason;
        EXPECT_EQ(ReadFileBytes(path), "new");
        EXPECT_NE(StatOf(path).st_ino, oldInode) << "replaced by a rename";
        EXPECT_EQ(StatOf(path).st_mode & 07777, mode) << std::oct << mode;
    }
}

TEST_F(ReplaceOutputTest, ReplacedFileKeepsItsOwnerWhereAllowed) {
    const std::string path = out / "a.jpg";
    WriteFileBytes(path, "old");
    if (geteuid() != 0) {
        Outcome outcome = Replace(path);
        ASSERT_TRUE(outcome.ok) << outcome.reason;
        EXPECT_EQ(StatOf(path).st_uid, geteuid());
        GTEST_SKIP() << "only the superuser can make a file of another user to replace";
    }
    // The superuser replacing a user's file leaves it that user's.
    ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0);
    Outcome outcome = Replace(path);
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(StatOf(path).st_uid, kOtherUser);
    EXPECT_EQ(StatOf(path).st_gid, kOtherUser);
}

// A link at an output name in a folder like /tmp is followed only where the kernel's rule for
// protected links would follow it: else another user could make the superuser write anywhere.
TEST_F(ReplaceOutputTest, LinkInASharedFolderIsFollowedOnlyAsTheKernelWould) {
    ASSERT_EQ(chmod(out.path().c_str(), 0711), 0);  // the other user reaches the folders inside
    const struct {
        const char* name;
        mode_t mode;          // of the folder the link is in
        bool folderIsTheirs;  // the folder belongs to the link's owner
        bool linkIsTheirs;    // else this user's
        bool followed;
    } cases[] = {
        {"sticky shared folder, their link", 01777, false, true, false},
        {"sticky shared folder, own link", 01777, false, false, true},
        {"shared folder without sticky bit, their link", 0777, false, true, true},
        {"sticky shared folder of theirs, their link", 01777, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string shared = out / "shared";
        const std::string secret = elsewhere / "secret.jpg";
        platform::RemoveTree(shared);
        WriteFileBytes(secret, "secret");
        ASSERT_EQ(mkdir(shared.c_str(), 0700), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.mode), 0);
        ASSERT_EQ(chown(shared.c_str(), c.folderIsTheirs ? kOtherUser : geteuid(), 0), 0);
        for (const char* name : {"a.jpg", "b-1.jpg"}) {
            std::string link = shared + "/" + name, why;
            if (!c.linkIsTheirs) {
                ASSERT_EQ(symlink(secret.c_str(), link.c_str()), 0);
            } else if (!test::PlantLinkAsOtherUser(secret, link, &why)) {
                GTEST_SKIP() << why;
            }
        }
        // The output itself, and a frame file of a picture written one file per frame.
        for (int frames : {0, 2}) {
            Outcome outcome = Replace(shared + (frames == 0 ? "/a.jpg" : "/b.jpg"), frames);
            EXPECT_EQ(outcome.ok, c.followed) << OutcomeText(outcome);
            EXPECT_EQ(ReadFileBytes(secret) == "secret", !c.followed);
            if (!c.followed) {
                EXPECT_TRUE(Contains(outcome.reason,
                                     "a symbolic link owned by another user in a "
                                     "shared folder"))
                    << outcome.reason;
            }
            WriteFileBytes(secret, "secret");
        }
        EXPECT_EQ(FolderEntries(elsewhere.path()), std::vector<std::string>{"secret.jpg"});
        EXPECT_EQ(FolderEntries(shared).size(), c.followed ? 3u : 2u) << "a.jpg, b-1.jpg, b-0.jpg";
    }
}

// With existing files kept, the check and the move are one step: a file that another run
// writes under the name after the check is kept, and that name counts as skipped.
TEST_F(ReplaceOutputTest, NameTakenAfterTheCheckIsKept) {
    const struct {
        const char* taken;  // the name another writer takes after the check
        int frames;
        std::vector<std::string> committed;
    } cases[] = {
        {"a.jpg", 0, {}},
        {"six-1.jpg", 3, {out / "six-0.jpg", out / "six-2.jpg"}},
        {"six-0.jpg", 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taken);
        std::string finalPath = out / (c.frames == 0 ? "a.jpg" : "six.jpg");
        StagedOutput output(finalPath);
        ASSERT_TRUE(output.status().ok()) << output.status().message();
        for (int n = 0; n < c.frames; ++n) {
            WriteFileBytes(FramePath(output.magickPath(), n), "new " + std::to_string(n));
        }
        if (c.frames == 0) {
            WriteFileBytes(output.magickPath(), "new");
        }
        output.KeepExistingTargets(true);
        output.OnTargetsChecked([&] { WriteFileBytes(out / c.taken, "theirs"); });
        Status committed = output.Commit();
        ASSERT_TRUE(committed.ok()) << committed.message();
        EXPECT_EQ(ReadFileBytes(out / c.taken), "theirs");
        EXPECT_EQ(output.skipped(), std::vector<std::string>{out / c.taken});
        EXPECT_EQ(output.committed(), c.committed);
        for (const auto& name : FolderEntries(out.path())) {
            std::remove((out / name).c_str());
        }
    }
}

TEST_F(ReplaceOutputTest, LinkAtTheOutputNameIsFollowed) {
    // out/a.jpg -> out/b.jpg -> <elsewhere>/a.jpg: the end of the chain is replaced in its own
    // folder, and both links stay links.
    WriteFileBytes(elsewhere / "a.jpg", "old");
    ASSERT_EQ(chmod((elsewhere / "a.jpg").c_str(), 0600), 0);
    ASSERT_EQ(symlink((elsewhere / "a.jpg").c_str(), (out / "b.jpg").c_str()), 0);
    ASSERT_EQ(symlink("b.jpg", (out / "a.jpg").c_str()), 0);
    Outcome outcome = Replace(out / "a.jpg");
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(outcome.committed, (std::vector<std::string>{out / "a.jpg"}));
    EXPECT_TRUE(S_ISLNK(StatOf(out / "a.jpg").st_mode));
    EXPECT_TRUE(S_ISLNK(StatOf(out / "b.jpg").st_mode));
    EXPECT_EQ(ReadFileBytes(elsewhere / "a.jpg"), "new");
    EXPECT_EQ(StatOf(elsewhere / "a.jpg").st_mode & 0777, 0600u);
    EXPECT_EQ(FolderEntries(elsewhere.path()), (std::vector<std::string>{"a.jpg"}));
}

TEST_F(ReplaceOutputTest, DanglingLinkGetsItsTargetWritten) {
    // A relative link is read from the link's own folder.
    std::string elsewhereName = elsewhere.path().substr(elsewhere.path().rfind('/') + 1);
    ASSERT_EQ(symlink(("../" + elsewhereName + "/new.jpg").c_str(), (out / "a.jpg").c_str()), 0);
    Outcome outcome = Replace(out / "a.jpg");
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_TRUE(S_ISLNK(StatOf(out / "a.jpg").st_mode));
    EXPECT_EQ(ReadFileBytes(elsewhere / "new.jpg"), "new");
}

TEST_F(ReplaceOutputTest, LinkToAFrameTargetElsewhereIsFollowed) {
    WriteFileBytes(elsewhere / "kept-1.jpg", "old 1");
    ASSERT_EQ(symlink((elsewhere / "kept-1.jpg").c_str(), (out / "six-1.jpg").c_str()), 0);
    Outcome outcome = Replace(out / "six.jpg", 2);
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(ReadFileBytes(out / "six-0.jpg"), "new 0");
    EXPECT_TRUE(S_ISLNK(StatOf(out / "six-1.jpg").st_mode));
    EXPECT_EQ(ReadFileBytes(elsewhere / "kept-1.jpg"), "new 1");
}

TEST_F(ReplaceOutputTest, FilesThatMayNotBeReplacedStayAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> arrange;  // given the output path
        const char* reason;
        bool needsSuperuser;
    };
    const Case cases[] = {
        {"read-only file", [](const std::string& p) { chmod(p.c_str(), 0444); }, "is read-only",
         false},
        {"another user's file",
         [](const std::string& p) { (void)!chown(p.c_str(), kOtherUser, kOtherUser); },
         "permission denied", true},
        {"another user's file, group-writable by another group",
         [](const std::string& p) {
             (void)!chown(p.c_str(), kOtherUser, kOtherUser);
             chmod(p.c_str(), 0664);
         },
         "permission denied", true},
    };
    for (const Case& c : cases) {
        if (c.needsSuperuser && geteuid() != 0) {
            continue;  // a file of another user can only be made by the superuser
        }
        TempFolder folder;
        const std::string path = folder / "a.jpg";
        WriteFileBytes(path, "old");
        c.arrange(path);
        struct stat before = StatOf(path);
        std::string result = InChildBoundByPermissions([&] { return OutcomeText(Replace(path)); });
        EXPECT_EQ(result.rfind("failed: ", 0), 0u) << c.what << ": " << result;
        EXPECT_TRUE(Contains(result, c.reason)) << c.what << ": " << result;
        EXPECT_TRUE(Contains(result, path)) << c.what << ": names the file: " << result;
        EXPECT_EQ(ReadFileBytes(path), "old") << c.what;
        EXPECT_EQ(StatOf(path).st_ino, before.st_ino) << c.what;
        EXPECT_EQ(StatOf(path).st_uid, before.st_uid) << c.what;
        EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{"a.jpg"})) << c.what;
    }
}

TEST_F(ReplaceOutputTest, AnotherUsersWritableFileIsWrittenInPlaceAndStaysTheirs) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only the superuser can make a file of another user";
    }
    const std::string path = out / "a.jpg";
    WriteFileBytes(path, "the old picture");
    ASSERT_EQ(chown(path.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    ino_t inode = StatOf(path).st_ino;
    std::string result = InChildBoundByPermissions([&] { return OutcomeText(Replace(path)); });
    EXPECT_EQ(result, "ok: ");
    EXPECT_EQ(ReadFileBytes(path), "new");
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_uid, kOtherUser);
    EXPECT_EQ(StatOf(path).st_mode & 0777, 0666u);
}

TEST_F(ReplaceOutputTest, TargetThatIsNoPlainFileIsRefused) {
    ASSERT_TRUE(platform::MakeDirectories(out / "a.jpg").ok());
    Outcome outcome = Replace(out / "a.jpg");
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(Contains(outcome.reason, "not a plain file")) << outcome.reason;
    EXPECT_TRUE(platform::IsDirectory(out / "a.jpg"));
}

TEST_F(ReplaceOutputTest, FolderNotWritableButFileWritableIsWrittenInPlace) {
    const std::string path = out / "a.jpg";
    WriteFileBytes(path, "the old picture, longer than the new one");
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ino_t inode = StatOf(path).st_ino;
    ASSERT_EQ(chmod(out.path().c_str(), 0555), 0);
    std::string replaced = InChildBoundByPermissions([&] { return OutcomeText(Replace(path)); });
    std::string added =
        InChildBoundByPermissions([&] { return OutcomeText(Replace(out / "b.jpg")); });
    chmod(out.path().c_str(), 0755);
    EXPECT_EQ(replaced, "ok: ");
    EXPECT_EQ(ReadFileBytes(path), "new") << "written over and cut to the new length";
    EXPECT_EQ(StatOf(path).st_ino, inode);
    EXPECT_EQ(StatOf(path).st_mode & 0777, 0640u);
    // A new file cannot be made there at all.
    EXPECT_TRUE(Contains(added, "cannot write in the output folder")) << added;
    EXPECT_TRUE(Contains(added, "permission denied")) << added;
    EXPECT_EQ(FolderEntries(out.path()), (std::vector<std::string>{"a.jpg"}));
}

TEST_F(ReplaceOutputTest, PlannedTargetsAreEveryFrameInOrder) {
    StagedOutput output(out / "six.gif");
    ASSERT_TRUE(output.status().ok()) << output.status().message();
    for (int n : {10, 2, 0, 1, 9}) {
        WriteFileBytes(FramePath(output.magickPath(), n), "frame");
    }
    WriteFileBytes(output.magickPath() + ".stray", "not ImageMagick's output");
    std::vector<std::string> expected;
    for (int n : {0, 1, 2, 9, 10}) {
        expected.push_back(FramePath(out / "six.gif", n));
    }
    EXPECT_EQ(output.PlannedTargets(), expected);
    EXPECT_TRUE(FolderEntries(out.path()).size() == 1) << "nothing moved before Commit";
}

TEST_F(ReplaceOutputTest, KeepingExistingFramesSkipsEachOfThem) {
    WriteFileBytes(out / "six-0.jpg", "old 0");
    WriteFileBytes(out / "six-1.jpg", "old 1");
    Outcome outcome = Replace(out / "six.jpg", 3, /*keepExisting=*/true);
    ASSERT_TRUE(outcome.ok) << outcome.reason;
    EXPECT_EQ(outcome.skipped, (std::vector<std::string>{out / "six-0.jpg", out / "six-1.jpg"}));
    EXPECT_EQ(outcome.committed, (std::vector<std::string>{out / "six-2.jpg"}));
    EXPECT_EQ(ReadFileBytes(out / "six-0.jpg"), "old 0");
    EXPECT_EQ(ReadFileBytes(out / "six-1.jpg"), "old 1");
    EXPECT_EQ(ReadFileBytes(out / "six-2.jpg"), "new 2");
}

TEST_F(ReplaceOutputTest, OneRefusedFrameMovesNoFrame) {
    WriteFileBytes(out / "six-0.jpg", "old 0");
    WriteFileBytes(out / "six-1.jpg", "old 1");
    ASSERT_EQ(chmod((out / "six-1.jpg").c_str(), 0444), 0);
    Outcome outcome = Replace(out / "six.jpg", 3);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(Contains(outcome.reason, out / "six-1.jpg")) << outcome.reason;
    EXPECT_TRUE(Contains(outcome.reason, "read-only")) << outcome.reason;
    EXPECT_TRUE(outcome.committed.empty());
    EXPECT_EQ(FolderEntries(out.path()), (std::vector<std::string>{"six-0.jpg", "six-1.jpg"}));
    EXPECT_EQ(ReadFileBytes(out / "six-0.jpg"), "old 0");
}

TEST_F(ReplaceOutputTest, ConversionReplacingAnOutputKeepsItsMode) {
    test::MakePicture(elsewhere / "a.png", 30, 20);
    WriteFileBytes(out / "a.jpg", "old");
    ASSERT_EQ(chmod((out / "a.jpg").c_str(), 0600), 0);
    ProjectConfig config = DefaultConfig();
    config.nFormat = 0;
    config.outFormat = OutputFormats().entries[0];
    config.bAskOverwrite = 0;
    SetFieldText(config.szOutputFolder, out.path());
    ConvertResult result = test::ConvertOne(elsewhere / "a.png", config);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    EXPECT_EQ(test::PingSize(out / "a.jpg"), (Size{30, 20}));
    EXPECT_EQ(StatOf(out / "a.jpg").st_mode & 0777, 0600u);
}

TEST_F(ReplaceOutputTest, FullDiskIsNamedAsTheReason) {
    const std::string disk = out / "disk";
    ASSERT_TRUE(platform::MakeDirectories(disk).ok());
    std::string result = InChild([&]() -> std::string {
        if (std::string refused = MountSmallDisk(disk, "4m"); !refused.empty()) {
            return refused;
        }
        StagedOutput output(disk + "/a.png");
        if (!output.status().ok()) {
            return output.status().message();
        }
        std::string roomy = output.WriteFailure();
        WriteUntilFull(output.magickPath(), 8 << 20);
        return "roomy: " + roomy + "|full: " + output.WriteFailure();
    });
    if (result.rfind("skip: ", 0) == 0) {
        GTEST_SKIP() << result;
    }
    EXPECT_EQ(result, "roomy: |full: cannot write \"" + disk + "/a.png\": no space left on device");
}

TEST_F(ReplaceOutputTest, FullDiskLeavesAFileWrittenInPlaceWhole) {
    // The folder takes no new file, so the new picture would be written over the old one; the
    // disk has no room for it, which must show before the first byte is overwritten.
    const std::string disk = out / "disk";
    ASSERT_TRUE(platform::MakeDirectories(disk).ok());
    std::string result = InChild([&]() -> std::string {
        if (std::string refused = MountSmallDisk(disk, "256k"); !refused.empty()) {
            return refused;
        }
        WriteFileBytes(disk + "/a.jpg", std::string(8 * 1024, 'o'));
        chmod(disk.c_str(), 0555);
        if (geteuid() == 0) {
            DropPermissionOverrides();
        }
        StagedOutput output(disk + "/a.jpg");
        if (!output.status().ok()) {
            return output.status().message();
        }
        WriteUntilFull(output.magickPath(), 1 << 20);  // in the private folder, elsewhere
        Status committed = output.Commit();
        std::string old = ReadFileBytes(disk + "/a.jpg");
        return (committed.ok() ? "ok: " : "failed: ") + committed.message() +
               (old == std::string(8 * 1024, 'o') ? "|whole" : "|damaged");
    });
    if (result.rfind("skip: ", 0) == 0) {
        GTEST_SKIP() << result;
    }
    EXPECT_EQ(result, "failed: cannot write \"" + disk + "/a.jpg\": no space left on device|whole");
}

// A process that holds a staging folder's lock until this object goes.
class LockHolder {
public:
    explicit LockHolder(const std::string& folder) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(release_) != 0) {
            return;
        }
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            close(release_[1]);
            int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
            char byte = fd >= 0 && flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!write(ready[1], &byte, 1);
            (void)!read(release_[0], &byte, 1);  // returns when the parent closes its end
            _exit(0);
        }
        close(ready[1]);
        close(release_[0]);
        char byte = 'n';
        locked_ = read(ready[0], &byte, 1) == 1 && byte == 'y';
        close(ready[0]);
    }
    ~LockHolder() {
        close(release_[1]);
        if (child_ > 0) {
            waitpid(child_, nullptr, 0);
        }
    }
    bool locked() const { return locked_; }

private:
    int release_[2] = {-1, -1};
    pid_t child_ = -1;
    bool locked_ = false;
};

TEST_F(ReplaceOutputTest, OnlyStaleStagingFoldersOfTheProgramsNamingAreRemoved) {
    auto makeFolder = [&](const std::string& name) {
        ASSERT_TRUE(platform::MakeDirectories(out / name).ok());
        WriteFileBytes(out / name + "/out-0.jpg", "half-written");
    };
    makeFolder(".scalindo-Stale1");  // left by a killed run
    makeFolder(".scalindo-Held22");  // another run is writing in it
    makeFolder(".scalindo-abc");     // not the program's naming
    makeFolder(".scalindo-abcdefg");
    makeFolder("scalindo-XYZ123");
    WriteFileBytes(out / ".scalindo-File33", "a plain file");
    makeFolder("target");
    ASSERT_EQ(symlink("target", (out / ".scalindo-Link44").c_str()), 0);
    LockHolder holder(out / ".scalindo-Held22");
    ASSERT_TRUE(holder.locked());

    EXPECT_EQ(RemoveStaleStaging(out.path()), 1);
    EXPECT_EQ(FolderEntries(out.path()),
              (std::vector<std::string>{".scalindo-File33", ".scalindo-Held22", ".scalindo-Link44",
                                        ".scalindo-abc", ".scalindo-abcdefg", "scalindo-XYZ123",
                                        "target"}));
    EXPECT_EQ(FolderEntries(out / "target"), (std::vector<std::string>{"out-0.jpg"}));
    platform::RemoveTree(out / ".scalindo-Held22");  // the holder would remove its own
}

TEST_F(ReplaceOutputTest, FirstOutputInAFolderClearsWhatAKilledRunLeft) {
    ASSERT_TRUE(platform::MakeDirectories(out / ".scalindo-Killed").ok());
    WriteFileBytes(out / ".scalindo-Killed/out.jpg", "half-written");
    StagedOutput first(out / "a.jpg");
    ASSERT_TRUE(first.status().ok()) << first.status().message();
    // The first output's own staging folder is in use: a clean-up keeps it.
    EXPECT_EQ(RemoveStaleStaging(out.path()), 0);
    auto entries = FolderEntries(out.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(IsStagingName(entries[0]));
    EXPECT_NE(entries[0], ".scalindo-Killed");
}

}  // namespace
}  // namespace scalindo
