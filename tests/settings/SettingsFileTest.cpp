#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <optional>

#include "engine/output/OutputPath.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/OutputPresets.h"
#include "engine/record/ProjectConfig.h"
#include "platform/FileSystem.h"
#include "settings/ProjectConfigList.h"
#include "settings/SettingsFile.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

const std::string kMagicBytes("\x72\x83\x61\x73", 4);

// A record unlike the defaults in every field, with a live input-list slot.
ProjectConfig CurrentRecord() {
    ProjectConfig config = DefaultConfig();
    config.pFiles = 0x12345678;
    config.bPreview = 0;
    config.nWidth = 800;
    config.nHeight = 600;
    config.fScale = 0.75f;
    SetFieldText(config.szOutputFolder, "/srv/pictures/out");
    SetFieldText(config.szFolderHistory[7], "/srv/older");
    return config;
}

std::string RawBytes(const ProjectConfig& config) {
    return std::string(reinterpret_cast<const char*>(&config), sizeof config);
}

std::string StoredBytes(const ProjectConfig& config) {
    ConfigBytes bytes = ToBytes(config);
    return std::string(bytes.begin(), bytes.end());
}

// A settings file of `length` bytes: the magic, then a counting pattern, except for the
// format index, which names the table's last entry (the only field a load judges).
std::string FileWithMagic(size_t length) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) {
        bytes += i < 4 ? kMagicBytes[i] : static_cast<char>(i * 7 + 1);
    }
    const int32_t lastFormat = static_cast<int32_t>(OutputFormats().entries.size()) - 1;
    const size_t at = offsetof(ProjectConfig, nFormat);
    if (length >= at + sizeof lastFormat) {
        std::memcpy(&bytes[at], &lastFormat, sizeof lastFormat);
    }
    return bytes;
}

// A whole settings file of `config`'s bytes with its own copy of the format entry replaced.
std::string CraftedFile(ProjectConfig config, int32_t nFormat, const char* extension) {
    config.nFormat = nFormat;
    config.outFormat.nReserved = -1;
    std::memset(config.outFormat.szExt, 0, sizeof config.outFormat.szExt);
    std::memcpy(config.outFormat.szExt, extension,
                std::min(std::strlen(extension), sizeof config.outFormat.szExt));
    return StoredBytes(config);
}

// The record `current` becomes after a successful load of `file`.
std::string AfterLoad(const ProjectConfig& current, const std::string& file) {
    std::string expected = RawBytes(current);
    expected.replace(0, std::min(file.size(), kConfigSize), file.substr(0, kConfigSize));
    std::memcpy(&expected[offsetof(ProjectConfig, pFiles)], &current.pFiles, 4);
    return expected;
}

struct LoadCase {
    const char* name;
    std::string file;
    bool loads;
};

const LoadCase kLoadCases[] = {
    {"empty file changes nothing", "", true},
    {"magic alone", FileWithMagic(4), true},
    {"short file replaces its leading bytes", FileWithMagic(1000), true},
    {"whole record", FileWithMagic(kConfigSize), true},
    {"longer file uses its first record", FileWithMagic(5000), true},
    {"other bytes", std::string(kConfigSize, 'x'), false},
    {"magic byte-swapped", "\x73\x61\x83\x72" + FileWithMagic(kConfigSize).substr(4), false},
    {"two foreign bytes", "ab", false},
};

TEST(SettingsFile, LoadsEveryFileCase) {
    TempFolder folder;
    for (const LoadCase& c : kLoadCases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder / "case.bsx";
        WriteFileBytes(path, c.file);
        const ProjectConfig before = CurrentRecord();
        ProjectConfig current = before;
        EXPECT_EQ(LoadCurrentFromFile(current, path).ok(), c.loads);
        const std::string expected = c.loads ? AfterLoad(before, c.file) : RawBytes(before);
        ASSERT_EQ(RawBytes(current), expected);
    }
}

// Paths that cannot be read as a settings file; each leaves the record as it was.
TEST(SettingsFile, UnreadablePathsFailAndChangeNothing) {
    TempFolder folder;
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty path", ""},
        {"missing file", folder / "missing.bsx"},
        {"a folder", folder.path()},
        {"read error", "/proc/self/mem"},  // a plain file whose first read fails with EIO
    };
    for (const auto& c : cases) {
        ProjectConfig current = CurrentRecord();
        EXPECT_FALSE(LoadCurrentFromFile(current, c.path).ok()) << c.name;
        EXPECT_EQ(RawBytes(current), RawBytes(CurrentRecord())) << c.name;
    }
}

