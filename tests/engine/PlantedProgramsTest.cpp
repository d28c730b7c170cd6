// Crafted inputs never start an outside program and never write beside their output: neither
// in the engine nor through the real scalindo-batch. Fake `display`, `ufraw-batch`, `gs`,
// `dcraw` and `xdg-open` programs come first in PATH and leave a mark when started.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::FolderEntries;
using test::MakePicture;
using test::TempFolder;
using test::WriteFileBytes;

const char* const kPlanted[] = {"display", "ufraw-batch", "gs", "dcraw", "xdg-open", "convert"};

// PATH starts with a folder of fake programs for as long as this object lives.
class PlantedPrograms {
public:
    PlantedPrograms() {
        for (const char* name : kPlanted) {
            const std::string program = bin_ / name;
            WriteFileBytes(program, "#!/bin/sh\ntouch '" + (marks_ / name) + "'\n");
            chmod(program.c_str(), 0755);
        }
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        setenv("PATH", (bin_.path() + ":" + oldPath_).c_str(), 1);
    }
    ~PlantedPrograms() { setenv("PATH", oldPath_.c_str(), 1); }
    std::vector<std::string> Started() const { return FolderEntries(marks_.path()); }

private:
    TempFolder bin_;
    TempFolder marks_;
    std::string oldPath_;
};

struct Crafted {
    const char* name;
    std::string content;  // empty: a PNG picture
};

// Each file would make an extension-led reader start a program, render text or a script, or
// read another file.
// A TIFF header as a camera's raw file starts, then bytes no camera wrote (the NUL is one).
constexpr char kNefHeader[] = "\x4d\x4d\x00\x2a\x13\x37\xee\xff random bytes";

std::vector<Crafted> CraftedInputs(const std::string& secret) {
    const std::string svg =
        "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"9\" "
        "height=\"9\"><image href=\"" +
        secret + "\" width=\"9\" height=\"9\"/></svg>\n";
    const std::string mvg = "push graphic-context\nviewbox 0 0 9 9\nimage over 0,0 0,0 '" + secret +
                            "'\npop graphic-context\n";
    const std::string ps = "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 9 9\n(x) run showpage\n";
    return {
        {"x.show", ""},
        {"raw.nef", std::string(kNefHeader, sizeof kNefHeader - 1)},
        {"random.cr2", "\x01\x02\x03\x04 no camera wrote this"},
        {"hello.caption", "hello caption"},
        {"hello.pango", "<span>hello</span>"},
        {"hello.txt", "hello text"},
        {"drawing.svg", svg},
        {"drawing.mvg", mvg},
        {"script.msl", "<?xml version=\"1.0\"?><image><read filename=\"" + secret +
                           "\"/><write filename=\"stolen.png\"/></image>\n"},
        {"doc.ps", ps},
        {"doc.pdf", "%PDF-1.4\n1 0 obj << >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n"},
        {"disguised.png", ps},
        {"disguised.jpg", svg},
        {"disguised.gif", mvg},
        {"list.png", "@" + secret + "\n"},
    };
}

class PlantedProgramsTest : public testing::Test {
protected:
    void SetUp() override {
        MakePicture(secretFolder / "secret.png", 9, 9, "xc:red");
        for (const auto& file : CraftedInputs(secretFolder / "secret.png")) {
            if (file.content.empty()) {
                // Drawn as PNG: the fixture's own writer would take the odd extension.
                MakePicture(in / "drawn.png", 12, 8);
                ASSERT_EQ(std::rename((in / "drawn.png").c_str(), (in / file.name).c_str()), 0);
            } else {
                WriteFileBytes(in / file.name, file.content);
            }
        }
        inputs = FolderEntries(in.path());
    }

    // Nothing was started, the inputs are as they were, and only `outputs` were written.
    void ExpectNothingBeyond(const std::vector<std::string>& outputs) {
        EXPECT_EQ(planted.Started(), std::vector<std::string>{});
        EXPECT_EQ(FolderEntries(in.path()), inputs);
        EXPECT_EQ(FolderEntries(out.path()), outputs);
    }

