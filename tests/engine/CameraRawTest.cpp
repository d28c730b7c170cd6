// Camera RAW files are decoded in the program: upright, in the camera's colours, told apart
// from plain TIFF by their content.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/batch/ConvertFile.h"
#include "engine/picture/CameraRaw.h"
#include "engine/picture/InputFile.h"
#include "engine/picture/Magick.h"
#include "support/DngFixture.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::TempFolder;
using test::WriteFileBytes;

// Mean red minus mean blue over a column band of the first frame, in 16-bit units.
double RedOverBlue(Image* image, size_t x0, size_t x1) {
    double sum = 0;
    for (size_t y = 0; y < image->rows; ++y) {
        const PixelPacket* row =
            GetVirtualPixels(image, 0, y, image->columns, 1, &image->exception);
        for (size_t x = x0; x < x1; ++x)
            sum += double(GetPixelRed(row + x)) - double(GetPixelBlue(row + x));
    }
    return sum / double((x1 - x0) * image->rows);
}

TEST(CameraRaw, DngIsDecodedUprightInItsColours) {
    TempFolder dir;
    // Orientation 1: as stored. Orientation 6: stored sideways, upright when turned right.
    for (uint16_t orientation : {1, 6}) {
        WriteFileBytes(dir / "shot.dng", test::MakeDngBytes(64, 48, orientation));
        InputFile file(dir / "shot.dng");
        ASSERT_TRUE(file.content().tiffContainer);
        ASSERT_TRUE(IsCameraRaw(file));
        const size_t width = orientation == 6 ? 48 : 64, height = orientation == 6 ? 64 : 48;
        OpenReport report;
        ImagePtr ping = OpenImage(file, {OpenMode::Ping, 0, 0}, &report);
        ASSERT_TRUE(ping) << report.reason;
        EXPECT_EQ(report.coder, "RAW");
        EXPECT_EQ(std::string(ping->magick), "DNG");
        EXPECT_EQ(ping->columns, width);
        EXPECT_EQ(ping->rows, height);
        ImagePtr image = OpenImage(file, {OpenMode::Read, 0, 0}, &report);
        ASSERT_TRUE(image) << report.reason;
        ASSERT_EQ(image->columns, width);
        ASSERT_EQ(image->rows, height);
        if (orientation == 1) {
            // Red light on the left, blue on the right.
            EXPECT_GT(RedOverBlue(image.get(), 4, 28), 10000);
            EXPECT_LT(RedOverBlue(image.get(), 36, 60), -10000);
        } else {
            // Turned right: the stored left (red) is now at the top.
            RectangleInfo top{width, 24, 0, 4}, bottom{width, 24, 0, 36};
            ImagePtr upper(CropImage(image.get(), &top, &image->exception));
            ImagePtr lower(CropImage(image.get(), &bottom, &image->exception));
            EXPECT_GT(RedOverBlue(upper.get(), 0, width), 10000);
            EXPECT_LT(RedOverBlue(lower.get(), 0, width), -10000);
        }
    }
}

TEST(CameraRaw, PlainTiffAndBrokenRawAreToldApart) {
    TempFolder dir;
    test::MakePicture(dir / "plain.tif", 32, 24);
    InputFile plain(dir / "plain.tif");
    EXPECT_FALSE(IsCameraRaw(plain));
    OpenReport report;
    ASSERT_TRUE(OpenImage(plain, {OpenMode::Read, 0, 0}, &report)) << report.reason;
    EXPECT_EQ(report.coder, "TIFF");

    // A RAW signature on bytes no camera wrote: refused by LibRaw, never by an outside program.
    WriteFileBytes(dir / "fake.raf", "FUJIFILMCCD-RAW 0201FF383501 and nothing else");
    OpenReport refusal;
    EXPECT_FALSE(OpenImage(dir / "fake.raf", {OpenMode::Ping}, &refusal));
    EXPECT_EQ(refusal.reason.rfind("not a readable picture: ", 0), 0u) << refusal.reason;
}

}  // namespace
}  // namespace scalindo
