// Big pictures people have are read; pictures that lie about their size, carry endless frames
// or cannot be read are refused before decoding, each with its real reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/batch/ConvertFile.h"
#include "engine/output/OutputPath.h"
#include "engine/picture/FrameCount.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::PingSize;
using test::ReadFileBytes;
using test::TempFolder;
using test::WriteFileBytes;

// A small real JPEG whose frame header is changed to claim another size.
std::string JpegClaiming(const TempFolder& dir, int width, int height) {
    MakePicture(dir / "small.jpg", 64, 48);
    std::string bytes = ReadFileBytes(dir / "small.jpg");
    const size_t sof = bytes.find("\xFF\xC0");
    EXPECT_NE(sof, std::string::npos);
    bytes[sof + 5] = static_cast<char>(height >> 8);
    bytes[sof + 6] = static_cast<char>(height & 0xFF);
    bytes[sof + 7] = static_cast<char>(width >> 8);
    bytes[sof + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small real PNG whose header is changed, with a valid checksum, to claim another size.
std::string PngClaiming(const TempFolder& dir, uint32_t width, uint32_t height) {
    MakePicture(dir / "small.png", 64, 48);
    std::string bytes = ReadFileBytes(dir / "small.png");
    auto put = [&bytes](size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
    };
    put(16, width);
    put(20, height);
    put(29, Crc32(bytes.substr(12, 17)));  // over "IHDR" and its 13 bytes
    return bytes;
}

// A GIF of `frames` one-pixel frames: 15 bytes a frame.
std::string GifOfFrames(int frames) {
    std::string gif("GIF89a\x01\0\x01\0\x80\0\0\0\0\0\xFF\xFF\xFF", 19);
    const std::string frame("\x2C\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
    gif.reserve(gif.size() + frame.size() * frames + 1);
    for (int i = 0; i < frames; ++i)
        gif += frame;
    return gif + "\x3B";
}

std::string ReasonFor(const std::string& path, OpenMode mode) {
    OpenReport report;
    EXPECT_FALSE(OpenImage(path, {mode}, &report)) << path;
    return report.reason;
}

TEST(ReadLimits, LyingHeadersAndEndlessFramesAreRefusedBeforeDecoding) {
    TempFolder dir;
    WriteFileBytes(dir / "huge.jpg", JpegClaiming(dir, 60000, 60000));
    WriteFileBytes(dir / "wide.jpg", JpegClaiming(dir, 65535, 16));
    WriteFileBytes(dir / "absurd.jpg", JpegClaiming(dir, 20000, 20000));
    WriteFileBytes(dir / "frames.gif", GifOfFrames(60000));
    // Beyond the sides the PNG reader takes, which it refuses without a word.
    WriteFileBytes(dir / "long.png", PngClaiming(dir, 16, 70000));
    const struct {
        const char* name;
        std::string reason;
    } cases[] = {
        {"huge.jpg",
         "the picture is too large: 60000 \xC3\x97 60000 pixels; the limit is 65500 pixels a "
         "side and 1000 megapixels"},
        {"absurd.jpg", "the picture declares 20000 \xC3\x97 20000 pixels in only " +
                           std::to_string(ReadFileBytes(dir / "absurd.jpg").size()) +
                           " bytes: it is damaged or made to exhaust memory"},
        {"frames.gif", "the picture has more than 10000 frames; the limit is 10000"},
        {"long.png",
         "the picture is too large: 16 \xC3\x97 70000 pixels; the limit is 65500 pixels a "
         "side and 1000 megapixels"},
    };
    for (const auto& c : cases) {
        for (OpenMode mode : {OpenMode::Ping, OpenMode::Read, OpenMode::ReadFirstFrame}) {
            EXPECT_EQ(ReasonFor(dir / c.name, mode), c.reason) << c.name;
        }
    }
    // Beyond what JPEG can hold, the decoder's own reason.
    EXPECT_EQ(ReasonFor(dir / "wide.jpg", OpenMode::Ping),
              "not a readable picture: Maximum supported image dimension is 65500 pixels `" +
                  (dir / "wide.jpg") + "'");
    // Frames are counted to the end of the file, and only there.
    for (int frames : {1, 3, 10000, 10001}) {
        WriteFileBytes(dir / "count.gif", GifOfFrames(frames));
        InputFile gif(dir / "count.gif");
        EXPECT_EQ(CountGifFrames(gif.descriptor(), 10001), uint64_t(frames));
    }
    WriteFileBytes(dir / "cut.gif", GifOfFrames(3).substr(0, 40));
    EXPECT_EQ(CountGifFrames(InputFile(dir / "cut.gif").descriptor(), 10001), 0u);
    test::MakeFrames(dir / "pages.tif", 8, 8, 5);
    EXPECT_EQ(CountTiffFrames(InputFile(dir / "pages.tif").descriptor(), 10001), 5u);
    EXPECT_EQ(CountTiffFrames(InputFile(dir / "pages.tif").descriptor(), 3), 3u);
}

TEST(ReadLimits, BigPicturesPeopleHaveAreConverted) {
    TempFolder dir;
    TempFolder out;
    const struct {
        const char* name;
        int width, height;
        bool resize;  // false: written at full size
    } cases[] = {
        // Beyond the usual 16,000 pixels a side, read and written at full size.
        {"pano.png", 17000, 4000, false},
        // Beyond the usual 128 megapixels.
        {"large.tif", 16000, 9000, true},
    };
    ProjectConfig config = DefaultConfig();
    config.outFormat = OutputFormats().entries[0];  // JPEG
    SetFieldText(config.szOutputFolder, out.path());
    for (const auto& c : cases) {
        const std::string size = std::to_string(c.width) + "x" + std::to_string(c.height);
        const std::string drawn = MakePrivateName("big", PathExtension(c.name));
        // Texture as a photograph or a scan has (one flat colour over so many pixels compresses
        // beyond what a picture people keep does, and is refused as made to exhaust memory).
        const std::string small =
            std::to_string(c.width / 20) + "x" + std::to_string(c.height / 20);
        // Scaled up by pixel replication: cheap to draw, and still far from compressing like
        // a flat field.
        test::RunMagick({"convert", "-seed", "1", "-size", small, "plasma:", "-scale", size + "!",
                         "-compress", "Zip", drawn});
        ASSERT_EQ(std::rename(drawn.c_str(), (dir / c.name).c_str()), 0);
        config.bResize = c.resize ? 1 : 0;
        ConvertResult result = test::ConvertOne(dir / c.name, config);
        ASSERT_EQ(result.outcome, ConvertOutcome::Converted) << c.name << ": " << result.reason;
        const Size expected = c.resize ? ComputeTargetSize({c.width, c.height}, config).size
                                       : Size{c.width, c.height};
        EXPECT_EQ(PingSize(result.outputPath), expected) << c.name;
        unlink((dir / c.name).c_str());
        unlink(result.outputPath.c_str());
    }
}

TEST(ReadLimits, DamagedPictureIsReadWithAWarning) {
    TempFolder dir;
    MakePicture(dir / "whole.jpg", 400, 300, "plasma:");
    const std::string bytes = ReadFileBytes(dir / "whole.jpg");
    WriteFileBytes(dir / "cut.jpg", bytes.substr(0, bytes.size() / 2));
    OpenReport report;
    ImagePtr image = OpenImage(dir / "cut.jpg", {OpenMode::Read, 0, 0}, &report);
    ASSERT_TRUE(image) << report.reason;
    EXPECT_EQ(image->columns, 400u);
    EXPECT_EQ(report.warning.rfind("the picture is damaged: ", 0), 0u) << report.warning;
    EXPECT_EQ(report.warning.find("/proc/"), std::string::npos) << report.warning;
    OpenReport whole;
    ASSERT_TRUE(OpenImage(dir / "whole.jpg", {OpenMode::Read, 0, 0}, &whole));
    EXPECT_EQ(whole.warning, "");
}

TEST(ReadLimits, UnreadableInputsSayWhy) {
    TempFolder dir;
    WriteFileBytes(dir / "plain.txt", "x");
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir / "missing.jpg",
         "cannot read \"" + (dir / "missing.jpg") + "\": no such file or directory"},
        {dir / "plain.txt/a.jpg",
         "cannot read \"" + (dir / "plain.txt/a.jpg") + "\": not a directory"},
        {dir.path(), "\"" + dir.path() + "\" is not a plain file"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReasonFor(c.path, OpenMode::Ping), c.reason);
    }
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads files without read permission";
    }
    MakePicture(dir / "locked.png", 4, 4);
    chmod((dir / "locked.png").c_str(), 0);
    EXPECT_EQ(ReasonFor(dir / "locked.png", OpenMode::Read),
              "cannot read \"" + (dir / "locked.png") + "\": permission denied");
}

TEST(ReadLimits, FirstErrorOfTheConvertCommandIsKept) {
    TempFolder dir;
    Status converted = RunConvertCommand({"convert", "PNG:" + (dir / "missing"), dir / "out.png"});
    EXPECT_FALSE(converted.ok());
    const std::string& reason = converted.message();
    EXPECT_NE(reason.find("unable to open image"), std::string::npos) << reason;
}

TEST(ReadLimits, TemporaryFilesStayInThePrivateFolder) {
    char path[MaxTextExtent] = "";
    const int descriptor = AcquireUniqueFileResource(path);
    ASSERT_GE(descriptor, 0);
    close(descriptor);
    const std::string made = path;
    RelinquishUniqueFileResource(path);
    EXPECT_EQ(made.rfind(MagickRuntime::PrivateFolder() + "/", 0), 0u) << made;
}

}  // namespace
}  // namespace scalindo
