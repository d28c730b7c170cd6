// One request, two front ends: a settings file and a folder run through the window's path (the
// loader's walk, then the progress dialog) and through scalindo-batch -R give the same output
// files, the same lines for failed and damaged pictures, for pictures written as frame files
// and for outputs a later file of the batch replaced, and the same counts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <deque>
#include <map>
#include <sstream>

#include "cli/BatchTool.h"
#include "engine/batch/ResultText.h"
#include "engine/output/Overwrite.h"
#include "engine/record/OutputFormats.h"
#include "engine/record/StoredOptions.h"
#include "filelist/LoadFiles.h"
#include "platform/FileSystem.h"
#include "settings/SettingsFile.h"
#include "support/Fixtures.h"
#include "tests/ui/ModalAnswer.h"
#include "ui/CDlgConvert.h"
#include "ui/CDlgOverwrite.h"

namespace scalindo::ui {
namespace {

using test::MakePicture;
using test::TempFolder;

// The progress dialog with its questions answered from a script, as a user would.
class AnsweredConvert : public CDlgConvert {
public:
    std::deque<OverwriteValue> answers;
    using CDlgConvert::CDlgConvert;

protected:
    void OnAskOverwrite(const QString& outputPath) override {
        const OverwriteValue answer = answers.empty() ? OverwriteCancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        test::AnswerModal<CDlgOverwrite>(
            [answer](CDlgOverwrite* dialog) { dialog->button(answer)->click(); });
        CDlgConvert::OnAskOverwrite(outputPath);
    }
};

// What a run leaves and says: every file of the output folder with its size (a kept file is
// the small white one), the lines for failed and damaged pictures, and the counts.
struct Outcome {
    std::map<std::string, Size> outputs;
    // "path: reason", then "path: warning: text", "path: -> frame files" and
    // "path: replaced by a later file of the batch: path"
    std::vector<std::string> lines;
    std::string counts;  // "1 converted, 1 with warnings, 2 skipped, 0 failed"

    bool operator==(const Outcome& other) const {
        return outputs == other.outputs && lines == other.lines && counts == other.counts;
    }
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    for (const auto& [name, size] : outcome.outputs)
        out << name << " " << size.cx << "x" << size.cy << "\n";
    for (const auto& line : outcome.lines)
        out << line << "\n";
    return out << outcome.counts << "\n";
}

std::map<std::string, Size> OutputsIn(const std::string& folder) {
    std::map<std::string, Size> outputs;
    for (const auto& name : test::FolderEntries(folder))
        outputs[name] = test::PingSize(folder + "/" + name);
    return outputs;
}

std::string Counts(const BatchReport& report) {
    std::string text = std::to_string(report.converted - report.withWarnings) + " converted, ";
    if (report.withWarnings > 0)
        text += std::to_string(report.withWarnings) + " with warnings, ";
    text += std::to_string(report.skipped) + " skipped, " + std::to_string(report.failures.size()) +
            " failed";
    if (!report.replaced.empty())
        text += ", " + ReplacedCountText(report.replaced.size());
    return text;
}

struct ParityCase {
    const char* name;
    ExistsRule rule;
    std::vector<std::string> existing;    // output files there before the run
    std::vector<OverwriteValue> answers;  // to the questions, in order
};

class FrontEndParityTest : public testing::Test {
protected:
    // in/: a 3-frame GIF, two plain pictures, a JPEG cut short, a staging folder a killed
    // run left, holding a half-written picture, and links to a picture and a folder elsewhere.
    void SetUp() override {
        test::MakeFrames(in / "anim.gif", 24, 16, 3);
        MakePicture(in / "b.png", 30, 20);
        ASSERT_TRUE(platform::MakeDirectories(in / "sub").ok());
        MakePicture(in / "sub/c.bmp", 12, 10);
        MakePicture(in / "whole.jpg", 40, 30, "plasma:");
        const std::string whole = test::ReadFileBytes(in / "whole.jpg");
        test::WriteFileBytes(in / "cut.jpg", whole.substr(0, whole.size() / 2));
        std::remove((in / "whole.jpg").c_str());
        ASSERT_TRUE(platform::MakeDirectories(in / ".scalindo-Ab12Cd").ok());
        MakePicture(in / ".scalindo-Ab12Cd/half.jpg", 8, 8);
        ASSERT_TRUE(platform::MakeDirectories(temp / "elsewhere").ok());
        MakePicture(temp / "elsewhere/far.png", 6, 6);
        ASSERT_EQ(symlink((temp / "elsewhere/far.png").c_str(), (in / "near.png").c_str()), 0);
        ASSERT_EQ(symlink((temp / "elsewhere").c_str(), (in / "more").c_str()), 0);
    }

