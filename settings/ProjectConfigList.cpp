#include "settings/ProjectConfigList.h"

#include <cstdio>

#include "engine/OutputFormats.h"
#include "settings/SettingsFile.h"

namespace scalindo {

std::string ProfileEntryName(size_t position) {
    char name[32];
    std::snprintf(name, sizeof name, "item_%04zu", position);
    return name;
}

bool ProjectConfigList::LoadFromProfile(ProfileStore& profile) {
    refused_.reset();
    for (size_t position = 0;; ++position) {
        std::optional<ProfileBytes> stored =
            profile.ReadBinary(kProfileSection, ProfileEntryName(position));
        if (!stored || stored->size() != kConfigSize) {
            break;  // this entry and every later one stay in the profile as they are
        }
        // Taken as it stands, magic and all; the stored input-list slot means nothing.
        ProjectRecord record{};
        ReadBytes(record.config, stored->data(), stored->size());
        record.config.pFiles = 0;
        // Only a format of the table ever names an output; a record naming another one is
        // treated like a damaged entry.
        if (FindOutputFormat(record.config.nFormat) == nullptr) {
            refused_ = RefusedEntry{position, UnknownFormatText(record.config.nFormat)};
            break;
        }
        records_.push_back(std::move(record));
    }
    if (records_.empty()) {
        AddDefault(kDefaultRecordName);
    }
    current_ = 0;
    return true;
}

bool ProjectConfigList::SaveToProfile(ProfileStore& profile) const {
    for (size_t position = 0; position < records_.size(); ++position) {
        const ConfigBytes bytes = ToBytes(records_[position].config);
        profile.WriteBinary(kProfileSection, ProfileEntryName(position),
                            ProfileBytes(bytes.begin(), bytes.end()));
    }
    return true;
}

ProjectRecord* ProjectConfigList::Current() {
    return current_ ? &records_[*current_] : nullptr;
}

const ProjectRecord* ProjectConfigList::Current() const {
    return current_ ? &records_[*current_] : nullptr;
}

bool ProjectConfigList::AddDefault(const std::string& name) {
    ProjectRecord record{};
    InitDefaults(record.config);
    if (!SetFieldText(record.config.szName, name)) {
        return false;
    }
    records_.push_back(std::move(record));
    return true;
}

void ProjectConfigList::Clear() {
    records_.clear();
    current_.reset();
}

bool ProjectConfigList::SaveCurrentToFile(const std::string& path) const {
    const ProjectRecord* current = Current();
    return current != nullptr && scalindo::SaveCurrentToFile(current->config, path);
}

bool ProjectConfigList::LoadCurrentFromFile(const std::string& path, std::string* refusal) {
    if (refusal != nullptr) {
        refusal->clear();
    }
    ProjectRecord* current = Current();
    return current != nullptr && scalindo::LoadCurrentFromFile(current->config, path, refusal);
}

}  // namespace scalindo
