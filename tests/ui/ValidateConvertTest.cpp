// The checks before a batch: their order, the folder completion and creation, the sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/batch/ValidateConvert.h"
#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

// The switch has no default, so a compiler can warn when a new control is missing here. The "?"
// after it serves a value outside the enumeration.
const char* ControlName(ConvertControl control) {
    switch (control) {
        case ConvertControl::AddFiles:
            return "AddFiles";
        case ConvertControl::OutputFolder:
            return "OutputFolder";
        case ConvertControl::NewWidth:
            return "NewWidth";
        case ConvertControl::NewHeight:
            return "NewHeight";
        case ConvertControl::Percentage:
            return "Percentage";
    }
    return "?";
}

// The message's name in the string table, so a log reads "message NO_FILES", not a number;
// "text" for a message worded on the spot.
std::string TextName(int textId) {
    // Id 0 marks a message whose wording is not in the string table. Tests that meet it compare
    // the text itself as well.
    switch (textId) {
        case 0:
            return "text";
        case IDS_NO_FILES:
            return "NO_FILES";
        case IDS_BAD_WIDTH:
            return "BAD_WIDTH";
        case IDS_BAD_PERCENT:
            return "BAD_PERCENT";
        case IDS_NO_FOLDER:
            return "NO_FOLDER";
        case IDS_BAD_HEIGHT:
            return "BAD_HEIGHT";
        case IDS_CREATE_FOLDER:
            return "CREATE_FOLDER";
        case IDS_CREATE_FOLDER_FAILED:
            return "CREATE_FOLDER_FAILED";
    }
    // An id not listed above still shows its number, so a failed comparison tells which message
    // came.
    return "unknown text " + std::to_string(textId);
}

// Writes down every call, so that a test can compare the whole conversation.
class RecordingFrontEnd : public ValidateConvertFrontEnd {
public:
    // No is the default, so a test that sets no answer gets no folder created by the question.
    FolderAnswer answer = FolderAnswer::No;
    // One short line for each call, in the order of the calls. Comparing the whole log also proves
    // that nothing else was shown or asked.
    std::vector<std::string> log;
    // Holds messages and questions together in order, so back() is the last one of either kind,
    // with the text and kind that the log leaves out.
    std::vector<ConvertMessage> messages;

    void ShowMessage(const ConvertMessage& message) override {
        messages.push_back(message);
        log.push_back("message " + TextName(message.textId));
    }
    // Every question of a run gets the same prepared answer.
    FolderAnswer AskYesNo(const ConvertMessage& question) override {
        messages.push_back(question);
        log.push_back("ask " + TextName(question.textId));
        return answer;
    }
    void FocusControl(ConvertControl control) override {
        log.push_back(std::string("focus ") + ControlName(control));
    }
    // In the tests below "show" appears when a relative folder has been completed, before any
    // question about it.
    void ShowOutputFolder(const std::string& folder) override { log.push_back("show " + folder); }
    // "add" comes once the folder is there, whether it existed before or has just been made, and
    // ahead of the size checks.
    void AddOutputFolder(const std::string& folder) override { log.push_back("add " + folder); }
};

using Log = std::vector<std::string>;

// The default picture path is not created by the tests. The checks pass with it, as they work on
// the path's text.
ProjectRecord RecordFor(const std::string& folder, PathList files = {"/pics/a.png"}) {
    ProjectRecord record{DefaultConfig(), std::move(files), StoredOptions{}};
    // EXPECT and not ASSERT, because ASSERT needs a function that returns nothing. A folder the
    // field does not take is reported here, next to its cause.
    EXPECT_TRUE(SetFieldText(record.config.szOutputFolder, folder));
    return record;
}

