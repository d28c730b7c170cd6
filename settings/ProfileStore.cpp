/*
 * Holds profile entries in one map keyed by section and entry name together, so equal entry names
 * in two sections stay apart.
 */
#include "settings/ProfileStore.h"

namespace scalindo {

std::optional<ProfileBytes> MemoryProfileStore::ReadBinary(const std::string& section,
                                                           const std::string& entry) {
    auto found = entries_.find({section, entry});
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemoryProfileStore::WriteBinary(const std::string& section, const std::string& entry,
                                     const ProfileBytes& bytes) {
    entries_[{section, entry}] = bytes;
    ++writeCount_;
}

bool MemoryProfileStore::Contains(const std::string& section, const std::string& entry) const {
    return entries_.count({section, entry}) != 0;
}

void MemoryProfileStore::Remove(const std::string& section, const std::string& entry) {
    // Removing an absent entry does nothing, and writeCount_ keeps its value, since it counts
    // writes and not stored entries.
    entries_.erase({section, entry});
}

}  // namespace scalindo
