// The three display texts and building an entry from a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <thread>

#include "filelist/FileEntry.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

// Compares the size, date and attribute texts with fixed strings, then checks that MakeFileEntry
// fills an entry from a real file and gives none for anything that is not a readable picture. The
// locale is passed to each formatter, so the expected texts do not follow the user's settings. The
// time zone is state of the whole process, which is why the date tests share a fixture that sets
// TZ and puts it back.
const QLocale kEnglishUS(QLocale::English, QLocale::UnitedStates);

// Whole kibibytes plus one (0 stays 0), grouped as the locale groups, even where the locale
// object leaves grouping out (QLocale::c() omits the separator by default).
TEST(FormatSizeText, CountsWholeKibibytesPlusOneInTheLocaleGrouping) {
    // The count is not a rounding up: 1024 bytes are one whole kibibyte and show as 2 KB.
    // 1,500,000 bytes hold 1464 whole ones and show as 1,465 KB.
    const struct {
        uint64_t bytes;
        QLocale locale;
        const char* text;
    } cases[] = {
        {0, kEnglishUS, "0 KB"},
        {1, kEnglishUS, "1 KB"},
        {1023, kEnglishUS, "1 KB"},
        {1024, kEnglishUS, "2 KB"},
        {2047, kEnglishUS, "2 KB"},
        {2048, kEnglishUS, "3 KB"},
        {1500000, kEnglishUS, "1,465 KB"},
        {1048576, kEnglishUS, "1,025 KB"},
        {5368709120ULL, kEnglishUS, "5,242,881 KB"},
        {5368709120ULL, QLocale(QLocale::German, QLocale::Germany), "5.242.881 KB"},
        {1048576, QLocale::c(), "1,025 KB"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatSizeText(c.bytes, c.locale), c.text)
            << c.bytes << " in " << c.locale.name().toStdString();
    }
}