TEST(ValidateConvertTest, RefusalsComeInOrderAndFocusTheirControl) {
    test::TempFolder temp;
    const std::string folder = temp.path();
    struct Case {
        const char* name;
        PathList files;
        std::string folder;
        // A plain function pointer, so the lambdas in the table must not capture anything. It
        // changes the default settings after the row's folder and files are in place.
        void (*adjust)(ProjectConfig&);
        bool passes;
        // The exact conversation expected; an empty log means that the front end is not called at
        // all.
        Log log;
    };
    auto noop = [](ProjectConfig&) {};
    // The rows follow the order of the checks: files, folder, sizes. The first refusal ends the
    // run, which is why the row with both width and height 0 logs BAD_WIDTH alone. A percentage
    // must be finite and above 0, so even 1e-45f, which rounds to the smallest positive float,
    // passes. With the output path off no folder step runs, but the sizes are still tested. With
    // resizing off, or with mode 2, a width of 0 does no harm.
    const Case cases[] = {
        {"empty list beats everything",
         {},
         "",
         [](ProjectConfig& c) { c.nWidth = 0; },
         false,
         {"message NO_FILES", "focus AddFiles"}},
        {"empty folder, output path on",
         {"/pics/a.png"},
         "",
         noop,
         false,
         {"message NO_FOLDER", "focus OutputFolder"}},
        {"empty folder, output path off: no folder is needed",
         {"/pics/a.png"},
         "",
         [](ProjectConfig& c) { c.bChangeFolder = 0; },
         true,
         {}},
        {"missing folder, output path off: nothing asked, sizes still checked",
         {"/pics/a.png"},
         folder + "/not/made",
         [](ProjectConfig& c) { c.bChangeFolder = 0, c.nWidth = 0; },
         false,
         {"message BAD_WIDTH", "focus NewWidth"}},
        {"relative folder, output path off: not completed or recorded",
         {"/pics/a.png"},
         "out",
         [](ProjectConfig& c) { c.bChangeFolder = 0; },
         true,
         {}},
        {"width 0 after the folder steps",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nWidth = 0, c.nHeight = 0; },
         false,
         {"add " + folder, "message BAD_WIDTH", "focus NewWidth"}},
        {"height below 0",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nHeight = -5; },
         false,
         {"add " + folder, "message BAD_HEIGHT", "focus NewHeight"}},
        {"percentage 0",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = 0; },
         false,
         {"add " + folder, "message BAD_PERCENT", "focus Percentage"}},
        {"percentage negative, pixel sizes bad but unused",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = -1, c.nWidth = 0; },
         false,
         {"add " + folder, "message BAD_PERCENT", "focus Percentage"}},
        {"percentage not a number",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = std::nanf(""); },
         false,
         {"add " + folder, "message BAD_PERCENT", "focus Percentage"}},
        {"percentage infinite",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = HUGE_VALF; },
         false,
         {"add " + folder, "message BAD_PERCENT", "focus Percentage"}},
        {"percentage minus infinite",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = -HUGE_VALF; },
         false,
         {"add " + folder, "message BAD_PERCENT", "focus Percentage"}},
        {"percentage tiny but above 0 passes",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = 1e-45f; },
         true,
         {"add " + folder}},
        {"resize off tests no size",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.bResize = 0, c.nWidth = 0, c.fScale = 0; },
         true,
         {"add " + folder}},
        {"unknown mode tests no size",
         {"/pics/a.png"},
         folder,
         [](ProjectConfig& c) { c.nResizeMode = 2, c.nWidth = 0, c.fScale = 0; },
         true,
         {"add " + folder}},
        {"defaults pass", {"/pics/a.png"}, folder, noop, true, {"add " + folder}},
    };
    for (const Case& c : cases) {
        // Record and front end are made anew for each row, so neither a completed folder nor an
        // old log reaches the next one.
        ProjectRecord record = RecordFor(c.folder, c.files);
        c.adjust(record.config);
        RecordingFrontEnd frontEnd;
        // This call fills the log, so it has to come before the comparison below.
        EXPECT_EQ(ValidateConvert(record, frontEnd), c.passes) << c.name;
        EXPECT_EQ(frontEnd.log, c.log) << c.name;
    }
}

