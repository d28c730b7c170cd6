/*
 * Keeps profile entries as byte arrays in one QSettings object, opened either at the user's own
 * location or on a given INI file. Reading and writing build the same key from section and entry,
 * so a stored value is found again under the same pair of names. A write is synced before it
 * returns.
 */
#include "settings/QSettingsProfileStore.h"

#include <QByteArray>
#include <QStandardPaths>
#include <QVariant>

namespace scalindo {
namespace {

// The slash is QSettings' group separator: "PROJECT_CONFIG" and "item_0000" become
// "PROJECT_CONFIG/item_0000", the key item_0000 in that group, which is why HasEntries can find it
// through beginGroup.
QString GroupKey(const std::string& section, const std::string& entry) {
    return QString::fromStdString(section) + '/' + QString::fromStdString(entry);
}

}  // namespace

QSettingsProfileStore::QSettingsProfileStore()
    : settings_(QSettings::NativeFormat, QSettings::UserScope, kProfileOrganization,
                kProfileApplication) {}

QString QSettingsProfileStore::UserProfilePath() {
    // QSettings' own place for a user's native-format settings on this platform.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' +
           kProfileOrganization + '/' + kProfileApplication + ".conf";
}

QSettingsProfileStore::QSettingsProfileStore(const QString& filePath)
    : settings_(filePath, QSettings::IniFormat) {}

std::optional<ProfileBytes> QSettingsProfileStore::ReadBinary(const std::string& section,
                                                              const std::string& entry) {
    const QString key = GroupKey(section, entry);
    if (!settings_.contains(key)) {
        return std::nullopt;
    }
    const QVariant value = settings_.value(key);
    if (!value.canConvert<QByteArray>()) {
        return std::nullopt;  // present but unreadable as bytes: treated as missing
    }
    const QByteArray bytes = value.toByteArray();
    return ProfileBytes(bytes.begin(), bytes.end());
}

bool QSettingsProfileStore::HasEntries(const std::string& section) {
    // The group must be closed again before returning, or the keys of later reads and writes would
    // get this section as a second prefix.
    settings_.beginGroup(QString::fromStdString(section));
    const bool any = !settings_.childKeys().isEmpty();
    settings_.endGroup();
    return any;
}

void QSettingsProfileStore::WriteBinary(const std::string& section, const std::string& entry,
                                        const ProfileBytes& bytes) {
    const QByteArray value(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<qsizetype>(bytes.size()));
    settings_.setValue(GroupKey(section, entry), value);
    settings_.sync();  // the profile is written once per run: keep it on disk at once
}

}  // namespace scalindo