// Settings files are shared: one naming a format outside the table is refused whole, with
// words that name the file and the number; the record's own extension text is never a reason
// to refuse (nor, elsewhere, to name an output).
TEST(SettingsFile, UnknownFormatIsRefusedAndChangesNothing) {
    TempFolder folder;
    const int32_t tableSize = static_cast<int32_t>(OutputFormats().entries.size());
    const std::string path = folder / "shared.bsx";
    const struct {
        int32_t nFormat;
        const char* extension;
        bool loads;
    } cases[] = {
        {tableSize, "jpg", false},      {-1, "jpg", false},
        {INT32_MIN, "png", false},      {INT32_MAX, "/.bashrc", false},
        {tableSize + 3, "show", false}, {0, "/.bashrc", true},
        {tableSize - 1, "show", true},  {1, "../x", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.nFormat) + " " + c.extension);
        WriteFileBytes(path, CraftedFile(DefaultConfig(), c.nFormat, c.extension));
        ProjectConfig current = CurrentRecord();
        const Status loaded = LoadCurrentFromFile(current, path);
        EXPECT_EQ(loaded.ok(), c.loads);
        if (c.loads) {
            EXPECT_EQ(current.nFormat, c.nFormat);
            continue;
        }
        EXPECT_EQ(RawBytes(current), RawBytes(CurrentRecord()));
        EXPECT_EQ(loaded.message(),
                  "The settings file \"" + path + "\" was not loaded: output format number " +
                      std::to_string(c.nFormat) + " is not one of this program's formats (0 to " +
                      std::to_string(tableSize - 1) + ").");
    }
    // A file too short to hold the index keeps the current record's, which is judged.
    WriteFileBytes(path, FileWithMagic(100));
    ProjectConfig current = CurrentRecord();
    current.nFormat = tableSize;
    const Status shortFile = LoadCurrentFromFile(current, path);
    EXPECT_FALSE(shortFile.ok());
    EXPECT_NE(shortFile.message().find("number " + std::to_string(tableSize)), std::string::npos);
    // Other failures give the "cannot load" words, naming the file.
    const std::string missing = folder / "missing.bsx";
    EXPECT_EQ(LoadCurrentFromFile(current, missing).message(),
              "Can NOT load the file \"" + missing + "\".");
}

TEST(SettingsFile, RecordWithWrongMagicIsNeitherSavedNorLoaded) {
    TempFolder folder;
    const std::string good = folder / "good.bsx";
    WriteFileBytes(good, FileWithMagic(kConfigSize));
    ProjectConfig current = CurrentRecord();
    current.dwMagic = 0;
    EXPECT_FALSE(LoadCurrentFromFile(current, good).ok());
    EXPECT_EQ(current.nWidth, 800);
    const std::string target = folder / "new.bsx";
    EXPECT_EQ(SaveCurrentToFile(current, target).message(),
              "Can NOT save the file \"" + target + "\".");
    EXPECT_FALSE(platform::PathExists(target));
}

TEST(SettingsFile, SavedFileIsTheRecordByteForByte) {
    TempFolder folder;
    const std::string path = folder / "saved.bsx";
    ASSERT_TRUE(SaveCurrentToFile(CurrentRecord(), path).ok());
    const std::string bytes = ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), kConfigSize);
    EXPECT_EQ(bytes.substr(0, 4), kMagicBytes);
    EXPECT_EQ(bytes, StoredBytes(CurrentRecord()));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"saved.bsx"});
    // A new file gets the usual mode, like any file the program makes.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0666u & ~mask);
}

TEST(SettingsFile, SaveReplacesAnExistingFileAndKeepsItsMode) {
    TempFolder folder;
    const std::string path = folder / "old.bsx";
    WriteFileBytes(path, std::string(5000, 'o'));
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(SaveCurrentToFile(CurrentRecord(), path).ok());
    EXPECT_EQ(ReadFileBytes(path), StoredBytes(CurrentRecord()));
    struct stat status;
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"old.bsx"});
}

