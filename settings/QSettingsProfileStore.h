// The per-user profile on Linux: QSettings under organisation "Vandrel Scalndo 1.1" and
// application "Scalindo" (~/.config/Vandrel Scalndo 1.1/Scalindo.conf). Each section is a
// settings group; each entry a QByteArray value.
#pragma once

#include <QSettings>
#include <QString>

#include "settings/ProfileStore.h"

namespace scalindo {

// A stored location, not a title: profiles already live under this exact spelling ("Scalndo"
// and "1.1" included). Do not "fix" it or derive it from the version, or every user loses
// their stored settings.
inline constexpr char kProfileOrganization[] = "Vandrel Scalndo 1.1";
inline constexpr char kProfileApplication[] = "Scalindo";

class QSettingsProfileStore : public ProfileStore {
public:
    // The user's own profile.
    QSettingsProfileStore();
    // A profile kept in the given file (INI format), so tests can use a temporary folder.
    explicit QSettingsProfileStore(const QString& filePath);

    std::optional<ProfileBytes> ReadBinary(const std::string& section,
                                           const std::string& entry) override;
    void WriteBinary(const std::string& section, const std::string& entry,
                     const ProfileBytes& bytes) override;

    // Whether the section holds any entry, readable or not.
    bool HasEntries(const std::string& section);
    // Where the profile is kept.
    QString fileName() const { return settings_.fileName(); }
    // Whether the profile could be read (a file that is missing reads as empty, without error).
    QSettings::Status status() const { return settings_.status(); }
    // Where the user's own profile is kept, found without opening it: reading a pipe there
    // would wait forever.
    static QString UserProfilePath();

private:
    QSettings settings_;
};

}  // namespace scalindo
