// The picture pipeline on small generated pictures: upright outputs, transparency over a
// background, whole frames, page sizes, colours, new formats, icons, quality and metadata,
// and write errors that say why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/ColourProfiles.h"
#include "engine/picture/Magick.h"
#include "engine/record/OutputFormats.h"
#include "platform/FileSystem.h"
#include "support/ConvertOne.h"
#include "support/Fixtures.h"
#include "support/Pixels.h"

namespace scalindo {
namespace {

using test::MakePicture;
using test::Near;
using test::PingSize;
using test::PixelAt;
using test::Rgba;
using test::RunMagick;
using test::TempFolder;
using test::Text;

// Draws small pictures with ImageMagick, converts them through the engine and reads the outputs
// back to check size, pixels, profiles and metadata. ToExtension builds the settings, with a 640 x
// 480 box unless told otherwise and no question before overwriting. The fixture's Convert expects
// success, so the test of a failing write calls ConvertOne directly. Colours are compared within a
// tolerance, since resizing and lossy formats shift them. The last test converts nothing and
// checks the planned command instead.
ProjectConfig ToExtension(const std::string& ext, const std::string& folder, int width = 640,
                          int height = 480) {
    ProjectConfig config = test::ConfigWriting(ext, folder);
    config.nWidth = width;
    config.nHeight = height;
    config.bAskOverwrite = 0;
    return config;
}

// Reports a failed read but still returns, with a null picture, because a fatal assertion is not
// allowed in a function that returns a value. Callers that go on to use the picture depend on it
// having been read.
ImagePtr Read(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Read});
    EXPECT_TRUE(image) << path;
    return image;
}

// Root mean square difference of two pictures of one size, 0 (same) to 1.
double Difference(const Image* a, const Image* b) {
    ExceptionPtr exception = NewException();
    // Starts at the worst value, so a comparison that fails and leaves it alone counts as
    // different and not as equal.
    double distortion = 1;
    // Pictures of unequal size are wholly different here; the measure below is meant for equal
    // ones.
    if (a->columns != b->columns || a->rows != b->rows) {
        return 1;
    }
    // The cast is there because ImageMagick takes its first picture as non-const.
    GetImageDistortion(const_cast<Image*>(a), b, RootMeanSquaredErrorMetric, &distortion,
                       exception.get());
    return distortion;
}

// A JPEG stored sideways: red on the left and blue on the right of the stored pixels, and an
// EXIF orientation telling viewers to turn it.
void MakeOrientedJpeg(const std::string& path, int width, int height, OrientationType orientation) {
    std::string plain = MakePrivateName("oriented", "png");
    // Each half is as high as the picture and half as wide, and +append joins them side by side:
    // 80 x 60 is made of two 40 x 60 pieces.
    std::string half = std::to_string(width / 2) + "x" + std::to_string(height);
    RunMagick({"convert", "-size", half, "xc:red", "-size", half, "xc:blue", "+append", plain});
    ImagePtr image = Read(plain);
    // The pixels are in memory by now, so the file is no longer needed.
    std::remove(plain.c_str());
    // "Exif", a big-endian TIFF header and one entry: Orientation, a short.
    const unsigned char exif[] = {'E',  'x',  'i', 'f', 0, 0, 'M', 'M', 0, 0x2a, 0, 0, 0, 8, 0, 1,
                                  0x01, 0x12, 0,   3,   0, 0, 0,   1,   0, 1,    0, 0, 0, 0, 0, 0};
    StringInfo* profile = AcquireStringInfo(sizeof exif);
    SetStringInfoDatum(profile, exif);
    SetImageProfile(image.get(), "exif", profile);
    // SetImageProfile keeps a copy, so the one acquired here still has to be released.
    DestroyStringInfo(profile);
    image->orientation = orientation;  // the writer puts it into the EXIF entry
    std::string jpeg = MakePrivateName("oriented", "jpg");
    // WriteImage takes its target from the picture's filename, which still names the removed PNG.
    CopyMagickString(image->filename, jpeg.c_str(), MaxTextExtent);
    ImageInfoPtr info = NewImageInfo();
    ASSERT_TRUE(WriteImage(info.get(), image.get()));
    // The JPEG gets its final name only once it is completely written.
    ASSERT_EQ(std::rename(jpeg.c_str(), path.c_str()), 0);
}

