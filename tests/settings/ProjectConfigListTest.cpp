/*
 * Runs lists of project records through load, change and save against a profile store in memory,
 * and compares the stored bytes. A load reads the entries in order of position and stops at the
 * first one that is absent or unusable; if that is the first entry, the list holds one default
 * record instead. A save writes the loaded records back to their positions and leaves later
 * entries alone. Most tests therefore build a profile, load one list, save it, and then look at
 * the raw entries or load a second list from the same store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/record/OutputFormats.h"
#include "engine/record/ProjectConfig.h"
#include "settings/ProjectConfigList.h"

namespace scalindo {
namespace {

// The width expected of a default record. The stored records of the table need other widths, since
// this one marks the default.
constexpr int kDefaultWidth = 640;

// A stored record told apart from others by its width, with junk in its input-list slot.
ProfileBytes StoredRecord(int width, int32_t format = 0) {
    // Starting from the defaults keeps the other fields valid, so only the given width and format
    // decide how the load treats the record.
    ProjectConfig config = DefaultConfig();
    config.nWidth = width;
    config.nFormat = format;
    SetFieldText(config.szName, "record " + std::to_string(width));
    ConfigBytes bytes = ToBytes(config);
    // The input-list slot means nothing in a later run; with bytes other than zero in it, a load
    // can't depend on finding it empty.
    const uint8_t junk[] = {0xEF, 0xBE, 0xAD, 0xDE};
    std::memcpy(bytes.data() + offsetof(ProjectConfig, pFiles), junk, 4);
    return ProfileBytes(bytes.begin(), bytes.end());
}

// Gives the record alone, without an options block, in the type that the profile store returns, so
// that the two compare directly.
ProfileBytes BytesOf(const ProjectConfig& config) {
    ConfigBytes bytes = ToBytes(config);
    return ProfileBytes(bytes.begin(), bytes.end());
}

// What a load puts into the list when the first entry can't be used.
ProjectConfig NamedDefault() {
    ProjectConfig config = DefaultConfig();
    SetFieldText(config.szName, kDefaultRecordName);
    return config;
}

// One profile entry before the run: a record of that width, or junk of another length.
struct Entry {
    // Decides what the entry becomes: exactly kConfigSize gives a real record, any other length
    // gives filler bytes, for which width and format are ignored.
    size_t length;
    int width;
    int32_t format = 0;
};
Entry Record(int width) {
    return {kConfigSize, width};
}
// A whole record whose format index is past the end of the table.
Entry UnknownFormat(int width) {
    // Valid indexes run from 0 to the table's size less one, so the size itself is the first
    // unknown one.
    return {kConfigSize, width, static_cast<int32_t>(OutputFormats().entries.size())};
}
// The length must not be kConfigSize, or EntryBytes would build a record of width 0 instead.
Entry Junk(size_t length) {
    return {length, 0};
}

// One profile as it is before the run, with the records that a load must make of it.
struct ProfileCase {
    const char* name;
    std::vector<std::optional<Entry>> stored;  // by position; nullopt: no entry
    std::vector<int> loadedWidths;             // kDefaultWidth alone: the "__sys__" record
};

// Good entries behind a bad one are not picked up: with 101, junk and 103 stored, only 101 loads.
// When the first entry is missing or bad, the good one after it is passed over too, and the
// default record stands alone.
const ProfileCase kProfileCases[] = {
    {"empty profile", {}, {kDefaultWidth}},
    {"missing first entry", {std::nullopt, Record(101)}, {kDefaultWidth}},
    {"three records", {Record(101), Record(102), Record(103)}, {101, 102, 103}},
    {"short entry stops loading", {Record(101), Junk(100), Record(103)}, {101}},
    {"wrong-length first entry", {Junk(2679), Record(102)}, {kDefaultWidth}},
    {"over-long first entry", {Junk(2681)}, {kDefaultWidth}},
    {"empty first entry", {Junk(0)}, {kDefaultWidth}},
    {"unknown format stops loading", {Record(101), UnknownFormat(102), Record(103)}, {101}},
    {"unknown format in the first entry", {UnknownFormat(101), Record(102)}, {kDefaultWidth}},
};

// The same entry gives the same bytes at each call, so the test can call this again after the save
// to learn what an untouched entry must hold.
ProfileBytes EntryBytes(const Entry& entry) {
    return entry.length == kConfigSize ? StoredRecord(entry.width, entry.format)
                                       : ProfileBytes(entry.length, 0x5A);
}

// Positions without an entry are skipped and not closed up, so a gap in the case is a gap in the
// profile. Junk(0) differs from that: it writes an entry that exists but is empty.
void Fill(MemoryProfileStore& profile, const ProfileCase& c) {
    for (size_t i = 0; i < c.stored.size(); ++i) {
        if (c.stored[i]) {
            profile.WriteBinary(kProfileSection, ProfileEntryName(i), EntryBytes(*c.stored[i]));
        }
    }
}

TEST(ProjectConfigList, LoadsAndSavesEveryProfileCase) {
    for (const ProfileCase& c : kProfileCases) {
        SCOPED_TRACE(c.name);
        MemoryProfileStore profile;
        Fill(profile, c);
        // Fill has already written through the same store, so only the writes after this point
        // belong to the save.
        const int writesBefore = profile.writeCount();

        ProjectConfigList list;
        list.LoadFromProfile(profile);
        ASSERT_EQ(list.size(), c.loadedWidths.size());
        // After a load the first record is the current one.
        ASSERT_EQ(list.Current(), &list.at(0));
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list.at(i).config.nWidth, c.loadedWidths[i]) << "record " << i;
            EXPECT_TRUE(list.at(i).files.empty()) << "record " << i;
        }
        // The width alone tells that the default was used; the whole record is then compared byte
        // for byte.
        const bool defaultOnly = c.loadedWidths == std::vector<int>{kDefaultWidth};
        if (defaultOnly) {
            EXPECT_EQ(ToBytes(list.at(0).config), ToBytes(NamedDefault()));
        }

        list.SaveToProfile(profile);
        // One write for each loaded record and no more, so entries outside the list can't have
        // been rewritten even with equal bytes.
        EXPECT_EQ(profile.writeCount() - writesBefore, static_cast<int>(list.size()));
        // Goes to the longer of the two: an empty profile has 0 stored entries but 1 record after
        // the load, while 101, junk, 103 has 3 entries and 1 record.
        for (size_t i = 0; i < std::max(c.stored.size(), list.size()); ++i) {
            std::optional<ProfileBytes> now =
                profile.ReadBinary(kProfileSection, ProfileEntryName(i));
            if (i < list.size()) {
                // Written back unchanged apart from the input-list slot.
                EXPECT_EQ(now, BytesOf(list.at(i).config)) << ProfileEntryName(i);
            } else if (c.stored[i]) {
                // Here i is past the end of the list and so still within c.stored. The entry that
                // stopped the load is among those that must stay as they were.
                EXPECT_EQ(now, EntryBytes(*c.stored[i])) << "untouched " << ProfileEntryName(i);
            } else {
                EXPECT_FALSE(now) << "not created " << ProfileEntryName(i);
            }
        }
    }
}

TEST(ProjectConfigList, RecordsAreTakenAsStoredWhateverTheirContents) {
    ProfileBytes foreign(kConfigSize, 0xA5);  // wrong magic, junk everywhere
    // but a format of the table: the only field that is judged
    const int32_t lastFormat = static_cast<int32_t>(OutputFormats().entries.size()) - 1;
    // The format is copied in as raw bytes at its offset, so everything around it stays junk.
    std::memcpy(foreign.data() + offsetof(ProjectConfig, nFormat), &lastFormat, 4);
    MemoryProfileStore profile;
    profile.WriteBinary(kProfileSection, "item_0000", foreign);

    ProjectConfigList list;
    list.LoadFromProfile(profile);
    ASSERT_EQ(list.size(), 1u);
    // The wrong magic is neither a reason to refuse the record nor put right by the load.
    EXPECT_NE(list.Current()->config.dwMagic, kConfigMagic);
    EXPECT_EQ(list.Current()->config.pFiles, 0u);
    EXPECT_TRUE(list.Current()->files.empty());
    ProfileBytes expected = foreign;
    // The input-list slot is the one place where the loaded record may differ from the stored
    // bytes.
    std::memset(expected.data() + offsetof(ProjectConfig, pFiles), 0, 4);
    EXPECT_EQ(BytesOf(list.Current()->config), expected);
}

TEST(ProjectConfigList, WrongLengthFirstEntryIsReplacedAndBothLoadNextRun) {
    MemoryProfileStore profile;
    profile.WriteBinary(kProfileSection, "item_0000", ProfileBytes(2000, 1));
    profile.WriteBinary(kProfileSection, "item_0001", StoredRecord(102));

    ProjectConfigList first;
    first.LoadFromProfile(profile);
    // The list holds only the default, so this replaces the 2000 bytes of item_0000 and leaves
    // item_0001 alone.
    first.SaveToProfile(profile);
    first.Clear();

    ProjectConfigList second;
    second.LoadFromProfile(profile);
    // The first entry no longer stops the load, so record 102, out of reach in the first run, is
    // found again.
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(ToBytes(second.Current()->config), ToBytes(NamedDefault()));
    EXPECT_EQ(second.at(1).config.nWidth, 102);
}

TEST(ProjectConfigList, UnknownFormatIsRefusedWithItsReason) {
    const int32_t tableSize = static_cast<int32_t>(OutputFormats().entries.size());
    // The first index past the table and the one after it, the nearest negative one, and both ends
    // of the type, where careless arithmetic or a change to unsigned would go wrong.
    for (int32_t format : {tableSize, tableSize + 1, -1, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(format);
        MemoryProfileStore profile;
        profile.WriteBinary(kProfileSection, "item_0000", StoredRecord(101));
        profile.WriteBinary(kProfileSection, "item_0001", StoredRecord(102, format));
        ProjectConfigList list;
        list.LoadFromProfile(profile);
        EXPECT_EQ(list.size(), 1u);
        ASSERT_TRUE(list.refusedEntry());
        // Positions count from 0, so this is item_0001; the good record before it stays loaded.
        EXPECT_EQ(list.refusedEntry()->position, 1u);
        EXPECT_NE(list.refusedEntry()->reason.find("output format number " +
                                                   std::to_string(format) + " is not"),
                  std::string::npos)
            << list.refusedEntry()->reason;
    }
    // A load that stops for another reason names no refused entry.
    MemoryProfileStore profile;
    // This entry fails by its length, before any format could be read from it.
    profile.WriteBinary(kProfileSection, "item_0000", ProfileBytes(100, 1));
    ProjectConfigList list;
    list.LoadFromProfile(profile);
    EXPECT_FALSE(list.refusedEntry());
    EXPECT_EQ(list.damagedEntry(), 0u);
}

TEST(ProjectConfigList, ChangesToTheCurrentRecordSurviveTheNextRun) {
    MemoryProfileStore profile;
    ProjectConfigList first;
    // Loading from an empty profile supplies the default record; without a load, Current would be
    // null.
    first.LoadFromProfile(profile);
    // Points into the list, so the edits below reach the save without being handed back; it must
    // not be used after Clear.
    ProjectRecord* current = first.Current();
    current->config.nWidth = 1234;
    // 0.25 has an exact binary form, so the test can ask for equality after the round trip.
    current->config.fScale = 0.25f;
    SetFieldText(current->config.szOutputFolder, "/home/me/out");
    current->files = {"/home/me/a.jpg", "/home/me/b.png"};
    first.SaveToProfile(profile);
    first.Clear();
    EXPECT_EQ(first.Current(), nullptr);
    EXPECT_EQ(first.size(), 0u);

    ProjectConfigList second;
    second.LoadFromProfile(profile);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.Current()->config.nWidth, 1234);
    EXPECT_EQ(second.Current()->config.fScale, 0.25f);
    EXPECT_EQ(FieldText(second.Current()->config.szOutputFolder), "/home/me/out");
    EXPECT_EQ(FieldText(second.Current()->config.szName), kDefaultRecordName);
    EXPECT_TRUE(second.Current()->files.empty());  // input paths are never stored
}

// Takes the entry by value, so the caller's bytes stay as they are.
ProfileBytes Append(ProfileBytes entry, const std::string& tail) {
    entry.insert(entry.end(), tail.begin(), tail.end());
    return entry;
}

// An entry may carry the options block after its record; a damaged block loses only the
// options (and is reported), anything else after the record is not an entry of ours and
// stops the load.
TEST(ProjectConfigList, OptionsTravelAfterTheRecordInTheEntry) {
    // Two options that are known and one line that is not, which has to outlive a load and a save.
    const std::string block = "SCX1quality=80\nconvert-to-srgb=yes\nlater=kept\n";
    MemoryProfileStore profile;
    profile.WriteBinary(kProfileSection, "item_0000", Append(StoredRecord(101), block));
    // The value starts with a digit but does not end as a number. It must not be read as 8: the
    // record stays and its quality falls back to 0.
    profile.WriteBinary(kProfileSection, "item_0001", Append(StoredRecord(102), "SCX1quality=8x"));
    const ProfileBytes foreignTail = Append(StoredRecord(103), "not a block\n");
    profile.WriteBinary(kProfileSection, "item_0002", foreignTail);
    // A good record that must not load, because the entry before it stops the run.
    profile.WriteBinary(kProfileSection, "item_0003", StoredRecord(104));

    ProjectConfigList first;
    first.LoadFromProfile(profile);
    ASSERT_EQ(first.size(), 2u);
    // A reference into the first list, used again after its save and after the second load, so
    // that list must stay unchanged until the end.
    const StoredOptions& options = first.at(0).options;
    EXPECT_EQ(options.picture.quality, 80);
    EXPECT_TRUE(options.picture.toSrgb);
    EXPECT_EQ(options.unknownLines, std::vector<std::string>{"later=kept"});
    EXPECT_EQ(first.at(1).config.nWidth, 102);
    EXPECT_EQ(first.at(1).options.picture.quality, 0);
    ASSERT_TRUE(first.damagedOptions());
    EXPECT_EQ(first.damagedOptions()->position, 1u);
    EXPECT_EQ(first.damagedOptions()->reason,
              "the line \"quality=8x\" holds a value this version cannot read");
    // The position counts from 0, while the message for the user counts from 1: position 2 is
    // record 3.
    EXPECT_EQ(first.damagedEntry(), 2u);
    EXPECT_NE(first.LoadProblem().find("record 3 is damaged"), std::string::npos)
        << first.LoadProblem();

    // Saved: the block only where there are options to keep, the rest untouched.
    first.SaveToProfile(profile);
    const ProjectConfig& record = first.at(0).config;
    // The block is built from the loaded options, not copied from the text above, so this checks
    // what is stored without fixing the order of its lines.
    const ProfileBytes saved = Append(BytesOf(record), OptionsBlockBytes(record, options));
    EXPECT_EQ(profile.ReadBinary(kProfileSection, "item_0000"), saved);
    // The block that couldn't be read is gone after the save, and the entry is the record alone.
    EXPECT_EQ(profile.ReadBinary(kProfileSection, "item_0001"), BytesOf(first.at(1).config));
    EXPECT_EQ(profile.ReadBinary(kProfileSection, "item_0002"), foreignTail);

    // And read back to the same entries.
    ProjectConfigList second;
    second.LoadFromProfile(profile);
    second.SaveToProfile(profile);
    // A second load and save gives the same bytes, so entries don't grow or change from run to
    // run.
    EXPECT_EQ(profile.ReadBinary(kProfileSection, "item_0000"), saved);
    EXPECT_EQ(second.at(0).options.unknownLines, options.unknownLines);
}

// Options that only "do not ask" describes leave the entry one record long, as earlier
// versions want it; a rule the record cannot say needs the block.
TEST(ProjectConfigList, TheRuleForTakenNamesIsStoredOnlyWhenTheRecordCannotSayIt) {
    for (ExistsRule rule :
         {ExistsRule::Ask, ExistsRule::Replace, ExistsRule::Skip, ExistsRule::Number}) {
        SCOPED_TRACE(ExistsRuleName(rule));
        MemoryProfileStore profile;
        ProjectConfigList first;
        first.LoadFromProfile(profile);
        SetExistsRule(first.Current()->config, first.Current()->options, rule);
        first.SaveToProfile(profile);
        // The record has only a yes or no for asking, which is enough for Ask and Replace; Skip
        // and Number need the block as well.
        const bool blockNeeded = rule == ExistsRule::Skip || rule == ExistsRule::Number;
        const ProfileBytes entry = *profile.ReadBinary(kProfileSection, "item_0000");
        EXPECT_EQ(entry.size() > kConfigSize, blockNeeded);
        // A reader of the record alone asks where only the block says skip or number.
        ProjectConfig recordOnly = DefaultConfig();
        // Reading just the first kConfigSize bytes plays the part of a reader that knows nothing
        // of the block.
        ReadBytes(recordOnly, entry.data(), kConfigSize);
        // Only Replace stores 0. Skip and Number store 1, so such a reader asks before it
        // overwrites a file.
        EXPECT_EQ(recordOnly.bAskOverwrite, rule == ExistsRule::Replace ? 0 : 1);
        ProjectConfigList second;
        second.LoadFromProfile(profile);
        EXPECT_EQ(ExistsRuleOf(second.Current()->config, second.Current()->options), rule);
    }
}

// Without a current record, saving to a file and loading from one must report failure, and saving
// to the profile must write nothing at all.
TEST(ProjectConfigList, BeforeLoadingThereIsNoCurrentRecord) {
    ProjectConfigList list;
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_FALSE(list.SaveCurrentToFile("/tmp/never-written.bsx").ok());
    std::string damage;
    EXPECT_FALSE(list.LoadCurrentFromFile("/tmp/never-read.bsx", damage).ok());
    MemoryProfileStore profile;
    list.SaveToProfile(profile);
    EXPECT_EQ(profile.writeCount(), 0);
}

TEST(ProjectConfigList, AddDefaultAppendsANamedDefaultRecord) {
    // No load comes first: adding a record works on a list that is still empty.
    ProjectConfigList list;
    ASSERT_TRUE(list.AddDefault("mine").ok());
    ASSERT_EQ(list.size(), 1u);
    ProjectConfig expected = DefaultConfig();
    SetFieldText(expected.szName, "mine");
    EXPECT_EQ(ToBytes(list.at(0).config), ToBytes(expected));
    EXPECT_TRUE(list.at(0).files.empty());

    // A name that does not fit the field is refused, never cut.
    EXPECT_FALSE(list.AddDefault(std::string(kTextSize, 'n')).ok());
    // The refusal leaves no half-made record behind.
    EXPECT_EQ(list.size(), 1u);
}

TEST(ProjectConfigList, EntryNamesCountFromZeroInFourDigits) {
    EXPECT_EQ(ProfileEntryName(0), "item_0000");
    EXPECT_EQ(ProfileEntryName(12), "item_0012");
    // Four digits are the least, not the most: larger numbers grow longer and are not cut, so no
    // two positions share a name.
    EXPECT_EQ(ProfileEntryName(10000), "item_10000");
}

}  // namespace
}  // namespace scalindo
