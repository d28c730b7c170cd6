// The options block after the record: what it reads, what it refuses, and that writing what
// was read gives the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "engine/record/ProjectConfig.h"
#include "engine/record/StoredOptions.h"

namespace scalindo {
namespace {

// Feeds hand-written blocks to ReadOptionsBlock and chosen options to OptionsBlockBytes, then
// checks that the two agree. The rule for existing files is spread over two places, the record's
// bAskOverwrite and the block's exists value, so several tests go through ExistsRuleOf, which
// combines them. Saving uses RecordToStore for the record and OptionsBlockBytes for the block;
// loading reads the block and then calls TakeStoredRule to bring the record back in line. The
// constants below are built from this one, so it has to stay first: objects in one source file are
// initialized in order.
const std::string kMagic = "SCX1";

// Passes the length along with the pointer, so a NUL inside the block does not end it, and leaves
// out the damage text for tests that only need success or failure.
bool Read(const std::string& block, StoredOptions& options) {
    return ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(), options);
}

// The options a block describes, for comparing.
struct Expected {
    // These defaults are what a block with the magic alone must give, and also what must remain
    // after a refused block. The tables fill the members by position, so a new one belongs at the
    // end.
    int quality = 0;
    bool strip = false;
    std::string background = "white";
    bool toSrgb = false;
    ExistsRule exists = ExistsRule::Ask;
    std::vector<std::string> unknownLines = {};
};

void ExpectOptions(const StoredOptions& got, const Expected& want) {
    EXPECT_EQ(got.picture.quality, want.quality);
    EXPECT_EQ(got.picture.strip, want.strip);
    EXPECT_EQ(got.picture.background, want.background);
    EXPECT_EQ(got.picture.toSrgb, want.toSrgb);
    EXPECT_EQ(got.exists, want.exists);
    EXPECT_EQ(got.unknownLines, want.unknownLines);
    EXPECT_TRUE(got.picture.autoOrient);  // never stored
}

// An empty damage means that no message may be given at all, which holds for blocks that are read
// and for the case with no block.
struct ReadCase {
    const char* name;
    std::string block;
    bool read;
    Expected options;
    std::string damage = "";  // part of why a block there is not read
};

// The last line is when-file-exists on purpose: cases below shorten this text from its end.
// Removing one byte takes only the newline and is accepted, while removing three leaves "sk",
// which is no rule.
const std::string kFull =
    kMagic +
    "quality=85\nstrip-metadata=yes\nbackground=#ff8800\nconvert-to-srgb=yes\n"
    "when-file-exists=skip\n";

// The NUL case gives its length, 12, because a plain C string would stop at the NUL, and it splits
// the literal because \0 followed by 5 would be read as one octal escape. The oversized case is
// the limit in newlines plus the four bytes of magic, so 65540 bytes against 65536. Where a key
// comes twice the later line wins: quality 70 and then 0 gives 0.
const ReadCase kReadCases[] = {
    {"nothing after the record", "", false, {}},
    {"the magic alone", kMagic, true, {}},
    {"every option", kFull, true, {85, true, "#ff8800", true, ExistsRule::Skip}},
    {"another magic", "SCX2" + kFull.substr(4), false, {}, "do not start with \"SCX1\""},
    {"cut inside a value",
     kFull.substr(0, kFull.size() - 3),
     false,
     {},
     "the line \"when-file-exists=sk\" holds a value this version cannot read"},
    {"the last line without its newline",
     kFull.substr(0, kFull.size() - 1),
     true,
     {85, true, "#ff8800", true, ExistsRule::Skip}},
    {"blank lines", kMagic + "\nquality=9\n\n", true, {9}},
    {"a NUL in a value",
     kMagic + std::string("quality=8\0"
                          "5\n",
                          12),
     false,
     {},
     "NUL"},
    {"not UTF-8", kMagic + "quality=85\nnote=\xC3(\n", false, {}, "not UTF-8"},
    {"an overlong UTF-8 form", kMagic + "note=\xC0\xAF\n", false, {}, "not UTF-8"},
    {"UTF-8 kept as read",
     kMagic + "note=caf\xC3\xA9\n",
     true,
     {0, false, "white", false, ExistsRule::Ask, {"note=caf\xC3\xA9"}}},
    {"longer than any block of ours",
     kMagic + std::string(kMaxOptionsBlockSize, '\n'),
     false,
     {},
     "longer than 65536 bytes"},
    {"unknown keys are kept in order, known ones still read",
     kMagic + "z-later=1\nquality=40\nglow=0.5\nz-later=2\n",
     true,
     {40, false, "white", false, ExistsRule::Ask, {"z-later=1", "glow=0.5", "z-later=2"}}},
    {"a value this version cannot read", kMagic + "quality=101\n", false, {}, "quality=101"},
    {"a value this version cannot read, after good ones",
     kMagic + "convert-to-srgb=yes\nwhen-file-exists=always\n",
     false,
     {},
     "when-file-exists=always"},
    {"a colour no one can read",
     kMagic + "background=no-such-colour\n",
     false,
     {},
     "background=no-such-colour"},
    {"a yes-or-no that is neither", kMagic + "strip-metadata=maybe\n", false, {}, "maybe"},
    {"quality below zero", kMagic + "quality=-1\n", false, {}, "quality=-1"},
    {"quality with junk", kMagic + "quality=5x\n", false, {}, "quality=5x"},
    {"automatic quality, numbers for yes and no",
     kMagic + "quality=70\nquality=0\nstrip-metadata=1\nconvert-to-srgb=0\n",
     true,
     {0, true}},
    {"a colour that would break its line is no colour, shown on one line",
     kMagic + "background=white\tred\n",
     false,
     {},
     "\"background=white\\x09red\""},
    {"lines ended by CR LF",
     kMagic + "quality=60\r\nwhen-file-exists=number\r\n",
     true,
     {60, false, "white", false, ExistsRule::Number}},
    {"a line without a key",
     kMagic + "=5\nquality=9\n",
     false,
     {},
     "the line \"=5\" is no setting"},
    {"a line without an equals sign",
     kMagic + "quality=9\njunk\n",
     false,
     {},
     "the line \"junk\" is no setting"},
};

TEST(StoredOptions, ReadsEveryBlockCase) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.name);
        StoredOptions options;
        options.picture.quality = 33;  // whatever was there before is never kept
        // A leftover line from an earlier read must vanish as well, or it would be written into
        // the next file saved.
        options.unknownLines = {"stale=1"};
        std::string damage;
        EXPECT_EQ(ReadOptionsBlock(reinterpret_cast<const uint8_t*>(c.block.data()), c.block.size(),
                                   options, &damage),
                  c.read);
        // Checked for refused blocks too. In the case where convert-to-srgb=yes comes before a bad
        // rule, toSrgb must still end as false, so a block is taken whole or not at all.
        ExpectOptions(options, c.options);
        EXPECT_EQ(damage.empty(), c.damage.empty()) << damage;
        // An empty expected text is found at position 0 of anything, so for cases without damage
        // the check above is the one that counts.
        EXPECT_NE(damage.find(c.damage), std::string::npos) << damage;
    }
}