TEST(SettingsFile, SaveThroughALinkWritesTheLinkedFile) {
    TempFolder folder;
    const std::string real = folder / "real.bsx";
    const std::string link = folder / "link.bsx";
    WriteFileBytes(real, "old");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ASSERT_TRUE(SaveCurrentToFile(CurrentRecord(), link).ok());
    struct stat status;
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(ReadFileBytes(real), StoredBytes(CurrentRecord()));
}

// A link naming no file yet is followed like any other: the file it names is created and the
// link stays, whether it is written relative or absolute, or through another link.
TEST(SettingsFile, SaveThroughADanglingLinkCreatesTheLinkedFile) {
    TempFolder folder;
    ASSERT_TRUE(platform::MakeDirectories(folder / "sub").ok());
    const struct {
        const char* name;
        std::string linkText;  // what the link holds
        std::string created;   // the file that must appear
    } cases[] = {
        {"relative", "sub/new.bsx", folder / "sub/new.bsx"},
        {"absolute", folder / "abs.bsx", folder / "abs.bsx"},
        {"through a link", "hop.bsx", folder / "end.bsx"},
    };
    ASSERT_EQ(::symlink("end.bsx", (folder / "hop.bsx").c_str()), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string link = folder / "link.bsx";
        std::remove(link.c_str());
        ASSERT_EQ(::symlink(c.linkText.c_str(), link.c_str()), 0);
        ASSERT_TRUE(SaveCurrentToFile(CurrentRecord(), link).ok());
        struct stat status;
        ASSERT_EQ(::lstat(link.c_str(), &status), 0);
        EXPECT_TRUE(S_ISLNK(status.st_mode));
        EXPECT_EQ(ReadFileBytes(c.created), StoredBytes(CurrentRecord()));
    }
    EXPECT_EQ(FolderEntries(folder.path()),
              (std::vector<std::string>{"abs.bsx", "end.bsx", "hop.bsx", "link.bsx", "sub"}));
    EXPECT_EQ(FolderEntries(folder / "sub"), std::vector<std::string>{"new.bsx"});
}

// A stored output folder of 260 bytes without a NUL is read as its first 259, as the
// controls copy reads it; the stored bytes themselves are kept.
TEST(SettingsFile, OutputFolderWithoutItsNulIsReadToTheFieldLimit) {
    TempFolder folder;
    ProjectConfig stored = DefaultConfig();
    std::string text(kTextSize, 'a');
    text[0] = '/';
    std::memcpy(stored.szOutputFolder, text.data(), kTextSize);
    WriteFileBytes(folder / "long.bsx", StoredBytes(stored));
    ProjectConfig current = DefaultConfig();
    ASSERT_TRUE(LoadCurrentFromFile(current, folder / "long.bsx").ok());
    EXPECT_EQ(std::memcmp(current.szOutputFolder, text.data(), kTextSize), 0);
    EXPECT_EQ(FieldText(current.szOutputFolder), text.substr(0, kTextSize - 1));
    EXPECT_EQ(MakeOutputPath("/pics/a.png", current), text.substr(0, kTextSize - 1) + "/a.jpg");
}

// Raises the file-size limit so that writes past `bytes` fail with EFBIG instead of
// stopping the process; puts everything back on destruction.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// A save that cannot complete reports failure and leaves a good file as it was, with no
// temporary file left beside it.
TEST(SettingsFile, FailedWriteLeavesTheOldFileByteForByte) {
    TempFolder folder;
    const std::string path = folder / "a.bsx";
    const std::string good = FileWithMagic(kConfigSize);
    WriteFileBytes(path, good);
    {
        FileSizeLimit limit(1000);  // the write stops after 1000 bytes
        EXPECT_FALSE(SaveCurrentToFile(CurrentRecord(), path).ok());
    }
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"a.bsx"});
}