// The window asks the same of its sizes as the tool: a factor or a box that every picture it
// reaches would take beyond the pixel limits is refused with the sizes, at its control.
TEST(ValidateConvertTest, ResizeNoPictureSurvivesIsRefusedAtItsControl) {
    test::TempFolder temp;
    const std::string folder = temp.path();
    // The largest factor follows from the smallest picture, 1 x 1: factor 16000 gives 16000 x
    // 16000 = 256,000,000 pixels, exactly the limit, while 16001 gives 256,032,001. A box is
    // refused when no picture can come out within 65500 a side. With the aspect kept, 800 x 100000
    // passes, since a square picture becomes 800 x 800; stretched, every result would be 100000
    // high.
    const struct {
        const char* name;
        void (*adjust)(ProjectConfig&);
        const char* refusal;  // empty: passes
        // The log line expected for the focus; not used in rows that pass.
        const char* control;
    } cases[] = {
        {"factor 16000", [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = 16000; },
         "", ""},
        {"factor 16001", [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = 16001; },
         "the factor 16001 makes every picture larger than 256 megapixels; the largest factor is "
         "16000",
         "focus Percentage"},
        {"the field's largest factor",
         [](ProjectConfig& c) { c.nResizeMode = kResizePercent, c.fScale = 99999; },
         "the factor 99999 makes every picture larger than 256 megapixels; the largest factor is "
         "16000",
         "focus Percentage"},
        {"box beyond the side limit, enlarging",
         [](ProjectConfig& c) { c.nWidth = 100000, c.nHeight = 75000, c.bNoEnlarge = 0; },
         "the target 100000 \xC3\x97 75000 is larger than the limit of 65500 pixels a side",
         "focus NewWidth"},
        {"box beyond the side limit, never enlarging: it only shrinks",
         [](ProjectConfig& c) { c.nWidth = 100000, c.nHeight = 75000, c.bNoEnlarge = 1; }, "", ""},
        {"one side beyond, keeping the aspect",
         [](ProjectConfig& c) { c.nWidth = 800, c.nHeight = 100000, c.bNoEnlarge = 0; }, "", ""},
        {"one side beyond, stretched",
         [](ProjectConfig& c) { c.nWidth = 800, c.nHeight = 100000, c.bKeepAspect = 0; },
         "the target 800 \xC3\x97 100000 is larger than the limit of 65500 pixels a side",
         "focus NewWidth"},
    };
    for (const auto& c : cases) {
        // Adds the row's name to each failure below, so the single checks need not repeat it.
        SCOPED_TRACE(c.name);
        ProjectRecord record = RecordFor(folder);
        c.adjust(record.config);
        RecordingFrontEnd frontEnd;
        const bool passes = *c.refusal == '\0';
        EXPECT_EQ(ValidateConvert(record, frontEnd), passes);
        if (passes) {
            // These limits are tested after the folder steps, so a row that passes still logs the
            // added folder.
            EXPECT_EQ(frontEnd.log, Log{"add " + folder});
        } else {
            // The extra parentheses keep the commas of the braced list from being read as further
            // macro arguments.
            EXPECT_EQ(frontEnd.log, (Log{"add " + folder, "message text", c.control}));
            // ASSERT, because the next line reads element 0 and must not run on an empty list.
            ASSERT_EQ(frontEnd.messages.size(), 1u);
            EXPECT_EQ(frontEnd.messages[0].text, c.refusal);
        }
    }
}

TEST(ValidateConvertTest, MessagesUseTheStringTableTexts) {
    // With an empty folder and the default settings, which write to an output folder, the folder
    // check is the one that refuses.
    ProjectRecord record = RecordFor("");
    RecordingFrontEnd frontEnd;
    // The result is not looked at here, since the table of refusals above covers it; this test is
    // about the wording and the kind.
    ValidateConvert(record, frontEnd);
    ASSERT_EQ(frontEnd.messages.size(), 1u);
    EXPECT_EQ(frontEnd.messages[0].text, "Output folder has not been specified.");
    // A folder left out is a warning, while a folder that cannot be made or is too long is
    // reported as an error in the tests below.
    EXPECT_EQ(frontEnd.messages[0].kind, MessageKind::Warning);
}