// The rule in force: the record decides whether to ask; the block only refines "do not ask".
TEST(StoredOptions, TheRecordDecidesWhetherToAsk) {
    // With the flag at 1 the answer is Ask whatever the block says. With the flag at 0 a stored
    // Ask contradicts the record and becomes Replace, while the other rules pass through
    // unchanged.
    const struct {
        int32_t askOverwrite;
        ExistsRule stored;
        ExistsRule inForce;
    } cases[] = {
        {1, ExistsRule::Ask, ExistsRule::Ask},         {1, ExistsRule::Skip, ExistsRule::Ask},
        {1, ExistsRule::Number, ExistsRule::Ask},      {0, ExistsRule::Ask, ExistsRule::Replace},
        {0, ExistsRule::Replace, ExistsRule::Replace}, {0, ExistsRule::Skip, ExistsRule::Skip},
        {0, ExistsRule::Number, ExistsRule::Number},
    };
    for (const auto& c : cases) {
        ProjectConfig config = DefaultConfig();
        config.bAskOverwrite = c.askOverwrite;
        StoredOptions options;
        options.exists = c.stored;
        EXPECT_EQ(ExistsRuleOf(config, options), c.inForce)
            << c.askOverwrite << " " << ExistsRuleName(c.stored);
        // The block says what is in force, and reads back to it.
        StoredOptions read;
        ASSERT_TRUE(Read(OptionsBlockBytes(config, options), read));
        EXPECT_EQ(ExistsRuleOf(config, read), c.inForce);
    }
    for (ExistsRule rule :
         {ExistsRule::Ask, ExistsRule::Replace, ExistsRule::Skip, ExistsRule::Number}) {
        ProjectConfig config = DefaultConfig();
        // Starting from the wrong flag proves that SetExistsRule changes the record and not just
        // the block. For Skip the flag must go from 1 to 0, since ExistsRuleOf would otherwise
        // still answer Ask.
        config.bAskOverwrite = rule == ExistsRule::Ask ? 0 : 1;  // the opposite of the rule
        StoredOptions options;
        SetExistsRule(config, options, rule);
        EXPECT_EQ(config.bAskOverwrite, rule == ExistsRule::Ask ? 1 : 0);
        EXPECT_EQ(ExistsRuleOf(config, options), rule);
    }
}

