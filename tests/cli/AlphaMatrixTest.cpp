// Transparency through the real executable, every input that has it (PNG, grey+alpha PNG,
// TIFF associated and not, 16-bit TIFF, HEIC, AVIF) into every output format: kept where the
// format holds it, laid over --background where it does not (JPEG, BMP written 24-bit), a grey
// picture's background keeping its colour. Pixels are read back as libvips decodes them, and
// every output must decode in ImageMagick too.
#include <gtest/gtest.h>

#include <set>

#include "support/Fixtures.h"
#include "support/FormatRuns.h"
#include "support/PixelCheck.h"

namespace scalindo {
namespace {

using test::Rgba;

const Rgba kRed{220, 30, 30, 255};
const Rgba kGrey{128, 128, 128, 255};
const Rgba kMagenta{255, 0, 255, 255};  // the --background of every run

// Each input: its left half opaque in `colour`, its right half fully transparent with green
// hidden under it (a reader that ignores the transparency shows the green).
struct AlphaInput {
    const char* name;
    Rgba colour;
    const char* make;  // shell command line, from the drawn "rgba.png" and "grey.png"
};

const AlphaInput kInputs[] = {
    {"rgba.png", kRed, "true"},
    {"grey.png", kGrey, "true"},
    {"assoc.tif", kRed, "convert rgba.png -define tiff:alpha=associated assoc.tif"},
    {"unassoc.tif", kRed, "convert rgba.png -define tiff:alpha=unassociated unassoc.tif"},
    {"deep.tif", kRed, "convert rgba.png -depth 16 deep.tif"},
    {"alpha.heic", kRed, "heif-enc -L -p chroma=444 rgba.png -o alpha.heic"},
    {"alpha.avif", kRed, "avifenc -l rgba.png alpha.avif"},
};

// Formats that hold transparency (for "keep": every input's own format does).
bool KeepsAlpha(const std::string& format) {
    static const std::set<std::string> flattened = {"jpg", "bmp"};
    return flattened.count(format) == 0;
}

// A BMP's bits per pixel (the info header's biBitCount).
int BmpBitsPerPixel(const std::string& path) {
    const std::string bytes = test::ReadFileBytes(path);
    return bytes.size() < 30 ? 0
                             : static_cast<unsigned char>(bytes[28]) |
                                   (static_cast<unsigned char>(bytes[29]) << 8);
}

class AlphaMatrixTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeWithShell(
            dir.path(),
            "convert -size 32x48 'xc:rgb(220,30,30)' -size 32x48 'xc:rgba(0,255,0,0)' "
            "+append PNG32:rgba.png");
        test::MakeWithShell(
            dir.path(),
            "convert -size 32x48 'xc:rgb(128,128,128)' -size 32x48 'xc:rgba(0,255,0,0)' "
            "+append -colorspace Gray -define png:color-type=4 grey.png");
        for (const auto& input : kInputs) {
            test::MakeWithShell(dir.path(), input.make);
            names.push_back(input.name);
        }
    }

    void CheckOutput(const AlphaInput& input, const std::string& format, const std::string& path) {
        SCOPED_TRACE(path);
        test::PixelGrid grid = test::ReadPixels(dir / path);
        ASSERT_EQ(grid.width, 64);
        ASSERT_EQ(grid.height, 48);
        const Rgba left = grid.At(8, 24), right = grid.At(56, 24);
        EXPECT_GE(left[3], 250) << "the opaque half";
        EXPECT_LT(test::DeltaE2000(left, input.colour), 3)
            << left[0] << "," << left[1] << "," << left[2];
        if (KeepsAlpha(format)) {
            EXPECT_LE(right[3], 5) << "the transparent half";
        } else {
            EXPECT_EQ(right[3], 255);
            EXPECT_LT(test::DeltaE2000(right, kMagenta), 3)
                << "the background: " << right[0] << "," << right[1] << "," << right[2];
        }
        if (format == "bmp") {
            EXPECT_EQ(BmpBitsPerPixel(dir / path), 24);
        }
    }

    // Every input into each output format that keeps transparency (or each that does not).
    void ConvertEveryFormat(bool keeping) {
        for (const std::string& format : test::ToolOutputFormats()) {
            if (KeepsAlpha(format) != keeping) {
                continue;
            }
            SCOPED_TRACE(format);
            test::ConvertAll(SCALINDO_BATCH_PATH, dir.path(), "out-" + format, format,
                             {"--background", "#ff00ff"}, names);
            std::vector<std::string> outputs;
            for (const auto& input : kInputs) {
                outputs.push_back(test::OutputOf("out-" + format, input.name, format));
                CheckOutput(input, format, outputs.back());
            }
            std::string why;
            EXPECT_TRUE(test::MagickDecodes(dir.path(), outputs, &why)) << why;
        }
    }

    test::TempFolder dir;
    std::vector<std::string> names;
};

TEST_F(AlphaMatrixTest, TransparencyKeptInEveryFormatThatHoldsIt) {
    ConvertEveryFormat(true);
}

TEST_F(AlphaMatrixTest, TransparencyLaidOverTheBackgroundInFormatsWithout) {
    ConvertEveryFormat(false);
}

}  // namespace
}  // namespace scalindo