// Each test gets a fixture object of its own, and with it an empty folder for inputs and another
// for outputs.
class PipelineTest : public testing::Test {
protected:
    ConvertResult Convert(const std::string& input, const ProjectConfig& config,
                          const ConvertOptions& options = {}) {
        ConvertResult result = test::ConvertOne(input, config, options);
        // Not fatal, so the result is returned even after a failure; the message carries the input
        // and the engine's reason.
        EXPECT_EQ(result.outcome, ConvertOutcome::Converted) << input << ": " << result.reason;
        return result;
    }
    TempFolder in;
    TempFolder out;
};

// The stored 80 x 60 is 60 x 80 once upright, and the 40 x 40 box halves it to 30 x 40. Fitting
// before turning would work on the wrong shape.
TEST_F(PipelineTest, SidewaysPhotoComesOutUprightAndSizedUpright) {
    MakeOrientedJpeg(in / "phone.jpg", 80, 60, RightTopOrientation);  // upright 60 x 80
    for (const char* ext : {"jpg", "png", "bmp"}) {
        ConvertResult result = Convert(in / "phone.jpg", ToExtension(ext, out.path(), 40, 40));
        ImagePtr image = Read(result.outputPath);
        ASSERT_TRUE(image);
        EXPECT_EQ(PingSize(result.outputPath), (Size{30, 40})) << ext;
        // With the pixels already turned, an orientation left in the output would make viewers
        // turn it a second time.
        EXPECT_TRUE(image->orientation == UndefinedOrientation ||
                    image->orientation == TopLeftOrientation)
            << ext << " " << image->orientation;
        // Turned clockwise: the stored left (red) is on top.
        EXPECT_TRUE(Near(PixelAt(image.get(), 15, 3), {255, 0, 0, 255}))
            << ext << " " << Text(PixelAt(image.get(), 15, 3));
        // Row 36 of 40 is well below the seam at row 20, as row 3 is well above it, so neither
        // sample meets blended colours.
        EXPECT_TRUE(Near(PixelAt(image.get(), 15, 36), {0, 0, 255, 255}))
            << ext << " " << Text(PixelAt(image.get(), 15, 36));
    }
}

TEST_F(PipelineTest, NoAutoOrientKeepsTheStoredPixels) {
    MakeOrientedJpeg(in / "phone.jpg", 80, 60, RightTopOrientation);
    ConvertOptions options;
    options.autoOrient = false;
    ConvertResult result =
        Convert(in / "phone.jpg", ToExtension("png", out.path(), 40, 40), options);
    ImagePtr image = Read(result.outputPath);
    // Without the turn the stored 80 x 60 is halved to 40 x 30, and red stays on the left.
    EXPECT_EQ(PingSize(result.outputPath), (Size{40, 30}));
    EXPECT_TRUE(Near(PixelAt(image.get(), 2, 15), {255, 0, 0, 255}));
}

