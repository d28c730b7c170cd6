// JPEG XL in and out through libjxl in the program: every input format written as JPEG XL and
// read back (sizes upright, alpha, depth, frames and durations, colour profile, EXIF), a
// JPEG XL written as every output format, and files cut short or declaring absurd sizes.
// libjxl's own tools (cjxl, djxl) and exiftool check the files independently.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/OutputTraits.h"
#include "engine/record/OutputFormats.h"
#include "support/ConvertOne.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::RunMagick;
using test::RunShellCommand;
using test::ShellWords;
using test::TempFolder;

// Three tests drive the engine's conversion of one file and its OpenImage, with outside tools
// making or checking the files. The kInputs table feeds the first: a row draws its picture, and
// the JPEG XL made from it must read back as the row says. The second starts from files made by
// cjxl and walks the table of output formats, and the third hands OpenImage broken bytes without
// converting. Each test has its own TempFolder; conversions write into its out subfolder, which
// this function creates before it returns the settings.
ProjectConfig Writing(const std::string& ext, const std::string& folder) {
    std::filesystem::create_directories(folder);
    ProjectConfig config = test::ConfigWriting(ext, folder);
    config.bAskOverwrite = 0;
    return config;
}

// ASSERT_EQ leaves this function alone, so after a failed tool the calling test is marked as
// failed but still runs its next line.
void RunTool(const std::string& folder, const std::vector<std::string>& words) {
    const test::ToolRun run = RunShellCommand(folder, ShellWords(words));
    ASSERT_EQ(run.status, 0) << ShellWords(words) << "\n" << run.err;
}

// Mean red, green, blue and alpha (0-255) of a rectangle of one frame.
struct Colour {
    double r = 0, g = 0, b = 0, a = 0;
};

// Exports the rectangle as interleaved RGBA floats from 0 to 1, sums each channel and scales the
// sums to 0-255. For a whole 40x30 frame the scale is 255 / 1200 = 0.2125, so opaque red, with
// sums of 1200 in r and a, gives 255,0,0,255. The rectangle must not be empty, since its area is
// the divisor.
Colour MeanColour(const Image* frame, size_t x, size_t y, size_t width, size_t height) {
    std::vector<float> pixels(width * height * 4);
    ExceptionPtr exception = NewException();
    // ASSERT cannot be used in a function that returns a value. After a failed export the averages
    // are still taken, from a buffer that starts as zeros.
    EXPECT_TRUE(ExportImagePixels(frame, static_cast<ssize_t>(x), static_cast<ssize_t>(y), width,
                                  height, "RGBA", FloatPixel, pixels.data(), exception.get()));
    Colour mean;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        mean.r += pixels[i];
        mean.g += pixels[i + 1];
        mean.b += pixels[i + 2];
        mean.a += pixels[i + 3];
    }
    const double scale = 255.0 / static_cast<double>(width * height);
    return {mean.r * scale, mean.g * scale, mean.b * scale, mean.a * scale};
}

std::string Describe(const Colour& c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
           std::to_string(c.a);
}

// Channels are compared one by one, alpha included, and a difference equal to the tolerance
// passes: at the default 20, a green of 148 matches 128 and 149 does not.
bool Near(const Colour& got, const Colour& want, double tolerance = 20) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance;
}

size_t FrameCount(const Image* frames) {
    return GetImageListLength(frames);
}

// A profile that is attached but empty counts as none.
bool HasProfile(const Image* image, const char* name) {
    const StringInfo* profile = GetImageProfile(image, name);
    return profile != nullptr && GetStringInfoLength(profile) > 0;
}

// A 40x30 picture: left half opaque red, right half transparent (or white without alpha).
void DrawHalfRed(const std::string& path, bool alpha) {
    // The corners of -draw are inclusive, so columns 0 to 19 make exactly half of the 40.
    RunMagick({"convert", "-size", "40x30", alpha ? "xc:none" : "xc:white", "-fill", "red", "-draw",
               "rectangle 0,0 19,29", "-alpha", alpha ? "set" : "off", "-depth", "8", path});
}

struct InputCase {
    const char* name;
    // A plain function pointer: the table's lambdas convert to it only while they capture nothing,
    // so the folder and the path come as arguments.
    void (*draw)(const TempFolder& dir, const std::string& path);
    size_t width, height;  // upright
    bool alpha;
    size_t frames;
    bool exif;     // carries EXIF with Make=JxlCam (the DNG: its camera's, Scalindo)
    bool profile;  // carries an ICC profile that is not sRGB's
    size_t depth;
};

