// Thumbnails, checked on the placement and on actual pixel values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "engine/picture/Magick.h"
#include "preview/Thumbnail.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

// A box 100 wide and 70 high, away from the origin.
const Box kBox{10, 20, 110, 90};

// The channels are ints, so a difference between two of them can be negative without wrapping.
struct Rgb {
    int r, g, b;
};

// The alpha is dropped here, so a caller that cares about opacity has to ask image.pixel itself.
Rgb PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return {qRed(p), qGreen(p), qBlue(p)};
}

// The tolerance counts for each channel on its own and includes its limit; 0 asks for the exact
// colour. The checks don't stop the test, so one run shows all three channels.
void ExpectNear(Rgb actual, Rgb expected, int tolerance, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
}

// The 32-bit top-down layout: 4 x W bytes per row, no padding.
void ExpectPictureLayout(const PreviewPicture& result) {
    const QImage& picture = result.picture;
    EXPECT_TRUE(picture.format() == QImage::Format_RGB32 ||
                picture.format() == QImage::Format_ARGB32);
    EXPECT_EQ(picture.depth(), 32);
    // A 93 pixel wide picture must have rows of 372 bytes.
    EXPECT_EQ(picture.bytesPerLine(), 4 * picture.width());
    // The placement is as large as the picture, not as the box: a 40 x 30 picture gets a 40 x 30
    // placement inside the 100 x 70 box.
    EXPECT_EQ(picture.width(), result.placement.Width());
    EXPECT_EQ(picture.height(), result.placement.Height());
}

class ThumbnailTest : public testing::Test {
protected:
    // gtest builds a new fixture object for each test, so file names need to be unique only within
    // one test.
    test::TempFolder folder_;
};

TEST_F(ThumbnailTest, CameraRawIsShownUpright) {
    const std::string path = folder_ / "shot.dng";
    test::WriteFileBytes(path, test::MakeDngBytes(64, 48, 6));  // stored sideways
    auto result = RenderThumbnail(path, kBox);
    ASSERT_TRUE(result);
    ExpectPictureLayout(*result);
    // The stored 64 x 48 becomes 48 x 64 after a quarter turn. That fits into 100 x 70, so nothing
    // is scaled and rows 8 and 56 lie well inside the two halves.
    EXPECT_EQ(result->picture.size(), QSize(48, 64));
    // The red half of the scene is on top once upright, the blue half below.
    const QRgb top = result->picture.pixel(24, 8), bottom = result->picture.pixel(24, 56);
    // Developing a camera raw changes the exact colours, so the channels are compared with each
    // other, with a margin of 60.
    EXPECT_GT(qRed(top), qBlue(top) + 60);
    EXPECT_GT(qBlue(bottom), qRed(bottom) + 60);
}

// The position counts from the picture's own top left corner, not from that of the box.
struct Probe {
    int x, y;
    Rgb colour;
    int tolerance;
    const char* what;
};

