// Several outputs of one input: read once, each sized, named and written on its own; names
// from templates; never-larger; the outputs kept with the stored options.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "engine/output/NameTemplate.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputPlan.h"
#include "engine/record/OutputPresets.h"
#include "engine/record/StoredOptions.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::ConfigWriting;
using test::MakePicture;
using test::PathExistsForTest;
using test::PingFormat;
using test::PingSize;
using test::TempFolder;

// Converts one input into a first output and a list of further OutputJob values, then checks the
// first on the ConvertResult itself and the others in its more list, in the order of the jobs.
// PictureReadsSoFar is a running count, so a test takes it before and after a conversion and
// compares the difference. Other tests check what is kept as text: file names made from templates,
// and the settings block that OptionsBlockBytes writes and ReadOptionsBlock reads back. Job and
// Sized build the further outputs, and files are written into temporary folders.
OutputJob Job(const std::string& path, const std::string& ext, const std::string& folder,
              int32_t width, int32_t height) {
    ProjectConfig config = ConfigWriting(ext, folder);
    config.nWidth = width;
    config.nHeight = height;
    return {path, config, ConvertOptions()};
}

// The boxes keep the shape of the 1200 x 800 input. A 1000 x 1000 box gives the factor 1000/1200,
// so the height is 800 * 0.833 = 666.7, rounded to 667; the 300 box gives 300 x 200 and the 60 box
// 60 x 40.
TEST(Outputs, ThreeOutputsReadTheInputOnce) {
    TempFolder folder;
    const std::string input = folder / "photo.jpg";
    MakePicture(input, 1200, 800);
    ProjectConfig config = ConfigWriting("jpg", folder.path());
    config.nWidth = 1000;
    config.nHeight = 1000;
    const std::vector<OutputJob> more = {Job(folder / "small.png", "png", folder.path(), 300, 300),
                                         Job(folder / "tiny.webp", "webp", folder.path(), 60, 60)};
    const uint64_t readsBefore = PictureReadsSoFar();
    const ConvertResult result = ConvertFile(input, folder / "photo-big.jpg", config,
                                             ExistsRule::Replace, ConvertOptions(), more);
    EXPECT_EQ(PictureReadsSoFar() - readsBefore, 1u);
    ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    // Only the further outputs are counted here; the first one is the result itself.
    ASSERT_EQ(result.more.size(), 2u);
    EXPECT_EQ(PingSize(folder / "photo-big.jpg"), (Size{1000, 667}));
    EXPECT_EQ(PingSize(folder / "small.png"), (Size{300, 200}));
    EXPECT_EQ(PingFormat(folder / "small.png"), "PNG");
    EXPECT_EQ(PingSize(folder / "tiny.webp"), (Size{60, 40}));
    for (const ConvertResult& each : result.more) {
        EXPECT_EQ(each.outcome, ConvertOutcome::Converted) << each.reason;
        EXPECT_EQ(each.written.size(), 1u);
    }
}

// The two edge rules take their length in width, and their callers pass 0 as the height; Fill uses
// both. The crop is set for every rule, so one helper serves all three.
ConvertOptions Sized(SizeRuleKind kind, int32_t width, int32_t height) {
    ConvertOptions options;
    options.size = {kind, width, height};
    options.crop = Gravity::Attention;
    return options;
}

