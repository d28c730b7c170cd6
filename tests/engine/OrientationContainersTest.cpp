// The EXIF orientation wherever a container keeps it (JPEG's APP1, TIFF's tag, PNG's eXIf
// chunk, WebP's EXIF chunk, and AVIF, whose irot/imir transformations avifenc makes from the
// same EXIF that it keeps beside them): all eight values turn the picture upright exactly once,
// through the engine's conversion of one file as the window runs it, and the written EXIF
// says orientation 1.
#include <gtest/gtest.h>

#include <map>

#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/MetadataReader.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::TempFolder;

// How the picture is stored so that orientation N shows it upright: the inverse of N's turn.
const char* const kStoredTurn[9] = {
    nullptr,       "",           "-flop", "-rotate 180", "-flip", "-transpose", "-rotate -90",
    "-transverse", "-rotate 90",
};

const char* const kContainers[] = {"jpg", "tif", "png", "webp", "avif"};

class OrientationContainersTest : public testing::Test {
protected:
    void Shell(const std::string& command) {
        test::ToolRun run = test::RunShellCommand(dir.path(), command);
        ASSERT_EQ(run.status, 0) << command << "\n" << run.out << run.err;
    }

    // The picture stored turned for `orientation` in every container, each tagged with it;
    // AVIF made by avifenc from the tagged JPEG.
    void MakeInputs(int orientation) {
        const std::string stem = "o" + std::to_string(orientation);
        Shell(std::string("convert upright.png ") + kStoredTurn[orientation] + " -quality 95 " +
              stem + ".jpg");
        std::string tagged = stem + ".jpg";
        for (const std::string container : {"tif", "png", "webp"}) {
            Shell("convert " + stem + ".jpg -quality 95 " + stem + "." + container);
            tagged += " " + stem + "." + container;
        }
        Shell("exiftool -q -overwrite_original -Orientation#=" + std::to_string(orientation) + " " +
              tagged);
        Shell("avifenc -s 10 " + stem + ".jpg " + stem + ".avif");
    }

    // Root mean square difference against the upright picture, 0 (same) to 1.
    double DifferenceFromUpright(const std::string& path) {
        // compare writes the measure on its error output.
        const test::ToolRun run = test::RunShellCommand(
            dir.path(), "compare -metric RMSE upright.png " + test::ShellWords({path}) + " null:");
        const size_t open = run.err.find('(');
        EXPECT_NE(open, std::string::npos) << run.err;
        return open == std::string::npos ? 1.0 : std::stod(run.err.substr(open + 1));
    }

    TempFolder dir;
};

TEST_F(OrientationContainersTest, EveryOrientationInEveryContainerTurnsUprightOnce) {
    ASSERT_NE(test::RunShellCommand(dir.path(), "avifenc --version").status, 127)
        << "avifenc (Debian package libavif-bin) is needed";
    // Four quadrants of different colours: every turn and mirror gives another picture.
    Shell(
        "convert -size 16x8 xc:red xc:lime +append \\( -size 16x8 xc:blue xc:white +append \\) "
        "-append upright.png");
    Shell("mkdir -p out/jpg out/tif out/png out/webp out/avif");
    std::vector<std::string> outputs;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        MakeInputs(orientation);
    }
    for (const std::string container : kContainers) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            SCOPED_TRACE(container + " orientation " + std::to_string(orientation));
            const std::string input = "o" + std::to_string(orientation) + "." + container;
            const ConvertResult result = test::ConvertOne(
                dir / input, test::ConfigWriting("png", dir / ("out/" + container)));
            ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
            const std::string output = "out/" + container + "/" + input.substr(0, 2) + ".png";
            EXPECT_EQ(test::PingSize(dir / output), (Size{32, 16}));
            EXPECT_LT(DifferenceFromUpright(output), 0.08);
            outputs.push_back(output);
        }
    }
    std::map<std::string, std::string> readings =
        test::ReadTagsOfFiles(dir.path(), outputs, {"-a", "-G1", "-s", "-n"});
    for (const auto& output : outputs) {
        const std::string orientation = test::TagValue(readings[output], "IFD0", "Orientation");
        EXPECT_TRUE(orientation.empty() || orientation == "1") << output << ": " << orientation;
    }
}

}  // namespace
}  // namespace scalindo
