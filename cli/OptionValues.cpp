#include "cli/OptionValues.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <map>

#include "engine/record/OutputFormats.h"
#include "platform/AsciiText.h"
#include "platform/FileSystem.h"
#include "settings/ProjectConfigList.h"
#include "settings/QSettingsProfileStore.h"

namespace scalindo::cli {
namespace {

// A side the picture can never reach: a box this long only limits the other side.
constexpr int32_t kOpenSide = 1000000;

// Why the user's profile cannot be read ("" when it can, or when there is none yet). QSettings
// would wait forever on a pipe, and takes a folder or an unreadable file for an empty profile.
std::string ProfileProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return errno == ENOENT ? std::string() : platform::ErrnoText(errno);
    }
    struct stat status;
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return plain ? std::string() : "not a plain file";
}

}  // namespace

std::string FromCurrentFolder(const std::string& path) {
    return path.empty() || path[0] == '~' ? path : platform::AbsolutePath(path);
}

bool ParseInt(const std::string& text, int32_t& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, ProjectConfig& config) {
    std::string size = text;
    bool shrinkOnly = !size.empty() && size.back() == '>';
    if (shrinkOnly) {
        size.pop_back();
    }
    auto x = size.find_first_of("xX");
    int32_t width = kOpenSide, height = kOpenSide;
    bool widthGiven = x != 0, heightGiven = x != std::string::npos;
    if (widthGiven && !ParseInt(size.substr(0, x), width)) {
        return false;
    }
    if (heightGiven && !ParseInt(size.substr(x + 1), height)) {
        return false;
    }
    config.nWidth = width;
    config.nHeight = height;
    if (!widthGiven || !heightGiven) {
        config.bKeepAspect = 1;  // the open side follows the aspect
        config.bMatchLongSides = 0;
    }
    if (shrinkOnly) {
        config.bNoEnlarge = 1;
    }
    return true;
}

// The settings extension would otherwise make one up, such as "dir/.bsx".
bool NamesNoFile(const std::string& path) {
    const std::string last = path.substr(path.rfind('/') + 1);
    return last.empty() || last == "." || last == "..";
}

bool ParseFactor(const std::string& text, float& factor) {
    bool percent = !text.empty() && text.back() == '%';
    std::string number = percent ? text.substr(0, text.size() - 1) : text;
    const char* end = number.data() + number.size();
    auto [ptr, error] = std::from_chars(number.data(), end, factor);
    if (error != std::errc() || ptr != end || number.empty()) {
        return false;
    }
    if (percent) {
        factor /= 100;
    }
    return true;
}

std::string FormatChoices() {
    const auto& entries = OutputFormats().entries;
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        text += i == 0 ? "" : i + 1 == entries.size() ? " or " : ", ";
        text += ExtensionText(entries[i]);
    }
    return text;
}

int FormatIndex(const std::string& name) {
    static const std::map<std::string, int> aliases = {{"jpeg", 0}, {"tiff", 4}};
    std::string lower = AsciiLower(name);
    if (auto alias = aliases.find(lower); alias != aliases.end()) {
        return alias->second;
    }
    const auto& entries = OutputFormats().entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (ExtensionText(entries[i]) == lower) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TakeStoredOptions(StoredOptions& options, const StoredOptions& stored) {
    const bool autoOrient = options.picture.autoOrient;  // not stored
    options = stored;
    options.picture.autoOrient = autoOrient;
}

bool LoadProfileRecord(ProjectConfig& config, StoredOptions& stored, std::string& refusal) {
    const QString path = QSettingsProfileStore::UserProfilePath();
    const std::string shownPath = path.toStdString();
    if (std::string problem = ProfileProblem(path.toLocal8Bit().toStdString()); !problem.empty()) {
        refusal = "cannot read the stored options: " + shownPath + ": " + problem;
        return false;
    }
    QSettingsProfileStore profile;
    ProjectConfigList records;
    records.LoadFromProfile(profile);
    if (profile.status() != QSettings::NoError) {
        refusal = "cannot read the stored options: " + shownPath;
        return false;
    }
    if (records.Current() == nullptr) {
        refusal = "cannot read the stored options";
        return false;
    }
    // Entries there but no first one that reads as a record's bytes (missing, or a list or a
    // number): the window starts from the defaults, which the user did not ask for here.
    if (!profile.ReadBinary(kProfileSection, ProfileEntryName(0)) &&
        profile.HasEntries(kProfileSection)) {
        refusal = "the stored options were not used: the first stored record cannot be read";
        return false;
    }
    // A first entry there but damaged: the window starts from the defaults, which the user did
    // not ask for here.
    if (records.damagedEntry() == 0u) {
        refusal = "the stored options were not used: the first stored record is damaged";
        return false;
    }
    // The window falls back to the defaults; here the user asked for the stored options.
    if (records.refusedEntry() && records.refusedEntry()->position == 0) {
        refusal = "the stored options were not used: " + records.refusedEntry()->reason;
        return false;
    }
    // The rule for taken names may be in the lost block: never run on without it unsaid.
    if (records.damagedOptions() && records.damagedOptions()->position == 0) {
        refusal =
            "the stored options were not used: the first stored record's options are "
            "damaged: " +
            records.damagedOptions()->reason;
        return false;
    }
    config = records.Current()->config;
    stored = records.Current()->options;
    return true;
}

}  // namespace scalindo::cli