    // The request as a settings file: BMP outputs (one file per frame) in out/, no resize, the
    // case's rule.
    std::string SaveRequest(ExistsRule rule) {
        ProjectConfig config = test::ConfigWriting("bmp", out.path());
        config.bResize = 0;
        StoredOptions stored;
        SetExistsRule(config, stored, rule);
        const std::string path = temp / "request.bsx";
        EXPECT_TRUE(SaveCurrentToFile(config, stored, path).ok());
        return path;
    }

    void StartOutputs(const ParityCase& c) {
        platform::RemoveTree(out.path());
        ASSERT_TRUE(platform::MakeDirectories(out.path()).ok());
        for (const auto& name : c.existing)
            MakePicture(out / name, 4, 4, "xc:white");
    }

    // The window: the loader walks the folder into the list, the settings file loads into the
    // record, and the progress dialog runs it.
    Outcome RunWindow(const std::string& settings, const ParityCase& c) {
        ProjectRecord record{DefaultConfig(), {}, {}};
        const Status loaded = LoadCurrentFromFile(record.config, record.options, settings);
        EXPECT_TRUE(loaded.ok()) << loaded.message();
        std::atomic<bool> cancel{false};
        record.files = {in.path()};
        ExpandFolderCandidates(record.files, cancel);
        AnsweredConvert dialog;
        dialog.answers.assign(c.answers.begin(), c.answers.end());
        dialog.setConfig(&record);
        dialog.show();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return dialog.currentState() == CDlgConvert::State::Finished; }, 60000));
        const BatchReport& report = dialog.report();
        Outcome outcome;
        outcome.outputs = OutputsIn(out.path());
        const QString details = FailureListText(report);
        if (!details.isEmpty()) {
            for (const QString& line : details.split(QLatin1Char('\n')))
                outcome.lines.push_back(line.toStdString());
        }
        outcome.counts = Counts(report);
        // The window's summary line says what its counts say.
        if (!report.replaced.empty()) {
            auto* status = dialog.findChild<QLabel*>(QStringLiteral("status"));
            EXPECT_TRUE(status && status->text().contains(ReplacedSummary(report)))
                << (status ? status->text().toStdString() : "no status line");
        }
        dialog.hide();
        return outcome;
    }

    // The tool: the same settings file and folder, the answers typed on its terminal.
    Outcome RunTool(const std::string& settings, const ParityCase& c) {
        std::string typed;
        const std::map<OverwriteValue, std::string> keys = {{OverwriteYes, "y"},
                                                            {OverwriteNo, "n"},
                                                            {OverwriteCancel, "c"},
                                                            {OverwriteNoToAll, "o"},
                                                            {OverwriteYesToAll, "e"}};
        for (OverwriteValue answer : c.answers)
            typed += keys.at(answer) + "\n";
        std::istringstream input(typed);
        std::ostringstream output, errors;
        cli::Terminal terminal{input, output, errors, true, false};
        cli::RunBatchTool({"-s", settings, "-R", in.path()}, terminal);
        Outcome outcome;
        outcome.outputs = OutputsIn(out.path());
        std::vector<std::string> warnings, framed, replaced;
        std::istringstream lines(output.str());
        const std::string replacedNote = " (" + ReplacedText("");
        for (std::string line; std::getline(lines, line);) {
            const size_t warning = line.find(" (warning: ");
            const size_t arrow = line.find(" -> ");
            const std::string path = line.substr(10, arrow - 10);
            const size_t note = line.find(replacedNote);
            const size_t frames = line.find(" \xE2\x80\xA6 ");
            if (line.rfind("failed ", 0) == 0) {
                outcome.lines.push_back(line.substr(7));
                continue;
            }
            if (line.find(" converted, ") != std::string::npos) {
                outcome.counts = line;
                continue;
            }
            if (warning != std::string::npos)
                warnings.push_back(
                    path + ": warning: " + line.substr(warning + 11, line.size() - warning - 12));
            if (frames != std::string::npos)
                framed.push_back(path + ": -> " +
                                 line.substr(arrow + 4, line.find(" frames)") + 8 - arrow - 4));
            if (note != std::string::npos)
                replaced.push_back(path + ": " +
                                   line.substr(note + 2, line.find(')', note) - note - 2));
        }
        for (const auto* group : {&warnings, &framed, &replaced})
            outcome.lines.insert(outcome.lines.end(), group->begin(), group->end());
        return outcome;
    }

    TempFolder temp;
    TempFolder in;
    TempFolder out;
};