// Every kind of input the one read meets (scaled JPEG, WebP, PNG and 16-bit TIFF reads,
// ImageMagick's read of transparency, grey and frames) makes three outputs of three rules
// from one decode: each of the right size, the first frame's where a format writes frames.
TEST(Outputs, EveryKindOfInputMakesEveryOutputFromOneRead) {
    TempFolder folder;
    const struct {
        const char* name;
        std::vector<std::string> drawing;  // convert's arguments before the output name
    } inputs[] = {
        {"photo.jpg", {"-size", "400x300", "plasma:", "-quality", "90"}},
        {"photo.webp", {"-size", "400x300", "plasma:"}},
        {"screen.png", {"-size", "400x300", "plasma:", "-depth", "8"}},
        {"deep.tif", {"-size", "400x300", "gradient:red-blue", "-depth", "16"}},
        {"clear.png", {"-size", "400x300", "gradient:red-none"}},
        {"grey.jpg", {"-size", "400x300", "gradient:", "-colorspace", "Gray"}},
        {"frames.gif", {"-size", "400x300", "xc:red", "xc:green", "xc:blue"}},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        const std::string path = folder / input.name;
        std::vector<std::string> drawing = {"convert"};
        drawing.insert(drawing.end(), input.drawing.begin(), input.drawing.end());
        drawing.push_back(path);
        test::RunMagick(drawing);
        // A new folder for each input: the three output names repeat, so a file left by the input
        // before could otherwise pass for this one's.
        TempFolder out;
        const std::vector<OutputJob> more = {{out / "long.webp", ConfigWriting("webp", out.path()),
                                              Sized(SizeRuleKind::LongEdge, 100, 0)},
                                             {out / "short.png", ConfigWriting("png", out.path()),
                                              Sized(SizeRuleKind::ShortEdge, 50, 0)}};
        // Taken after the input has been drawn, so that only the conversion lies between the two
        // counts.
        const uint64_t readsBefore = PictureReadsSoFar();
        const ConvertResult result =
            ConvertFile(path, out / "fill.jpg", ConfigWriting("jpg", out.path()),
                        ExistsRule::Replace, Sized(SizeRuleKind::Fill, 64, 64), more);
        EXPECT_EQ(PictureReadsSoFar() - readsBefore, 1u);
        // The table below takes the addresses of more[0] and more[1], so the test has to stop here
        // if there are fewer.
        ASSERT_EQ(result.more.size(), 2u);
        // Every input is 400 x 300. Fill gives exactly 64 x 64; a long edge of 100 gives 300 *
        // 100/400 = 75 for the other; a short edge of 50 gives 400 * 50/300 = 66.7, rounded to 67.
        const struct {
            const ConvertResult* result;
            Size size;
        } outputs[] = {
            {&result, {64, 64}}, {&result.more[0], {100, 75}}, {&result.more[1], {67, 50}}};
        for (const auto& output : outputs) {
            ASSERT_EQ(output.result->outcome, ConvertOutcome::Converted) << output.result->reason;
            // Guards the calls of front() below, which are undefined on an empty list.
            ASSERT_FALSE(output.result->written.empty());
            // The path comes from written and not from the job, because an input of several frames
            // can become several numbered files; the first is the one measured.
            EXPECT_EQ(PingSize(output.result->written.front()), output.size)
                << output.result->written.front();
        }
    }
}

// Each output keeps or replaces what is there on its own; one that cannot be made fails alone.
TEST(Outputs, EachOutputHasItsOwnOutcome) {
    TempFolder folder;
    const std::string input = folder / "photo.png";
    MakePicture(input, 200, 100);
    // These four bytes are no PNG, so any write to the file would show when it is read again
    // below.
    test::WriteFileBytes(folder / "taken.png", "kept");
    ProjectConfig config = ConfigWriting("jpg", folder.path());
    std::vector<OutputJob> more = {Job(folder / "taken.png", "png", folder.path(), 50, 50),
                                   Job(folder / "missing/x.png", "png", folder.path(), 50, 50)};
    const ConvertResult result =
        ConvertFile(input, folder / "first.jpg", config, ExistsRule::Skip, ConvertOptions(), more);
    // The first output stays Converted although a further one fails: its outcome does not sum up
    // the others, and a caller has to look through more as well.
    EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    ASSERT_EQ(result.more.size(), 2u);
    // The Skip rule given for the first output holds for the further ones too.
    EXPECT_EQ(result.more[0].outcome, ConvertOutcome::Skipped);
    EXPECT_EQ(test::ReadFileBytes(folder / "taken.png"), "kept");
    // The folder "missing" was never made, so this output has nowhere to go; the failure must
    // carry a reason.
    EXPECT_EQ(result.more[1].outcome, ConvertOutcome::Failed);
    EXPECT_FALSE(result.more[1].reason.empty());
}

