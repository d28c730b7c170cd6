// The resize panels: reading what was typed, the two pixel spins and the percentage spin.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <limits>

#include "engine/record/ProjectConfig.h"
#include "ui/CDlgResizePercent.h"
#include "ui/CDlgResizePixels.h"
#include "ui/FieldParse.h"
#include "ui/SpinButton.h"

namespace scalindo::ui {
namespace {

// These limits are what an out-of-range number is expected to end on, in the parser test and again
// in the record written by the pixel panel.
constexpr int32_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();

// Blanks before the number are skipped, then one sign may follow. A blank after the sign ends the
// number, so "- 5" gives 0. Text without a leading number gives 0 too. Too many digits stop at the
// limit instead of wrapping: 2147483648 is one past the largest int32_t and still gives
// 2147483647.
TEST(FieldParse, LeadingIntegerTakesDigitsUpToTheFirstOtherCharacter) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"  -5", -5},
        {"+7px", 7},
        {"\t 640 x 480", 640},
        {"1,000", 1},
        {"- 5", 0},
        {"2147483647", kMax32},
        {"2147483648", kMax32},
        {"99999999999999999999999", kMax32},
        {"-2147483648", kMin32},
        {"-99999999999999999999999", kMin32},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseLeadingInt(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

// The decimal mark here is the point, so "2,5" stops at the comma and gives 2. An exponent counts
// as part of the number ("1e3x" is 1000), but a hex prefix does not: "0x10" gives the 0 before the
// x. A value too small for a double, such as 1e-999, becomes 0.
TEST(FieldParse, LeadingDecimalTakesTheLongestNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"12.5xyz", 12.5}, {"abc", 0},     {"", 0},    {" 0.50", 0.5}, {"-0.25", -0.25}, {"+3", 3},
        {".5", 0.5},       {"1e3x", 1000}, {"2,5", 2}, {"1e-999", 0},  {"0x10", 0},      {"--1", 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(ParseLeadingDouble(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
    // Infinity and NaN do come out of the parser, so callers have to hold the value in range
    // themselves. NaN needs its own check because it compares unequal even to itself.
    EXPECT_TRUE(std::isinf(ParseLeadingDouble(QStringLiteral("1e999"))));
    EXPECT_TRUE(std::isnan(ParseLeadingDouble(QStringLiteral("nan"))));
}

// The number is divided by 100 and whatever follows it is ignored, percent sign or not. With ","
// as the decimal mark both "50,5" and "50.5" give 0.505; with "." the comma ends the number, so
// "50,5" gives 0.5.
TEST(FieldParse, PercentTextGivesTheFactorWithOrWithoutThePercentSign) {
    const struct {
        const char* text;
        const char* decimalPoint;
        double expected;
    } cases[] = {
        {"50", ".", 0.5},     {"50%", ".", 0.5},    {"50 %", ".", 0.5},     {"12.5%x", ".", 0.125},
        {"100", ".", 1},      {"%", ".", 0},        {"abc%", ".", 0},       {"50,5", ".", 0.5},
        {"50,5", ",", 0.505}, {"50.5", ",", 0.505}, {"12,5 %", ",", 0.125}, {"-50%", ",", -0.5},
        {"2 x%", ".", 0.02},  {"", ",", 0},         {" 200", ".", 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(
            ParsePercentText(QString::fromLatin1(c.text), QString::fromLatin1(c.decimalPoint)),
            c.expected)
            << c.text << " with " << c.decimalPoint;
    }
}

// Clicks one arrow of a spin the way a user does.
void ClickArrow(SpinButton* spin, int delta) {
    auto arrows = spin->findChildren<QToolButton*>();
    // A fatal check in a helper leaves just the helper; the calling test goes on and reports its
    // own mismatch.
    ASSERT_EQ(arrows.size(), 2);
    for (QToolButton* arrow : arrows) {
        // Just the sign of delta matters: a positive one picks the up arrow, any other the arrow
        // that is not up. Each call makes one click, so a case with +1 is one step.
        if ((arrow->arrowType() == Qt::UpArrow) == (delta > 0)) {
            QTest::mouseClick(arrow, Qt::LeftButton);
        }
    }
}

TEST(PixelPanel, SpinsStepFromTheFieldWidthStopsHeightWraps) {
    QWidget host;
    CDlgResizePixels panel(&host);
    // Both fields range from 1 to 999999999. An empty field counts as 0, and one step down in the
    // height field then gives 1, not the wrapped 999999999. A start beyond the range, such as
    // 5000000000, lands on the upper end after a step down, not one below it.
    const struct {
        bool height;
        const char* start;
        int delta;
        const char* expected;
    } cases[] = {
        {false, "999", +1, "1000"},
        {false, "999999999", +1, "999999999"},
        {false, "1", -1, "1"},
        {false, "640", -1, "639"},
        {true, "999999999", +1, "1"},
        {true, "1", -1, "999999999"},
        {true, "480", +1, "481"},
        {false, "12abc", +1, "13"},
        {false, "", +1, "1"},
        {true, "", -1, "1"},
        {false, "5000000000", -1, "999999999"},
    };
    for (const auto& c : cases) {
        QLineEdit* field = c.height ? panel.heightField() : panel.widthField();
        // Setting the text anew makes each case independent of the one before, although all share
        // one panel.
        field->setText(QString::fromLatin1(c.start));
        ClickArrow(c.height ? panel.heightSpin() : panel.widthSpin(), c.delta);
        EXPECT_EQ(field->text().toStdString(), c.expected) << c.start << " " << c.delta;
    }
}

TEST(PixelPanel, ArrowKeysInTheFieldStepLikeTheArrows) {
    QWidget host;
    CDlgResizePixels panel(&host);
    panel.heightField()->setText(QStringLiteral("999999999"));
    QTest::keyClick(panel.heightField(), Qt::Key_Up);
    EXPECT_EQ(panel.heightField()->text(), QStringLiteral("1"));
    // Two presses from 2: the first reaches 1, the second must stay there, since the width does
    // not wrap.
    panel.widthField()->setText(QStringLiteral("2"));
    QTest::keyClick(panel.widthField(), Qt::Key_Down);
    QTest::keyClick(panel.widthField(), Qt::Key_Down);
    EXPECT_EQ(panel.widthField()->text(), QStringLiteral("1"));
}

TEST(PixelPanel, ExchangeReadsLeadingNumbersAndShowsPlainDecimals) {
    QWidget host;
    CDlgResizePixels panel(&host);
    ProjectConfig config = DefaultConfig();
    // Showing a record does not force its numbers into the spin range: -5 stays -5, and 1000000
    // appears without group separators.
    config.nWidth = -5;
    config.nHeight = 1000000;
    config.bMatchLongSides = 7;
    config.bKeepAspect = 0;
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToControls, config));
    EXPECT_EQ(panel.widthField()->text(), QStringLiteral("-5"));
    EXPECT_EQ(panel.heightField()->text(), QStringLiteral("1000000"));

    panel.widthField()->setText(QStringLiteral("12abc"));
    panel.heightField()->setText(QStringLiteral("letters"));
    // A fresh record, so the width and height checked below must come from the fields, not from
    // the config shown above.
    ProjectConfig saved = DefaultConfig();
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToRecord, saved));
    EXPECT_EQ(saved.nWidth, 12);
    EXPECT_EQ(saved.nHeight, 0);
    EXPECT_EQ(saved.bMatchLongSides, 1);  // any nonzero flag ticks; a tick stores 1
    EXPECT_EQ(saved.bKeepAspect, 0);
    EXPECT_EQ(saved.bNoEnlarge, 1);

    // 4294967296 is 2 to the power 32. Cutting it to 32 bits would store 0, so these two values
    // tell a held limit from a wrapped one.
    panel.widthField()->setText(QStringLiteral("4294967296"));
    panel.heightField()->setText(QStringLiteral("-4294967296"));
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToRecord, saved));
    EXPECT_EQ(saved.nWidth, kMax32);
    EXPECT_EQ(saved.nHeight, kMin32);
}