// The # makes exiftool take the orientation as a raw number instead of its text, and
// -overwrite_original stops it leaving a backup beside the picture. The picture must already
// exist.
void AddCameraExif(const TempFolder& dir, const std::string& path, const char* orientation) {
    RunTool(dir.path(), {"exiftool", "-q", "-q", "-overwrite_original", "-Make=JxlCam",
                         std::string("-Orientation#=") + orientation, path});
}

const InputCase kInputs[] = {
    {"sideways.jpg",
     [](const TempFolder& dir, const std::string& path) {
         // Orientation 6 is a quarter turn, so 48x32 as stored is expected back as 32x48.
         RunMagick({"convert", "-size", "48x32", "gradient:red-blue", "-quality", "95", path});
         AddCameraExif(dir, path, "6");
     },
     32, 48, false, 1, true, false, 8},
    {"cmyk.jpg",
     [](const TempFolder&, const std::string& path) {
         RunMagick({"convert", "-size", "40x30", "xc:red", "-colorspace", "CMYK", path});
     },
     40, 30, false, 1, false, false, 8},
    {"alpha.png", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, true); }, 40,
     30, true, 1, false, false, 8},
    {"grey.png",
     [](const TempFolder&, const std::string& path) {
         RunMagick({"convert", "-size", "40x30", "gradient:white-black", "-colorspace", "Gray",
                    "-depth", "8", path});
     },
     40, 30, false, 1, false, false, 8},
    {"wide.png",
     [](const TempFolder&, const std::string& path) {
         RunMagick({"convert", "-size", "40x30", "xc:#806040", "-profile",
                    "/usr/share/color/icc/ghostscript/a98.icc", path});
     },
     // Made sRGB: libjxl's lossy coding cannot carry another profile's numbers back here.
     40, 30, false, 1, false, false, 8},
    {"deep.tif",
     [](const TempFolder&, const std::string& path) {
         // Alpha is the same 50% everywhere, and +channel ends the restriction to alpha before the
         // file is written.
         RunMagick({"convert", "-size", "40x30", "gradient:red-blue", "-alpha", "set", "-channel",
                    "A", "-evaluate", "set", "50%", "+channel", "-depth", "16", path});
     },
     40, 30, true, 1, false, false, 16},
    {"anim.gif",
     [](const TempFolder&, const std::string& path) {
         // Three different colours let the test tell the frames apart: the second must come back
         // green.
         RunMagick({"convert", "-delay", "20", "-size", "40x30", "xc:red", "xc:green", "xc:blue",
                    "-loop", "2", path});
     },
     40, 30, false, 3, false, false, 8},
    {"photo.webp", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, true); }, 40,
     30, true, 1, false, false, 8},
    {"photo.bmp", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, false); }, 40,
     30, false, 1, false, false, 8},
    {"photo.jp2", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, false); }, 40,
     30, false, 1, false, false, 8},
    {"photo.heic", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, false); }, 40,
     30, false, 1, false, false, 8},
    {"photo.avif", [](const TempFolder&, const std::string& path) { DrawHalfRed(path, false); }, 40,
     30, false, 1, false, false, 8},
    {"shot.dng",
     [](const TempFolder&, const std::string& path) {
         test::WriteFileBytes(path, test::MakeDngBytes(64, 48, 6));
     },
     48, 64, false, 1, true, false, 16},
};