TEST(Outputs, NeverLargerKeepsTheInputsBytesOnlyWhenTheyAreSmaller) {
    TempFolder folder;
    // A quality-30 JPEG re-encoded at 95 grows; made smaller it does not count.
    const std::string input = folder / "low.jpg";
    MakePicture(input, 300, 200, "plasma:");
    // Writes over its own input, so the picture on disk is the quality-30 one before its bytes are
    // taken.
    test::RunMagick({"convert", input, "-quality", "30", input});
    const std::string inputBytes = test::ReadFileBytes(input);
    // The input's bytes may stand in for the output only if nothing was asked that they do not
    // already satisfy. A smaller size or removed metadata rules them out, even where the encoded
    // file is the larger one.
    const struct {
        const char* name;
        bool resize;
        bool strip;
        bool keptBytes;
    } cases[] = {
        {"same size and format: the input's bytes", false, false, true},
        {"made smaller: encoded", true, false, false},
        {"metadata to remove: encoded", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder out;
        ProjectConfig config = ConfigWriting("jpg", out.path());
        // The 100 x 100 box is set in every case but counts only with bResize at 1; otherwise the
        // 300 x 200 picture keeps its size and its bytes can be used.
        config.bResize = c.resize ? 1 : 0;
        config.nWidth = 100;
        config.nHeight = 100;
        ConvertOptions options;
        options.neverLarger = true;
        options.quality = 95;
        options.strip = c.strip;
        const ConvertResult result =
            ConvertFile(input, out / "low.jpg", config, ExistsRule::Replace, options);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        EXPECT_EQ(result.keptInputBytes, c.keptBytes);
        // Compares the file itself, so the flag checked above cannot claim kept bytes that were
        // not written.
        EXPECT_EQ(test::ReadFileBytes(out / "low.jpg") == inputBytes, c.keptBytes);
    }
}

TEST(NameTemplate, EveryTokenAndEveryRefusal) {
    NameFacts facts;
    // Gives three tokens: {name} is IMG_0042 without its extension, {ext} is JPG in the input's
    // own capitals, and {folder} is "2026 trip", the last folder alone and not the whole path.
    facts.inputPath = "/photos/2026 trip/IMG_0042.JPG";
    facts.size = {1920, 1280};
    // EXIF writes the day with colons. A plain {date} turns it into 2026-07-14, while {date:%Y/%m}
    // follows the given format, whose slash does make a folder: 2026/07.
    facts.exifDate = "2026:07:14 09:30:00";
    facts.counter = 7;
    facts.label = "web";
    // Accepted templates may make folders below /out. Refused are those that climb with "..",
    // start at the root, have an empty step ("a//"), name an unknown token, leave a brace
    // unmatched, give {counter} a width that is no number, or are empty.
    const struct {
        const char* text;
        const char* path;  // "" when refused
    } cases[] = {
        {"{name}", "/out/IMG_0042.jpg"},
        {"{name}-{width}x{height}", "/out/IMG_0042-1920x1280.jpg"},
        {"{date}_{name}", "/out/2026-07-14_IMG_0042.jpg"},
        {"{date:%Y/%m}/{name}", "/out/2026/07/IMG_0042.jpg"},
        {"{counter}", "/out/7.jpg"},
        {"{counter:4}-{ext}", "/out/0007-JPG.jpg"},
        {"{folder}/{output}/{name}", "/out/2026 trip/web/IMG_0042.jpg"},
        {"thumbs/{name}", "/out/thumbs/IMG_0042.jpg"},
        {"../{name}", ""},
        {"a/../../{name}", ""},
        {"/tmp/{name}", ""},
        {"a//{name}", ""},
        {"{nme}", ""},
        {"{name", ""},
        {"name}", ""},
        {"{counter:x}", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string path;
        // The first argument supplies the folder /out and the extension .jpg; the template
        // replaces only what lies between. So {counter:4}-{ext} with counter 7 becomes
        // /out/0007-JPG.jpg.
        const Status made = PathFromTemplate("/out/IMG_0042.jpg", c.text, facts, path);
        EXPECT_EQ(made.ok(), std::string(c.path) != "") << made.message();
        if (made.ok()) {
            EXPECT_EQ(path, c.path);
        }
        // The check without facts must agree with the real naming in every case, so that a
        // template can be refused before there is a picture.
        EXPECT_EQ(CheckNameTemplate(c.text).ok(), std::string(c.path) != "");
    }
}

TEST(NameTemplate, AFactNeverMakesAFolderOrLeavesTheOutputFolder) {
    NameFacts facts;
    facts.inputPath = "/p/x.png";
    // A label with slashes and dots, as free text could hold.
    facts.label = "../a/b";
    std::string path;
    ASSERT_TRUE(PathFromTemplate("/out/x.jpg", "{output}-{name}", facts, path).ok());
    // Slashes out of a fact become underscores, so "../a/b" turns into ".._a_b" and stays one part
    // of a file name. Only slashes written in the template or its date format separate folders.
    EXPECT_EQ(path, "/out/.._a_b-x.jpg");
    // Width and date are facts of the picture, so it has to be opened before the output can be
    // named; name and counter are known without it.
    EXPECT_TRUE(TemplateNeedsPicture("{name}-{width}"));
    EXPECT_TRUE(TemplateNeedsPicture("{date:%Y}"));
    EXPECT_FALSE(TemplateNeedsPicture("{name}-{counter:3}"));
}

// Three outputs in a settings block, read back the same; a reader of the record alone still
// has the first output, and the block's first lines are what older versions wrote.
TEST(Outputs, ThreeOutputsKeptWithTheStoredOptions) {
    StoredOptions options;
    options.picture.quality = 90;
    options.picture.name = "{name}-main";
    for (const char* name : {"Thumbnail 256 square", "Web 1920"}) {
        // The pointer is followed unchecked, so both names must remain built-in presets:
        // FindPreset returns null for a name it does not know.
        options.moreOutputs.push_back(FindPreset(name, {})->recipe);
    }
    options.moreOutputs[1].picture.maxBytes = 500 * 1024;
    options.moreOutputs[1].shape.nFormat = 7;
    options.presets.push_back({"Mine", options.moreOutputs[0]});
    const ProjectConfig config = DefaultConfig();
    const std::string block = OptionsBlockBytes(config, options);
    // rfind with position 0 looks only at the start, so this is a test for a prefix. Changing the
    // marker, the order or the wording of these lines breaks it.
    EXPECT_EQ(block.rfind("SCX1quality=90\nstrip-metadata=no\nbackground=white\n", 0), 0u);
    StoredOptions read;
    ASSERT_TRUE(
        ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(), read));
    // Writing again what was read must give the same bytes, which shows a value the reader drops.
    // A value the writer leaves out would be missing from both blocks, hence the single checks
    // below.
    EXPECT_EQ(OptionsBlockBytes(config, read), block);
    ASSERT_EQ(read.moreOutputs.size(), 2u);
    EXPECT_EQ(read.moreOutputs[0].picture.size.kind, SizeRuleKind::Fill);
    EXPECT_EQ(read.moreOutputs[0].picture.crop, Gravity::Attention);
    EXPECT_EQ(read.moreOutputs[1].picture.maxBytes, 500 * 1024);
    EXPECT_EQ(read.moreOutputs[1].shape.nFormat, 7);
    EXPECT_EQ(read.picture.name, "{name}-main");
    ASSERT_EQ(read.presets.size(), 1u);
    EXPECT_EQ(read.presets[0].name, "Mine");
    EXPECT_TRUE(NeedsOptionsBlock(config, read));
}

// The numbers of a further output come back as they were written, whatever the factor the
// record could hold (a block the reader refused would lose every option after the record).
TEST(Outputs, DecimalsOfAnOutputComeBackExactly) {
    const struct {
        float scale;
        double sharpen;
    } cases[] = {{0.5f, 0.5}, {15.0f, 10.0}, {0.333f, 0.25}, {0.001f, 1.0 / 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        StoredOptions options;
        OutputRecipe recipe;
        // The factor goes with the percent mode, so both are set.
        recipe.shape.nResizeMode = kResizePercent;
        recipe.shape.fScale = c.scale;
        recipe.picture.sharpen = c.sharpen;
        options.moreOutputs.push_back(recipe);
        const std::string block = OptionsBlockBytes(DefaultConfig(), options);
        StoredOptions read;
        std::string damage;
        ASSERT_TRUE(ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(),
                                     read, &damage))
            << damage;
        ASSERT_EQ(read.moreOutputs.size(), 1u);
        // Compared exactly and not within a tolerance: 0.333f and 1.0/3 have no exact binary form,
        // so the text needs enough digits to lead back to the same value.
        EXPECT_EQ(read.moreOutputs[0].shape.fScale, c.scale);
        EXPECT_EQ(read.moreOutputs[0].picture.sharpen, c.sharpen);
        EXPECT_EQ(OptionsBlockBytes(DefaultConfig(), read), block);
    }
}

TEST(Outputs, DamagedOutputLinesRefuseTheBlock) {
    // One damaged value for each kind of line: a fill with no width, a crop and a format that do
    // not exist. The two lines numbered 1 differ: for outputs the number is unused, for presets it
    // is in use.
    for (const char* line : {"output.2.size-rule=fill:0x5", "output.2.crop=middle",
                             "output.2.format=xyz", "output.1.quality=5", "preset.1.quality=5"}) {
        SCOPED_TRACE(line);
        // The marker and a single line make the whole block, so the answer depends on that line
        // alone.
        const std::string block = std::string("SCX1") + line + "\n";
        StoredOptions read;
        const bool ok =
            ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(), read);
        // output.1 is no further output's number: kept as a later version's line.
        if (std::string(line).rfind("output.1.", 0) == 0) {
            EXPECT_TRUE(ok);
            // Further outputs are numbered from 2, since the first is the record's own. A line for
            // output.1 is therefore unknown rather than damaged, and is kept and not dropped.
            EXPECT_EQ(read.unknownLines.size(), 1u);
        } else {
            EXPECT_FALSE(ok);
        }
    }
}

