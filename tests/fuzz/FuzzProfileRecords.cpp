// The records of the profile: any number of entries of any bytes, loaded as at the window's
// start, then saved and loaded again as at its next start.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/output/OutputPath.h"
#include "engine/record/Geometry.h"
#include "settings/ProjectConfigList.h"

namespace {

using namespace scalindo;

bool SameRecords(const ProjectConfigList& a, const ProjectConfigList& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (ToBytes(a.at(i).config) != ToBytes(b.at(i).config)) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);

    // ReadBytes takes any prefix of a record, unconverted.
    {
        const size_t length = input.ConsumeIntegralInRange<size_t>(0, kConfigSize + 16);
        const std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(length);
        ProjectConfig config = DefaultConfig();
        ReadBytes(config, bytes.data(), bytes.size());
        const ConfigBytes stored = ToBytes(config);
        const size_t kept = std::min(bytes.size(), kConfigSize);
        // Only the input-list slot (offset 268, 4 bytes) is not stored as read.
        for (size_t i = 0; i < kept; ++i) {
            if ((i < 268 || i >= 272) && stored[i] != bytes[i]) {
                std::abort();
            }
        }
    }

    // Profile entries: mostly whole records, sometimes of another length.
    MemoryProfileStore profile;
    const int entries = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < entries; ++i) {
        const size_t length = input.ConsumeBool()
                                  ? kConfigSize
                                  : input.ConsumeIntegralInRange<size_t>(0, kConfigSize + 16);
        ProfileBytes bytes = input.ConsumeBytes<uint8_t>(length);
        bytes.resize(length);
        profile.WriteBinary(kProfileSection, ProfileEntryName(static_cast<size_t>(i)), bytes);
    }
    ProjectConfigList loaded;
    loaded.LoadFromProfile(profile);
    if (loaded.Current() == nullptr || loaded.size() == 0) {
        std::abort();  // there is always a current record after loading
    }
    for (size_t i = 0; i < loaded.size(); ++i) {
        const ProjectConfig& config = loaded.at(i).config;
        MakeOutputPath("/in/photo.jpg", config);
        ComputeTargetSize({4000, 3000}, config);
        FieldText(config.szName);
    }

    // What is saved loads back the same.
    MemoryProfileStore saved;
    loaded.SaveToProfile(saved);
    ProjectConfigList reloaded;
    reloaded.LoadFromProfile(saved);
    if (!SameRecords(loaded, reloaded)) {
        std::abort();
    }
    return 0;
}
