// The options records kept in the profile for the whole run, with the current record that
// the window, the batch and the settings-file commands work on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/record/ProjectConfig.h"
#include "platform/Status.h"
#include "settings/ProfileStore.h"

namespace scalindo {

inline constexpr char kProfileSection[] = "PROJECT_CONFIG";
inline constexpr char kDefaultRecordName[] = "__sys__";

// "item_0000", "item_0001", ...: the profile entry of the record at that position.
std::string ProfileEntryName(size_t position);

// Loaded once when the window is set up, saved and cleared once when it closes; in between
// no record is added or removed. Used on the UI thread only.
class ProjectConfigList {
public:
    // Appends every stored record up to the first missing entry, the first entry that is
    // neither one record nor a record and an options block, or the first record that names an
    // output format the table does not hold (later entries stay untouched in the profile). Adds the
    // "__sys__" default record when none was taken; the first record becomes current.
    void LoadFromProfile(ProfileStore& profile);
    // The entry at which the last load stopped because its record names an unknown output
    // format, with the words that say so; nothing when loading stopped for another reason.
    struct RefusedEntry {
        size_t position;
        std::string reason;
    };
    const std::optional<RefusedEntry>& refusedEntry() const { return refused_; }
    // The entry at which the last load stopped because it was there but held no record (a
    // damaged entry); nothing when loading stopped for another reason.
    std::optional<size_t> damagedEntry() const { return damaged_; }
    // The first loaded entry whose options block is there but damaged (its record was taken,
    // with the default options), with why; nothing when every block could be read.
    const std::optional<RefusedEntry>& damagedOptions() const { return damagedOptions_; }
    // The words that tell the user what the last load could not take: the first damaged or
    // refused entry, else the first damaged options block; "" when everything was read.
    std::string LoadProblem() const;
    // Writes each record as item_NNNN by position, with its options block when its options
    // are not the defaults (a record whose rule is Skip or Number then stores "ask"); entries
    // beyond the list are left alone. Best effort, like every profile write.
    void SaveToProfile(ProfileStore& profile) const;

    // The current record, or nullptr before loading (and after Clear).
    ProjectRecord* Current();
    const ProjectRecord* Current() const;

    // Appends a record of defaults with an empty input list and the given name. Fails, with
    // nothing appended, when the name does not fit the record's name field.
    Status AddDefault(const std::string& name);
    // Drops every record with its input list; there is no current record afterwards.
    void Clear();

    size_t size() const { return records_.size(); }
    const ProjectRecord& at(size_t position) const { return records_.at(position); }

    // The settings-file operations on the current record and its options, with the free
    // functions' messages; they fail, with the same messages, when there is no current record.
    Status SaveCurrentToFile(const std::string& path) const;
    // A damaged options block loads the record with the default options; `blockDamage` then
    // says so.
    Status LoadCurrentFromFile(const std::string& path, std::string& blockDamage);

private:
    std::vector<ProjectRecord> records_;
    std::optional<size_t> current_;
    std::optional<RefusedEntry> refused_;
    std::optional<size_t> damaged_;
    std::optional<RefusedEntry> damagedOptions_;
};

}  // namespace scalindo