// A rule only the block holds stores "ask" in the record: a reader that misses the block asks
// (never replaces), and one that reads it has the rule back.
TEST(StoredOptions, RulesOnlyTheBlockHoldsStoreAskInTheRecord) {
    // withoutBlock is the rule seen by a reader that knows the record alone.
    const struct {
        ExistsRule rule;
        int32_t storedAsk;
        ExistsRule withoutBlock;
    } cases[] = {
        {ExistsRule::Ask, 1, ExistsRule::Ask},
        {ExistsRule::Replace, 0, ExistsRule::Replace},
        {ExistsRule::Skip, 1, ExistsRule::Ask},
        {ExistsRule::Number, 1, ExistsRule::Ask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ExistsRuleName(c.rule));
        ProjectConfig config = DefaultConfig();
        StoredOptions options;
        SetExistsRule(config, options, c.rule);
        // The result is a separate record for the file, and config keeps the flag in force. For
        // Skip, config holds 0 while stored holds 1.
        ProjectConfig stored = RecordToStore(config, options);
        EXPECT_EQ(stored.bAskOverwrite, c.storedAsk);
        EXPECT_EQ(ExistsRuleOf(stored, StoredOptions()), c.withoutBlock);
        StoredOptions read;
        ASSERT_TRUE(Read(OptionsBlockBytes(config, options), read));
        // Has to run before the rule is asked for: with the stored flag still at 1, ExistsRuleOf
        // would answer Ask for a block that says Skip.
        TakeStoredRule(stored, read);
        EXPECT_EQ(ExistsRuleOf(stored, read), c.rule);
        // The flag raised for storage must be lowered again, so that a loaded record equals the
        // one that was saved.
        EXPECT_EQ(stored.bAskOverwrite, config.bAskOverwrite);
    }
}

// Written, read and written again: the same bytes, and a known text for the defaults.
TEST(StoredOptions, WriteReadWriteGivesTheSameBytes) {
    StoredOptions defaults;
    // Pins the exact text and the order of the keys. The round trips below could not notice a
    // change made to the reader and the writer alike.
    EXPECT_EQ(OptionsBlockBytes(DefaultConfig(), defaults),
              kMagic +
                  "quality=0\nstrip-metadata=no\nbackground=white\nconvert-to-srgb=no\n"
                  "when-file-exists=ask\n");
    const struct {
        const char* name;
        int32_t askOverwrite;
        StoredOptions options;
    } cases[] = {
        {"defaults", 1, {}},
        {"every option set, numbering",
         0,
         {{90, true, "rgb(10,20,30)", true, true}, ExistsRule::Number, {}}},
        {"kept lines after ours", 0, {{}, ExistsRule::Replace, {"later=x", "later=y"}}},
        {"a rule under a record that asks", 1, {{}, ExistsRule::Skip, {}}},
        {"a quality out of range is written as automatic", 1, {{400}, ExistsRule::Ask, {}}},
    };
    // Bytes are compared, not options, because the first write may already change what it is
    // given: a quality of 400 is written as 0, and Skip under a record that asks is written as
    // ask. From then on nothing may change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectConfig config = DefaultConfig();
        config.bAskOverwrite = c.askOverwrite;
        const std::string first = OptionsBlockBytes(config, c.options);
        StoredOptions read;
        ASSERT_TRUE(Read(first, read));
        EXPECT_EQ(OptionsBlockBytes(config, read), first);
    }
}

TEST(StoredOptions, OnlyOptionsUnlikeTheDefaultsNeedABlock) {
    const ProjectConfig asks = DefaultConfig();
    ProjectConfig replaces = DefaultConfig();
    replaces.bAskOverwrite = 0;
    // Builds default options with a single change, so each check below shows that this one
    // difference decides the answer.
    auto with = [](auto change) {
        StoredOptions options;
        change(options);
        return options;
    };
    EXPECT_FALSE(NeedsOptionsBlock(asks, {}));
    // Default options under a record that does not ask mean Replace, which the flag alone can
    // express.
    EXPECT_FALSE(NeedsOptionsBlock(replaces, {}));
    // The record asks, so the stored Skip is not in force and there is nothing to save. The same
    // option under the replacing record, next, does need a block.
    EXPECT_FALSE(
        NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.exists = ExistsRule::Skip; })));
    EXPECT_TRUE(
        NeedsOptionsBlock(replaces, with([](StoredOptions& o) { o.exists = ExistsRule::Skip; })));
    // One step from the automatic quality of 0 is already enough.
    EXPECT_TRUE(NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.picture.quality = 1; })));
    EXPECT_TRUE(NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.picture.strip = true; })));
    EXPECT_TRUE(
        NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.picture.background = "red"; })));
    EXPECT_TRUE(NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.picture.toSrgb = true; })));
    // Lines this version does not understand are reason enough for a block, since without one they
    // would be lost on saving.
    EXPECT_TRUE(NeedsOptionsBlock(asks, with([](StoredOptions& o) { o.unknownLines = {"a=b"}; })));
}

}  // namespace
}  // namespace scalindo
