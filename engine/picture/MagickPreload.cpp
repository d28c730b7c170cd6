#include "engine/picture/MagickPreload.h"

#include <map>
#include <mutex>

#include "engine/picture/Magick.h"
#include "platform/AsciiText.h"

namespace scalindo {
namespace {

// The coders a coder reads or writes through by name: ICO keeps large icons as PNG, and a
// JNG (or an MNG with JNG frames) holds its colours as a JPEG picture.
const std::map<std::string, std::vector<std::string>>& CodersWithin() {
    static const std::map<std::string, std::vector<std::string>> within = {
        {"ICO", {"PNG"}}, {"ICON", {"PNG"}}, {"CUR", {"PNG"}}, {"JNG", {"JPEG"}}, {"MNG", {"JPEG"}},
    };
    return within;
}

bool ReadByProgram(const std::string& coder) {
    return coder.empty() || coder == "RAW" || coder == "JXL";
}

void AddWithInner(std::set<std::string>& coders, const std::string& coder) {
    coders.insert(coder);
    if (auto inner = CodersWithin().find(coder); inner != CodersWithin().end()) {
        coders.insert(inner->second.begin(), inner->second.end());
    }
}

// The lists ImageMagick fills on first use behind an unlocked check.
void FillSharedLists() {
    static std::once_flag once;
    std::call_once(once, [] {
        ExceptionPtr exception = NewException();
        GetMagickInfo(nullptr, exception.get());  // the format and module lists themselves
        GetCoderInfo("*", exception.get());       // the other names of each module
        PixelPacket colour{};
        QueryColorDatabase("white", &colour, exception.get());  // the colour table
        // The delegate list, which every read consults (and the policy then refuses).
        GetDelegateInfo("*", "*", exception.get());
    });
}

}  // namespace

std::set<std::string> CodersFor(const std::vector<std::string>& inputCoders,
                                const std::vector<std::string>& outputExtensions) {
    std::set<std::string> coders;
    for (const std::string& coder : inputCoders) {
        if (!ReadByProgram(coder)) {
            AddWithInner(coders, AsciiUpper(coder));
        }
    }
    for (const std::string& extension : outputExtensions) {
        // The writer is named by the extension, as ImageMagick names it (JPG opens JPEG).
        if (!extension.empty() && AsciiLower(extension) != "jxl") {
            AddWithInner(coders, AsciiUpper(extension));
        }
    }
    return coders;
}

void PreloadCoders(const std::set<std::string>& coders) {
    FillSharedLists();
    ExceptionPtr exception = NewException();
    for (const std::string& coder : coders) {
        GetMagickInfo(coder.c_str(), exception.get());  // opens the module on first naming
    }
}

std::set<std::string> OpenCoderModules() {
    std::set<std::string> open;
    ExceptionPtr exception = NewException();
    size_t count = 0;
    char** modules = GetModuleList("*", MagickImageCoderModule, &count, exception.get());
    if (modules == nullptr) {
        return open;
    }
    for (size_t i = 0; i < count; ++i) {
        if (GetModuleInfo(modules[i], exception.get()) != nullptr) {
            open.insert(AsciiUpper(modules[i]));
        }
        RelinquishMagickMemory(modules[i]);
    }
    RelinquishMagickMemory(modules);
    return open;
}

}  // namespace scalindo