// Runs each date test in UTC and then restores the caller's zone, so the tests that follow in the
// same process are not affected.
class FormatDateTextTest : public testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        // The value is copied before setenv runs, because changing the environment may invalidate
        // the pointer getenv returned.
        hadTz_ = old != nullptr;
        if (hadTz_)
            oldTz_ = old;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ; local time conversions are not all bound to
        // look at the variable again.
        tzset();
    }
    void TearDown() override {
        if (hadTz_) {
            setenv("TZ", oldTz_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // Kept apart from the text because an unset TZ and an empty one can mean different zones.
    bool hadTz_ = false;
    std::string oldTz_;
};

// 2021-03-04 00:00:00 UTC and 2021-03-04 13:05:09 UTC.
constexpr int64_t kMidnight = 1614816000;
// 47109 seconds after midnight, an hour past noon so that a 12-hour clock has to show 1 and PM.
constexpr int64_t kAfternoon = kMidnight + 13 * 3600 + 5 * 60 + 9;

TEST_F(FormatDateTextTest, MidnightShowsTheDateAlone) {
    EXPECT_EQ(FormatDateText(kMidnight, kEnglishUS), "3/4/21");
    // Zero is a real time, midnight at the start of 1970, and must not be taken for a missing
    // date.
    EXPECT_EQ(FormatDateText(0, kEnglishUS), "1/1/70");
}

TEST_F(FormatDateTextTest, OtherTimesShowDateSpaceTime) {
    const std::string text = FormatDateText(kAfternoon, kEnglishUS);
    // Only the start is compared, and PM is looked for separately, because the seconds and the
    // kind of space before PM depend on the locale data.
    EXPECT_EQ(text.rfind("3/4/21 1:05", 0), 0u) << text;
    EXPECT_NE(text.find("PM"), std::string::npos) << text;
    // One second past midnight is not midnight.
    EXPECT_NE(FormatDateText(kMidnight + 1, kEnglishUS), "3/4/21");
}

TEST_F(FormatDateTextTest, UsesTheLocalTimeZone) {
    // In this notation a positive number lies west of Greenwich. TearDown undoes the change.
    setenv("TZ", "EST5", 1);  // UTC-5, no daylight saving
    tzset();
    // 05:00 UTC is midnight in EST.
    EXPECT_EQ(FormatDateText(kMidnight + 5 * 3600, kEnglishUS), "3/4/21");
    // Midnight UTC is 19:00 of the day before in this zone, so both the date and the time must
    // move.
    const std::string text = FormatDateText(kMidnight, kEnglishUS);
    EXPECT_EQ(text.rfind("3/3/21 7:00", 0), 0u) << text;
    // Only times before 1970 UTC are refused, not local dates in 1969.
    const std::string epoch = FormatDateText(0, kEnglishUS);
    EXPECT_EQ(epoch.rfind("12/31/69 7:00", 0), 0u) << epoch;
}

TEST_F(FormatDateTextTest, UsesTheLocaleShortDate) {
    EXPECT_EQ(FormatDateText(kMidnight, QLocale(QLocale::German, QLocale::Germany)), "04.03.21");
}

TEST_F(FormatDateTextTest, BeforeNineteenSeventyIsInvalid) {
    // The last second before the limit; the zero tested above is the first one accepted.
    EXPECT_EQ(FormatDateText(-1, kEnglishUS), "Invalid DateTime");
    EXPECT_EQ(FormatDateText(-86400 * 365, kEnglishUS), "Invalid DateTime");
}

TEST_F(FormatDateTextTest, BeyondTheYear9999IsInvalid) {
    EXPECT_EQ(FormatDateText(253402300800LL, kEnglishUS), "Invalid DateTime");  // 10000-01-01
}

TEST(FormatAttributesText, WidthByHeightAndFormatName) {
    EXPECT_EQ(FormatAttributesText(640, 480, "JPEG"), "640x480 JPEG");
    EXPECT_EQ(FormatAttributesText(1, 1, "PNG"), "1x1 PNG");
}

class MakeFileEntryTest : public testing::Test {
protected:
    test::TempFolder folder_;
};

TEST_F(MakeFileEntryTest, FillsEveryTextFromThePing) {
    const std::string path = folder_ / "photo.jpg";
    test::MakePicture(path, 64, 48);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);

    auto entry = MakeFileEntry(path, kEnglishUS);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szPath, path);
    EXPECT_EQ(entry->szAttributes, "64x48 JPEG");
    // The expected texts come from the formatters tested above, so this checks that the file's
    // size and modification time reach the right fields.
    EXPECT_EQ(entry->szSize, FormatSizeText(static_cast<uint64_t>(info.st_size), kEnglishUS));
    EXPECT_EQ(entry->szModified, FormatDateText(info.st_mtim.tv_sec, kEnglishUS));
    EXPECT_EQ(entry->nImage, 0);
    EXPECT_EQ(entry->szMimeType, "image/jpeg");
}

TEST_F(MakeFileEntryTest, CameraRawAndTodaysFormatsAreListed) {
    const std::string raw = folder_ / "shot.dng";
    // Orientation 6 means a quarter turn, so 64 by 48 stored pixels are listed as 48x64.
    test::WriteFileBytes(raw, test::MakeDngBytes(64, 48, 6));  // stored sideways
    auto entry = MakeFileEntry(raw, kEnglishUS);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szAttributes, "48x64 DNG");
    for (const char* name : {"photo.heic", "photo.avif", "photo.webp"}) {
        test::MakePicture(folder_ / name, 30, 20);
        entry = MakeFileEntry(folder_ / name, kEnglishUS);
        ASSERT_TRUE(entry) << name;
        // Six characters cover the size and the space after it; the format name is left open for
        // these types.
        EXPECT_EQ(entry->szAttributes.substr(0, 6), "30x20 ") << name;
    }
}