TEST(ValidateConvertTest, CompletesFolderTexts) {
    // A bare name is put into the folder of the first file: "out" with "/pics/a.png" gives
    // "/pics/out", and the second file's folder plays no part. A text with a slash in it, such as
    // "sub/out", stays as it is, unless it begins with "~/".
    struct Case {
        std::string folder;
        PathList files;
        std::string expected;
    } cases[] = {
        {"out", {"/pics/a.png", "/other/b.png"}, "/pics/out"},
        {"out", {"/a.png"}, "/out"},
        {"out", {"a.png"}, "out"},  // no folder in the first path: unchanged
        {"~", {"/pics/a.png"}, "/home/u"},
        {"~/", {"/pics/a.png"}, "/home/u/"},
        {"~/x/y", {"/pics/a.png"}, "/home/u/x/y"},
        {"~x", {"/pics/a.png"}, "/pics/~x"},  // only "~" or "~/" is the home folder
        {"sub/out", {"/pics/a.png"}, "sub/out"},
        {"/abs/out", {"/pics/a.png"}, "/abs/out"},
        {"über", {"/bilder/ä/a.png"}, "/bilder/ä/über"},
    };
    for (const auto& c : cases) {
        // The home folder is passed in as an argument, so the expected texts do not depend on the
        // account that runs the tests.
        EXPECT_EQ(CompleteOutputFolder(c.folder, c.files, "/home/u"), c.expected) << c.folder;
    }
}

TEST(ValidateConvertTest, RelativeFolderIsCompletedThenAnsweredNo) {
    test::TempFolder temp;
    // The picture itself is not created; its path just supplies the folder that "out" is completed
    // with.
    ProjectRecord record = RecordFor("out", {temp / "a.png"});
    RecordingFrontEnd frontEnd;
    frontEnd.answer = FolderAnswer::No;

    EXPECT_FALSE(ValidateConvert(record, frontEnd));

    std::string completed = temp / "out";
    // The completed path is shown before the question, so the user sees which folder is meant.
    // After No there is no "add", and the focus returns to the folder field.
    EXPECT_EQ(frontEnd.log, (Log{"show " + completed, "ask CREATE_FOLDER", "focus OutputFolder"}));
    // The completed path stays in the record although the answer was No, so a second attempt
    // starts from the full path.
    EXPECT_EQ(FieldText(record.config.szOutputFolder), completed);
    EXPECT_EQ(frontEnd.messages.back().text, FormatStringText(IDS_CREATE_FOLDER, completed));
    EXPECT_FALSE(platform::PathExists(completed));
}

TEST(ValidateConvertTest, MissingFolderAnsweredYesIsCreatedWithItsParents) {
    test::TempFolder temp;
    std::string folder = temp / "x/y/z";
    ProjectRecord record = RecordFor(folder, {temp / "a.png"});
    record.config.nWidth = 0;  // refused only after the folder is made
    RecordingFrontEnd frontEnd;
    frontEnd.answer = FolderAnswer::Yes;

    EXPECT_FALSE(ValidateConvert(record, frontEnd));

    // There is no "show", because an absolute folder needs no completion. The folder is added
    // before the width is refused.
    EXPECT_EQ(frontEnd.log,
              (Log{"ask CREATE_FOLDER", "add " + folder, "message BAD_WIDTH", "focus NewWidth"}));
    // All three levels were missing. They remain although the run was refused afterwards, so a
    // late refusal does not undo the creation.
    EXPECT_TRUE(platform::IsDirectory(temp / "x"));
    EXPECT_TRUE(platform::IsDirectory(temp / "x/y"));
    EXPECT_TRUE(platform::IsDirectory(folder));
}