TEST(SettingsFile, UnwritableTargetsFailAndLeaveNoTrace) {
    TempFolder folder;
    ASSERT_TRUE(platform::MakeDirectories(folder / "folder.bsx").ok());
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"empty path", ""},
        {"target is a folder", folder / "folder.bsx"},
        {"folder missing", folder / "missing/a.bsx"},
        {"target is a device", "/dev/null"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(SaveCurrentToFile(CurrentRecord(), c.path).ok()) << c.name;
    }
    EXPECT_TRUE(platform::IsDirectory(folder / "folder.bsx"));
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"folder.bsx"});
    struct stat status;
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(SettingsFile, ReadOnlyFileOrFolderIsNotReplaced) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "the superuser may write any file";
    }
    TempFolder folder;
    const std::string path = folder / "locked.bsx";
    const std::string good = FileWithMagic(kConfigSize);
    WriteFileBytes(path, good);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_FALSE(SaveCurrentToFile(CurrentRecord(), path).ok());
    EXPECT_EQ(ReadFileBytes(path), good);

    // A writable file in a folder where nothing can be created is not replaced either.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    EXPECT_FALSE(SaveCurrentToFile(CurrentRecord(), path).ok());
    ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
    EXPECT_EQ(ReadFileBytes(path), good);
    EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"locked.bsx"});
}

// Options a user set, unlike the defaults in every stored field, with a line of a later version.
StoredOptions ChosenOptions() {
    StoredOptions options;
    options.picture = {75, true, "#336699", true, true};
    options.exists = ExistsRule::Number;
    options.unknownLines = {"later-option=on"};
    // Two further outputs and a preset of the user's: the block keeps them after the record.
    options.picture.name = "{name}-main";
    for (const char* preset : {"Thumbnail 256 square", "Feed 1080 x 1350"}) {
        options.moreOutputs.push_back(FindPreset(preset, {})->recipe);
    }
    options.moreOutputs[1].picture.maxBytes = 300 * 1024;
    options.presets.push_back({"Mine", options.moreOutputs[0]});
    return options;
}

bool SameOptions(const StoredOptions& a, const StoredOptions& b) {
    return a.picture.quality == b.picture.quality && a.picture.strip == b.picture.strip &&
           a.picture.background == b.picture.background && a.picture.toSrgb == b.picture.toSrgb &&
           a.exists == b.exists && a.unknownLines == b.unknownLines &&
           OptionsBlockBytes(DefaultConfig(), a) == OptionsBlockBytes(DefaultConfig(), b) &&
           a.moreOutputs.size() == b.moreOutputs.size() && a.presets.size() == b.presets.size();
}

TEST(SettingsFile, SaveThenLoadBringsTheSavedValuesBackAndKeepsTheInputList) {
    TempFolder folder;
    const std::string path = folder / "mine.bsx";
    ProjectConfigList list;
    ASSERT_TRUE(list.AddDefault("ignored").ok());
    MemoryProfileStore profile;
    list.LoadFromProfile(profile);  // makes the first record current
    ProjectRecord& current = *list.Current();
    current.config.nWidth = 1024;
    SetFieldText(current.config.szOutputFolder, "/saved/folder");
    current.files = {"/in/a.jpg"};
    current.options = ChosenOptions();
    current.config.bAskOverwrite = 0;  // so the options' rule is the one in force
    ASSERT_TRUE(list.SaveCurrentToFile(path).ok());

    current.config.nWidth = 1;
    current.options = StoredOptions();
    SetFieldText(current.config.szOutputFolder, "/changed");
    current.config.pFiles = 77;
    current.files.push_back("/in/b.png");
    std::string damage;
    ASSERT_TRUE(list.LoadCurrentFromFile(path, damage).ok());
    EXPECT_EQ(damage, "");
    EXPECT_EQ(current.config.nWidth, 1024);
    EXPECT_EQ(FieldText(current.config.szOutputFolder), "/saved/folder");
    EXPECT_EQ(current.config.pFiles, 77u);
    EXPECT_EQ(current.files, (PathList{"/in/a.jpg", "/in/b.png"}));
    EXPECT_TRUE(SameOptions(current.options, ChosenOptions()));
}

