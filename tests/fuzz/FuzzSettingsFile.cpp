// A settings file of any bytes, loaded as the window's Load Setting and the command line's
// "-s" do (the record and the options block after it), and the loaded record then used as a
// batch uses it: output names, sizes and the checks before a batch.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "FuzzSupport.h"
#include "engine/batch/ValidateConvert.h"
#include "engine/output/OutputPath.h"
#include "engine/record/Geometry.h"
#include "settings/SettingsFile.h"

namespace {

using namespace scalindo;

// Answers every question with no and creates nothing, so the checks never touch the disk.
class RefusingFrontEnd : public ValidateConvertFrontEnd {
public:
    void ShowMessage(const ConvertMessage&) override {}
    FolderAnswer AskYesNo(const ConvertMessage&) override { return FolderAnswer::No; }
    void FocusControl(ConvertControl) override {}
    void ShowOutputFolder(const std::string&) override {}
    void AddOutputFolder(const std::string&) override {}
    bool MakeFolder(const std::string&) override { return false; }
};

void UseRecord(const ProjectConfig& config) {
    for (const char* input : {"/in/photo.jpg", "/in/photo", "/in/.hidden", "photo.tif"}) {
        const std::string output = MakeOutputPath(input, config);
        FramePath(output, 3);
    }
    for (Size original : {Size{4000, 3000}, Size{1, 1}, Size{3, 1}, Size{65500, 65500}}) {
        ComputeTargetSize(original, config);
    }
    FieldText(config.szName);
    FieldText(config.szOutputFolder);
    for (const auto& slot : config.szFolderHistory) {
        FieldText(slot);
    }
    ProjectRecord record{config, {"/in/photo.jpg"}};
    RefusingFrontEnd frontEnd;
    ValidateConvert(record, frontEnd);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scalindo::fuzz::ScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = scalindo::fuzz::WriteScratchFile("input.bsx", data, size);
    ProjectConfig before = DefaultConfig();
    before.pFiles = 0x5ca11d0;
    ProjectConfig record = before;
    StoredOptions options;
    if (!LoadCurrentFromFile(record, options, path).ok()) {
        // A refused file changes nothing at all.
        if (std::memcmp(&record, &before, sizeof record) != 0) {
            std::abort();
        }
        return 0;
    }
    // A loaded record is a record: its magic is right and the input-list slot is kept.
    if (record.dwMagic != kConfigMagic || record.pFiles != before.pFiles) {
        std::abort();
    }
    // The options read are written back as a block that reads to the same bytes.
    const std::string block = OptionsBlockBytes(record, options);
    StoredOptions again;
    if (!ReadOptionsBlock(reinterpret_cast<const uint8_t*>(block.data()), block.size(), again) ||
        OptionsBlockBytes(record, again) != block) {
        std::abort();
    }
    UseRecord(record);
    return 0;
}
