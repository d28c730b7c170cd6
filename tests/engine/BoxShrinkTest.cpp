// The shrink of rows as they arrive: the whole factor chosen for a table of sizes, and boxes
// cut by the picture's sides averaged over what they hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/picture/BoxShrink.h"

namespace scalindo {
namespace {

TEST(BoxShrinkTest, FactorKeepsTwiceTheTarget) {
    const struct {
        const char* name;
        Size stored;
        Size target;
        int factor;
    } cases[] = {
        {"24 MP to 640x427", {6000, 4000}, {640, 427}, 4},
        {"exactly twice", {1280, 960}, {640, 480}, 1},
        {"just under four times", {2559, 1920}, {640, 480}, 1},
        {"four times", {2560, 1920}, {640, 480}, 2},
        {"the short side decides", {6000, 1000}, {640, 480}, 1},
        {"a tiny target", {65500, 65500}, {1, 1}, 32750},
        {"no target", {4000, 3000}, {0, 0}, 1},
        {"enlarging", {300, 200}, {600, 400}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoxShrinkFactor(c.stored, c.target, 2), c.factor) << c.name;
    }
}

// 5 x 3 grey pixels by 2: full boxes of four, the last column's and row's boxes of two and
// the corner's of one, each their own average (rounded half up).
TEST(BoxShrinkTest, BoxesAtTheSidesAverageWhatTheyHold) {
    const std::vector<uint16_t> rows[] = {
        {0, 10, 20, 30, 40},
        {2, 12, 22, 32, 65535},
        {100, 200, 300, 400, 501},
    };
    BoxShrink<uint16_t> shrink(5, 3, 1, 2);
    for (const auto& row : rows) {
        shrink.AddRow(row.data());
    }
    const Pixels16 shrunk = shrink.Take();
    ASSERT_EQ(shrunk.width, 3);
    ASSERT_EQ(shrunk.height, 2);
    const std::vector<uint16_t> expected = {6, 26, (40 + 65535 + 1) / 2, 150, 350, 501};
    EXPECT_EQ(std::vector<uint16_t>(shrunk.bytes.begin(), shrunk.bytes.end()), expected);
}

// RGB samples stay apart: each channel averaged on its own.
TEST(BoxShrinkTest, ChannelsAveragedApart) {
    const std::vector<uint8_t> row = {255, 0, 10, 255, 0, 20, 0, 255, 30};
    BoxShrink<uint8_t> shrink(3, 2, 3, 3);
    shrink.AddRow(row.data());
    shrink.AddRow(row.data());
    const Pixels8 shrunk = shrink.Take();
    ASSERT_EQ(shrunk.width, 1);
    ASSERT_EQ(shrunk.height, 1);
    EXPECT_EQ(std::vector<uint8_t>(shrunk.bytes.begin(), shrunk.bytes.end()),
              (std::vector<uint8_t>{170, 85, 20}));
}

}  // namespace
}  // namespace scalindo
