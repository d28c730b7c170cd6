// The coders a batch opens before its workers start: those its inputs' content and its outputs
// name, with what they read or write through, and nothing else. Each case runs in a process of
// its own (one CTest entry per case), so what a case opened is all its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/batch/BatchCoders.h"
#include "engine/batch/BatchRunner.h"
#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/MagickPreload.h"
#include "platform/FileSystem.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::TempFolder;
using Names = std::set<std::string>;

Names Minus(const Names& all, const Names& taken) {
    Names left;
    for (const std::string& name : all) {
        if (taken.count(name) == 0) {
            left.insert(name);
        }
    }
    return left;
}

struct Input {
    std::string name;                  // the file's name; the batch sniffs its bytes
    std::string writtenAs{};           // the format convert writes ("png:"); empty: the name's
    std::vector<std::string> extra{};  // convert's settings before the name
};

struct BatchCase {
    const char* label;
    std::vector<Input> inputs;
    std::vector<std::string> outputs;  // output extensions; the first is the record's
    Names modules;                     // the coder modules the batch opens
};

void PrintTo(const BatchCase& c, std::ostream* os) {
    *os << c.label;
}

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Drawn by the convert program in a process of its own, so drawing them opens no coder here.
std::vector<std::string> MakeInputs(const TempFolder& folder, const std::vector<Input>& inputs) {
    std::vector<std::string> files;
    for (const Input& input : inputs) {
        std::string command = "convert -size 300x200 gradient:red-blue";
        for (const std::string& word : input.extra) {
            command += " " + Quoted(word);
        }
        command += " " + Quoted(input.writtenAs + (folder / input.name));
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        files.push_back(folder / input.name);
    }
    return files;
}

std::string OutputPathFor(const TempFolder& folder, const std::string& input,
                          const std::string& extension) {
    return folder / ("out-" + platform::FileNameOf(input) + "." + extension);
}

class CoderPreloadTest : public testing::TestWithParam<BatchCase> {};

// The named coders, and after them a one-thread conversion of every file to every output
// opens nothing more: what the preload left out would be opened on a worker.
TEST_P(CoderPreloadTest, OpensWhatTheBatchNamesAndEveryConversionNeeds) {
    const BatchCase& batch = GetParam();
    TempFolder folder;
    const std::vector<std::string> files = MakeInputs(folder, batch.inputs);
    std::vector<std::string> outputs;
    for (const std::string& file : files) {
        for (const std::string& extension : batch.outputs) {
            outputs.push_back(OutputPathFor(folder, file, extension));
        }
    }
    const Names before = OpenCoderModules();
    PreloadCoders(BatchCoders(files, outputs));
    const Names preloaded = OpenCoderModules();
    EXPECT_EQ(Minus(preloaded, before), Minus(batch.modules, before));

    size_t k = 0;
    for (const std::string& file : files) {
        for (const std::string& extension : batch.outputs) {
            const ConvertResult result =
                ConvertFile(file, outputs[k++], test::ConfigWriting(extension, folder.path()),
                            ExistsRule::Replace, ConvertOptions());
            EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << file << ": " << result.reason;
        }
    }
    EXPECT_EQ(Minus(OpenCoderModules(), preloaded), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Batches, CoderPreloadTest,
    testing::Values(
        BatchCase{"JpegToJpeg", {{"a.jpg"}}, {"jpg"}, {"JPEG"}},
        // Sniffed, not named: a PNG under a JPEG name opens PNG's decoder.
        BatchCase{"ContentNotName", {{"png.jpg", "png:"}}, {"jpg"}, {"PNG", "JPEG"}},
        BatchCase{"PngAndGifToWebp", {{"a.png"}, {"b.gif"}}, {"webp"}, {"PNG", "GIF", "WEBP"}},
        BatchCase{"TwoOutputs", {{"a.jpg"}, {"b.tif"}}, {"png", "jpg"}, {"JPEG", "TIFF", "PNG"}},
        BatchCase{"BmpToIcon", {{"a.bmp"}}, {"ico"}, {"BMP", "ICON", "PNG"}},
        // An icon of 256 pixels keeps its picture as a PNG.
        BatchCase{"IconHoldingPng",
                  {{"a.ico", "", {"-resize", "256x256!"}}},
                  {"jpg"},
                  {"ICON", "PNG", "JPEG"}}),
    [](const testing::TestParamInfo<BatchCase>& info) { return info.param.label; });

// The runner of a batch of several jobs opens its coders and no others.
TEST(CoderPreloadRunnerTest, SeveralJobsOpenOnlyTheBatchsCoders) {
    TempFolder folder;
    const std::vector<std::string> files = MakeInputs(folder, {{"a.png"}, {"b.gif"}, {"c.png"}});
    const Names before = OpenCoderModules();
    struct Quiet : BatchObserver {
        void OnFileStarted(const std::string&, int) override {}
        OverwriteValue OnAskOverwrite(const std::string&) override { return OverwriteYes; }
        void OnBatchFinished(const BatchReport&) override {}
    } observer;
    BatchOptions options;
    options.jobs = 2;
    options.exists = ExistsRule::Replace;
    const ProjectConfig config = test::ConfigWriting("jpg", folder.path());
    BatchRunner runner(config, files, observer, options);
    const BatchReport report = runner.Run();
    EXPECT_EQ(report.converted, 3);
    EXPECT_EQ(Minus(OpenCoderModules(), before), Minus({"PNG", "GIF", "JPEG"}, before));
}

}  // namespace
}  // namespace scalindo
