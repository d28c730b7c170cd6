/*
 * Checks that the profile store kept in a settings file brings back what was written to it, byte
 * for byte, also through a list of records. The tests that write do so through one store, let it
 * go, and then read the same path through a new store or as plain text, so the values have to pass
 * through the file. The last test only asks where the user's own profile lies.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"
#include "support/Fixtures.h"

namespace scalindo {
namespace {

using test::TempFolder;

// The index is cut to 8 bits, so the values start again at 0 after 255. They include zeros, line
// ends and quotes, which a text file can't hold as they are.
ProfileBytes EveryByteValue() {
    ProfileBytes bytes(kConfigSize);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(i);
    }
    return bytes;
}

QString ProfilePath(const TempFolder& folder) {
    return QString::fromStdString(folder / "Scalindo.conf");
}

TEST(QSettingsProfileStore, BinaryEntriesSurviveAFreshStore) {
    TempFolder folder;
    {
        // The block ends this store before the second one opens the same path.
        QSettingsProfileStore profile(ProfilePath(folder));
        profile.WriteBinary(kProfileSection, "item_0000", EveryByteValue());
        profile.WriteBinary(kProfileSection, "item_0001", ProfileBytes{});
    }
    QSettingsProfileStore profile(ProfilePath(folder));
    EXPECT_EQ(profile.ReadBinary(kProfileSection, "item_0000"), EveryByteValue());
    // A present but empty value is not a missing one.
    std::optional<ProfileBytes> empty = profile.ReadBinary(kProfileSection, "item_0001");
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(profile.ReadBinary(kProfileSection, "item_0002").has_value());
    EXPECT_FALSE(profile.ReadBinary("OTHER_SECTION", "item_0000").has_value());
}

TEST(QSettingsProfileStore, EntriesLiveInTheirSectionGroup) {
    TempFolder folder;
    // The store is a temporary that is gone at the end of this statement, before the file is read
    // below.
    QSettingsProfileStore(ProfilePath(folder))
        .WriteBinary(kProfileSection, "item_0000", ProfileBytes{1, 2, 3});
    QFile file(ProfilePath(folder));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[PROJECT_CONFIG]")) << text.toStdString();
    EXPECT_TRUE(text.contains("item_0000=")) << text.toStdString();
}

TEST(QSettingsProfileStore, RecordsListRoundTripsThroughTheFile) {
    TempFolder folder;
    {
        QSettingsProfileStore profile(ProfilePath(folder));
        ProjectConfigList list;
        list.LoadFromProfile(profile);
        // Differs from the default, so a second load that merely fell back to the default record
        // would be noticed.
        list.Current()->config.nHeight = 321;
        list.SaveToProfile(profile);
        list.Clear();
    }
    QSettingsProfileStore profile(ProfilePath(folder));
    ProjectConfigList list;
    list.LoadFromProfile(profile);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.Current()->config.nHeight, 321);
    EXPECT_EQ(FieldText(list.Current()->config.szName), kDefaultRecordName);
}

TEST(QSettingsProfileStore, UserProfileIsTheProgramsOwnFile) {
    QSettingsProfileStore profile;  // constructing it writes nothing
    EXPECT_TRUE(profile.fileName().endsWith("/Vandrel Scalndo 1.1/Scalindo.conf"))
        << profile.fileName().toStdString();
    // The place found without opening the file is the one QSettings opens.
    EXPECT_EQ(QSettingsProfileStore::UserProfilePath(), profile.fileName());
}

}  // namespace
}  // namespace scalindo