TEST_F(MakeFileEntryTest, UsesTheFirstFrameAndTheFormatName) {
    const std::string path = folder_ / "anim.gif";
    test::MakeFrames(path, 20, 10, 3);
    auto entry = MakeFileEntry(path, kEnglishUS);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szAttributes, "20x10 GIF");
    EXPECT_EQ(entry->szMimeType, "image/gif");
}

TEST_F(MakeFileEntryTest, KeepsAPathLongerThan259Bytes) {
    std::string dir = folder_.path();
    // Four nested names of 80 bytes, each with its slash, make 324 bytes. The length comes from
    // nesting because a single name is commonly limited to 255 bytes.
    for (int i = 0; i < 4; ++i) {
        dir += "/" + std::string(80, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    }
    const std::string path = dir + "/picture.png";
    ASSERT_GT(path.size(), 259u);
    test::MakePicture(path, 5, 7);
    auto entry = MakeFileEntry(path, kEnglishUS);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szPath, path);
    EXPECT_EQ(entry->szAttributes, "5x7 PNG");
}

TEST_F(MakeFileEntryTest, NamesThatImageMagickWouldExpandAreTakenLiterally) {
    // Read as a pattern, [1] would ask for the second frame, which this picture does not have.
    const std::string path = folder_ / "50% [1] *.png";
    test::MakePicture(path, 3, 2);
    auto entry = MakeFileEntry(path, kEnglishUS);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->szAttributes, "3x2 PNG");
}

TEST_F(MakeFileEntryTest, NoPictureNoEntry) {
    // The name promises a JPEG, so the content has to decide.
    const std::string text = folder_ / "notes.jpg";
    test::WriteFileBytes(text, "this is not a picture\n");
    EXPECT_FALSE(MakeFileEntry(text, kEnglishUS));

    const std::string empty = folder_ / "empty.png";
    test::WriteFileBytes(empty, "");
    EXPECT_FALSE(MakeFileEntry(empty, kEnglishUS));

    EXPECT_FALSE(MakeFileEntry(folder_ / "missing.png", kEnglishUS));
    EXPECT_FALSE(MakeFileEntry(folder_.path(), kEnglishUS));
}

// A named pipe with a picture's name would block the loader's worker in the probe until
// someone writes to it, and then be read as a picture. Only plain files are probed: a
// writer that waits for the probe to open the pipe gets its reader only from the test.
TEST_F(MakeFileEntryTest, NamedPipeIsNotOpened) {
    // Real picture bytes go into the pipe, so a probe that did open it would produce an entry and
    // fail the test rather than be refused for bad content.
    const std::string picture = folder_ / "real.png";
    test::MakePicture(picture, 4, 4);
    const std::string bytes = test::ReadFileBytes(picture);
    const std::string pipe = folder_ / "pipe.png";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Needs its own thread, since opening a pipe for writing blocks until there is a reader.
    // Nothing ever reads the bytes, so they must fit the pipe's buffer, which a 4 by 4 picture
    // does.
    std::thread writer([&] {
        const int fd = open(pipe.c_str(), O_WRONLY);  // waits for a reader
        if (fd >= 0) {
            EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            close(fd);
        }
    });
    EXPECT_FALSE(MakeFileEntry(pipe, kEnglishUS));
    // O_NONBLOCK makes this open return at once even if the writer has not reached its own open
    // yet.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);  // frees the writer
    // Joined before the reader is closed, because writing to a pipe without a reader raises
    // SIGPIPE and would end the test program.
    writer.join();
    if (reader >= 0) {
        close(reader);
    }
}

TEST(PathsOf, KeepsOrder) {
    std::vector<FileEntry> entries(2);
    // Out of alphabetical order, so a sorted result would be noticed.
    entries[0].szPath = "/b";
    entries[1].szPath = "/a";
    EXPECT_EQ(PathsOf(entries), (std::vector<std::string>{"/b", "/a"}));
}

}  // namespace
}  // namespace scalindo
