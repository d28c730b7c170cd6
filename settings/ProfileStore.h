// The per-user profile as the settings code sees it: sections holding named binary values.
// A missing entry is told apart from a present one, even from one holding no bytes.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace scalindo {

using ProfileBytes = std::vector<uint8_t>;

class ProfileStore {
public:
    virtual ~ProfileStore() = default;
    // The entry's bytes; nothing when the entry does not exist or cannot be read.
    virtual std::optional<ProfileBytes> ReadBinary(const std::string& section,
                                                   const std::string& entry) = 0;
    // Stores the bytes under the entry. Writing the profile is best effort: a failure is not
    // reported, like every profile write of the program.
    virtual void WriteBinary(const std::string& section, const std::string& entry,
                             const ProfileBytes& bytes) = 0;
};

// A profile kept in memory, for tests and for runs that must not touch the user's profile.
class MemoryProfileStore : public ProfileStore {
public:
    std::optional<ProfileBytes> ReadBinary(const std::string& section,
                                           const std::string& entry) override;
    void WriteBinary(const std::string& section, const std::string& entry,
                     const ProfileBytes& bytes) override;

    bool Contains(const std::string& section, const std::string& entry) const;
    void Remove(const std::string& section, const std::string& entry);
    // How many writes reached the store (entries written twice count twice).
    int writeCount() const { return writeCount_; }

private:
    std::map<std::pair<std::string, std::string>, ProfileBytes> entries_;
    int writeCount_ = 0;
};

}  // namespace scalindo