TEST(ValidateConvertTest, FolderThatCannotBeMadeIsReportedAsAnError) {
    test::TempFolder temp;
    // A plain file in the place of a parent folder makes the creation fail for every user, root
    // included, which a test based on permissions would not.
    test::WriteFileBytes(temp / "file", "not a folder");
    std::string folder = temp / "file/sub";
    ProjectRecord record = RecordFor(folder, {temp / "a.png"});
    RecordingFrontEnd frontEnd;
    frontEnd.answer = FolderAnswer::Yes;

    EXPECT_FALSE(ValidateConvert(record, frontEnd));

    // A failed creation leaves out the "add", so the folder is not recorded, and the sizes are not
    // reached.
    EXPECT_EQ(frontEnd.log,
              (Log{"ask CREATE_FOLDER", "message CREATE_FOLDER_FAILED", "focus OutputFolder"}));
    EXPECT_EQ(frontEnd.messages.back().text, FormatStringText(IDS_CREATE_FOLDER_FAILED, folder));
    EXPECT_EQ(frontEnd.messages.back().kind, MessageKind::Error);
}

// A folder inside the temporary folder whose completed output folder "<folder>/outputs" is
// `length` bytes long.
std::string FolderGivingOutputLength(const test::TempFolder& temp, size_t length) {
    // With a temporary path of 20 bytes and a length of 260, fixed is 20 + 1 + 8 = 29 and the name
    // gets 231 letters. The length must not be below fixed: the subtraction is unsigned and would
    // wrap to a huge count.
    size_t fixed = temp.path().size() + std::string("/").size() + std::string("/outputs").size();
    return temp / std::string(length - fixed, 'd');
}

TEST(ValidateConvertTest, CompletedFolderTooLongForTheRecordIsRefusedUnchanged) {
    test::TempFolder temp;
    // Makes the completed path exactly kTextSize bytes long, one more than the field can hold, so
    // this is the shortest path that must be refused.
    std::string deep = FolderGivingOutputLength(temp, kTextSize);
    ProjectRecord record = RecordFor("outputs", {deep + "/a.png"});
    RecordingFrontEnd frontEnd;
    // Yes is set on purpose: if the question were asked after all, the folder would be made and
    // the last check would notice it.
    frontEnd.answer = FolderAnswer::Yes;

    EXPECT_FALSE(ValidateConvert(record, frontEnd));

    // Neither "show" nor "ask" appears, so the length is tested before the completed path is shown
    // or the user is questioned.
    EXPECT_EQ(frontEnd.log, (Log{"message text", "focus OutputFolder"}));
    EXPECT_EQ(frontEnd.messages.back().text, FolderTooLongText(deep + "/outputs"));
    EXPECT_EQ(frontEnd.messages.back().kind, MessageKind::Error);
    // The record keeps the text as typed, neither cut short nor half completed.
    EXPECT_EQ(FieldText(record.config.szOutputFolder), "outputs");
    EXPECT_FALSE(platform::PathExists(deep));
}

TEST(ValidateConvertTest, CompletedFolderOf259BytesIsKept) {
    test::TempFolder temp;
    // One byte shorter than in the test before, which makes this the longest path that is
    // accepted. The two tests together pin the limit from both sides.
    std::string fits = FolderGivingOutputLength(temp, kTextSize - 1);
    ProjectRecord record = RecordFor("outputs", {fits + "/a.png"});
    RecordingFrontEnd frontEnd;
    // The answer No ends the run right after the question, so the long folder is not created and
    // the log stops there.
    frontEnd.answer = FolderAnswer::No;

    EXPECT_FALSE(ValidateConvert(record, frontEnd));

    EXPECT_EQ(frontEnd.log,
              (Log{"show " + fits + "/outputs", "ask CREATE_FOLDER", "focus OutputFolder"}));
    // Reading the path back in full shows that the last byte was not lost on the way into the
    // record.
    EXPECT_EQ(FieldText(record.config.szOutputFolder), fits + "/outputs");
}

}  // namespace
}  // namespace scalindo
