/*
 * Checks how far a JPEG may be shrunk while it is decoded, leaving enough pixels for the final
 * resize. One rule picks a whole divisor, passed on as a size hint; the other picks a number of
 * eighths. The first two tests are arithmetic alone, and the last writes a real JPEG and opens it
 * with the hint to see which size comes back.
 */
#include <gtest/gtest.h>

#include "engine/picture/JpegScale.h"
#include "engine/picture/Magick.h"
#include "tests/support/Fixtures.h"

namespace scalindo {
namespace {

// Stored and target sizes share one orientation: the sideways portrait row has both turned. A
// factor of 1 means a full decode.
struct ScaleCase {
    const char* name;
    Size stored;
    Size target;
    int factor;
};

// 1.3 times the target on both sides decides; a side not divisible by N still gets N.
const ScaleCase kScaleCases[] = {
    {"12 MP to 640x480", {4000, 3000}, {640, 480}, 4},
    {"12 MP to 1440x1080", {4000, 3000}, {1440, 1080}, 2},
    {"12 MP to 1920x1440 needs all", {4000, 3000}, {1920, 1440}, 1},
    {"12 MP to 300x225", {4000, 3000}, {300, 225}, 8},
    {"exactly 1.3x at a half", {2600, 1300}, {1000, 500}, 2},
    {"just under 1.3x at a half", {2598, 1300}, {1000, 500}, 1},
    {"the short side decides", {4000, 1000}, {640, 480}, 1},
    {"odd sides", {4001, 3001}, {640, 480}, 4},
    {"portrait, stored sideways", {3000, 4000}, {480, 640}, 4},
    {"no target", {4000, 3000}, {0, 0}, 1},
    {"enlarging", {300, 200}, {600, 400}, 1},
};

// For 4000x3000 to 640x480 the decode must keep 832x624. A quarter gives 1000x750 and passes, an
// eighth gives 500x375 and fails, so the factor is 4. With 2598 wide, half is 1299, one short of
// the 1300 needed.
TEST(JpegScale, FactorForSourceAndTarget) {
    for (const auto& c : kScaleCases) {
        EXPECT_EQ(JpegShrinkFactor(c.stored, c.target), c.factor) << c.name;
        Size hint = JpegSizeHint(c.stored, c.target);
        if (c.factor == 1) {
            // Full decodes are expressed as a 0x0 hint, not as the stored size.
            EXPECT_EQ(hint, (Size{0, 0})) << c.name;
        } else {
            // The hint rounds down, 4001 / 4 = 1000, although the decoded picture rounds up.
            EXPECT_EQ(hint, (Size{c.stored.cx / c.factor, c.stored.cy / c.factor})) << c.name;
        }
    }
}

// TurboJPEG's M/8: the smallest that keeps 1.3 times the target on both sides, whatever M.
TEST(JpegScale, EighthsForSourceAndTarget) {
    // The 1.3 test uses the size before rounding: 2079 * 3 / 8 = 779.625 misses the required 780,
    // though it would round up to it, so 4/8 is chosen.
    const struct {
        const char* name;
        Size stored;
        Size target;
        int eighths;
        Size decoded;
    } cases[] = {
        {"12 MP to 640x480", {4000, 3000}, {640, 480}, 2, {1000, 750}},
        {"12 MP to 1000x750: 3/8 where 1/2 was", {4000, 3000}, {1000, 750}, 3, {1500, 1125}},
        {"12 MP to 1900x1425: 5/8 where all was", {4000, 3000}, {1900, 1425}, 5, {2500, 1875}},
        {"12 MP to 2400x1800", {4000, 3000}, {2400, 1800}, 7, {3500, 2625}},
        {"12 MP to 2900x2175 needs all", {4000, 3000}, {2900, 2175}, 8, {4000, 3000}},
        {"exactly 1.3x at 3/8", {2080, 1560}, {600, 450}, 3, {780, 585}},
        {"just under 1.3x at 3/8", {2079, 1560}, {600, 450}, 4, {1040, 780}},
        {"the short side decides", {4000, 1000}, {640, 480}, 5, {2500, 625}},
        {"odd sides round up", {4001, 3001}, {1000, 750}, 3, {1501, 1126}},
        {"no target", {4000, 3000}, {0, 0}, 8, {4000, 3000}},
        {"enlarging", {300, 200}, {600, 400}, 8, {300, 200}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JpegDecodeEighths(c.stored, c.target), c.eighths) << c.name;
        // The expected eighths are passed in, not the computed ones, so a wrong choice above does
        // not also fail this check.
        EXPECT_EQ(JpegDecodedSize(c.stored, c.eighths), c.decoded) << c.name;
    }
}

// ImageMagick's decoder turns the hint into a scale of its own: the picture it hands back must
// be the 1/N decode the rule chose, never a smaller or a full one.
TEST(JpegScale, DecoderHonoursTheHint) {
    test::TempFolder folder;
    const struct {
        Size stored;
        Size target;
        Size decoded;
    } cases[] = {
        {{1603, 1201}, {600, 450}, {802, 601}},     // 1/2 of odd sides, rounded up
        {{1603, 1201}, {300, 225}, {401, 301}},     // 1/4
        {{1603, 1201}, {150, 110}, {201, 151}},     // 1/8
        {{1603, 1201}, {1300, 975}, {1603, 1201}},  // none
    };
    for (const auto& c : cases) {
        std::string path = folder / ("in" + std::to_string(c.stored.cx) + ".jpg");
        // Rows with the same stored size share one file. The name holds just the width, so a new
        // row with the same width but another height would reuse the wrong picture.
        if (!test::PathExistsForTest(path)) {
            test::MakePicture(path, c.stored.cx, c.stored.cy);
        }
        // For the 600x450 target the hint is 801x600, yet the decoder must return 802x601, the
        // half size rounded up.
        Size hint = JpegSizeHint(c.stored, c.target);
        OpenRequest request{OpenMode::Read, static_cast<size_t>(hint.cx),
                            static_cast<size_t>(hint.cy)};
        OpenReport report;
        ImagePtr image = OpenImage(path, request, &report);
        // ASSERT stops here because the next check dereferences the image.
        ASSERT_TRUE(image) << report.reason;
        EXPECT_EQ((Size{static_cast<int32_t>(image->columns), static_cast<int32_t>(image->rows)}),
                  c.decoded)
            << c.target.cx << "x" << c.target.cy;
    }
}

}  // namespace
}  // namespace scalindo