TEST_F(PipelineTest, TransparencyLiesOnTheBackgroundWhereTheFormatCannotKeepIt) {
    // Left half transparent, right half red.
    RunMagick({"convert", "-size", "40x30", "xc:none", "-fill", "red", "-draw",
               "rectangle 20,0 39,29", in / "corner.png"});
    // JPEG has no transparency and must show the background, tried in two colours so that a fixed
    // white would be noticed. PNG is given a background too and must ignore it.
    const struct {
        const char* ext;
        const char* background;
        Rgba left;
    } cases[] = {
        {"jpg", "white", {255, 255, 255, 255}},
        {"jpg", "#00ff00", {0, 255, 0, 255}},
        {"png", "white", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        ConvertOptions options;
        options.background = c.background;
        ConvertResult result = Convert(in / "corner.png", ToExtension(c.ext, out.path()), options);
        ImagePtr image = Read(result.outputPath);
        Rgba left = PixelAt(image.get(), 3, 3);
        // Only alpha is compared here, since the colour of a fully transparent pixel is never
        // seen.
        if (c.left.a == 0) {
            EXPECT_EQ(left.a, 0) << c.ext << " keeps its transparency";
        } else {
            EXPECT_TRUE(Near(left, c.left)) << c.ext << " " << c.background << " " << Text(left);
        }
        // The 40 x 30 picture is not enlarged to the 640 x 480 box, so positions in the input hold
        // in the output. At 640 wide, x = 35 would fall into the transparent half.
        EXPECT_TRUE(Near(PixelAt(image.get(), 35, 3), {255, 0, 0, 255})) << c.ext;
    }
}

// A GIF as the web stores it: a full first frame, then only the changed rectangles.
void MakeOptimizedGif(const std::string& path) {
    // Three frames: all red, red with a blue rectangle, red with a green one. OptimizeFrame cuts
    // the later frames down to the area that changes.
    RunMagick({"convert", "-size",   "40x30",
               "xc:red",  "(",       "-size",
               "40x30",   "xc:red",  "-fill",
               "blue",    "-draw",   "rectangle 10,10 20,20",
               ")",       "(",       "-size",
               "40x30",   "xc:red",  "-fill",
               "green",   "-draw",   "rectangle 25,5 35,12",
               ")",       "-set",    "delay",
               "20",      "-layers", "OptimizeFrame",
               path});
}

TEST_F(PipelineTest, OptimizedAnimationKeepsWholeFrames) {
    MakeOptimizedGif(in / "anim.gif");
    ImagePtr stored = Read(in / "anim.gif");
    // If the second frame were stored whole, the test would pass without trying anything.
    ASSERT_LT(GetNextImageInList(stored.get())->columns, 40u) << "the fixture holds sub-frames";
    ExceptionPtr exception = NewException();
    // Coalescing plays the animation and gives the full canvas at each step, which is what every
    // output frame is compared with.
    ImagePtr reference(CoalesceImages(stored.get(), exception.get()));
    // One file per frame (a format of single pictures): each is the whole picture at that moment.
    ConvertResult result = Convert(in / "anim.gif", ToExtension("bmp", out.path()));
    // Only walks the list that reference owns, so it must not be freed on its own.
    Image* frame = reference.get();
    // The files are numbered from 0 in the order of the frames, so the counter and the list move
    // on together.
    for (int n = 0; n < 3; ++n, frame = GetNextImageInList(frame)) {
        ImagePtr written = Read(out / ("anim-" + std::to_string(n) + ".bmp"));
        ASSERT_TRUE(written);
        EXPECT_LT(Difference(written.get(), frame), 0.01) << "frame " << n;
    }
    // As an animation again, at half size: whole frames of the half-size canvas.
    ConvertResult gif = Convert(in / "anim.gif", ToExtension("gif", out.path(), 20, 15));
    ImagePtr animation = Read(gif.outputPath);
    // The written GIF may again store parts of frames, so it is played before its sizes are
    // checked.
    ImagePtr played(CoalesceImages(animation.get(), exception.get()));
    ASSERT_EQ(GetImageListLength(played.get()), 3u);
    for (Image* f = played.get(); f != nullptr; f = GetNextImageInList(f)) {
        EXPECT_EQ(f->columns, 20u);
        EXPECT_EQ(f->rows, 15u);
    }
    Image* second = GetNextImageInList(played.get());
    Image* last = GetLastImageInList(played.get());
    // At half size the blue rectangle from 10 to 20 lies at 5 to 10, so (7,7) is inside it. In the
    // last frame that spot must be red again, or the blue was left behind. The green one, 25 to 35
    // by 5 to 12, holds (15,4). The wide tolerance of 40 allows for resizing and the GIF palette.
    EXPECT_TRUE(Near(PixelAt(second, 7, 7), {0, 0, 255, 255}, 40)) << Text(PixelAt(second, 7, 7));
    EXPECT_TRUE(Near(PixelAt(last, 7, 7), {255, 0, 0, 255}, 40)) << Text(PixelAt(last, 7, 7));
    EXPECT_TRUE(Near(PixelAt(last, 15, 4), {0, 128, 0, 255}, 40)) << Text(PixelAt(last, 15, 4));
}

TEST_F(PipelineTest, EveryPageIsSizedOnItsOwnShape) {
    RunMagick(
        {"convert", "-size", "160x120", "xc:red", "-size", "80x50", "xc:blue", in / "pages.tif"});
    Convert(in / "pages.tif", ToExtension("png", out.path(), 80, 60));
    // The first page, 160 x 120, is halved to 80 x 60; the second is 80 x 50, fits already and
    // stays as it is.
    EXPECT_EQ(PingSize(out / "pages-0.png"), (Size{80, 60}));
    EXPECT_EQ(PingSize(out / "pages-1.png"), (Size{80, 50}));
    // A format that holds several pages keeps them in one file. In the 40 x 40 box the first page
    // is scaled by 1/4 to 40 x 30 and the second by 1/2 to 40 x 25, so no page takes over the size
    // of another.
    ConvertResult tiff = Convert(in / "pages.tif", ToExtension("tif", out.path(), 40, 40));
    ImagePtr pages = Read(tiff.outputPath);
    ASSERT_EQ(GetImageListLength(pages.get()), 2u);
    EXPECT_EQ(pages->columns, 40u);
    EXPECT_EQ(pages->rows, 30u);
    EXPECT_EQ(GetNextImageInList(pages.get())->columns, 40u);
    EXPECT_EQ(GetNextImageInList(pages.get())->rows, 25u);
}

TEST_F(PipelineTest, CmykInputBecomesTheSameColoursInSrgb) {
    // Without an installed sRGB profile the commands below would have nothing to convert with, so
    // the test stops here.
    ASSERT_FALSE(SrgbProfile().bytes.empty()) << "libgs-common is needed";
    // Muted colours that CMYK printing reaches, so the round trip can be exact.
    const std::string original = in / "original.png";
    RunMagick({"convert", "-size", "48x32", "gradient:#b07050-#5070a0", original});
    const std::string srgb = SrgbProfile().path;
    const std::string cmyk = StandardCmykProfile().path;
    // Two profiles in a row: the first says what the colours are, the second converts them to
    // CMYK.
    RunMagick({"convert", original, "-profile", srgb, "-profile", cmyk, in / "tagged.jpg"});
    // The same CMYK pixels with their profile taken away, so the conversion has to assume one.
    // Both files must still come out like the original.
    RunMagick({"convert", in / "tagged.jpg", "+profile", "icc", in / "bare.jpg"});
    ImagePtr reference = Read(original);
    for (const char* name : {"tagged", "bare"}) {
        ConvertResult result =
            Convert(in / (std::string(name) + ".jpg"), ToExtension("png", out.path()));
        ImagePtr image = Read(result.outputPath);
        EXPECT_EQ(image->colorspace, sRGBColorspace) << name;
        // A root mean square of 0.04 leaves room for the JPEG step and for rounding in the two
        // colour conversions.
        EXPECT_LT(Difference(image.get(), reference.get()), 0.04) << name;
    }
}

TEST_F(PipelineTest, SrgbOptionConvertsWhereTheFormatCouldKeepTheProfile) {
    const std::string srgb = SrgbProfile().path;
    // The test depends on this file from Ghostscript's installed profiles.
    const std::string wide = "/usr/share/color/icc/ghostscript/a98.icc";
    RunMagick({"convert", "-size", "32x32", "xc:#30a050", "-profile", srgb, "-profile", wide,
               in / "wide.png"});
    // No option is set, so the pixels stay in the wide colour space and the profile has to travel
    // with them.
    ConvertResult kept = Convert(in / "wide.png", ToExtension("jpg", out.path()));
    ImagePtr image = Read(kept.outputPath);
    const StringInfo* profile = GetImageProfile(image.get(), "icc");
    ASSERT_NE(profile, nullptr) << "JPEG carries the input's profile";
    // Tells the two profiles apart by length alone, which is enough to show that the sRGB one was
    // not put in its place.
    EXPECT_NE(GetStringInfoLength(profile), SrgbProfile().bytes.size());
    // GIF shows no profile: the pixels become sRGB. With --srgb, JPEG does the same.
    ConvertOptions toSrgb;
    toSrgb.toSrgb = true;
    for (auto [ext, options] : {std::pair{"gif", ConvertOptions{}}, std::pair{"jpg", toSrgb}}) {
        ConvertResult result = Convert(in / "wide.png", ToExtension(ext, out.path()), options);
        ImagePtr converted = Read(result.outputPath);
        // The colour drawn before the move to the wide profile must come back, within 10 for each
        // channel.
        EXPECT_TRUE(Near(PixelAt(converted.get(), 16, 16), {0x30, 0xa0, 0x50, 255}, 10))
            << ext << " " << Text(PixelAt(converted.get(), 16, 16));
    }
}

TEST_F(PipelineTest, WebpAndAvifAreWritten) {
    MakePicture(in / "photo.png", 300, 200, "plasma:");
    const struct {
        const char* ext;
        const char* format;
    } cases[] = {{"webp", "WEBP"}, {"avif", "AVIF"}};
    for (const auto& c : cases) {
        ConvertResult result = Convert(in / "photo.png", ToExtension(c.ext, out.path(), 60, 60));
        EXPECT_EQ(PingSize(result.outputPath), (Size{60, 40})) << c.ext;
        std::string bytes = test::ReadFileBytes(result.outputPath);
        if (std::string(c.ext) == "webp") {
            // WebP is a RIFF file: four letters and a four-byte length come first, so the type
            // stands at byte 8.
            EXPECT_EQ(bytes.substr(8, 4), "WEBP");
        } else {
            // AVIF opens with a box: four bytes of length, then "ftyp" and the brand.
            EXPECT_EQ(bytes.substr(4, 8), "ftypavif");
        }
    }
}

// An icon's edge goes up to 256. The 1000 x 800 picture becomes 256 x 205, as 800 * 0.256 = 204.8,
// and this holds without resizing too, because the limit is the format's and not the user's.
TEST_F(PipelineTest, IconsFitIntoTheirLargestSize) {
    MakePicture(in / "photo.png", 1000, 800);
    const struct {
        bool resize;
        Size expected;
    } cases[] = {{true, {256, 205}}, {false, {256, 205}}};
    for (const auto& c : cases) {
        ProjectConfig config = ToExtension("ico", out.path());
        config.bResize = c.resize;
        ConvertResult result = Convert(in / "photo.png", config);
        EXPECT_EQ(PingSize(result.outputPath), c.expected) << c.resize;
    }
    // Smaller than the limit and than the box, so it must keep its size and not be enlarged.
    MakePicture(in / "small.png", 40, 20);
    EXPECT_EQ(PingSize(Convert(in / "small.png", ToExtension("ico", out.path())).outputPath),
              (Size{40, 20}));
}

// Returns the path of a JPEG holding a colour profile, a comment and EXIF data together, made
// inside the caller's folder, which has to outlive the use of the file.
std::string JpegWithMetadata(const TempFolder& in) {
    const std::string path = in / "meta.jpg";
    RunMagick({"convert", "-size", "64x48", "plasma:", "-set", "comment", "secret comment",
               "-profile", SrgbProfile().path, in / "base.jpg"});
    MakeOrientedJpeg(in / "exif.jpg", 64, 48, TopLeftOrientation);
    // Join the EXIF of one with the profile and comment of the other.
    ImagePtr base = Read(in / "base.jpg");
    ImagePtr exif = Read(in / "exif.jpg");
    // The profile is copied into base; the pointer passed still belongs to exif, which stays alive
    // until the end of the function.
    SetImageProfile(base.get(), "exif", GetImageProfile(exif.get(), "exif"));
    std::string plain = MakePrivateName("meta", "jpg");
    CopyMagickString(base->filename, plain.c_str(), MaxTextExtent);
    ImageInfoPtr info = NewImageInfo();
    EXPECT_TRUE(WriteImage(info.get(), base.get()));
    EXPECT_EQ(std::rename(plain.c_str(), path.c_str()), 0);
    return path;
}

TEST_F(PipelineTest, StripRemovesMetadataButKeepsTheProfile) {
    const std::string input = JpegWithMetadata(in);
    for (bool strip : {false, true}) {
        ConvertOptions options;
        options.strip = strip;
        ConvertResult result = Convert(input, ToExtension("jpg", out.path()), options);
        ImagePtr image = Read(result.outputPath);
        // The colour profile must survive in both rounds: without it, the same pixel values could
        // be shown as other colours.
        EXPECT_NE(GetImageProfile(image.get(), "icc"), nullptr) << strip;
        // Checked for both values of strip, so the test also notices metadata that is lost when
        // nobody asked for that.
        EXPECT_EQ(GetImageProfile(image.get(), "exif") != nullptr, !strip) << strip;
        const char* comment = GetImageProperty(image.get(), "comment");
        EXPECT_EQ(comment != nullptr, !strip) << strip;
    }
}

TEST_F(PipelineTest, QualitySetsTheEncodersQuality) {
    MakePicture(in / "photo.png", 200, 150, "plasma:");
    for (const char* ext : {"jpg", "webp", "avif", "jp2", "heic", "jxl"}) {
        size_t sizes[2] = {};
        int qualities[2] = {20, 95};
        for (int i = 0; i < 2; ++i) {
            ConvertOptions options;
            options.quality = qualities[i];
            ConvertResult result = Convert(in / "photo.png", ToExtension(ext, out.path()), options);
            sizes[i] = test::ReadFileBytes(result.outputPath).size();
        }
        // An encoder that ignored the option would give two equal sizes. Asking for more than
        // double leaves no doubt that 20 and 95 both arrived.
        EXPECT_LT(sizes[0] * 2, sizes[1]) << ext << ": " << sizes[0] << " vs " << sizes[1];
    }
    ConvertOptions options;
    options.quality = 37;
    ImagePtr jpeg =
        Read(Convert(in / "photo.png", ToExtension("jpg", out.path()), options).outputPath);
    // JPEG stores no quality number; ImageMagick estimates it from the quantization tables, and 37
    // must come out again.
    EXPECT_EQ(jpeg->quality, 37u);
}

TEST_F(PipelineTest, FailedWriteSaysWhy) {
    // Drawn before the limit is set, which would otherwise apply to this file as well.
    MakePicture(in / "photo.png", 300, 200, "plasma:");
    ProjectConfig config = ToExtension("bmp", out.path());
    // Going past the file size limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write returns EFBIG instead, and that is the error the reason must name.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered, so it can be raised again afterwards. The pixels of a 300 x
    // 200 BMP at three bytes each take 180000 bytes, far beyond 4096.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ConvertResult result = test::ConvertOne(in / "photo.png", config);
    // The limit holds for the whole process, so it is put back before the checks and before any
    // other test writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(result.outcome, ConvertOutcome::Failed);
    EXPECT_NE(result.reason.find(platform::ErrnoText(EFBIG)), std::string::npos) << result.reason;
    // The part written before the error must not remain, under the output's name or a temporary
    // one.
    EXPECT_TRUE(test::FolderEntries(out.path()).empty());
}

TEST_F(PipelineTest, PlanNamesTheStepsOfTheRealRun) {
    MakeOrientedJpeg(in / "phone.jpg", 800, 600, RightTopOrientation);
    ConvertPlan plan;
    ConvertOptions options;
    options.quality = 80;
    options.strip = true;
    ASSERT_TRUE(
        PlanConversion(in / "phone.jpg", ToExtension("jpg", out.path(), 200, 200), plan, options)
            .ok());
    // The sizes in the plan are upright: the stored 800 x 600 counts as 600 x 800, and the 200 x
    // 200 box scales it by 1/4 to 150 x 200.
    EXPECT_EQ(plan.original, (Size{600, 800}));
    EXPECT_EQ(plan.target.size, (Size{150, 200}));
    using Args = std::vector<std::string>;
    // The JPEG reader's hint is in the stored orientation: the target turned back is 200 x 150,
    // and 400 x 300 is twice that. Turning comes before resizing, since the target size is the
    // upright one.
    Args expected = {"convert",      "-define", "jpeg:size=400x300", in / "phone.jpg",
                     "-auto-orient", "-resize", "!150x200"};
    // The words for strip, then the quality. "!icc,*" removes every profile except the ICC one, as
    // the strip test above expects of a real conversion.
    for (const char* word :
         {"+profile", "!icc,*", "+set", "comment", "+set", "label", "+set", "date:create", "+set",
          "date:modify", "-define", "png:exclude-chunk=iTXt,eXIf,tIME,date", "-quality", "80"}) {
        expected.push_back(word);
    }
    expected.push_back(out / "phone.jpg");
    // Compares the whole list, so a missing word, an extra one or a changed order fails.
    EXPECT_EQ(ConvertArguments(plan), expected);
}

}  // namespace
}  // namespace scalindo