// Runs the test body under a German locale (decimal comma) and restores the default after.
class GermanLocale {
public:
    // m_before is constructed before this body runs, and a default-constructed QLocale takes the
    // current default. It therefore holds the earlier locale by the time the default changes.
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// The step grows with the value: 1 up to 100, then 10, and 100 from 1000 upwards. Going down from
// such a boundary uses the smaller step, so 1000 goes up to 1100 but down to 990. A value between
// steps moves to the next one: 50.5 gives 51 or 50, and 105 goes down to 100. Results stay within
// 1 to 6550000.
TEST(PercentPanel, ArrowsStepByASensibleAmountWithinTheRange) {
    QWidget host;
    CDlgResizePercent panel(&host);
    const struct {
        const char* start;
        int delta;
        const char* expected;
    } cases[] = {
        {"50", +1, "51"},           {"50", -1, "49"},        {"50.5", +1, "51"},
        {"50.5", -1, "50"},         {"1", -1, "1"},          {"0.5", +1, "1"},
        {"99", +1, "100"},          {"100", +1, "110"},      {"100", -1, "99"},
        {"105", -1, "100"},         {"1000", +1, "1100"},    {"1000", -1, "990"},
        {"abc", +1, "1"},           {"-7", -1, "1"},         {"50 %", +1, "51"},
        {"6550000", +1, "6550000"}, {"1e99", -1, "6550000"},
    };
    for (const auto& c : cases) {
        panel.percentField()->setText(QString::fromLatin1(c.start));
        ClickArrow(panel.percentSpin(), c.delta);
        EXPECT_EQ(panel.percentField()->text().toStdString(), c.expected)
            << c.start << " " << c.delta;
    }
    // The arrow key must take the same step as a click, here from 3 to 4.
    panel.percentField()->setText(QStringLiteral("3"));
    QTest::keyClick(panel.percentField(), Qt::Key_Up);
    EXPECT_EQ(panel.percentField()->text(), QStringLiteral("4"));
}

// Empty differs from unreadable text: "abc" steps up to 1 in the test above, while an empty field
// stays empty. Storing it still succeeds and writes a factor of 0.
TEST(PercentPanel, EmptyFieldDoesNotStepAndStoresZero) {
    QWidget host;
    CDlgResizePercent panel(&host);
    panel.percentField()->clear();
    ClickArrow(panel.percentSpin(), +1);
    EXPECT_TRUE(panel.percentField()->text().isEmpty());
    ProjectConfig config = DefaultConfig();
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToRecord, config));
    EXPECT_EQ(config.fScale, 0.0f);
}