// The block follows the record, whose 2680 bytes are what a file without options would hold;
// loading it back and saving again gives the same file.
TEST(SettingsFile, OptionsFollowTheRecordAndComeBackByteForByte) {
    TempFolder folder;
    ProjectConfig config = CurrentRecord();
    StoredOptions options = ChosenOptions();
    SetExistsRule(config, options, ExistsRule::Number);
    ASSERT_TRUE(SaveCurrentToFile(config, options, folder / "first.bsx").ok());
    const std::string first = ReadFileBytes(folder / "first.bsx");
    EXPECT_EQ(first,
              StoredBytes(RecordToStore(config, options)) + OptionsBlockBytes(config, options));

    ProjectConfig loaded = DefaultConfig();
    StoredOptions loadedOptions;
    ASSERT_TRUE(LoadCurrentFromFile(loaded, loadedOptions, folder / "first.bsx").ok());
    EXPECT_TRUE(SameOptions(loadedOptions, options));
    EXPECT_EQ(ExistsRuleOf(loaded, loadedOptions), ExistsRule::Number);
    ASSERT_TRUE(SaveCurrentToFile(loaded, loadedOptions, folder / "second.bsx").ok());
    EXPECT_EQ(ReadFileBytes(folder / "second.bsx"), first);

    // A reader of the record alone takes the same record, but asks where the block numbers.
    ProjectConfig recordOnly = DefaultConfig();
    ASSERT_TRUE(LoadCurrentFromFile(recordOnly, folder / "first.bsx").ok());
    EXPECT_EQ(ToBytes(recordOnly), ToBytes(RecordToStore(loaded, loadedOptions)));
    EXPECT_EQ(ExistsRuleOf(recordOnly, StoredOptions()), ExistsRule::Ask);
}