// Size, placement and pixels of pictures drawn for the case: fitting (a small picture keeps its
// size, a wide or tall one takes the box's width or height, a large JPEG decoded smaller still
// fits exactly), centring, transparency over the dialog grey, the first of several frames,
// greyscale as RGB, and names ImageMagick would read as canvases or frame numbers.
TEST_F(ThumbnailTest, FitsCentresAndFlattensEachPicture) {
    // The shorter side is rounded to the nearest pixel: pages.tif, 300 x 200, is scaled by 1/3 to
    // 100 x 66.67 and so to 100 x 67. Centring cuts a half pixel off: tall.jpg is 23 wide, which
    // leaves 77 of the box's 100, and half of that, 38.5, counts as 38, so its left edge is 10 +
    // 38 = 48. Cases with std::nullopt as placement still have the placement's size checked by
    // ExpectPictureLayout.
    const struct {
        const char* name;
        int width, height;
        const char* canvas;  // nullptr: three frames, red, green and blue
        QSize size;
        std::optional<Box> placement;
        std::vector<Probe> probes;
        bool opaque;  // checked to be opaque where it is half transparent
    } cases[] = {
        {"small.png",
         40,
         30,
         "xc:rgb(200,40,10)",
         {40, 30},
         Box{40, 40, 80, 70},
         {{0, 0, {200, 40, 10}, 0, "corner"}, {39, 29, {200, 40, 10}, 0, "far corner"}},
         false},
        // 100 x 33 centred in 120 x 110
        {"wide.png",
         300,
         100,
         "xc:blue",
         {100, 33},
         Box{10, 38, 110, 71},
         {{50, 16, {0, 0, 255}, 0, "middle"}},
         false},
        {"tall.jpg",
         100,
         300,
         "xc:lime",
         {23, 70},
         Box{48, 20, 71, 90},
         {{11, 35, {0, 255, 0}, 3, "middle"}},
         false},
        {"large.jpg",
         2000,
         1500,
         "xc:rgb(30,120,220)",
         {93, 70},
         Box{13, 20, 106, 90},
         {{46, 35, {30, 120, 220}, 3, "middle"}},
         false},
        {"clear.png",
         20,
         10,
         "xc:none",
         {20, 10},
         std::nullopt,
         {{0, 0, {189, 189, 189}, 0, "transparent"}, {19, 9, {189, 189, 189}, 0, "transparent"}},
         false},
        // 0.5 * (255, 0, 0) + 0.5 * (189, 189, 189), with the alpha as stored in 8 bits (128).
        {"half.png",
         20,
         10,
         "xc:rgba(255,0,0,0.5)",
         {20, 10},
         std::nullopt,
         {{10, 5, {222, 94, 94}, 1, "half"}},
         true},
        {"wideclear.png",
         400,
         100,
         "xc:none",
         {100, 25},
         std::nullopt,
         {{50, 12, {189, 189, 189}, 0, "transparent"}},
         false},
        {"anim.gif",
         30,
         20,
         nullptr,
         {30, 20},
         std::nullopt,
         {{15, 10, {255, 0, 0}, 0, "first frame"}},
         false},
        {"pages.tif",
         300,
         200,
         nullptr,
         {100, 67},
         std::nullopt,
         {{50, 33, {255, 0, 0}, 0, "first page"}},
         false},
        {"grey.png",
         10,
         10,
         "xc:gray(50%)",
         {10, 10},
         std::nullopt,
         {{5, 5, {128, 128, 128}, 1, "grey"}},
         false},
        {"xc:red [0] %d.png",
         10,
         10,
         "xc:blue",
         {10, 10},
         std::nullopt,
         {{5, 5, {0, 0, 255}, 0, "the file, not the canvas"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The name goes into the path as it stands, with the colon, brackets and percent sign of
        // the last case.
        const std::string path = folder_ / c.name;
        if (c.canvas != nullptr) {
            test::MakePicture(path, c.width, c.height, c.canvas);
        } else {
            test::MakeFrames(path, c.width, c.height, 3);
        }
        auto result = RenderThumbnail(path, kBox);
        // A missing result ends the whole test here, because the lines below dereference it; the
        // remaining cases are then not run.
        ASSERT_TRUE(result);
        ExpectPictureLayout(*result);
        EXPECT_EQ(result->picture.size(), c.size);
        if (c.placement) {
            EXPECT_EQ(result->placement, *c.placement);
        }
        for (const Probe& probe : c.probes) {
            ExpectNear(PixelAt(result->picture, probe.x, probe.y), probe.colour, probe.tolerance,
                       probe.what);
            // The colour alone can't show this, since PixelAt ignores the alpha. In half.png the
            // alpha of 128 gives red 255 * 128/255 + 189 * 127/255 = 222 and green 189 * 127/255 =
            // 94, and the pixel itself must come out with alpha 255.
            if (c.opaque) {
                EXPECT_EQ(qAlpha(result->picture.pixel(probe.x, probe.y)), 255) << probe.what;
            }
        }
    }
}

// The picture is exactly as large as the box, the limit at which scaling must not start yet.
TEST_F(ThumbnailTest, ExactFitIsNotThumbnailedAndFillsTheBox) {
    const std::string path = folder_ / "exact.png";
    // One-pixel stripes: any resampling would blur them into grey.
    test::MakePicture(path, 100, 70, "pattern:vertical");
    auto result = RenderThumbnail(path, kBox);
    ASSERT_TRUE(result);
    ExpectPictureLayout(*result);
    EXPECT_EQ(result->placement, kBox);
    EXPECT_EQ(result->picture.size(), QSize(100, 70));
    // The file is decoded a second time, apart from the thumbnail code, to have source pixels to
    // compare with.
    ImagePtr source = OpenImage(path, {OpenMode::Read});
    ASSERT_TRUE(source);
    int dark = 0, light = 0, different = 0;
    for (int y = 0; y < 70; ++y) {
        // This fetches a single row of 100 pixels; the pointer is good only until the next fetch
        // from the same image, so it is taken anew for each row.
        const PixelPacket* p = GetVirtualPixels(source.get(), 0, y, 100, 1, &source->exception);
        ASSERT_NE(p, nullptr);
        for (int x = 0; x < 100; ++x) {
            // ImageMagick's channels may be wider than 8 bits, so they are brought to 0..255
            // before they are compared with Qt's.
            const Rgb want{ScaleQuantumToChar(GetPixelRed(p + x)),
                           ScaleQuantumToChar(GetPixelGreen(p + x)),
                           ScaleQuantumToChar(GetPixelBlue(p + x))};
            const Rgb got = PixelAt(result->picture, x, y);
            different += got.r != want.r || got.g != want.g || got.b != want.b;
            // Values from 64 to 192 count as neither dark nor light. Stripes blurred to a grey of
            // about 127 would therefore leave both counts at 0.
            dark += got.r < 64;
            light += got.r > 192;
        }
    }
    EXPECT_EQ(different, 0);  // pixel for pixel the source
    EXPECT_GT(dark, 0);       // the stripes survived: no resampling
    EXPECT_GT(light, 0);
}

// The size hint must not change the look: compare with a thumbnail of the full decode.
TEST_F(ThumbnailTest, HintedDecodeLooksLikeTheFullDecode) {
    const std::string path = folder_ / "detail.jpg";
    const std::string plain = MakePrivateName("detail", "jpg");
    // The swirled gradient has colours changing in every direction, so a decode that is too coarse
    // or shifted shows up as differing pixels.
    test::RunMagick({"convert", "-size", "1600x1200", "gradient:yellow-navy", "-swirl", "300",
                     "-quality", "92", plain});
    // A rename works only within one file system, so the private name and the test folder must
    // share one. It also leaves no file behind under the private name.
    ASSERT_EQ(std::rename(plain.c_str(), path.c_str()), 0);

    auto result = RenderThumbnail(path, kBox);
    ASSERT_TRUE(result);
    const QImage& hinted = result->picture;
    // 1600 x 1200 fits the height of 70 at a width of 93.3, so 93. The check has to stop the test,
    // because the loops below read 93 x 70 pixels from this picture.
    ASSERT_EQ(hinted.size(), QSize(93, 70));

    // No size is passed along here, so this is the full decode that the hinted one is measured
    // against.
    ImagePtr full = OpenImage(path, {OpenMode::Read});
    ASSERT_TRUE(full);
    ExceptionPtr exception = NewException();
    ImagePtr reference(ThumbnailImage(full.get(), 93, 70, exception.get()));
    ASSERT_TRUE(reference);
    double total = 0;
    int worst = 0;
    for (int y = 0; y < 70; ++y) {
        const PixelPacket* p =
            GetVirtualPixels(reference.get(), 0, y, 93, 1, &reference->exception);
        ASSERT_NE(p, nullptr);
        for (int x = 0; x < 93; ++x) {
            const Rgb got = PixelAt(hinted, x, y);
            // The three differences stay apart, so one channel that is far off can't be hidden by
            // two good ones.
            const int d[3] = {std::abs(got.r - ScaleQuantumToChar(GetPixelRed(p + x))),
                              std::abs(got.g - ScaleQuantumToChar(GetPixelGreen(p + x))),
                              std::abs(got.b - ScaleQuantumToChar(GetPixelBlue(p + x)))};
            for (int c : d) {
                total += c;
                worst = std::max(worst, c);
            }
        }
    }
    // The sum covers 93 * 70 * 3 = 19530 channel values.
    const double mean = total / (93.0 * 70.0 * 3.0);
    // The mean catches a slight change over the whole picture, the worst value a strong one in a
    // few pixels; either could pass the other's limit.
    EXPECT_LT(mean, 1.0) << "worst " << worst;
    EXPECT_LE(worst, 8);
}

TEST_F(ThumbnailTest, CmykPictureGivesRgb) {
    const std::string cmyk = folder_ / "cmyk.jpg";
    const std::string plain = MakePrivateName("cmyk", "jpg");
    test::RunMagick({"convert", "-size", "10x10", "xc:red", "-colorspace", "CMYK", plain});
    ASSERT_EQ(std::rename(plain.c_str(), cmyk.c_str()), 0);
    auto result = RenderThumbnail(cmyk, kBox);
    ASSERT_TRUE(result);
    // Red is stored as no cyan, full magenta and full yellow. Channels taken over without
    // conversion would read as (0, 255, 255), far outside the tolerance of 4 that the JPEG and
    // colour conversion losses need.
    ExpectNear(PixelAt(result->picture, 5, 5), {255, 0, 0}, 4, "cmyk");
}

// Content that is not a picture, a missing file and a file of zero bytes all end in an empty
// result, even though the names promise a picture.
TEST_F(ThumbnailTest, NoPictureNoResult) {
    const std::string text = folder_ / "text.png";
    test::WriteFileBytes(text, "just some words\n");
    EXPECT_FALSE(RenderThumbnail(text, kBox));
    EXPECT_FALSE(RenderThumbnail(folder_ / "missing.jpg", kBox));
    const std::string empty = folder_ / "empty.jpg";
    test::WriteFileBytes(empty, "");
    EXPECT_FALSE(RenderThumbnail(empty, kBox));
}

TEST_F(ThumbnailTest, TruncatedFilesGiveAPictureOrNothingButNeverFail) {
    const std::string jpeg = folder_ / "whole.jpg";
    const std::string png = folder_ / "whole.png";
    test::MakePicture(jpeg, 400, 300);
    test::MakePicture(png, 400, 300);
    for (const auto& whole : {jpeg, png}) {
        const std::string bytes = test::ReadFileBytes(whole);
        // One cut falls in the middle of the file, the other two within its first bytes.
        for (size_t keep : {bytes.size() / 2, size_t{100}, size_t{30}}) {
            // Cutting whole.jpg to 100 bytes gives whole.jpg.cut100.jpg: the extension stays last
            // and each length has its own file.
            const std::string cut =
                whole + ".cut" + std::to_string(keep) + whole.substr(whole.rfind('.'));
            test::WriteFileBytes(cut, bytes.substr(0, keep));
            auto result = RenderThumbnail(cut, kBox);
            // Both outcomes are accepted, as a decoder may save part of a cut file; but a picture
            // that does come back must have the full layout.
            if (result) {
                ExpectPictureLayout(*result);
            }
        }
    }
}

// The file is a good picture, so the empty result can come only from the box without area.
TEST_F(ThumbnailTest, AnEmptyBoxGivesNothing) {
    const std::string path = folder_ / "any.png";
    test::MakePicture(path, 10, 10, "xc:blue");
    EXPECT_FALSE(RenderThumbnail(path, Box{0, 0, 0, 0}));
}

}  // namespace
}  // namespace scalindo