// A new output starts as the record's defaults would make it.
TEST(Outputs, ANewOutputHasTheRecordsDefaults) {
    // A const object without an initializer compiles only while the type gives its fields their
    // defaults.
    const OutputShape fresh;
    const OutputShape recorded = ShapeOf(DefaultConfig());
    // memcmp below also compares padding, whose bytes are unspecified. Ten fields of four bytes
    // make 40, so there is none; adding a field stops the build here until this count is looked at
    // again.
    static_assert(sizeof(OutputShape) == 10 * 4, "ten plain fields, no padding");
    EXPECT_EQ(std::memcmp(&fresh, &recorded, sizeof fresh), 0);
}

TEST(Outputs, PresetsAreFoundByTheirNamesAsPeopleTypeThem) {
    // With an empty list of own presets only the built-in ones can match. Capitals and spaces do
    // not count, and a typed x serves as well as the multiplication sign, but the number has to be
    // right.
    EXPECT_NE(FindPreset("feed 1080 x 1350", {}), nullptr);
    // The two bytes are the multiplication sign in UTF-8. The space after \x97 also ends the
    // escape, which would otherwise take in following hex digits.
    EXPECT_NE(FindPreset("Feed 1080 \xC3\x97 1350", {}), nullptr);
    EXPECT_NE(FindPreset("web1920", {}), nullptr);
    EXPECT_EQ(FindPreset("Web 1921", {}), nullptr);
    const std::vector<OutputPreset> own = {{"Web 1920", OutputRecipe()}};
    // Comparing addresses shows that the entry is the caller's own and not the built-in one of
    // that name. The pointer leads into the vector, so it is good only as long as that list lives
    // and is not changed.
    EXPECT_EQ(FindPreset("web 1920", own), &own[0]);  // the user's own first
}

}  // namespace
}  // namespace scalindo