// Each row is drawn, converted, decoded by djxl and reopened by the engine. The five photo rows
// all write out/photo.jxl, so a row's checks must be over before the next conversion replaces that
// file.
TEST(JpegXl, EveryInputIsWrittenAndReadBackWhole) {
    TempFolder dir;
    for (const InputCase& c : kInputs) {
        SCOPED_TRACE(c.name);
        const std::string input = dir / c.name;
        c.draw(dir, input);
        const ConvertResult result = test::ConvertOne(input, Writing("jxl", dir / "out"));
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
        const std::string stem = std::string(c.name).substr(0, std::string(c.name).find('.'));
        const std::string output = dir / ("out/" + stem + ".jxl");

        // libjxl's own decoder takes the file, at the upright size.
        RunTool(dir.path(), {"djxl", output, dir / "check.png"});
        EXPECT_EQ(test::PingSize(dir / "check.png"),
                  (Size{static_cast<int32_t>(c.width), static_cast<int32_t>(c.height)}));

        OpenReport report;
        ImagePtr back = OpenImage(output, {OpenMode::Read, 0, 0}, &report);
        ASSERT_TRUE(back) << report.reason;
        EXPECT_EQ(report.coder, "JXL");
        EXPECT_TRUE(report.warning.empty()) << report.warning;
        EXPECT_EQ(back->columns, c.width);
        EXPECT_EQ(back->rows, c.height);
        // The pixels themselves are already turned, so any other value would make a viewer turn
        // them a second time.
        EXPECT_EQ(back->orientation, TopLeftOrientation);
        EXPECT_EQ(back->matte != MagickFalse, c.alpha);
        EXPECT_EQ(back->depth, c.depth);
        // This has to be an ASSERT: the animation checks below dereference back->next, which is
        // null when only one frame came back.
        ASSERT_EQ(FrameCount(back.get()), c.frames);
        // Every row expects false here, even wide.png, which goes in with the a98 profile
        // attached.
        EXPECT_EQ(HasProfile(back.get(), "icc"), c.profile);
        EXPECT_EQ(HasProfile(back.get(), "exif"), c.exif);
        if (c.frames > 1) {
            for (const Image* frame = back.get(); frame != nullptr; frame = frame->next) {
                // GIF delays count hundredths of a second, so 20 means 0.2 seconds. Delay and loop
                // count are checked on each frame, not just the first.
                EXPECT_EQ(frame->delay, 20u);
                EXPECT_EQ(frame->iterations, 2u);
            }
            // The colour named green is 0,128,0 in ImageMagick, not full green, which would miss
            // by 127.
            EXPECT_TRUE(Near(MeanColour(back->next, 0, 0, 40, 30), {0, 128, 0, 255}))
                << Describe(MeanColour(back->next, 0, 0, 40, 30));
        }
        if (c.exif) {
            // An independent reader finds the camera's EXIF, the orientation made upright.
            const test::ToolRun tags = RunShellCommand(
                dir.path(), ShellWords({"exiftool", "-s3", "-Make", "-Orientation#", output}));
            const std::string make = std::string(c.name) == "shot.dng" ? "Scalindo" : "JxlCam";
            // With -s3 exiftool prints bare values, one to a line in the order asked, and the # on
            // Orientation gives the number 1 instead of its description.
            EXPECT_EQ(tags.out, make + "\n1\n");
        }
    }
}

// The half-red fixtures: red on the left, and on the right transparent (alpha outputs) or the
// background.
void ExpectHalfRed(const Image* image, bool alpha, const std::string& what, bool leftOnly) {
    // Columns 2-15 and 24-37 are measured. The four columns on either side of the seam at column
    // 20 are left out, because lossy formats blur the two colours together there.
    const Colour left = MeanColour(image, 2, 4, 14, 22);
    const Colour right = MeanColour(image, 24, 4, 14, 22);
    EXPECT_TRUE(Near(left, {255, 0, 0, 255}, 40)) << what << " left " << Describe(left);
    if (leftOnly) {
        return;
    }
    if (alpha) {
        // Only alpha is compared, since the colour stored under a transparent pixel does not show.
        EXPECT_LT(right.a, 10) << what << " right " << Describe(right);
    } else {
        // Without alpha the transparent half must have been laid on white and be fully opaque.
        EXPECT_TRUE(Near(right, {255, 255, 255, 255})) << what << " right " << Describe(right);
    }
}

TEST(JpegXl, IsWrittenAsEveryOutputFormat) {
    TempFolder dir;
    DrawHalfRed(dir / "half.png", true);
    RunTool(dir.path(), {"cjxl", "-q", "95", dir / "half.png", dir / "half.jxl"});
    RunMagick(
        {"convert", "-size", "48x32", "gradient:red-blue", "-quality", "95", dir / "camera.jpg"});
    // The tagging has to come before cjxl runs, or the JPEG XL would hold neither the camera's
    // name nor the orientation.
    AddCameraExif(dir, dir / "camera.jpg", "6");
    // A JPEG taken in losslessly keeps its EXIF box and its orientation.
    RunTool(dir.path(), {"cjxl", dir / "camera.jpg", dir / "camera.jxl"});
    for (const OutputFormat& format : OutputFormats().entries) {
        const std::string ext = format.szExt;
        SCOPED_TRACE(ext);
        const OutputTraits traits = TraitsOfExtension(ext);
        // The half picture serves the colour and alpha checks, the camera picture the upright size
        // and the EXIF.
        for (const char* stem : {"half", "camera"}) {
            const ConvertResult result =
                test::ConvertOne(dir / (std::string(stem) + ".jxl"), Writing(ext, dir / "out"));
            ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << stem << ": " << result.reason;
        }
        OpenReport report;
        ImagePtr half = OpenImage(dir / ("out/half." + ext), {OpenMode::Read, 0, 0}, &report);
        ASSERT_TRUE(half) << report.reason;
        EXPECT_EQ(half->columns, 40u);
        EXPECT_EQ(half->rows, 30u);
        TransformImageColorspace(half.get(), sRGBColorspace);  // HEIC reads as YCbCr
        // The alpha ImageMagick's AVIF and HEIC writers drop is their own fixes' business:
        // only their colour is checked here.
        const bool heif = ext == "avif" || ext == "heic";
        ExpectHalfRed(half.get(), traits.keepsAlpha && !heif, ext, heif);
        // The camera picture only needs its size checked: stored as 48x32 with orientation 6, it
        // must come out as 32x48.
        ImagePtr camera = OpenImage(dir / ("out/camera." + ext), {OpenMode::Ping, 0, 0}, &report);
        ASSERT_TRUE(camera) << report.reason;
        EXPECT_EQ(camera->columns, 32u);
        EXPECT_EQ(camera->rows, 48u);
    }
    // EXIF from the JPEG XL reaches a JPEG.
    const test::ToolRun tags = RunShellCommand(
        dir.path(), ShellWords({"exiftool", "-s3", "-Make", dir / "out/camera.jpg"}));
    // This reads the file that the loop left for the jpg entry, so it depends on the table having
    // that extension.
    EXPECT_EQ(tags.out, "JxlCam\n");
}

