/*
 * Moves option records between the profile and an in-memory list, and hands out the one that is
 * current. Loading walks the numbered entries from position 0 and checks the entry's layout, then
 * its options, then its output format; the first gap or rejected entry ends the walk. What went
 * wrong is kept in three optional fields, which LoadProblem turns into one message. Saving uses
 * the same numbering, and the settings-file methods work on the current record, so they need a
 * load first.
 */
#include "settings/ProjectConfigList.h"

#include <cstdio>

#include "engine/record/OutputFormats.h"
#include "resources/Strings.h"
#include "settings/SettingsFile.h"

namespace scalindo {

std::string ProfileEntryName(size_t position) {
    char name[32];
    // Four digits are a minimum, so position 7 gives "item_0007" and position 12345 gives
    // "item_12345", well within the 32 bytes.
    std::snprintf(name, sizeof name, "item_%04zu", position);
    return name;
}

namespace {

// One record, alone or followed by an options block (whose damage only loses the options).
bool IsRecordEntry(const ProfileBytes& entry) {
    // The longer size is tested first so that the subtraction cannot wrap: an entry one byte short
    // of kConfigSize would otherwise give a huge size_t length.
    return entry.size() == kConfigSize ||
           (entry.size() > kConfigSize &&
            StartsWithOptionsBlock(entry.data() + kConfigSize, entry.size() - kConfigSize));
}

}  // namespace

void ProjectConfigList::LoadFromProfile(ProfileStore& profile) {
    refused_.reset();
    damaged_.reset();
    damagedOptions_.reset();
    for (size_t position = 0;; ++position) {
        std::optional<ProfileBytes> stored =
            profile.ReadBinary(kProfileSection, ProfileEntryName(position));
        // This entry and every later one stay in the profile as they are.
        if (!stored) {
            break;
        }
        if (!IsRecordEntry(*stored)) {
            damaged_ = position;
            break;
        }
        // Taken as it stands, magic and all; the stored input-list slot means nothing.
        ProjectRecord record{};
        ReadBytes(record.config, stored->data(), stored->size());
        record.config.pFiles = 0;
        std::string damage;
        if (ReadOptionsBlock(stored->data() + kConfigSize, stored->size() - kConfigSize,
                             record.options, &damage)) {
            TakeStoredRule(record.config, record.options);
        } else if (!damage.empty() && !damagedOptions_) {
            damagedOptions_ = RefusedEntry{position, damage};
        }
        // Only a format of the table ever names an output; a record naming another one is
        // treated like a damaged entry.
        if (FindOutputFormat(record.config.nFormat) == nullptr) {
            // The record is dropped here even if its options were just noted as damaged, so
            // refused_ and damagedOptions_ can name the same position.
            refused_ = RefusedEntry{position, UnknownFormatText(record.config.nFormat)};
            break;
        }
        records_.push_back(std::move(record));
    }
    if (records_.empty()) {
        AddDefault(kDefaultRecordName);
    }
    current_ = 0;
}

void ProjectConfigList::SaveToProfile(ProfileStore& profile) const {
    for (size_t position = 0; position < records_.size(); ++position) {
        const ProjectRecord& record = records_[position];
        const ConfigBytes bytes = ToBytes(RecordToStore(record.config, record.options));
        ProfileBytes entry(bytes.begin(), bytes.end());
        // Without options to keep, the entry stays one record long, as earlier versions want it.
        if (NeedsOptionsBlock(record.config, record.options)) {
            // The block is built from the record in memory, since the converted bytes above hold
            // "ask" where the rule was Skip or Number.
            const std::string block = OptionsBlockBytes(record.config, record.options);
            entry.insert(entry.end(), block.begin(), block.end());
        }
        profile.WriteBinary(kProfileSection, ProfileEntryName(position), entry);
    }
}

ProjectRecord* ProjectConfigList::Current() {
    // The index survives growth of records_, but the returned pointer may not: AddDefault can
    // reallocate the vector, and Clear destroys the records.
    return current_ ? &records_[*current_] : nullptr;
}

const ProjectRecord* ProjectConfigList::Current() const {
    return current_ ? &records_[*current_] : nullptr;
}

Status ProjectConfigList::AddDefault(const std::string& name) {
    ProjectRecord record{};
    InitDefaults(record.config);
    if (!SetFieldText(record.config.szName, name)) {
        return Status::Error("the name \"" + name + "\" does not fit a record's name field");
    }
    records_.push_back(std::move(record));
    return Status::Ok();
}

void ProjectConfigList::Clear() {
    records_.clear();
    current_.reset();
}

Status ProjectConfigList::SaveCurrentToFile(const std::string& path) const {
    const ProjectRecord* current = Current();
    if (current == nullptr) {
        return Status::Error(FormatStringText(IDS_SAVE_FAILED, path));
    }
    // The scope prefix is needed: inside the class the bare name finds the member functions, which
    // hide the free ones.
    return scalindo::SaveCurrentToFile(current->config, current->options, path);
}

Status ProjectConfigList::LoadCurrentFromFile(const std::string& path, std::string& blockDamage) {
    ProjectRecord* current = Current();
    if (current == nullptr) {
        return Status::Error(FormatStringText(IDS_LOAD_FAILED, path));
    }
    return scalindo::LoadCurrentFromFile(current->config, current->options, path, blockDamage);
}

// At most one of damaged_ and refused_ is set, since either ends the load, and it wins over
// damagedOptions_. With a bad block at position 0 and a damaged entry at position 2, the text
// names record 3 and leaves record 1 out.
std::string ProjectConfigList::LoadProblem() const {
    // Records are counted from 1 for the user.
    if (damaged_) {
        return "The stored options could not all be read: record " + std::to_string(*damaged_ + 1) +
               " is damaged, so it and the records after it were not loaded.";
    }
    if (refused_) {
        return "The stored options could not all be read: record " +
               std::to_string(refused_->position + 1) + " was not loaded: " + refused_->reason +
               ".";
    }
    if (damagedOptions_) {
        return "The stored options of record " + std::to_string(damagedOptions_->position + 1) +
               " are damaged: " + damagedOptions_->reason +
               ". The defaults are used for those options.";
    }
    return {};
}

}  // namespace scalindo