TEST_F(FrontEndParityTest, SameRequestGivesTheSameFilesLinesAndCounts) {
    const ParityCase cases[] = {
        {"skip: frame 0 of the GIF and b exist", ExistsRule::Skip, {"anim-0.bmp", "b.bmp"}, {}},
        {"number: frame 0 and b exist", ExistsRule::Number, {"anim-0.bmp", "b.bmp"}, {}},
        {"replace: frame 1 and c exist", ExistsRule::Replace, {"anim-1.bmp", "c.bmp"}, {}},
        {"ask: Yes for the frames, No for b",
         ExistsRule::Ask,
         {"anim-0.bmp", "anim-2.bmp", "b.bmp"},
         {OverwriteYes, OverwriteNo}},
        {"ask: no to all at the first question",
         ExistsRule::Ask,
         {"anim-0.bmp", "b.bmp", "c.bmp"},
         {OverwriteNoToAll}},
        {"ask: nothing exists", ExistsRule::Ask, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string settings = SaveRequest(c.rule);
        ASSERT_NO_FATAL_FAILURE(StartOutputs(c));
        const Outcome window = RunWindow(settings, c);
        ASSERT_NO_FATAL_FAILURE(StartOutputs(c));
        const Outcome tool = RunTool(settings, c);
        EXPECT_EQ(window, tool) << "window:\n" << window << "tool:\n" << tool;
        // Neither front end took the staging folder's picture nor followed a link inside the
        // folder; both warned about the cut JPEG.
        for (const char* name : {"half.bmp", "near.bmp", "far.bmp"})
            EXPECT_EQ(window.outputs.count(name), 0u) << name;
        EXPECT_EQ(std::count_if(window.lines.begin(), window.lines.end(),
                                [](const std::string& line) {
                                    return line.find(": warning: ") != std::string::npos;
                                }),
                  1)
            << window;
    }
}

// A picture written as frame files names them, and an output that a later file of the batch
// wrote over says so, in the tool's lines and the window's details alike, and in both counts.
TEST_F(FrontEndParityTest, FrameFilesAndReplacedOutputsAreNamedAlike) {
    platform::RemoveTree(in.path());
    ASSERT_TRUE(platform::MakeDirectories(in.path()).ok());
    test::MakeFrames(in / "anim.gif", 24, 16, 3);
    MakePicture(in / "p3.jpg", 30, 20);
    MakePicture(in / "p3.png", 20, 30);
    const ParityCase replace{"replace", ExistsRule::Replace, {}, {}};
    const std::string settings = SaveRequest(ExistsRule::Replace);
    ASSERT_NO_FATAL_FAILURE(StartOutputs(replace));
    const Outcome window = RunWindow(settings, replace);
    ASSERT_NO_FATAL_FAILURE(StartOutputs(replace));
    const Outcome tool = RunTool(settings, replace);
    EXPECT_EQ(window, tool) << "window:\n" << window << "tool:\n" << tool;
    const std::string frames =
        in / "anim.gif: -> " + out / "anim-0.bmp \xE2\x80\xA6 " + out / "anim-2.bmp (3 frames)";
    const std::string replaced = in / "p3.jpg: " + ReplacedText(in / "p3.png");
    EXPECT_EQ(window.lines, (std::vector<std::string>{frames, replaced})) << window;
    EXPECT_EQ(window.counts,
              "3 converted, 0 skipped, 0 failed, 1 replaced by a later file of the batch");
    EXPECT_EQ(window.outputs.size(), 4u) << window;  // three frames and the one p3.bmp
}

}  // namespace
}  // namespace scalindo::ui
