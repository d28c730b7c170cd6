/*
 * Pins the stored bytes of the configuration record and the parsing of the output format table.
 * The expected record is built by hand from fixed offsets, not through the struct, so a moved or
 * resized field shows up as a byte mismatch. Record tests fill a ProjectConfig, pass it through
 * ToBytes and compare; the remaining tests cover fixed-size text fields and how format names are
 * split and reduced to extensions.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/record/OutputFormats.h"
#include "engine/record/ProjectConfig.h"

namespace scalindo {
namespace {

// Copies in the machine's own byte order and does not check the range: offset + 4 must stay within
// the record.
void PutInt(ConfigBytes& bytes, size_t offset, int32_t value) {
    std::memcpy(bytes.data() + offset, &value, 4);
}

// The default record, written out byte by byte as the stored format defines it.
ConfigBytes ExpectedDefaultBytes() {
    // Zero-filled first, so each offset not set below is expected to hold zero.
    ConfigBytes bytes{};
    const uint8_t magic[] = {0x72, 0x83, 0x61, 0x73};
    std::memcpy(bytes.data(), magic, 4);
    // The first entry must spell out its type; the bare braces after it give the compiler nothing
    // to deduce from.
    for (auto [offset, value] : {std::pair<size_t, int32_t>{272, 1},
                                 {276, 0},
                                 {280, 1},
                                 {284, 1},
                                 {304, 1},
                                 {2648, 1},
                                 {2652, 0},
                                 {2656, 640},
                                 {2660, 480},
                                 {2664, 0},
                                 {2668, 1},
                                 {2672, 1}}) {
        PutInt(bytes, offset, value);
    }
    // Given as bytes to pin the order too: low byte first, this is the single 0.5.
    const uint8_t half[] = {0x00, 0x00, 0x00, 0x3F};
    std::memcpy(bytes.data() + 2676, half, 4);
    return bytes;
}

TEST(ProjectConfig, DefaultRecordHasExactStoredBytes) {
    ConfigBytes bytes = ToBytes(DefaultConfig());
    ConfigBytes expected = ExpectedDefaultBytes();
    // Compared byte by byte so that a failure names the first wrong offset.
    for (size_t i = 0; i < kConfigSize; ++i) {
        ASSERT_EQ(bytes[i], expected[i]) << "at offset " << i;
    }
}

TEST(ProjectConfig, InitDefaultsClearsEveryPreviousByte) {
    ProjectConfig config;
    // Any byte InitDefaults leaves alone stays 0xAB and fails the comparison, except in the pFiles
    // slot, which ToBytes zeroes itself.
    std::memset(&config, 0xAB, sizeof config);
    InitDefaults(config);
    EXPECT_EQ(ToBytes(config), ExpectedDefaultBytes());
}

TEST(ProjectConfig, WriterZeroesTheFileListSlot) {
    ProjectConfig config = DefaultConfig();
    config.pFiles = 0xDEADBEEF;
    ConfigBytes bytes = ToBytes(config);
    // The OR is zero only when all four bytes are.
    EXPECT_EQ(0, bytes[268] | bytes[269] | bytes[270] | bytes[271]);
}

TEST(ProjectConfig, ShortReadReplacesOnlyLeadingBytes) {
    ProjectConfig target = DefaultConfig();
    ProjectConfig source{};
    std::memset(&source, 0x11, sizeof source);
    // The source is full size, so only the length argument limits the copy: byte 99 becomes 0x11,
    // byte 100 keeps its default.
    ReadBytes(target, &source, 100);
    ConfigBytes bytes = ToBytes(target);
    ConfigBytes defaults = ExpectedDefaultBytes();
    for (size_t i = 0; i < kConfigSize; ++i) {
        ASSERT_EQ(bytes[i], i < 100 ? 0x11 : defaults[i]) << "at offset " << i;
    }
}

TEST(ProjectConfig, FullReadRoundTripsEveryByte) {
    ProjectConfig config = DefaultConfig();
    config.nFormat = 4;
    config.outFormat = OutputFormats().entries[4];
    SetFieldText(config.szOutputFolder, "/home/me/out");
    config.fScale = 0.01f;
    ConfigBytes bytes = ToBytes(config);
    ProjectConfig copy{};
    ReadBytes(copy, bytes.data(), bytes.size());
    EXPECT_EQ(ToBytes(copy), bytes);
    EXPECT_EQ(copy.fScale, 0.01f);
    // The float widens to double here, about 0.0099999998 against 0.01.
    EXPECT_LT(copy.fScale, 0.01);  // the single value lies just below 0.01
}

TEST(ProjectConfig, TextFieldsRefuseWhatDoesNotFit) {
    ProjectConfig config = DefaultConfig();
    // 259 characters plus the NUL fill the 260-byte field; one more is refused whole, not cut.
    EXPECT_TRUE(SetFieldText(config.szOutputFolder, std::string(259, 'a')));
    EXPECT_EQ(FieldText(config.szOutputFolder), std::string(259, 'a'));
    EXPECT_FALSE(SetFieldText(config.szOutputFolder, std::string(260, 'b')));
    EXPECT_EQ(FieldText(config.szOutputFolder), std::string(259, 'a'));  // unchanged
    // Stored fields without a NUL give what the field can hold with one.
    std::memset(config.szFolderHistory[3], 'h', kTextSize);
    EXPECT_EQ(FieldText(config.szFolderHistory[3]), std::string(259, 'h'));
    OutputFormat format{-1, {}};
    std::memset(format.szExt, 'e', sizeof format.szExt);
    EXPECT_EQ(ExtensionText(format), "eeeeeee");
}

TEST(OutputFormats, TableHasItsEntriesInOrderWithTheNewestLast) {
    const struct {
        const char* name;
        const char* ext;
    } expected[] = {{"JPEG Format (*.jpg)", "jpg"},   {"BMP Format (*.bmp)", "bmp"},
                    {"GIF Format (*.gif)", "gif"},    {"JPEG 2000 Format (*.jp2)", "jp2"},
                    {"TIFF Format (*.tif)", "tif"},   {"PNG Format (*.png)", "png"},
                    {"ICON Format (*.ico)", "ico"},   {"WebP Format (*.webp)", "webp"},
                    {"AVIF Format (*.avif)", "avif"}, {"JPEG XL Format (*.jxl)", "jxl"},
                    {"HEIC Format (*.heic)", "heic"}};
    const OutputFormatTable& table = OutputFormats();
    ASSERT_EQ(table.names.size(), 11u);
    ASSERT_EQ(table.entries.size(), 11u);
    // Names and entries are parallel, and other tests pick entries by index, so a format inserted
    // earlier would shift them.
    for (size_t i = 0; i < 11; ++i) {
        EXPECT_EQ(table.names[i], expected[i].name) << i;
        EXPECT_EQ(ExtensionText(table.entries[i]), expected[i].ext) << i;
        EXPECT_EQ(table.entries[i].nReserved, -1) << i;
    }
}

// A piece is kept only once its closing separator is found. In "a//b/" the separator at index 1
// ends "a", index 2 is taken untested, and index 4 ends "/b".
TEST(OutputFormats, SplitSkipsTheCharacterAfterEachSeparator) {
    // "a//b/" : the second '/' follows a separator, so it is text of the next piece.
    EXPECT_EQ(SplitFormatNames("a//b/"), (std::vector<std::string>{"a", "/b"}));
    EXPECT_EQ(SplitFormatNames("one/two"), (std::vector<std::string>{"one"}));  // tail dropped
    EXPECT_TRUE(SplitFormatNames("").empty());
}

TEST(OutputFormats, ExtensionLiesBetweenLastDotAndLastParenthesis) {
    EXPECT_EQ(ExtensionText(MakeOutputFormat("X (*.tar.gz)")), "gz");
    EXPECT_EQ(ExtensionText(MakeOutputFormat("no extension")), "");
    // Unlike SetFieldText, an overlong extension is cut: ten letters become the seven that fit
    // before the NUL.
    EXPECT_EQ(ExtensionText(MakeOutputFormat("Long (*.abcdefghij)")), "abcdefg");
}

}  // namespace
}  // namespace scalindo
