// The fast path (TurboJPEG's scaled read, libwebp's scaling decoder, libpng's rows shrunk as
// they arrive, the engine's Lanczos3) against ImageMagick's own read and resize of the same file:
// same size, orientation, profiles and properties, pixels within 40 dB; and the pictures it must
// leave to ImageMagick.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/picture/ColourProfiles.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "engine/picture/PngChunks.h"
#include "engine/picture/ScaledRead.h"
#include "tests/support/ConvertOne.h"
#include "tests/support/Fixtures.h"

namespace scalindo {
namespace {

using Words = std::vector<std::string>;

// A detailed picture, so a wrong filter or a shifted pixel shows in the PSNR.
void MakePhoto(const std::string& path, const Words& settings) {
    // The fixed seed gives the same plasma picture on each call. The caller's settings follow it,
    // so they act on the finished 480x360 picture: "(", "+clone", "-negate", ")" adds a second,
    // negated frame. The path comes last, and its extension picks the format written.
    Words arguments = {"convert", "-seed", "7", "-size", "480x360", "plasma:", "-blur", "0x1"};
    arguments.insert(arguments.end(), settings.begin(), settings.end());
    arguments.push_back(path);
    test::RunMagick(arguments);
}

// Rewrites the file in place with exiftool; the # makes it take the orientation as a number
// instead of a description. The path stands in single quotes because case names with spaces and
// commas become file names, so a path must not hold a single quote itself. A failed assertion here
// leaves only this helper, and the calling test goes on.
void TagOrientation(const std::string& path, int orientation) {
    const std::string command = "exiftool -q -overwrite_original -Make=Scalindo -Orientation#=" +
                                std::to_string(orientation) + " '" + path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Decodes the whole file, pixels included. The result can be null, so callers test it before they
// use it.
ImagePtr Read(const std::string& path) {
    return OpenImage(path, {OpenMode::Read});
}

// Exports three bytes per pixel, row after row, whatever the depth of the picture. Two 16-bit
// pictures are therefore compared at 8 bits, and alpha plays no part; the depth and matte fields
// are compared separately.
std::vector<uint8_t> Rgb(const Image* image) {
    std::vector<uint8_t> bytes(image->columns * image->rows * 3);
    ExceptionPtr exception = NewException();
    ExportImagePixels(image, 0, 0, image->columns, image->rows, "RGB", CharPixel, bytes.data(),
                      exception.get());
    return bytes;
}

// Peak signal-to-noise ratio over the 8-bit samples of both pictures, higher being closer. If
// every sample is off by 2, the mean square is 4 and the result is about 42.1 dB; off by 3 gives
// about 38.6 dB, below the limit of 40 that the tests use. Both pictures must have the same number
// of pixels, because y is indexed by the length of x.
double Psnr(const Image* a, const Image* b) {
    std::vector<uint8_t> x = Rgb(a), y = Rgb(b);
    double squares = 0;
    for (size_t n = 0; n < x.size(); ++n) {
        squares += (x[n] - y[n]) * (x[n] - y[n]);
    }
    // Equal pictures have a sum of 0, which would divide by zero, so they get a fixed value well
    // above the limit.
    return squares == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 * x.size() / squares);
}

std::map<std::string, std::string> Profiles(Image* image) {
    std::map<std::string, std::string> profiles;
    // The iterator's position is kept in the image, so an earlier walk would make this one start
    // at its end.
    ResetImageProfileIterator(image);
    for (const char* name = GetNextImageProfile(image); name != nullptr;
         name = GetNextImageProfile(image)) {
        const StringInfo* profile = GetImageProfile(image, name);
        // The length is passed because a profile is binary and can hold zero bytes; built from the
        // pointer alone, the string would stop at the first one and hide later differences.
        profiles[name] = std::string(reinterpret_cast<const char*>(GetStringInfoDatum(profile)),
                                     GetStringInfoLength(profile));
    }
    return profiles;
}

// Every property but the times of writing (the file's dates, PNG's tIME chunk), which
// two runs a second apart give different values.
std::map<std::string, std::string> Properties(Image* image) {
    GetImageProperty(image, "exif:*");  // EXIF properties appear once asked for
    std::map<std::string, std::string> properties;
    ResetImagePropertyIterator(image);
    for (const char* name = GetNextImageProperty(image); name != nullptr;
         name = GetNextImageProperty(image)) {
        const std::string key = name;
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // "date:create" is left out, while a key that has "date:" further on is kept.
        if (key.rfind("date:", 0) != 0 && key != "png:tIME") {
            properties[name] = GetImageProperty(image, name);
        }
    }
    return properties;
}

// One conversion's result: the path is kept beside the decoded picture so that the file can also
// be pinged.
struct Output {
    std::string path;
    ImagePtr image;
};

// Converts one file with the fast path on or off and reads the result back. The switch is global,
// so it is turned on again before the read; both roads' outputs are thus read under the same
// setting, and later calls find the fast path enabled.
Output ConvertWith(bool fast, const std::string& input, const ProjectConfig& config,
                   const ConvertOptions& options) {
    SetFastResizeEnabled(fast);
    ConvertResult result = test::ConvertOne(input, config, options);
    SetFastResizeEnabled(true);
    EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    return {result.outputPath, Read(result.outputPath)};
}

// Whether a scaled read (JPEG, WebP, PNG) takes the file.
bool TakesScaledRead(const std::string& input, const ProjectConfig& config,
                     const ConvertOptions& options) {
    ConvertPlan plan;
    // ReadScaled runs only on a plan that was filled without error. It decodes for real and the
    // picture is thrown away: a non-null result is the proof that the scaled read accepts the
    // file, and a failed plan counts as not taken.
    return PlanConversion(input, config, plan, options).ok() &&
           ReadScaled(InputFile(input), plan.steps) != nullptr;
}

// Whether the fast path takes the file: a scaled read, or the 8-bit resize of what
// ImageMagick read.
bool TakesFastPath(const std::string& input, const ProjectConfig& config,
                   const ConvertOptions& options) {
    ConvertPlan plan;
    if (!PlanConversion(input, config, plan, options).ok()) {
        return false;
    }
    if (TakesScaledRead(input, config, options)) {
        return true;
    }
    // The first frame's step alone decides; the resize test below is made against the picture as
    // ImageMagick reads it.
    const FrameStep& frame = plan.steps.frames.front();
    // The target size is for the upright picture, but the resize works on pixels as they are
    // stored. For an orientation that swaps the sides, an upright target of 90x120 becomes 120x90;
    // without the swap, the check would be made for the wrong shape.
    Size stored = SwapsSides(frame.orientation) ? Size{frame.target.size.cy, frame.target.size.cx}
                                                : frame.target.size;
    ImagePtr image = Read(input);
    return image && frame.target.resize && FastResizeApplies(image.get(), stored);
}

// One row of a comparison table. Config() uses only ext and box; strip, srgb and quality take
// effect through the ConvertOptions that each test fills, and settings and orientation through the
// way the input is made.
struct MatrixCase {
    const char* name;
    Words settings;   // how the input is written
    int orientation;  // EXIF orientation; 0: no EXIF
    const char* ext;  // output format
    Size box;
    bool strip;
    bool srgb;
    int quality;
};

// Gives each test fresh folders and the comparison of the two roads. A test first asks whether the
// fast path takes the input, then compares the outputs, or the outcomes where ImageMagick must do
// the work.
class FastPathTest : public testing::Test {
protected:
    // Both roads derive the output name from the same input, so they need separate folders; in one
    // folder, the second conversion would replace the file that the first is compared with.
    test::TempFolder in, fastOut, magickOut;