    PlantedPrograms planted;
    TempFolder secretFolder;
    TempFolder in;
    TempFolder out;
    std::vector<std::string> inputs;
};

TEST_F(PlantedProgramsTest, EngineRefusesEveryCraftedInputWithAReason) {
    for (bool keepFormat : {true, false}) {
        ProjectConfig config = DefaultConfig();
        config.bChangeFormat = keepFormat ? 0 : 1;
        config.outFormat = OutputFormats().entries[0];  // JPEG
        SetFieldText(config.szOutputFolder, out.path());
        for (const auto& file : CraftedInputs(secretFolder / "secret.png")) {
            ConvertResult result = test::ConvertOne(in / file.name, config);
            if (file.content.empty() && !keepFormat) {
                // A real picture under an odd name is read as the picture it is.
                EXPECT_EQ(result.outcome, ConvertOutcome::Converted)
                    << file.name << ": " << result.reason;
                continue;
            }
            EXPECT_FALSE(result.outcome == ConvertOutcome::Converted) << file.name;
            EXPECT_FALSE(result.reason.empty()) << file.name;
            EXPECT_NE(result.reason.find(file.content.empty() ? "security policy"
                                                              : "not a readable picture"),
                      std::string::npos)
                << file.name << ": " << result.reason;
        }
    }
    ExpectNothingBeyond({"x.jpg"});
}

TEST_F(PlantedProgramsTest, BatchToolStartsNothing) {
    for (const char* format : {"--keep-format", "-f"}) {
        std::vector<std::string> arguments = {SCALINDO_BATCH_PATH, "--overwrite", "yes", "-o",
                                              out.path(),          format};
        if (std::string(format) == "-f")
            arguments.push_back("png");
        for (const auto& name : inputs)
            arguments.push_back(in / name);
        TempFolder runFolder;
        test::ToolProcess tool(runFolder.path(), arguments);
        ASSERT_TRUE(tool.Ended(std::chrono::minutes(5))) << format;
        EXPECT_EQ(tool.status(), 1) << format;
    }
    ExpectNothingBeyond({"x.png"});
}

TEST(ProgramPolicy, AllowsOnlyPictureCodersAndNoOutsideProgram) {
    for (const char* coder :
         {"MVG",   "MSL",       "SVG",  "MSVG",       "TXT",  "TEXT",     "CAPTION", "LABEL",
          "PANGO", "EPHEMERAL", "URL",  "HTTPS",      "PDF",  "PS",       "EPS",     "SHOW",
          "X",     "DNG",       "NEF",  "CR2",        "MIFF", "MPC",      "INLINE",  "DATA",
          "VID",   "FILE",      "HTML", "SCREENSHOT", "PWP",  "CLIPBOARD"}) {
        EXPECT_FALSE(IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, coder)) << coder;
        EXPECT_FALSE(IsRightsAuthorized(CoderPolicyDomain, WritePolicyRights, coder)) << coder;
    }
    for (const char* coder : {"JPEG", "JPG", "PNG", "GIF", "BMP", "TIFF", "JP2", "ICO", "WEBP",
                              "AVIF", "HEIC", "PCX", "TGA", "PNM", "SUN", "WBMP", "PGX"}) {
        EXPECT_TRUE(IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, coder)) << coder;
        EXPECT_TRUE(IsRightsAuthorized(CoderPolicyDomain, WritePolicyRights, coder)) << coder;
    }
    for (const char* delegate : {"show", "dng:decode", "ps:alpha", "pdf", "browse", "mpeg:decode",
                                 "svg", "edit", "print"}) {
        EXPECT_FALSE(IsRightsAuthorized(DelegatePolicyDomain, ExecutePolicyRights, delegate))
            << delegate;
    }
    EXPECT_FALSE(IsRightsAuthorized(PathPolicyDomain, ReadPolicyRights, "@/etc/passwd"));
}

}  // namespace
}  // namespace scalindo
