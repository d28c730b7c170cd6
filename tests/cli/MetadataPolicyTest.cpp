// The metadata policy through the real executable: pictures that carry a camera's EXIF (make,
// model, time taken, GPS position, a sideways orientation, a thumbnail), XMP, IPTC and a
// colour profile, in every container the program reads, are written in every output format,
// and an independent reader (exiftool) finds each block where the format has a place for it,
// once, telling the truth about the written picture: upright, its size, no stale thumbnail.
#include <gtest/gtest.h>

#include <map>

#include "support/DngFixture.h"
#include "support/Fixtures.h"
#include "support/MetadataReader.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::TagValue;
using test::TempFolder;

const char kWideProfile[] = "/usr/share/color/icc/ghostscript/a98.icc";
const char kWideProfileName[] = "Artifex Software A98 ICC Profile";

// The camera's words, planted the same way in every input.
const std::vector<std::string> kCameraTags = {
    "-Make=MakerQX",        "-Model=ModelQX9",   "-DateTimeOriginal=2011:03:17 08:09:10",
    "-GPSLatitude=48.8583", "-GPSLatitudeRef=N", "-GPSLongitude=2.2945",
    "-GPSLongitudeRef=E",   "-Orientation#=6",   "-ExifImageWidth=64",
    "-ExifImageHeight=48",
};
const std::vector<std::string> kXmpTags = {"-XMP-dc:Creator=XmpCreatorQX",
                                           "-XMP-tiff:Orientation#=6"};
const std::vector<std::string> kIptcTags = {"-IPTC:By-line=IptcBylineQX"};

// How an input is made: drawn by ImageMagick as a 48x64 portrait stored turned left (so that
// orientation 6 turns it back), or by a program of its own, then tagged by exiftool.
struct Input {
    const char* name;
    const char* maker;  // "convert", "heif-enc", "avifenc" (from camera.jpg), "dng"
    bool xmp, iptc, icc;
    bool portrait;  // the written picture is portrait: the camera's orientation applied once
};

// HEIF pictures are turned by their own transformations only: avifenc turns the camera's
// orientation into them, and the EXIF orientation planted later into a HEIC is history.
const Input kInputs[] = {
    {"camera.jpg", "convert", true, true, true, true},
    {"chunks.png", "convert", true, false, true, true},
    {"chunks.webp", "convert", true, false, true, true},
    {"tags.tif", "convert", true, true, true, true},
    {"still.heic", "heif-enc", true, false, false, false},
    {"photo.avif", "avifenc", true, false, false, true},
    {"shot.dng", "dng", false, false, false, true},
};

// Where each output format has a place for the blocks; none for the others.
struct Output {
    const char* ext;
    bool exif, xmp, iptc, icc;
};

const Output kOutputs[] = {
    {"jpg", true, true, true, true},     {"png", true, true, true, true},
    {"webp", true, true, false, true},   {"tif", true, true, true, true},
    {"avif", true, true, false, true},   {"jp2", false, false, false, false},
    {"gif", false, false, false, false}, {"bmp", false, false, false, false},
    {"ico", false, false, false, false},
};

size_t Occurrences(const std::string& bytes, const std::string& word) {
    size_t count = 0;
    for (size_t at = bytes.find(word); at != std::string::npos; at = bytes.find(word, at + 1)) {
        ++count;
    }
    return count;
}

class MetadataPolicyTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* tool : {"exiftool -ver", "heif-enc --help", "avifenc --version"}) {
            ASSERT_NE(test::RunShellCommand(dir.path(), tool).status, 127)
                << tool << ": Debian packages libimage-exiftool-perl, libheif-examples and "
                << "libavif-bin are needed";
        }
        for (const auto& input : kInputs) {
            MakeInput(input);
        }
    }

    void Run(const std::vector<std::string>& words) {
        test::ToolRun run = test::RunShellCommand(dir.path(), test::ShellWords(words));
        ASSERT_EQ(run.status, 0) << test::ShellWords(words) << "\n" << run.out << run.err;
    }

    void MakeInput(const Input& input) {
        const std::string name = input.name;
        const std::string maker = input.maker;
        std::vector<std::string> tags = kCameraTags;
        if (maker == "convert") {
            Run({"convert", "-size", "48x64", "gradient:red-blue", "-rotate", "-90", "-profile",
                 kWideProfile, name});
        } else if (maker == "heif-enc") {
            Run({"convert", "-size", "64x48", "gradient:red-blue", "upright.png"});
            Run({"heif-enc", "-o", name, "upright.png"});
        } else if (maker == "avifenc") {
            tags.clear();  // avifenc copies the camera's EXIF and XMP from the JPEG
            Run({"avifenc", "camera.jpg", name});
        } else {
            test::WriteFileBytes(dir / name, test::MakeDngBytes(64, 48, 6));
            tags = {"-Make=MakerQX", "-DateTimeOriginal=2011:03:17 08:09:10",
                    "-GPSLatitude=48.8583", "-GPSLatitudeRef=N"};
        }
        if (input.xmp && maker != "avifenc") {
            tags.insert(tags.end(), kXmpTags.begin(), kXmpTags.end());
        }
        if (input.iptc) {
            tags.insert(tags.end(), kIptcTags.begin(), kIptcTags.end());
        }
        if (name == "camera.jpg") {
            Run({"convert", "-size", "16x12", "xc:red", "thumb.jpg"});
            tags.push_back("-ThumbnailImage<=thumb.jpg");
        }
        if (!tags.empty()) {
            std::vector<std::string> words = {"exiftool", "-q", "-overwrite_original"};
            words.insert(words.end(), tags.begin(), tags.end());
            words.push_back(name);
            Run(words);
        }
        // The planting took: the reader sees the camera in the input.
        const std::string reading = test::ReadTagsOfFiles(dir.path(), {name}, kOptions)[name];
        ASSERT_EQ(TagValue(reading, "IFD0", "Make"), "MakerQX") << name << "\n" << reading;
    }

    // The checks of one output written from `input`.
    void CheckCell(const Input& input, const Output& output, const std::string& path,
                   const std::string& reading) {
        SCOPED_TRACE(path);
        const std::string bytes = test::ReadFileBytes(dir / path);
        ASSERT_FALSE(bytes.empty());
        const std::string expectedSize = input.portrait ? "24 32" : "32 24";
        EXPECT_EQ(TagValue(reading, "Composite", "ImageSize"), expectedSize);
        if (output.exif) {
            EXPECT_EQ(TagValue(reading, "IFD0", "Make"), "MakerQX") << reading;
            EXPECT_EQ(TagValue(reading, "ExifIFD", "DateTimeOriginal"), "2011:03:17 08:09:10");
            EXPECT_NE(TagValue(reading, "GPS", "GPSLatitude"), "");
            const std::string orientation = TagValue(reading, "IFD0", "Orientation");
            EXPECT_TRUE(orientation.empty() || orientation == "1") << orientation;
            // The camera's block once: never beside it as text.
            EXPECT_EQ(Occurrences(bytes, "MakerQX"), 1u);
        } else {
            EXPECT_EQ(Occurrences(bytes, "MakerQX"), 0u);
            EXPECT_EQ(TagValue(reading, "GPS", "GPSLatitude"), "");
        }
        // The pixel dimensions, where the block gives them, are the written ones.
        if (const std::string width = TagValue(reading, "ExifIFD", "ExifImageWidth");
            !width.empty()) {
            EXPECT_EQ(width + " " + TagValue(reading, "ExifIFD", "ExifImageHeight"), expectedSize);
        }
        EXPECT_EQ(TagValue(reading, "IFD1", "ThumbnailImage"), "") << "a stale thumbnail";
        const bool xmp = output.xmp && input.xmp;
        EXPECT_EQ(TagValue(reading, "XMP-dc", "Creator"), xmp ? "XmpCreatorQX" : "");
        EXPECT_EQ(Occurrences(bytes, "XmpCreatorQX"), xmp ? 1u : 0u);
        const std::string xmpOrientation = TagValue(reading, "XMP-tiff", "Orientation");
        EXPECT_TRUE(xmpOrientation.empty() || xmpOrientation == "1") << xmpOrientation;
        const bool iptc = output.iptc && input.iptc;
        const std::string byline =
            TagValue(reading, "IPTC", "By-line") + TagValue(reading, "IPTC2", "By-line");
        EXPECT_EQ(byline, iptc ? "IptcBylineQX" : "");
        if (output.icc && input.icc) {
            EXPECT_EQ(TagValue(reading, "ICC_Profile", "ProfileDescription"), kWideProfileName);
        }
    }

    const std::vector<std::string> kOptions = {"-a", "-G1", "-s", "-n"};
    TempFolder dir;
};

TEST_F(MetadataPolicyTest, EveryOutputCarriesWhatItHasAPlaceForOnceAndUpright) {
    for (const auto& output : kOutputs) {
        SCOPED_TRACE(output.ext);
        const std::string folder = std::string("out-") + output.ext;
        std::vector<std::string> words = {
            SCALINDO_BATCH_PATH, "-r", "32x32", "--overwrite", "yes", "-o", folder, "-f",
            output.ext};
        std::vector<std::string> outputs;
        for (const auto& input : kInputs) {
            const std::string name = input.name;
            words.push_back(name);
            outputs.push_back(folder + "/" + name.substr(0, name.rfind('.')) + "." + output.ext);
        }
        Run(words);
        std::map<std::string, std::string> readings =
            test::ReadTagsOfFiles(dir.path(), outputs, kOptions);
        for (size_t i = 0; i < outputs.size(); ++i) {
            CheckCell(kInputs[i], output, outputs[i], readings[outputs[i]]);
        }
    }
}

}  // namespace
}  // namespace scalindo