// Whatever follows the record, the record loads the same; the options are the file's or the
// defaults, never those the window held before. A block there but damaged is never taken in
// silence: the tool's load refuses the file, the window's takes the defaults and says why.
TEST(SettingsFile, FilesWithoutAGoodBlockLoadWithDefaultOptionsOrAreReported) {
    TempFolder folder;
    ProjectConfig config = CurrentRecord();
    config.bAskOverwrite = 0;  // so the block's rule is the one in force
    const std::string record = StoredBytes(RecordToStore(config, ChosenOptions()));
    const std::string block = OptionsBlockBytes(config, ChosenOptions());
    enum Outcome { Defaults, Read, Reported };
    const struct {
        const char* name;
        std::string file;
        Outcome outcome;
    } cases[] = {
        {"no block", record, Defaults},
        {"a short file", record.substr(0, 1000), Defaults},
        {"other bytes after the record", record + "trailing bytes\n", Reported},
        {"a block cut inside a line", record + block.substr(0, block.size() - 4), Reported},
        {"a block without its last newline", record + block.substr(0, block.size() - 1), Read},
        {"a block with a NUL", record + block + std::string(1, '\0') + "\n", Reported},
        {"a block too long to be ours", record + block + std::string(kMaxOptionsBlockSize, '\n'),
         Reported},
        {"a good block", record + block, Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(folder / "case.bsx", c.file);
        ProjectConfig loaded = CurrentRecord();
        StoredOptions options = ChosenOptions();
        options.picture.quality = 12;  // differs from the file's too
        const Status tool = LoadCurrentFromFile(loaded, options, folder / "case.bsx");
        EXPECT_EQ(tool.ok(), c.outcome != Reported) << tool.message();
        if (c.outcome == Reported) {
            EXPECT_NE(tool.message().find("was not loaded: its options after the record are "
                                          "damaged: "),
                      std::string::npos)
                << tool.message();
            EXPECT_EQ(RawBytes(loaded), RawBytes(CurrentRecord()));
        }
        std::string damage;
        loaded = CurrentRecord();
        ASSERT_TRUE(LoadCurrentFromFile(loaded, options, folder / "case.bsx", damage).ok());
        EXPECT_EQ(damage.empty(), c.outcome != Reported) << damage;
        ProjectConfig expected = CurrentRecord();
        std::memcpy(&expected, AfterLoad(CurrentRecord(), c.file).data(), sizeof expected);
        if (c.outcome == Read) {
            TakeStoredRule(expected, ChosenOptions());
        }
        EXPECT_EQ(RawBytes(loaded), RawBytes(expected));
        EXPECT_TRUE(SameOptions(options, c.outcome == Read ? ChosenOptions() : StoredOptions()));
    }
}

// A file saved with "skip" for taken names, then damaged as files are: each loads with the
// same rule, or falls back to asking, or is reported; none turns "skip" into "replace".
TEST(SettingsFile, DamagedSkipFilesNeverReplace) {
    TempFolder folder;
    ProjectConfig config = CurrentRecord();
    StoredOptions options;
    SetExistsRule(config, options, ExistsRule::Skip);
    ASSERT_TRUE(SaveCurrentToFile(config, options, folder / "skip.bsx").ok());
    const std::string saved = ReadFileBytes(folder / "skip.bsx");
    const auto replaced = [&saved](const std::string& from, const std::string& to) {
        std::string file = saved;
        file.replace(file.find(from), from.size(), to);
        return file;
    };
    const std::optional<ExistsRule> reported;
    const struct {
        const char* name;
        std::string file;
        std::optional<ExistsRule> rule;  // none: reported
    } cases[] = {
        {"as saved", saved, ExistsRule::Skip},
        {"the last byte dropped", saved.substr(0, saved.size() - 1), ExistsRule::Skip},
        {"lines ended by CR LF", replaced("=skip\n", "=skip\r\n"), ExistsRule::Skip},
        {"an unknown key added", saved + "later-option=1\n", ExistsRule::Skip},
        {"the block cut away", saved.substr(0, kConfigSize), ExistsRule::Ask},
        {"the rule's key mangled", replaced("when-file-exists", "when-file-exis7s"),
         ExistsRule::Ask},
        {"the rule's value mangled", replaced("=skip", "=sk1p"), reported},
        {"a line cut in half", saved.substr(0, kConfigSize + 20), reported},
        {"the block's magic broken", replaced("SCX1", "SCX9"), reported},
        {"a NUL in the block", replaced("=skip", std::string("=sk\0p", 5)), reported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(folder / "case.bsx", c.file);
        ProjectConfig loaded = DefaultConfig();
        StoredOptions read;
        const Status tool = LoadCurrentFromFile(loaded, read, folder / "case.bsx");
        EXPECT_EQ(tool.ok(), c.rule.has_value()) << tool.message();
        if (c.rule) {
            EXPECT_EQ(ExistsRuleOf(loaded, read), *c.rule);
        }
        // The window's load: the record always, a damaged block's options as the defaults.
        std::string damage;
        loaded = DefaultConfig();
        ASSERT_TRUE(LoadCurrentFromFile(loaded, read, folder / "case.bsx", damage).ok());
        EXPECT_EQ(damage.empty(), c.rule.has_value()) << damage;
        EXPECT_EQ(ExistsRuleOf(loaded, read), c.rule.value_or(ExistsRule::Ask));
        // A reader of the record alone asks.
        ProjectConfig recordOnly = DefaultConfig();
        ASSERT_TRUE(LoadCurrentFromFile(recordOnly, folder / "case.bsx").ok());
        EXPECT_EQ(ExistsRuleOf(recordOnly, StoredOptions()), ExistsRule::Ask);
    }
}

TEST(SettingsFile, RefusedLoadKeepsTheOptions) {
    TempFolder folder;
    ProjectConfig foreign = CurrentRecord();
    foreign.nFormat = static_cast<int32_t>(OutputFormats().entries.size());
    WriteFileBytes(folder / "foreign.bsx",
                   StoredBytes(foreign) + OptionsBlockBytes(foreign, StoredOptions()));
    ProjectConfig current = CurrentRecord();
    StoredOptions options = ChosenOptions();
    const Status refused = LoadCurrentFromFile(current, options, folder / "foreign.bsx");
    EXPECT_NE(refused.message().find("was not loaded"), std::string::npos);
    EXPECT_FALSE(LoadCurrentFromFile(current, options, folder / "missing.bsx").ok());
    EXPECT_TRUE(SameOptions(options, ChosenOptions()));
    EXPECT_EQ(RawBytes(current), RawBytes(CurrentRecord()));
}

TEST(SettingsFile, ExtensionIsAddedOnlyWhenThePathLacksItAnywhere) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"/a/b", "/a/b.bsx"},         {"/a/B.BSX", "/a/B.BSX"},     {"/a/b.Bsx", "/a/b.Bsx"},
        {"/x.bsx.d/f", "/x.bsx.d/f"}, {"/a/b.bs", "/a/b.bs.bsx"},   {"/a/bsx", "/a/bsx.bsx"},
        {"/a/Été", "/a/Été.bsx"},     {"/a/été.bsx", "/a/été.bsx"}, {"b", "b.bsx"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WithSettingsExtension(c.typed), c.saved) << c.typed;
    }
}

}  // namespace
}  // namespace scalindo