    ProjectConfig Config(const std::string& folder, const MatrixCase& c) {
        ProjectConfig config = test::ConfigWriting(c.ext, folder);
        config.nWidth = c.box.cx;
        config.nHeight = c.box.cy;
        // No front end is there to answer a question, and several tests convert into a folder more
        // than once.
        config.bAskOverwrite = 0;
        return config;
    }

    // The fast road's output against ImageMagick's road's: same size, orientation, quality,
    // alpha, colours, depth, profiles and properties, pixels within 40 dB.
    void ExpectSameAsImageMagick(const std::string& input, const MatrixCase& c,
                                 const ConvertOptions& options);
};

void FastPathTest::ExpectSameAsImageMagick(const std::string& input, const MatrixCase& c,
                                           const ConvertOptions& options) {
    // The input and the options are the same for both runs, and the configurations differ only in
    // the output folder, so a difference in the results comes from the switch.
    Output fast = ConvertWith(true, input, Config(fastOut.path(), c), options);
    Output magick = ConvertWith(false, input, Config(magickOut.path(), c), options);
    // Stops here if either output could not be read, since the checks below dereference both
    // pictures.
    ASSERT_TRUE(fast.image && magick.image);
    EXPECT_EQ(test::PingSize(fast.path), test::PingSize(magick.path));
    EXPECT_EQ(fast.image->orientation, magick.image->orientation);
    EXPECT_EQ(fast.image->quality, magick.image->quality);
    EXPECT_EQ(fast.image->matte, magick.image->matte);
    EXPECT_EQ(fast.image->colorspace, magick.image->colorspace);
    EXPECT_EQ(fast.image->depth, magick.image->depth);
    EXPECT_EQ(Profiles(fast.image.get()), Profiles(magick.image.get()));
    EXPECT_EQ(Properties(fast.image.get()), Properties(magick.image.get()));
    EXPECT_GE(Psnr(fast.image.get(), magick.image.get()), 40.0);
}

TEST_F(FastPathTest, SameResultAsImageMagick) {
    const std::string icc = SrgbProfile().path;
    // The rows vary chroma sampling, orientation, profile handling and output format together, so
    // that each JPEG sampling, and each orientation that turns or mirrors, meets a different mix
    // of strip and sRGB settings. An orientation of -1 marks a PNG input, and a quality of 0 asks
    // for no particular quality.
    const MatrixCase cases[] = {
        {"4:2:0, half scale",
         {"-sampling-factor", "2x2", "-quality", "92"},
         1,
         "jpg",
         {200, 200},
         false,
         false,
         0},
        {"4:4:4, quarter scale, turned right",
         {"-sampling-factor", "1x1", "-quality", "90"},
         6,
         "jpg",
         {120, 120},
         false,
         false,
         0},
        {"4:2:2, eighth scale, turned left, stripped",
         {"-sampling-factor", "2x1"},
         8,
         "jpg",
         {45, 60},
         true,
         false,
         75},
        {"ICC, upside down",
         {"-profile", icc, "-sampling-factor", "2x2"},
         3,
         "jpg",
         {300, 300},
         false,
         false,
         0},
        {"ICC to sRGB, transposed", {"-profile", icc}, 5, "jpg", {100, 100}, false, true, 0},
        {"ICC stripped", {"-profile", icc}, 7, "jpg", {150, 150}, true, false, 85},
        {"progressive input", {"-interlace", "JPEG"}, 1, "jpg", {160, 160}, false, false, 0},
        {"JPEG to PNG", {}, 6, "png", {200, 200}, false, false, 0},
        {"JPEG to WebP", {}, 1, "webp", {200, 200}, false, false, 95},
        {"odd size, no EXIF", {"-resize", "479x359!"}, 0, "jpg", {233, 233}, false, false, 0},
        {"PNG to JPEG", {"-depth", "8"}, -1, "jpg", {200, 200}, false, false, 0},
        {"PNG to PNG, stripped", {"-depth", "8"}, -1, "png", {100, 100}, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name becomes the file name, so names must be unique within the table and must
        // not contain a slash.
        const std::string input =
            in / (std::string(c.name) + (c.orientation < 0 ? ".png" : ".jpg"));
        MakePhoto(input, c.settings);
        if (c.orientation > 0) {
            TagOrientation(input, c.orientation);
        }
        ConvertOptions options;
        options.strip = c.strip;
        options.toSrgb = c.srgb;
        options.quality = c.quality;
        // Without this check, a fast path that silently declined the file would leave
        // ImageMagick's output compared with itself, and the comparison would pass without testing
        // anything.
        EXPECT_TRUE(TakesFastPath(input, Config(fastOut.path(), c), options));
        ExpectSameAsImageMagick(input, c, options);
    }
}

// A side that does not divide by 8 ends in part of a block, so the last pixel of a scaled
// decode stands for part of one: on a detailed picture a resize that took the decode as whole
// pixels drifted toward the right and bottom (36 dB at 3/8). Every scale keeps its edges:
// the output matches ImageMagick's Lanczos resize of the whole decoded picture.
TEST_F(FastPathTest, ScaledJpegKeepsTheEdgesOfSidesThatDoNotDivideBy8) {
    const std::string input = in / "odd.jpg";
    // 957 is 119 x 8 + 5 and 637 is 79 x 8 + 5, so both sides end in part of a block. At 1/8 the
    // width is 119.625 pixels, which a decoder rounds up to 120, the last column standing for only
    // 5/8 of a pixel. The added noise gives enough fine detail for a small shift to lower the
    // PSNR.
    MakePhoto(input,
              {"-attenuate", "0.8", "+noise", "Gaussian", "-resize", "957x637!", "-quality", "95"});
    // Decoded once at full size and used as the source of every reference, so no scaled decode
    // enters the expected picture.
    ImagePtr whole = Read(input);
    ASSERT_TRUE(whole);
    const struct {
        const char* scale;
        Size box;
    } cases[] = {{"1/8", {80, 80}}, {"3/8", {250, 250}}, {"1/2", {300, 300}}, {"5/8", {400, 400}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        // PNG output is lossless, so the PSNR measures the decode and the resize and not the loss
        // of an encoder.
        const MatrixCase matrix{c.scale, {}, 0, "png", c.box, false, false, 0};
        // Asks for the scaled read itself: TakesFastPath would also accept the 8-bit resize of a
        // whole read, which does not have the partial last pixel this test is about.
        EXPECT_TRUE(TakesScaledRead(input, Config(fastOut.path(), matrix), {}));
        const Output fast = ConvertWith(true, input, Config(fastOut.path(), matrix), {});
        ASSERT_TRUE(fast.image);
        ExceptionPtr exception = NewException();
        // The reference takes its size from the fast output, so the two can be compared pixel by
        // pixel; this test checks the content, not the choice of size.
        ImagePtr reference(ResizeImage(whole.get(), fast.image->columns, fast.image->rows,
                                       LanczosFilter, 1.0, exception.get()));
        ASSERT_TRUE(reference);
        EXPECT_GE(Psnr(fast.image.get(), reference.get()), 40.0);
    }
}

// The pictures the fast path cannot take still convert, through ImageMagick.
TEST_F(FastPathTest, LeavesOtherPicturesToImageMagick) {
    // Each row has one property that rules the fast path out: colour space, enlargement, depth,
    // alpha or a second frame. The 960x960 box is twice the width of the 480x360 picture, so that
    // row can only be met by enlarging.
    const struct {
        const char* name;
        Words settings;
        const char* inputExt;
        Size box;
    } cases[] = {
        {"CMYK JPEG", {"-colorspace", "CMYK"}, "jpg", {200, 200}},
        {"grey JPEG", {"-colorspace", "Gray"}, "jpg", {200, 200}},
        {"enlarged JPEG", {}, "jpg", {960, 960}},
        {"16-bit PNG", {"-depth", "16"}, "png", {200, 200}},
        {"PNG with transparency",
         {"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%"},
         "png",
         {200, 200}},
        {"animated GIF", {"(", "+clone", "-negate", ")"}, "gif", {200, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + "." + c.inputExt);
        MakePhoto(input, c.settings);
        MatrixCase config{c.name, {}, 0, "jpg", c.box, false, false, 0};
        ProjectConfig record = Config(fastOut.path(), config);
        // Allows enlargement; otherwise the row with the 960x960 box would not ask for a larger
        // picture.
        record.bNoEnlarge = 0;
        // False means that both ways in were refused, the scaled read and the 8-bit resize after
        // ImageMagick's read.
        EXPECT_FALSE(TakesFastPath(input, record, {}));
        ConvertResult result = test::ConvertOne(input, record);
        EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
    }
}

// A PNG chunk added just before the file's end.
void AddChunkAtEnd(const std::string& path, const char* type, const std::string& data) {
    std::string bytes = test::ReadFileBytes(path);
    // A PNG ends with its IEND chunk, which has no data and takes 12 bytes: length, type and
    // checksum of 4 bytes each. Inserting before those 12 bytes puts the new chunk after the pixel
    // data and leaves IEND last, as the format demands. The file must therefore have nothing after
    // IEND.
    bytes.insert(bytes.size() - 12, MakeChunk(type, data));
    test::WriteFileBytes(path, bytes);
}

// A bare EXIF block (TIFF structure, big-endian) holding only an orientation.
std::string TiffWithOrientation(int orientation) {
    std::string tiff("MM\0\x2a\0\0\0\x08\0\x01", 10);
    tiff += std::string("\x01\x12\0\x03\0\0\0\x01\0", 9) + static_cast<char>(orientation);
    tiff += std::string("\0\0\0\0\0\0", 6);
    return tiff;
}

// WebP decoded at twice the target by libwebp, PNG shrunk row by row as libpng decodes it:
// each read is taken and gives ImageMagick's result.
TEST_F(FastPathTest, ScaledWebpAndPngReadsMatchImageMagick) {
    const std::string icc = SrgbProfile().path;
    const struct {
        const char* name;
        const char* inputExt;
        Words settings;
        int orientation;  // EXIF orientation; 0: no EXIF; -1: text and EXIF after the pixels
        const char* ext;
        Size box;
        bool strip;
        bool srgb;
    } cases[] = {
        {"lossy WebP to JPEG", "webp", {"-quality", "90"}, 0, "jpg", {100, 100}, false, false},
        {"lossy WebP turned right, to PNG", "webp", {}, 6, "png", {120, 120}, false, false},
        {"lossless WebP, decoded whole",
         "webp",
         {"-define", "webp:lossless=true"},
         0,
         "jpg",
         {300, 300},
         false,
         false},
        {"WebP with ICC to sRGB", "webp", {"-profile", icc}, 0, "jpg", {150, 150}, false, true},
        {"odd-sized WebP stripped",
         "webp",
         {"-resize", "479x359!"},
         0,
         "webp",
         {233, 233},
         true,
         false},
        {"RGB PNG halved as read", "png", {"-depth", "8"}, 0, "jpg", {100, 100}, false, false},
        {"odd-sized PNG, boxes cut at the sides",
         "png",
         {"-resize", "479x359!", "-depth", "8"},
         0,
         "jpg",
         {60, 60},
         false,
         false},
        {"PNG with ICC to sRGB, turned left",
         "png",
         {"-profile", icc, "-depth", "8"},
         8,
         "jpg",
         {90, 120},
         false,
         true},
        {"PNG with gamma, stripped",
         "png",
         {"-depth", "8", "-set", "gamma", "0.6"},
         0,
         "png",
         {80, 80},
         true,
         false},
        {"PNG to WebP, no whole factor",
         "png",
         {"-depth", "8"},
         0,
         "webp",
         {300, 300},
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + "." + c.inputExt);
        MakePhoto(input, c.settings);
        if (c.orientation > 0) {
            TagOrientation(input, c.orientation);
        }
        if (c.orientation < 0) {
            AddChunkAtEnd(input, "tEXt", std::string("comment\0made after the pixels", 29));
            AddChunkAtEnd(input, "eXIf", TiffWithOrientation(6));
        }
        // The settings stay empty because the input is already made; the comparison needs only the
        // output format and the box from this record.
        const MatrixCase matrix{c.name, {}, c.orientation, c.ext, c.box, c.strip, c.srgb, 0};
        ConvertOptions options;
        options.strip = c.strip;
        options.toSrgb = c.srgb;
        // At its default quality the WebP encoder turns a step of rounding into a blotch: the
        // reads are compared at a quality that keeps what they made.
        options.quality = std::string(c.ext) == "webp" ? 95 : 0;
        // Requires the scaled read and not just the fast path, since an 8-bit resize after
        // ImageMagick's own read would give a close result too.
        EXPECT_TRUE(TakesScaledRead(input, Config(fastOut.path(), matrix), options));
        ExpectSameAsImageMagick(input, matrix, options);
    }
}

// Bytes in the middle turned over: the pixel chunk's checksum no longer matches.
void DamageMiddle(const std::string& path) {
    std::string bytes = test::ReadFileBytes(path);
    // Inverts 64 bytes from the midpoint on: in a file of 1000 bytes, those at 500 to 563. The
    // size and the headers at the start stay as they were, so the damage is met while decoding and
    // not when the file is opened. The file must be at least 128 bytes long.
    for (size_t at = bytes.size() / 2; at < bytes.size() / 2 + 64; ++at) {
        bytes[at] = static_cast<char>(~bytes[at]);
    }
    test::WriteFileBytes(path, bytes);
}

// Keeps the first part of the file, kept being a fraction from 0 to 1: 0.6 of 1000 bytes leaves
// 600. The start survives, so the file is still recognised as its format and runs out of data
// later.
void CutFile(const std::string& path, double kept) {
    std::string bytes = test::ReadFileBytes(path);
    test::WriteFileBytes(path, bytes.substr(0, static_cast<size_t>(bytes.size() * kept)));
}

// WebP and PNG inputs the scaled reads leave to ImageMagick: converted as ImageMagick alone
// converts them, damage reported the same.
TEST_F(FastPathTest, ScaledReadsLeaveOtherWebpAndPngToImageMagick) {
    const Words halfTransparent = {"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%"};
    // Grey comes first and the alpha settings after it, so the grey picture is what gets the
    // transparency.
    Words greyTransparent = {"-colorspace", "Gray"};
    greyTransparent.insert(greyTransparent.end(), halfTransparent.begin(), halfTransparent.end());
    const struct {
        const char* name;
        const char* inputExt;
        Words settings;
        // Applied to the file after it has been written, or null to leave it alone. The lambdas in
        // the table capture nothing, which is what lets them convert to a plain function pointer.
        void (*change)(const std::string& path);
    } cases[] = {
        {"WebP with transparency", "webp", halfTransparent, nullptr},
        {"truncated WebP", "webp", {}, [](const std::string& path) { CutFile(path, 0.6); }},
        {"WebP with broken pixels", "webp", {}, DamageMiddle},
        {"interlaced PNG", "png", {"-depth", "8", "-interlace", "PNG"}, nullptr},
        {"palette PNG", "png", {"-colors", "32", "-type", "Palette"}, nullptr},
        {"grey PNG with transparency", "png", greyTransparent, nullptr},
        // ImageMagick reads a grey PNG with a palette, which its resize blurs differently.
        {"grey PNG", "png", {"-colorspace", "Gray", "-depth", "8"}, nullptr},
        {"PNG with a profile in text after its pixels",
         "png",
         {"-depth", "8"},
         [](const std::string& path) {
             // A zero byte separates the keyword from the text, so the length of 44 is given;
             // without it the string would end at the keyword and the chunk would carry no
             // profile.
             AddChunkAtEnd(path, "tEXt",
                           std::string("Raw profile type xmp\0\nxmp\n       4\n3c3f7870\n", 44));
         }},
        {"PNG with a broken pixel chunk", "png", {"-depth", "8"}, DamageMiddle},
        {"truncated PNG",
         "png",
         {"-depth", "8"},
         [](const std::string& path) { CutFile(path, 0.7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + "." + c.inputExt);
        MakePhoto(input, c.settings);
        if (c.change != nullptr) {
            c.change(input);
        }
        const MatrixCase matrix{c.name, {}, 0, "png", {100, 100}, false, false, 0};
        EXPECT_FALSE(TakesScaledRead(input, Config(fastOut.path(), matrix), {}));
        // The outcome is compared with ImageMagick's own and not with a fixed value, because a
        // damaged file may convert with a warning or fail, and either is right here as long as
        // both roads agree.
        ConvertResult fast = test::ConvertOne(input, Config(fastOut.path(), matrix));
        SetFastResizeEnabled(false);
        ConvertResult magick = test::ConvertOne(input, Config(magickOut.path(), matrix));
        // Turned on again before the next row, whose scaled-read check and first conversion expect
        // the fast path to be enabled.
        SetFastResizeEnabled(true);
        EXPECT_EQ(fast.outcome, magick.outcome) << fast.reason << " / " << magick.reason;
        // Only the presence of a warning is compared, so the two roads may word it differently.
        EXPECT_EQ(fast.warning.empty(), magick.warning.empty()) << fast.warning;
    }
}

// An animated WebP is read by ImageMagick frame by frame, never by the scaled read.
TEST_F(FastPathTest, AnimatedWebpLeftToImageMagick) {
    const std::string first = in / "first.png", second = in / "second.png";
    MakePhoto(first, {"-depth", "8"});
    MakePhoto(second, {"-depth", "8", "-negate"});
    const std::string input = in / "animated.webp";
    // img2webp joins the two pictures into an animation of 100 ms per frame. The second is the
    // negative of the first, so the frames really differ. The tool must be on the PATH, or the
    // assertion below fails with the command in its message.
    const std::string command =
        "img2webp -loop 0 -lossy -d 100 '" + first + "' -d 100 '" + second + "' -o '" + input + "'";
    ASSERT_EQ(std::system((command + " >/dev/null 2>&1").c_str()), 0) << command;
    const MatrixCase matrix{"animated", {}, 0, "webp", {100, 100}, false, false, 0};
    EXPECT_FALSE(TakesScaledRead(input, Config(fastOut.path(), matrix), {}));
    ConvertResult result = test::ConvertOne(input, Config(fastOut.path(), matrix));
    EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << result.reason;
}

// HEIF and AVIF made smaller from libheif's decoded rows: the same size, colours, profile and
// metadata as the whole read and ImageMagick's resize give. Transparency and deep samples take
// the whole read.
TEST_F(FastPathTest, ScaledHeifReadMatchesTheWholeRead) {
    // The three source pictures are made once, and the commands in the table refer to them by
    // name.
    MakePhoto(in / "photo.png", {"-depth", "8"});
    MakePhoto(in / "photo.jpg", {"-quality", "95"});
    // Orientation 1 turns nothing: the tag is there only to give the JPEG an EXIF block for the
    // row that needs one.
    TagOrientation(in / "photo.jpg", 1);
    // The PNG32: prefix forces an RGBA file, so the alpha channel is sure to reach the encoder.
    test::RunMagick({"convert", in / "photo.png", "-alpha", "set", "-channel", "A", "-evaluate",
                     "set", "50%", "PNG32:" + (in / "clear.png")});
    const struct {
        const char* name;
        // The last word must be the name of the file made, without spaces, since the loop takes
        // the name and the extension from it.
        const char* make;  // run in the input folder
        bool taken;
        const char* ext;
        Size box;
        bool srgb;
    } cases[] = {
        {"HEIC to JPEG", "heif-enc -q 90 photo.png -o out.heic", true, "jpg", {100, 100}, false},
        {"HEIC 4:4:4, boxes cut at the sides",
         "heif-enc -q 90 -p chroma=444 photo.png -o out.heic",
         true,
         "png",
         {233, 233},
         false},
        {"HEIC with EXIF from a JPEG",
         "heif-enc -q 90 photo.jpg -o out.heic",
         true,
         "png",
         {150, 150},
         false},
        {"AVIF tagged P3, to sRGB",
         "avifenc --cicp 12/13/0 photo.png out.avif",
         true,
         "jpg",
         {150, 150},
         true},
        {"AVIF tagged P3, profile kept",
         "avifenc --cicp 12/13/0 photo.png out.avif",
         true,
         "png",
         {120, 120},
         false},
        {"HEIC with transparency",
         "heif-enc -q 90 clear.png -o out.heic",
         false,
         "png",
         {100, 100},
         false},
        {"10-bit AVIF", "avifenc -d 10 photo.png out.avif", false, "png", {100, 100}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string make = c.make;
        // For "heif-enc -q 90 photo.png -o out.heic" this is "out.heic"; its extension from the
        // last dot then gives the input name "HEIC to JPEG.heic".
        const std::string made = make.substr(make.rfind(' ') + 1);
        const std::string input = in / (std::string(c.name) + made.substr(made.rfind('.')));
        // The tools run inside the input folder so that the short names resolve. The steps are
        // joined by &&, so the first failure sets the exit code that the assertion checks. The
        // move gives each row its own file and frees the name for the next row.
        const std::string command = "cd '" + in.path() + "' && " + make +
                                    " >/dev/null 2>&1 && mv " + made + " '" + input + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const MatrixCase matrix{c.name, {}, 0, c.ext, c.box, false, c.srgb, 0};
        ConvertOptions options;
        options.toSrgb = c.srgb;
        // Rows with transparency or 10-bit samples expect false here, yet go through the same
        // comparison below, which then shows that declining a file leaves the result unchanged.
        EXPECT_EQ(TakesScaledRead(input, Config(fastOut.path(), matrix), options), c.taken);
        ExpectSameAsImageMagick(input, matrix, options);
    }
}

// TIFF strips decoded row by row by libtiff and shrunk as they arrive: 16-bit samples stay
// 16 bits where the output keeps them.
TEST_F(FastPathTest, StreamedTiffReadMatchesImageMagick) {
    const std::string icc = SrgbProfile().path;
    const struct {
        const char* name;
        Words settings;
        const char* ext;
        Size box;
        bool srgb;
        // The default lets the other rows leave this field out.
        bool exif = false;  // EXIF directories written by exiftool
    } cases[] = {
        {"16-bit RGB to 16-bit PNG", {"-depth", "16"}, "png", {100, 100}, false},
        {"16-bit RGB, Deflate, turned right, to JPEG",
         {"-depth", "16", "-compress", "Zip", "-orient", "right-top"},
         "jpg",
         {120, 90},
         false},
        {"odd-sized 16-bit with ICC to sRGB",
         {"-resize", "479x359!", "-depth", "16", "-profile", icc},
         "png",
         {60, 60},
         true},
        {"8-bit RGB, LZW, to WebP", {"-depth", "8", "-compress", "LZW"}, "webp", {150, 150}, false},
        {"16-bit grey", {"-colorspace", "Gray", "-depth", "16"}, "png", {100, 100}, false},
        {"16-bit with EXIF, to JPEG", {"-depth", "16"}, "jpg", {100, 100}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + ".tif");
        MakePhoto(input, c.settings);
        // Adds tags after the picture is written. Properties() asks for the EXIF values, so the
        // comparison below fails if the streamed read loses or changes one of them. The date is
        // quoted for the shell because it contains a space.
        if (c.exif) {
            const std::string command =
                "exiftool -q -overwrite_original -Make=Scalindo "
                "-DateTimeOriginal='2011:03:17 08:09:10' '" +
                input + "'";
            ASSERT_EQ(std::system(command.c_str()), 0) << command;
        }
        // The orientation is 0 even for the row turned right: that one is written into the TIFF by
        // ImageMagick's -orient setting, so no separate tagging is needed.
        const MatrixCase matrix{c.name, {}, 0, c.ext, c.box, false, c.srgb, 0};
        ConvertOptions options;
        options.toSrgb = c.srgb;
        options.quality = std::string(c.ext) == "webp" ? 95 : 0;  // as the JPEG table's WebP
        EXPECT_TRUE(TakesScaledRead(input, Config(fastOut.path(), matrix), options));
        ExpectSameAsImageMagick(input, matrix, options);
    }
}

// TIFF inputs the streamed read leaves to ImageMagick: converted as ImageMagick alone
// converts them, damage reported the same.
TEST_F(FastPathTest, StreamedTiffReadLeavesOtherTiffsToImageMagick) {
    // Each row changes one thing about the file: its layout, channels, colour space, number of
    // pages or completeness. The clone in the two-page row is made before the depth is set, so
    // both pages are written at 16 bits.
    const struct {
        const char* name;
        Words settings;
        void (*change)(const std::string& path);
    } cases[] = {
        {"tiles", {"-depth", "16", "-define", "tiff:tile-geometry=64x64"}, nullptr},
        {"transparency", {"-depth", "16", "-alpha", "set"}, nullptr},
        {"CMYK", {"-colorspace", "CMYK"}, nullptr},
        {"separate planes", {"-depth", "16", "-interlace", "Plane"}, nullptr},
        {"two pages", {"(", "+clone", "-negate", ")", "-depth", "16"}, nullptr},
        {"cut short", {"-depth", "16"}, [](const std::string& path) { CutFile(path, 0.7); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + ".tif");
        MakePhoto(input, c.settings);
        if (c.change != nullptr) {
            c.change(input);
        }
        const MatrixCase matrix{c.name, {}, 0, "png", {100, 100}, false, false, 0};
        // Checked while the fast path is enabled, so a refusal is due to the file and not to the
        // switch.
        EXPECT_FALSE(TakesScaledRead(input, Config(fastOut.path(), matrix), {}));
        ConvertResult fast = test::ConvertOne(input, Config(fastOut.path(), matrix));
        SetFastResizeEnabled(false);
        ConvertResult magick = test::ConvertOne(input, Config(magickOut.path(), matrix));
        SetFastResizeEnabled(true);
        EXPECT_EQ(fast.outcome, magick.outcome) << fast.reason << " / " << magick.reason;
        EXPECT_EQ(fast.warning.empty(), magick.warning.empty()) << fast.warning;
    }
}

// What a ping shows of a picture: every field the steps and the writers read.
std::string PingSummary(const std::string& path) {
    // A ping reads the picture's description without needing its pixels. Failure gives a text and
    // not a null pointer, so that a ping failing on one road alone shows up as a difference.
    ImagePtr image = OpenImage(path, {OpenMode::Ping});
    if (!image) {
        return "no picture";
    }
    // All the fields go into one string, so a single comparison covers them and a failed one
    // prints both descriptions in full.
    std::string text =
        std::string(image->magick) + " " + std::to_string(image->columns) + "x" +
        std::to_string(image->rows) + " depth " + std::to_string(image->depth) + " colorspace " +
        std::to_string(image->colorspace) + " class " + std::to_string(image->storage_class) +
        " matte " + std::to_string(image->matte) + " orientation " +
        std::to_string(image->orientation) + " units " + std::to_string(image->units) +
        " resolution " + std::to_string(image->x_resolution) + "," +
        std::to_string(image->y_resolution) + " gamma " + std::to_string(image->gamma) +
        " frames " + std::to_string(GetImageListLength(image.get()));
    // Profiles appear by name and size, since their bytes would make the text unreadable;
    // properties below appear with their values. Both come from sorted maps, so the order in which
    // an image lists them does not matter.
    for (const auto& [name, bytes] : Profiles(image.get())) {
        text += " profile " + name + ":" + std::to_string(bytes.size());
    }
    for (const auto& [name, value] : Properties(image.get())) {
        text += " " + name + "=" + value;
    }
    return text;
}

// The program's ping of a still WebP gives what ImageMagick's does.
TEST_F(FastPathTest, ProgramWebpPingMatchesImageMagicks) {
    const std::string icc = SrgbProfile().path;
    const struct {
        const char* name;
        Words settings;
        int orientation;
    } cases[] = {
        {"lossy", {"-quality", "80"}, 0},
        {"lossless", {"-define", "webp:lossless=true"}, 0},
        {"transparent", {"-alpha", "set", "-channel", "A", "-evaluate", "set", "50%"}, 0},
        {"ICC and EXIF turned right", {"-profile", icc}, 6},
        {"odd size", {"-resize", "33x17!"}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string input = in / (std::string(c.name) + ".webp");
        MakePhoto(input, c.settings);
        if (c.orientation > 0) {
            TagOrientation(input, c.orientation);
        }
        // The same file is pinged twice, first with the switch on and then off: the switch selects
        // the road for pings as well as for resizes. It is turned on again before the comparison,
        // so the next row starts from the enabled state.
        const std::string fast = PingSummary(input);
        SetFastResizeEnabled(false);
        const std::string magick = PingSummary(input);
        SetFastResizeEnabled(true);
        EXPECT_EQ(fast, magick);
    }
}

}  // namespace
}  // namespace scalindo