// Each case goes from field to record and back. The upper limit applies on storing: 99999999
// becomes a factor of 65500, shown as 6550000. 0.01 has no exact float, so "1" coming back also
// proves that the shown percentage is rounded.
TEST(PercentPanel, FieldShowsAPercentageAndTheRecordKeepsTheFactor) {
    QWidget host;
    CDlgResizePercent panel(&host);
    const struct {
        const char* typed;
        float stored;
        const char* shownBack;
    } cases[] = {
        {"50", 0.5f, "50"},  {"50 %", 0.5f, "50"},
        {"50%", 0.5f, "50"}, {"12.5abc", 0.125f, "12.5"},
        {"1", 0.01f, "1"},   {"250", 2.5f, "250"},
        {"0", 0.0f, "0"},    {"99999999", 65500.0f, "6550000"},
    };
    for (const auto& c : cases) {
        ProjectConfig config = DefaultConfig();
        panel.percentField()->setText(QString::fromLatin1(c.typed));
        ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToRecord, config));
        EXPECT_EQ(config.fScale, c.stored) << c.typed;  // 50 is a factor of 0.5, not 50-fold
        ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToControls, config));
        EXPECT_EQ(panel.percentField()->text().toStdString(), c.shownBack) << c.typed;
    }
    // The last case left 6550000 in the field, so 50 can only come from the default record.
    ProjectConfig config = DefaultConfig();
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToControls, config));
    EXPECT_EQ(panel.percentField()->text(), QStringLiteral("50"));
}

TEST(PercentPanel, GermanDecimalCommaIsReadAndWritten) {
    // Declared before the panel and thus destroyed after it, so the German default is in force for
    // the panel's whole life.
    GermanLocale german;
    QWidget host;
    CDlgResizePercent panel(&host);
    ProjectConfig config = DefaultConfig();
    panel.percentField()->setText(QStringLiteral("50,5"));
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToRecord, config));
    EXPECT_EQ(config.fScale, 0.505f);
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToControls, config));
    EXPECT_EQ(panel.percentField()->text(), QStringLiteral("50,5"));
    // This value was not typed, so the comma must come from the formatting and not from text left
    // in the field.
    config.fScale = 0.125f;
    ASSERT_TRUE(panel.ExchangeConfig(ExchangeDirection::ToControls, config));
    EXPECT_EQ(panel.percentField()->text(), QStringLiteral("12,5"));
    // 1000,5 is read as 1000.5, and the step of 100 in that range leads to 1100. Had the comma
    // ended the number or been dropped, the start would be another one.
    panel.percentField()->setText(QStringLiteral("1000,5"));  // no digit grouping is taken
    ClickArrow(panel.percentSpin(), +1);
    EXPECT_EQ(panel.percentField()->text(), QStringLiteral("1100"));
}

}  // namespace
}  // namespace scalindo::ui
