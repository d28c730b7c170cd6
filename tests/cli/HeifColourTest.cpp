// Colour from HEIC and AVIF inputs through the real executable: an ICC profile, or a colour tag
// (Display P3, BT.2020) that names the primaries instead. In every output format the colours
// must match an independent sRGB rendering (libvips through the profile; for the tags, the
// standard primaries' matrices worked out here) within ΔE2000 2; the wide profile is kept
// where the format carries one, and --srgb leaves none but sRGB.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "support/Fixtures.h"
#include "support/FormatRuns.h"
#include "support/PixelCheck.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::Rgba;
using Matrix = std::array<std::array<double, 3>, 3>;

// Four flat patches of strong colours, where wide and narrow primaries differ most.
const Rgba kPatches[] = {
    {200, 60, 40, 255}, {60, 180, 70, 255}, {50, 80, 200, 255}, {230, 200, 60, 255}};
const int kCentres[][2] = {{16, 12}, {48, 12}, {16, 36}, {48, 36}};
const char kDrawPatches[] =
    "convert -size 32x24 'xc:rgb(200,60,40)' 'xc:rgb(60,180,70)' +append "
    "\\( -size 32x24 'xc:rgb(50,80,200)' 'xc:rgb(230,200,60)' +append \\) -append +repage "
    "PNG24:patches.png && convert patches.png -profile "
    "/usr/share/color/icc/ghostscript/a98.icc PNG24:wide.png";

// Linear light of the tagged primaries to linear sRGB (both white D65).
const Matrix kP3ToSrgb = {
    {{1.2249, -0.2247, 0.0}, {-0.0420, 1.0419, 0.0}, {-0.0197, -0.0786, 1.0979}}};
const Matrix kBt2020ToSrgb = {
    {{1.6605, -0.5876, -0.0728}, {-0.1246, 1.1329, -0.0083}, {-0.0182, -0.1006, 1.1187}}};

struct ColourInput {
    const char* name;
    const char* make;         // from patches.png and wide.png (patches with the A98 profile)
    const Matrix* primaries;  // the tag's primaries; none: the profile of wide.png
};

const ColourInput kInputs[] = {
    {"profiled.heic", "heif-enc -L -p chroma=444 wide.png -o profiled.heic", nullptr},
    {"profiled.avif", "avifenc -l wide.png profiled.avif", nullptr},
    {"p3.avif", "avifenc -l --cicp 12/13/0 patches.png p3.avif", &kP3ToSrgb},
    {"bt2020.avif", "avifenc -l --cicp 9/13/0 patches.png bt2020.avif", &kBt2020ToSrgb},
};

double ToLinear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}
int ToSrgb(double v) {
    v = std::min(1.0, std::max(0.0, v));
    v = v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(v * 255));
}

// The patch's numbers read in the tag's primaries, shown in sRGB (out-of-gamut clipped).
Rgba TaggedInSrgb(const Rgba& numbers, const Matrix& toSrgb) {
    Rgba shown{0, 0, 0, 255};
    for (int row = 0; row < 3; ++row) {
        double sum = 0;
        for (int c = 0; c < 3; ++c) {
            sum += toSrgb[row][c] * ToLinear(numbers[c] / 255.0);
        }
        shown[row] = ToSrgb(sum);
    }
    return shown;
}

bool CarriesProfile(const std::string& format) {
    static const std::set<std::string> carrying = {"jpg", "tif", "png", "webp", "avif", "keep"};
    return carrying.count(format) != 0;
}

class HeifColourTest : public testing::Test {
protected:
    void SetUp() override {
        test::MakeWithShell(dir.path(), kDrawPatches);
        const test::PixelGrid wide = test::ReadAsSrgb(dir / "wide.png");
        ASSERT_EQ(wide.width, 64);
        for (const auto& centre : kCentres) {
            profiledReference.push_back(wide.At(centre[0], centre[1]));
        }
        for (const auto& input : kInputs) {
            test::MakeWithShell(dir.path(), input.make);
            names.push_back(input.name);
        }
    }

    std::vector<Rgba> Reference(const ColourInput& input) const {
        if (input.primaries == nullptr) {
            return profiledReference;
        }
        std::vector<Rgba> reference;
        for (const Rgba& patch : kPatches) {
            reference.push_back(TaggedInSrgb(patch, *input.primaries));
        }
        return reference;
    }

    // exiftool's ICC profile description of each file ("" for none), by name.
    std::map<std::string, std::string> ProfileDescriptions(const std::vector<std::string>& paths) {
        std::vector<std::string> words = {"exiftool", "-q", "-m", "-p",
                                          "$FileName|$ICC_Profile:ProfileDescription"};
        words.insert(words.end(), paths.begin(), paths.end());
        test::ToolRun read = test::RunShellCommand(dir.path(), test::ShellWords(words));
        std::map<std::string, std::string> byName;
        std::istringstream lines(read.out);
        for (std::string line; std::getline(lines, line);) {
            const size_t bar = line.find('|');
            byName[line.substr(0, bar)] = bar == std::string::npos ? "" : line.substr(bar + 1);
        }
        return byName;
    }

    void CheckColours(const ColourInput& input, const std::string& path) {
        const test::PixelGrid shown = test::ReadAsSrgb(dir / path);
        ASSERT_EQ(shown.width, 64);
        const std::vector<Rgba> reference = Reference(input);
        for (size_t n = 0; n < reference.size(); ++n) {
            const Rgba got = shown.At(kCentres[n][0], kCentres[n][1]);
            EXPECT_LT(test::DeltaE2000(got, reference[n]), 2)
                << "patch " << n << ": " << got[0] << "," << got[1] << "," << got[2] << " for "
                << reference[n][0] << "," << reference[n][1] << "," << reference[n][2];
        }
    }

    // Every input into every format, with --srgb or not.
    void ConvertEveryFormat(bool srgb) {
        for (const std::string& format : test::ToolOutputFormats()) {
            SCOPED_TRACE(format);
            const std::string out = "out-" + format;
            test::ConvertAll(SCALINDO_BATCH_PATH, dir.path(), out, format,
                             srgb ? std::vector<std::string>{"--srgb"} : std::vector<std::string>{},
                             names);
            std::vector<std::string> outputs;
            for (const auto& input : kInputs) {
                outputs.push_back(test::OutputOf(out, input.name, format));
            }
            std::string why;
            EXPECT_TRUE(test::MagickDecodes(dir.path(), outputs, &why)) << why;
            std::map<std::string, std::string> profiles = ProfileDescriptions(outputs);
            for (size_t n = 0; n < outputs.size(); ++n) {
                SCOPED_TRACE(outputs[n]);
                CheckColours(kInputs[n], outputs[n]);
                const std::string& profile = profiles[outputs[n].substr(outputs[n].rfind('/') + 1)];
                const bool wide = !profile.empty() && profile.find("sRGB") == std::string::npos;
                EXPECT_EQ(wide, !srgb && CarriesProfile(format)) << "profile: " << profile;
            }
        }
    }

    test::TempFolder dir;
    std::vector<std::string> names;
    std::vector<Rgba> profiledReference;
};

TEST_F(HeifColourTest, WideColoursKeptAsAProfileOrMadeSrgbInEveryFormat) {
    ConvertEveryFormat(false);
}

TEST_F(HeifColourTest, SrgbOptionLeavesOnlySrgbInEveryFormat) {
    ConvertEveryFormat(true);
}

}  // namespace
}  // namespace scalindo
