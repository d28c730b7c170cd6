/*
 * Feeds literal picture sizes and boxes to the size arithmetic and compares the results with
 * numbers worked out by hand, so no picture is opened. The resize tables go from Options through
 * MakeConfig into ComputeTargetSize, while the output rules take a SizeRule together with a config
 * from Enlarging. ShrinkToFit, ScaleToFit, CenterInBox, CoverSize, CropToAspect, EdgeSize and
 * GravityWindow are also called directly, which separates a rounding error in one of them from a
 * wrong choice of rule. Tables cover the named cases, sweeps cover rounding across many sizes, and
 * the int32_t limits cover overflow. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/record/Geometry.h"

namespace scalindo {
namespace {

// The defaults describe a 640x480 pixel box with proportions kept and enlarging forbidden, so a
// table row spells out just what differs. Changing a default here changes the expected numbers of
// rows that leave it unstated.
struct Options {
    int32_t mode = kResizePixels;
    int32_t width = 640;
    int32_t height = 480;
    bool keepAspect = true;
    bool noEnlarge = true;
    bool matchLongSides = false;
    float scale = 0.5f;
};

// Fields without a counterpart in Options keep their DefaultConfig values. That includes bResize:
// rows expecting a changed size depend on the default leaving it switched on.
ProjectConfig MakeConfig(const Options& options) {
    ProjectConfig config = DefaultConfig();
    config.nResizeMode = options.mode;
    config.nWidth = options.width;
    config.nHeight = options.height;
    config.bKeepAspect = options.keepAspect;
    config.bNoEnlarge = options.noEnlarge;
    config.bMatchLongSides = options.matchLongSides;
    config.fScale = options.scale;
    return config;
}

// The mode stays at its kResizePixels default. The flags are adjacent bools, so swapping two of
// them still compiles; the order is keepAspect, noEnlarge, matchLongSides.
Options Pixels(bool keepAspect, bool noEnlarge, bool matchLongSides = false, int32_t w = 640,
               int32_t h = 480) {
    Options options;
    options.keepAspect = keepAspect;
    options.noEnlarge = noEnlarge;
    options.matchLongSides = matchLongSides;
    options.width = w;
    options.height = h;
    return options;
}

// The scale is a fraction, so 0.5 halves each side. noEnlarge stays true here, yet the
// extreme-value rows expect factors above 1 to enlarge: the percent mode does not obey that flag.
Options Percent(float scale) {
    Options options;
    options.mode = kResizePercent;
    options.scale = scale;
    return options;
}

// The side with the larger ratio decides: 3000x2000 in 640x480 gives 4.69 and 4.17, so the width
// becomes 640 and the height 2000 / 4.6875 = 426.67, rounded to 427. Matching long sides turns the
// box to suit the picture, so 2000x3000 is fitted into 480x640 and gives 427x640 instead of
// 320x480. Percent mode cuts fractions off instead of rounding: 1001 * 0.5 = 500.5 gives 500, and
// 0.01f is slightly less than 0.01, so 1000 pixels give 9.
TEST(ComputeTargetSize, TableOfResizeRules) {
    // Set by hand because Pixels and Percent produce just their own two modes.
    Options otherMode;
    otherMode.mode = 2;
    const struct {
        const char* name;
        Size original;
        Options options;
        Size target;
        bool resize;
    } cases[] = {
        {"landscape shrinks", {3000, 2000}, Pixels(true, true), {640, 427}, true},
        {"portrait shrinks", {2000, 3000}, Pixels(true, true), {320, 480}, true},
        {"portrait long sides", {2000, 3000}, Pixels(true, true, true), {427, 640}, true},
        {"ratios tie at 2", {1280, 960}, Pixels(true, true), {640, 480}, true},
        {"one pixel too wide", {641, 480}, Pixels(true, true), {640, 479}, true},
        {"small kept", {300, 200}, Pixels(true, true), {300, 200}, false},
        {"small enlarged", {300, 200}, Pixels(true, false), {640, 427}, true},
        {"small portrait enlarged", {300, 400}, Pixels(true, false), {360, 480}, true},
        {"small portrait, long sides", {300, 400}, Pixels(true, false, true), {360, 480}, true},
        {"exact box", {640, 480}, Pixels(true, false), {640, 480}, false},
        {"stretch large", {3000, 2000}, Pixels(false, true), {640, 480}, true},
        {"stretch small kept", {300, 200}, Pixels(false, true), {300, 200}, false},
        {"stretch small enlarged", {300, 200}, Pixels(false, false), {640, 480}, true},
        {"portrait box, long sides",
         {800, 600},
         Pixels(true, true, true, 480, 640),
         {640, 480},
         true},
        {"half", {1001, 751}, Percent(0.5f), {500, 375}, true},
        {"0.01 lies below", {1000, 1000}, Percent(0.01f), {9, 9}, true},
        {"0.3", {1000, 1000}, Percent(0.3f), {300, 300}, true},
        {"never below a pixel", {3, 1}, Percent(0.3f), {1, 1}, true},
        {"factor one", {800, 600}, Percent(1.0f), {800, 600}, false},
        {"unknown mode", {640, 480}, otherMode, {640, 480}, false},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed name
    // tells which row failed.
    for (const auto& c : cases) {
        TargetSize target = ComputeTargetSize(c.original, MakeConfig(c.options));
        EXPECT_EQ(target.size, c.target) << c.name;
        EXPECT_EQ(target.resize, c.resize) << c.name;
    }
}

// Factors and sizes at the ends of their types: each side is converted from a double only
// when it fits, is at least 1 pixel, and a factor that is not a number changes nothing.
TEST(ComputeTargetSize, ExtremeValuesAreClamped) {
    const float inf = std::numeric_limits<float>::infinity();
    // 2147483647 fits exactly in a double but not in a float, so the factor-one row for the
    // largest picture would fail if the product were computed in single precision.
    const int32_t most = std::numeric_limits<int32_t>::max();
    // Each side is clamped on its own, even where that loses the proportions: 2x1 times 1.5e9
    // gives 3000000000, cut to 2147483647, beside 1500000000, which fits. With proportions kept,
    // 7x3 in the largest box gives 2147483647 * 3 / 7 = 920350134.4, rounded down to 920350134.
    const struct {
        const char* name;
        Size original;
        Options options;
        Size target;
    } cases[] = {
        {"not a number", {3000, 2000}, Percent(std::nanf("")), {3000, 2000}},
        {"infinite", {3000, 2000}, Percent(inf), {most, most}},
        {"minus infinite", {3000, 2000}, Percent(-inf), {1, 1}},
        {"largest single", {1, 1}, Percent(std::numeric_limits<float>::max()), {most, most}},
        {"just overflowing", {2, 1}, Percent(1.5e9f), {most, 1500000000}},
        {"zero", {3000, 2000}, Percent(0.0f), {1, 1}},
        {"negative", {3000, 2000}, Percent(-0.5f), {1, 1}},
        {"smallest single", {most, most}, Percent(1e-45f), {1, 1}},
        {"largest picture kept", {most, most}, Percent(1.0f), {most, most}},
        {"thin strip shrinks to a pixel", {100000, 1}, Pixels(true, true), {640, 1}},
        {"tiny picture into the largest box",
         {3, 3},
         Pixels(true, false, false, most, most),
         {most, most}},
        {"odd picture into the largest box",
         {7, 3},
         Pixels(true, false, false, most, most),
         {most, 920350134}},
        {"stretch to a box of nothing", {3000, 2000}, Pixels(false, true, false, 0, -4), {1, 1}},
    };
    for (const auto& c : cases) {
        TargetSize target = ComputeTargetSize(c.original, MakeConfig(c.options));
        EXPECT_EQ(target.size, c.target) << c.name;
        // No column for the flag is needed: a resize is due exactly when the clamped size differs
        // from the original, so a factor that is not a number must also report false.
        EXPECT_EQ(target.resize, c.target != c.original) << c.name;
    }
}

TEST(CenterInBox, BoxesAtTheEndsOfTheType) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    const int32_t least = std::numeric_limits<int32_t>::min();
    // The box is 4294967295 wide, more than int32_t holds, so the extent needs a wider type. Half
    // of 4294967295 - 10, rounded down, is 2147483642; added to the left edge -2147483648 this
    // gives -6.
    EXPECT_EQ(CenterInBox({10, 10}, {least, least, most, most}), (Box{-6, -6, 4, 4}));
    EXPECT_EQ(CenterInBox({most, 1}, {least, 0, most, 3}), (Box{-1073741824, 1, 1073741823, 2}));
    // Both extents of the box are 4294967295, so even the largest possible size fits and stays as
    // it is.
    FitResult fit = ShrinkToFit({most, most}, {least, least, most, most});
    EXPECT_EQ(fit.size, (Size{most, most}));
    EXPECT_FALSE(fit.changed);
}

TEST(ComputeTargetSize, ResizeOffKeepsEverySize) {
    ProjectConfig config = DefaultConfig();
    // The switch overrides the box: the rule table expects 640x427 for 3000x2000 from the default
    // box, but here that size must come back untouched.
    config.bResize = 0;
    for (Size size : {Size{3000, 2000}, Size{1, 1}, Size{300, 200}}) {
        TargetSize target = ComputeTargetSize(size, config);
        EXPECT_EQ(target.size, size);
        EXPECT_FALSE(target.resize);
    }
}

TEST(ShrinkToFit, FittingSizesStayWithFlagFalse) {
    // The limits are inclusive: a side equal to the box still fits, whether one side touches it or
    // both do.
    for (Size size : {Size{640, 480}, Size{640, 100}, Size{10, 480}, Size{1, 1}}) {
        FitResult fit = ShrinkToFit(size, {0, 0, 640, 480});
        EXPECT_EQ(fit.size, size);
        EXPECT_FALSE(fit.changed) << size;
    }
}

TEST(ShrinkToFit, NeverExceedsBoxNorInput) {
    // A sweep over many sizes catches off-by-one rounding at the last pixel.
    const Box box{0, 0, 640, 480};
    // Steps of 37 and 41 give 10682 pairs with varied remainders, from 1x1 to 3997x3978, covering
    // both orientations and sizes on either side of the box.
    for (int w = 1; w <= 4000; w += 37) {
        for (int h = 1; h <= 4000; h += 41) {
            FitResult fit = ShrinkToFit({w, h}, box);
            ASSERT_LE(fit.size.cx, 640) << w << "x" << h;
            ASSERT_LE(fit.size.cy, 480) << w << "x" << h;
            // The result is also held against the input, since a size inside the box could still
            // have been enlarged.
            ASSERT_LE(fit.size.cx, w);
            ASSERT_LE(fit.size.cy, h);
        }
    }
}

TEST(ScaleToFit, ScalesUnlessEqualToBox) {
    FitResult same = ScaleToFit({640, 480}, {0, 0, 640, 480});
    EXPECT_EQ(same.size, (Size{640, 480}));
    EXPECT_FALSE(same.changed);
    FitResult oneSide = ScaleToFit({640, 400}, {0, 0, 640, 480});
    EXPECT_EQ(oneSide.size, (Size{640, 400}));
    // The flag is true although the size is unchanged: 640x400 touches the box on one side and
    // scales by 1. It reports that the size differs from the box, not that the result differs from
    // the input.
    EXPECT_TRUE(oneSide.changed);
    EXPECT_EQ(ScaleToFit({32, 24}, {0, 0, 640, 480}).size, (Size{640, 480}));
}

TEST(CenterInBox, CentresSmallerSidesAndFillsLargerOnes) {
    // An odd remainder puts the extra pixel after the picture: (301 - 100) / 2 = 100 on the left
    // leaves 101 on the right.
    EXPECT_EQ(CenterInBox({100, 50}, {0, 0, 301, 200}), (Box{100, 75, 200, 125}));
    // 400 is wider than the box, so that side takes the box's own edges instead of a negative
    // offset; the other side is still centred.
    EXPECT_EQ(CenterInBox({400, 50}, {0, 0, 301, 200}), (Box{0, 75, 301, 125}));
    EXPECT_EQ(CenterInBox({10, 10}, {5, 5, 25, 25}), (Box{10, 10, 20, 20}));
}

// A side of zero or less, in the picture or in the box, would give a meaningless ratio or a
// division by zero, so both functions must return the input with the flag false.
TEST(Geometry, EmptyOrNegativeExtentsReturnSizeUnchanged) {
    const struct {
        Size size;
        Box box;
    } cases[] = {
        {{100, 100}, {0, 0, 0, 480}}, {{100, 100}, {0, 0, 640, 0}}, {{100, 100}, {0, 0, -5, -5}},
        {{0, 0}, {0, 0, 640, 480}},   {{-3, 10}, {0, 0, 640, 480}},
    };
    for (const auto& c : cases) {
        FitResult shrink = ShrinkToFit(c.size, c.box);
        EXPECT_EQ(shrink.size, c.size) << c.box;
        EXPECT_FALSE(shrink.changed) << c.box;
        FitResult scale = ScaleToFit(c.size, c.box);
        EXPECT_EQ(scale.size, c.size) << c.box;
        EXPECT_FALSE(scale.changed) << c.box;
    }
    ProjectConfig config = DefaultConfig();
    // Enlarging is allowed so that the never-enlarge rule cannot be what keeps the 300x200
    // picture; the zero width has to be the reason.
    config.bNoEnlarge = 0;
    config.nWidth = 0;
    EXPECT_EQ(ComputeTargetSize({300, 200}, config).size, (Size{300, 200}));
}

// The config stores the prohibition, so the permission passed in is inverted.
ProjectConfig Enlarging(bool allowed) {
    ProjectConfig config = DefaultConfig();
    config.bNoEnlarge = allowed ? 0 : 1;
    return config;
}

// The output rules on upright sizes: the named side becomes the number, a fill covers its box
// and cuts the rest, and never-enlarge keeps small pictures (a fill then cuts the box's
// proportions out of them).
TEST(ComputeRuleSize, TableOfOutputRules) {
    using K = SizeRuleKind;
    const struct {
        const char* name;
        Size upright;
        // Edge rules use the first number alone and fills use both as width and height. Record
        // ignores them and takes the box from the config.
        SizeRule rule;
        bool enlarge;
        Size target;
        // An empty size means nothing is cut. Filling 256x256 from 4000x3000 first scales to
        // 341x256, then cuts 256x256. Without enlarging, 800x600 for a 1080x1350 box keeps its
        // height and is cut to 600 * 1080 / 1350 = 480 wide.
        Size crop;
    } cases[] = {
        {"long edge, landscape", {4000, 3000}, {K::LongEdge, 1920, 0}, false, {1920, 1440}, {}},
        {"long edge, portrait", {3000, 4000}, {K::LongEdge, 1920, 0}, false, {1440, 1920}, {}},
        {"long edge, square", {500, 500}, {K::LongEdge, 128, 0}, false, {128, 128}, {}},
        {"long edge rounds", {3, 1}, {K::LongEdge, 100, 0}, true, {100, 33}, {}},
        {"long edge, thin strip", {4000, 1}, {K::LongEdge, 100, 0}, false, {100, 1}, {}},
        {"long edge kept small", {1000, 800}, {K::LongEdge, 1920, 0}, false, {1000, 800}, {}},
        {"long edge enlarged", {1000, 800}, {K::LongEdge, 1920, 0}, true, {1920, 1536}, {}},
        {"long edge already", {1000, 800}, {K::LongEdge, 1000, 0}, true, {1000, 800}, {}},
        {"short edge, landscape", {4000, 3000}, {K::ShortEdge, 1080, 0}, false, {1440, 1080}, {}},
        {"short edge, portrait", {3000, 4000}, {K::ShortEdge, 1080, 0}, false, {1080, 1440}, {}},
        {"short edge kept: short side small",
         {2000, 1000},
         {K::ShortEdge, 1080, 0},
         false,
         {2000, 1000},
         {}},
        {"fill square from landscape",
         {4000, 3000},
         {K::Fill, 256, 256},
         false,
         {341, 256},
         {256, 256}},
        {"fill portrait box from landscape",
         {4000, 3000},
         {K::Fill, 1080, 1350},
         false,
         {1800, 1350},
         {1080, 1350}},
        {"fill portrait box from portrait",
         {3000, 4000},
         {K::Fill, 1080, 1350},
         false,
         {1080, 1440},
         {1080, 1350}},
        {"fill same proportions: no cut", {800, 600}, {K::Fill, 400, 300}, false, {400, 300}, {}},
        {"fill one side already right",
         {500, 300},
         {K::Fill, 300, 300},
         false,
         {500, 300},
         {300, 300}},
        {"fill exact size", {100, 100}, {K::Fill, 100, 100}, false, {100, 100}, {}},
        {"fill small: square cut", {200, 300}, {K::Fill, 256, 256}, false, {200, 300}, {200, 200}},
        {"fill small: portrait cut",
         {800, 600},
         {K::Fill, 1080, 1350},
         false,
         {800, 600},
         {480, 600}},
        {"fill one side small", {256, 100}, {K::Fill, 256, 256}, false, {256, 100}, {100, 100}},
        {"fill small enlarged", {200, 300}, {K::Fill, 256, 256}, true, {256, 384}, {256, 256}},
        {"record's box", {3000, 2000}, {K::Record, 0, 0}, false, {640, 427}, {}},
        {"long edge of nothing", {3000, 2000}, {K::LongEdge, 0, 0}, true, {3000, 2000}, {}},
        {"fill of nothing", {3000, 2000}, {K::Fill, 0, 256}, true, {3000, 2000}, {}},
    };
    for (const auto& c : cases) {
        RuleSize size = ComputeRuleSize(c.upright, c.rule, Enlarging(c.enlarge));
        EXPECT_EQ(size.target.size, c.target) << c.name;
        // The flag covers scaling alone. Several fill rows have a cut but no resize, such as
        // 500x300 for 300x300, so a caller has to look at the crop as well.
        EXPECT_EQ(size.target.resize, c.target != c.upright) << c.name;
        EXPECT_EQ(size.crop, c.crop) << c.name;
    }
}

// A fill never leaves a gap: the covering size holds the box, the cut of a small picture lies
// inside it, and both keep their proportions to the pixel.
TEST(CoverSize, CoversTheBoxAndCutsFitInside) {
    for (int w = 1; w <= 3000; w += 97) {
        for (int h = 1; h <= 3000; h += 89) {
            for (Size box : {Size{256, 256}, Size{1080, 1350}, Size{1920, 1080}, Size{7, 1}}) {
                Size cover = CoverSize({w, h}, box);
                ASSERT_GE(cover.cx, box.cx) << w << "x" << h << " " << box;
                ASSERT_GE(cover.cy, box.cy) << w << "x" << h << " " << box;
                // One side must match the box exactly, otherwise the picture was scaled further
                // than covering needs.
                ASSERT_TRUE(cover.cx == box.cx || cover.cy == box.cy) << w << "x" << h;
                Size cut = CropToAspect({w, h}, box);
                ASSERT_LE(cut.cx, w);
                ASSERT_LE(cut.cy, h);
                // The cut must span the picture on at least one side, which makes it as large as
                // the proportions allow. Rounding the other side by a pixel shifts the cross
                // products compared below by at most the longer box side.
                ASSERT_TRUE(cut.cx == w || cut.cy == h) << w << "x" << h << " " << box;
                // Within a pixel of the box's proportions.
                ASSERT_LE(std::abs(int64_t{cut.cx} * box.cy - int64_t{cut.cy} * box.cx),
                          std::max(box.cx, box.cy))
                    << w << "x" << h << " " << box;
            }
        }
    }
    // Sides that outgrow the type are clamped: covering 2x2 from a strip 2147483647 wide and 1
    // high doubles the height to 2, but the width stays at the maximum. In the EdgeSize call,
    // false selects the short edge.
    const int32_t most = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(CoverSize({1, 1}, {most, 1}), (Size{most, most}));
    EXPECT_EQ(CoverSize({most, 1}, {2, 2}), (Size{most, 2}));
    EXPECT_EQ(CropToAspect({most, most}, {1, most}), (Size{1, most}));
    EXPECT_EQ(EdgeSize({most, 1}, most, false), (Size{most, most}));
}

// Offsets as ImageMagick's gravity gives them: a centred cut rounds each half down on its
// own (10 wide, 3 cut: 5 - 1 = 4).
TEST(GravityWindow, EdgesCornersAndCentre) {
    // The sides leave 7 and 3 pixels over, both odd, so the rounding shows. Vertically the centre
    // is 8 / 2 - 5 / 2 = 4 - 2 = 2, where halving the leftover 3 would give 1. Attention is
    // expected to give the same window as Centre.
    const Size picture{10, 8};
    const Size cut{3, 5};
    const struct {
        Gravity gravity;
        Box window;
    } cases[] = {
        {Gravity::Centre, {4, 2, 7, 7}},     {Gravity::North, {4, 0, 7, 5}},
        {Gravity::NorthEast, {7, 0, 10, 5}}, {Gravity::East, {7, 2, 10, 7}},
        {Gravity::SouthEast, {7, 3, 10, 8}}, {Gravity::South, {4, 3, 7, 8}},
        {Gravity::SouthWest, {0, 3, 3, 8}},  {Gravity::West, {0, 2, 3, 7}},
        {Gravity::NorthWest, {0, 0, 3, 5}},  {Gravity::Attention, {4, 2, 7, 7}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GravityWindow(picture, cut, c.gravity), c.window) << static_cast<int>(c.gravity);
    }
    // A cut taller than the picture is limited to the picture's full height, while the width still
    // follows the gravity to the right edge.
    EXPECT_EQ(GravityWindow({4, 4}, {3, 9}, Gravity::SouthEast), (Box{1, 0, 4, 4}));
}

}  // namespace
}  // namespace scalindo
