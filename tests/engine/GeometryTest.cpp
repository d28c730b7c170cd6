#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/record/Geometry.h"

namespace scalindo {
namespace {

struct Options {
    int32_t mode = kResizePixels;
    int32_t width = 640;
    int32_t height = 480;
    bool keepAspect = true;
    bool noEnlarge = true;
    bool matchLongSides = false;
    float scale = 0.5f;
};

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

Options Percent(float scale) {
    Options options;
    options.mode = kResizePercent;
    options.scale = scale;
    return options;
}

TEST(ComputeTargetSize, TableOfResizeRules) {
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
    const int32_t most = std::numeric_limits<int32_t>::max();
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
        EXPECT_EQ(target.resize, c.target != c.original) << c.name;
    }
}

TEST(CenterInBox, BoxesAtTheEndsOfTheType) {
    const int32_t most = std::numeric_limits<int32_t>::max();
    const int32_t least = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(CenterInBox({10, 10}, {least, least, most, most}), (Box{-6, -6, 4, 4}));
    EXPECT_EQ(CenterInBox({most, 1}, {least, 0, most, 3}), (Box{-1073741824, 1, 1073741823, 2}));
    FitResult fit = ShrinkToFit({most, most}, {least, least, most, most});
    EXPECT_EQ(fit.size, (Size{most, most}));
    EXPECT_FALSE(fit.changed);
}

TEST(ComputeTargetSize, ResizeOffKeepsEverySize) {
    ProjectConfig config = DefaultConfig();
    config.bResize = 0;
    for (Size size : {Size{3000, 2000}, Size{1, 1}, Size{300, 200}}) {
        TargetSize target = ComputeTargetSize(size, config);
        EXPECT_EQ(target.size, size);
        EXPECT_FALSE(target.resize);
    }
}

TEST(ShrinkToFit, FittingSizesStayWithFlagFalse) {
    for (Size size : {Size{640, 480}, Size{640, 100}, Size{10, 480}, Size{1, 1}}) {
        FitResult fit = ShrinkToFit(size, {0, 0, 640, 480});
        EXPECT_EQ(fit.size, size);
        EXPECT_FALSE(fit.changed) << size;
    }
}

TEST(ShrinkToFit, NeverExceedsBoxNorInput) {
    // A sweep over many sizes catches off-by-one rounding at the last pixel.
    const Box box{0, 0, 640, 480};
    for (int w = 1; w <= 4000; w += 37) {
        for (int h = 1; h <= 4000; h += 41) {
            FitResult fit = ShrinkToFit({w, h}, box);
            ASSERT_LE(fit.size.cx, 640) << w << "x" << h;
            ASSERT_LE(fit.size.cy, 480) << w << "x" << h;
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
    EXPECT_TRUE(oneSide.changed);
    EXPECT_EQ(ScaleToFit({32, 24}, {0, 0, 640, 480}).size, (Size{640, 480}));
}

TEST(CenterInBox, CentresSmallerSidesAndFillsLargerOnes) {
    EXPECT_EQ(CenterInBox({100, 50}, {0, 0, 301, 200}), (Box{100, 75, 200, 125}));
    EXPECT_EQ(CenterInBox({400, 50}, {0, 0, 301, 200}), (Box{0, 75, 301, 125}));
    EXPECT_EQ(CenterInBox({10, 10}, {5, 5, 25, 25}), (Box{10, 10, 20, 20}));
}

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
    config.bNoEnlarge = 0;
    config.nWidth = 0;
    EXPECT_EQ(ComputeTargetSize({300, 200}, config).size, (Size{300, 200}));
}

}  // namespace
}  // namespace scalindo