// The bits of a JPEG XL codestream that declares its size and nothing more.
std::string DeclaredOnly(uint32_t width, uint32_t height) {
    // These two bytes are the signature that opens a bare JPEG XL codestream.
    std::string bytes = "\xFF\x0A";
    uint32_t buffer = 0;
    int used = 0;
    // Appends the low bits of a value, lowest bit first, and moves each filled byte to the output.
    // For a height of 100 the first byte takes 0, then 1 1, then the low five bits of 99 (1 1 0 0
    // 0), which makes 0x1E.
    auto put = [&](uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            buffer |= ((value >> i) & 1u) << used;
            if (++used == 8) {
                bytes += static_cast<char>(buffer);
                buffer = 0;
                used = 0;
            }
        }
    };
    put(0, 1);  // not a small size
    // Selector 3 picks the widest of the four size fields. Sizes are stored less one, so 0 must
    // not be passed: it would wrap round.
    put(3, 2);  // height: 30 bits, less one
    put(height - 1, 30);
    put(0, 3);  // no aspect ratio: the width follows
    put(3, 2);
    put(width - 1, 30);
    put(1, 1);  // every other field its default
    put(0, 8);
    // The fields add up to 77 bits, nine whole bytes and five bits over, so without this last step
    // the end would be lost. With the signature the file is 12 bytes long.
    if (used > 0) {
        bytes += static_cast<char>(buffer);
    }
    return bytes;
}

TEST(JpegXl, DamagedAndAbsurdFilesSayWhy) {
    TempFolder dir;
    RunMagick({"convert", "-size", "600x400", "-seed", "3", "plasma:fractal", dir / "whole.png"});
    RunTool(dir.path(), {"cjxl", "-d", "1", dir / "whole.png", dir / "whole.jxl"});
    const std::string whole = test::ReadFileBytes(dir / "whole.jxl");
    test::WriteFileBytes(dir / "cut.jxl", whole.substr(0, whole.size() * 3 / 4));
    // Six bytes are still enough for the file to be recognised as JPEG XL, which the loop checks,
    // but not for its header to be read.
    test::WriteFileBytes(dir / "header.jxl", whole.substr(0, 6));
    // The two declared sizes must fail for different reasons: 20000x20000 because 400 million
    // pixels are claimed by a file of 12 bytes, 70000x100 because of its size alone.
    test::WriteFileBytes(dir / "wide.jxl", DeclaredOnly(20000, 20000));
    test::WriteFileBytes(dir / "huge.jxl", DeclaredOnly(70000, 100));
    const struct {
        const char* name;
        bool converted;
        // The multiplication sign is spelled as its UTF-8 bytes. The space after \x97 matters,
        // since a hex escape would swallow any hex digits that followed directly.
        const char* says;  // in the warning or the reason
    } cases[] = {
        {"cut.jxl", true, "the picture is damaged: the JPEG XL file ends early"},
        {"header.jxl", false, "not a readable picture: the JPEG XL header cannot be read"},
        {"wide.jxl", false, "the picture declares 20000 \xC3\x97 20000 pixels in only"},
        {"huge.jxl", false, "the picture is too large: 70000 \xC3\x97 100 pixels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputFile file(dir / c.name);
        EXPECT_EQ(file.content().coder, "JXL");
        OpenReport report;
        ImagePtr image = OpenImage(file, {OpenMode::Read, 0, 0}, &report);
        EXPECT_EQ(image != nullptr, c.converted);
        // A picture that opens despite damage explains itself in the warning, a refused one in the
        // reason.
        const std::string said = c.converted ? report.warning : report.reason;
        EXPECT_NE(said.find(c.says), std::string::npos) << said;
        if (image) {
            // The cut file must still open at its full size, although a quarter of its bytes is
            // missing.
            EXPECT_EQ(image->columns, 600u);
            EXPECT_EQ(image->rows, 400u);
        }
    }
}

}  // namespace
}  // namespace scalindo
