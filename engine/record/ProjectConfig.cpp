/*
 * Fills, stores and reloads the fixed-layout options record, and converts its text fields to and
 * from strings. The bytes are copied as they lie in memory, so nothing here checks the magic
 * number or the range of a field.
 */
#include "engine/record/ProjectConfig.h"

#include <algorithm>
#include <cstring>

namespace scalindo {

void InitDefaults(ProjectConfig& config) {
    // Has to come first: it clears the text fields, the history and the reserved bytes, which are
    // not set below.
    std::memset(&config, 0, sizeof config);
    config.dwMagic = kConfigMagic;
    config.bPreview = 1;
    config.bKeepTime = 0;
    config.bAskOverwrite = 1;
    config.bChangeFormat = 1;
    config.bChangeFolder = 1;
    config.bResize = 1;
    config.nResizeMode = kResizePixels;
    config.nWidth = 640;
    config.nHeight = 480;
    config.bMatchLongSides = 0;
    config.bKeepAspect = 1;
    config.bNoEnlarge = 1;
    config.fScale = 0.5f;
}

ProjectConfig DefaultConfig() {
    ProjectConfig config;
    InitDefaults(config);
    return config;
}

ConfigBytes ToBytes(const ProjectConfig& config) {
    ConfigBytes bytes;
    std::memcpy(bytes.data(), &config, kConfigSize);
    // Cleared in the copy only; the record keeps its slot.
    std::memset(bytes.data() + offsetof(ProjectConfig, pFiles), 0, sizeof config.pFiles);
    return bytes;
}

void ReadBytes(ProjectConfig& config, const void* data, size_t size) {
    if (size == 0) {
        return;  // nothing to copy, and `data` may then be null
    }
    // Shorter data leaves the tail as it was: 2648 bytes replace everything before bResize and
    // keep the resize fields.
    std::memcpy(&config, data, std::min(size, kConfigSize));
}

std::string FieldText(const char (&field)[kTextSize]) {
    // A stored field may lack its NUL: the text is at most 259 bytes, as the field promises.
    return std::string(field, strnlen(field, kTextSize - 1));
}

bool SetFieldText(char (&field)[kTextSize], const std::string& text) {
    // A NUL inside the text is refused because FieldText would stop there.
    if (text.size() >= kTextSize || text.find('\0') != std::string::npos) {
        return false;
    }
    std::memcpy(field, text.c_str(), text.size() + 1);
    return true;
}

std::string ExtensionText(const OutputFormat& format) {
    return std::string(format.szExt, strnlen(format.szExt, sizeof format.szExt - 1));
}

}  // namespace scalindo
