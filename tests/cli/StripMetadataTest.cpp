// --strip through the real executable: pictures carrying their maker's words (EXIF with GPS
// and a serial number, XMP, IPTC, comments, PNG text chunks, TIFF tags) are written in every
// output format, and an independent reader (exiftool) and a byte scan find none of those words
// in the outputs; the colour profile stays wherever the format carries one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <map>
#include <sstream>

#include "support/Fixtures.h"
#include "support/MetadataReader.h"
#include "support/ToolRun.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::TempFolder;

// Words planted in the inputs; none may reach an output.
const char* const kPlanted[] = {
    "SerialQX4471", "MakerQX",       "ModelQX9",     "ArtistQX",     "CopyrightQX",
    "CommentQX",    "DescriptionQX", "XmpCreatorQX", "IptcBylineQX", "PngTextQX",
    "2011:03:17",   "2012-05-06",    "PageNameQX",   "48 deg 51",
};
const char kWideProfile[] = "/usr/share/color/icc/ghostscript/a98.icc";
const char kWideProfileName[] = "Artifex Software A98 ICC Profile";

// The same planting for every input format that holds EXIF and XMP.
const std::vector<std::string> kCameraTags = {
    "-GPSLatitude=48.8583",
    "-GPSLatitudeRef=N",
    "-GPSLongitude=2.2945",
    "-GPSLongitudeRef=E",
    "-SerialNumber=SerialQX4471",
    "-Make=MakerQX",
    "-Model=ModelQX9",
    "-Artist=ArtistQX",
    "-Copyright=CopyrightQX",
    "-DateTimeOriginal=2011:03:17 08:09:10",
    "-XMP:Creator=XmpCreatorQX",
};

struct Input {
    const char* name;
    bool profiled;                     // carries the wide-gamut profile
    bool camera;                       // carries the camera's EXIF and XMP (kCameraTags)
    std::vector<std::string> extra;    // exiftool assignments beyond the camera's
    std::vector<std::string> drawing;  // convert words between the canvas and the profile
    const char* proof;                 // a planted word the reader must find in the input
};

const Input kInputs[] = {
    {"camera.jpg",
     true,
     true,
     {"-IPTC:By-line=IptcBylineQX", "-Comment=CommentQX"},
     {},
     "SerialQX4471"},
    // Text chunks (plain, compressed and international) beside an eXIf chunk.
    {"text.png",
     true,
     true,
     {"-PNG:Comment=PngTextQX", "-PNG:Author=ArtistQX", "-PNG:Description=DescriptionQX",
      "-PNG:CreationTime=2011:03:17 08:09:10"},
     {"-set", "PngNote", "PngTextQX CommentQX", "-set", "comment", "CommentQX"},
     "SerialQX4471"},
    {"tags.tif",
     true,
     true,
     {"-ImageDescription=DescriptionQX", "-ModifyDate=2011:03:17 08:09:10",
      "-IPTC:By-line=IptcBylineQX", "-PageName=PageNameQX"},
     {},
     "SerialQX4471"},
    {"web.webp", true, true, {}, {}, "SerialQX4471"},
    {"anim.gif",
     false,
     false,
     {"-XMP:Creator=XmpCreatorQX"},
     {"-set", "comment", "CommentQX"},
     "XmpCreatorQX"},
};

// Output formats: the program's table, and each input's own format.
const char* const kOutputs[] = {"jpg", "bmp", "gif",  "jp2",  "tif",
                                "png", "ico", "webp", "avif", "keep"};

bool CarriesProfile(const std::string& ext) {
    return ext == "jpg" || ext == "tif" || ext == "png" || ext == "webp";
}

std::string Extension(const std::string& name) {
    return name.substr(name.rfind('.') + 1);
}

class StripMetadataTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(test::RunShellCommand(dir.path(), "exiftool -ver").status, 0)
            << "exiftool (Debian package libimage-exiftool-perl) is needed";
        for (const auto& input : kInputs) {
            MakeInput(input);
        }
    }

    void MakeInput(const Input& input) {
        std::vector<std::string> words = {"convert", "-seed", "7", "-size", "64x48", "plasma:"};
        words.insert(words.end(), input.drawing.begin(), input.drawing.end());
        if (input.profiled) {
            words.insert(words.end(), {"-profile", kWideProfile});
        }
        words.push_back(dir / input.name);
        test::RunMagick(words);
        std::vector<std::string> tool = {"exiftool", "-q", "-q", "-overwrite_original"};
        if (input.camera) {
            tool.insert(tool.end(), kCameraTags.begin(), kCameraTags.end());
        }
        tool.insert(tool.end(), input.extra.begin(), input.extra.end());
        tool.push_back(input.name);
        test::ToolRun planted = test::RunShellCommand(dir.path(), test::ShellWords(tool));
        ASSERT_EQ(planted.status, 0) << input.name << ": " << planted.err;
        // ImageMagick writes the file's times as text: make them recognisable.
        utimbuf times{1336291200, 1336291200};  // 2012-05-06
        ASSERT_EQ(utime((dir / input.name).c_str(), &times), 0);
        // The planting took: the reader sees the words in the input.
        ASSERT_NE(Reader(input.name).find(input.proof), std::string::npos) << input.name;
    }

    // exiftool's every tag of the file, one "[Group] Tag : value" a line.
    std::string Reader(const std::string& name) { return Readers({name})[name]; }

    // The same for several files at once, by name (one start of the reader).
    std::map<std::string, std::string> Readers(const std::vector<std::string>& names) {
        return test::ReadTagsOfFiles(dir.path(), names);
    }

    TempFolder dir;
};

// A tag that tells who, where or when: any of a camera's, a GPS, XMP, IPTC or comment tag, and
// any date outside the file system's own and the colour profile's header.
std::vector<std::string> TellingTags(const std::string& reader) {
    std::vector<std::string> found;
    std::istringstream lines(reader);
    for (std::string line; std::getline(lines, line);) {
        const bool ownGroup = line.rfind("[System]", 0) == 0 || line.rfind("[ExifTool]", 0) == 0 ||
                              line.rfind("[ICC", 0) == 0;
        if (ownGroup) {
            continue;
        }
        const size_t group = line.find(']');
        const std::string tag =
            line.substr(group == std::string::npos ? 0 : group + 1, line.find(':'));
        for (const char* word : {"GPS", "XMP", "IPTC", "Comment", "Date", "Time", "Serial", "Make",
                                 "Model", "Artist", "Copyright", "Author", "Description"}) {
            if (tag.find(word) != std::string::npos) {
                found.push_back(line);
                break;
            }
        }
    }
    return found;
}

TEST_F(StripMetadataTest, NoOutputFormatKeepsAnyWordOfTheMakerButTheProfileStays) {
    for (const std::string format : kOutputs) {
        SCOPED_TRACE(format);
        const std::string out = "out-" + format;
        std::vector<std::string> words = {
            SCALINDO_BATCH_PATH, "--strip", "--no-resize", "--overwrite", "yes", "-o", out};
        if (format == "keep") {
            words.push_back("--keep-format");
        } else {
            words.insert(words.end(), {"-f", format});
        }
        for (const auto& input : kInputs) {
            words.push_back(input.name);
        }
        test::ToolRun run = test::RunShellCommand(dir.path(), test::ShellWords(words));
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        std::vector<std::string> outputs;
        for (const auto& input : kInputs) {
            const std::string name = input.name;
            const std::string ext = format == "keep" ? Extension(name) : format;
            outputs.push_back(out + "/" + name.substr(0, name.rfind('.')) + "." + ext);
        }
        std::map<std::string, std::string> readers = Readers(outputs);
        for (size_t i = 0; i < outputs.size(); ++i) {
            const std::string& output = outputs[i];
            SCOPED_TRACE(output);
            const std::string bytes = test::ReadFileBytes(dir / output);
            ASSERT_FALSE(bytes.empty());
            const std::string& reader = readers[output];
            ASSERT_FALSE(reader.empty());
            for (const char* planted : kPlanted) {
                EXPECT_EQ(bytes.find(planted), std::string::npos) << "in the bytes: " << planted;
                EXPECT_EQ(reader.find(planted), std::string::npos) << "read: " << planted;
            }
            for (const auto& tag : TellingTags(reader)) {
                ADD_FAILURE() << "read: " << tag;
            }
            if (kInputs[i].profiled && CarriesProfile(Extension(output))) {
                EXPECT_NE(reader.find(kWideProfileName), std::string::npos) << reader;
            }
        }
    }
}

}  // namespace
}  // namespace scalindo
