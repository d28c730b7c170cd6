#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <vector>

#include "engine/AsciiText.h"
#include "engine/OutputFormats.h"
#include "resources/Strings.h"

namespace scalindo {
namespace {

// A file descriptor closed on every path out.
class FileHandle {
public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

private:
    int fd_;
};

// Reads up to `size` bytes, stopping early only at the end of the file; the count read, or
// -1 on a read error.
ssize_t ReadUpTo(int fd, uint8_t* data, size_t size) {
    size_t total = 0;
    while (total < size) {
        ssize_t got = ::read(fd, data + total, size - total);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(total);
}

// Written to a new file beside the target that replaces it only once complete and on disk
// (QSaveFile): a failure never leaves a truncated file, a link is written through to its
// target (created when missing), and a replaced file keeps its permission bits.
bool WriteNewFile(const std::string& bytes, const std::string& path) {
    QSaveFile file(QString::fromLocal8Bit(path.data(), static_cast<qsizetype>(path.size())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return false;
    }
    // A short write or a failing flush must stop the commit: the commit alone would not see a
    // failure that happens while it flushes.
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
    }
    return file.commit();
}

// A plain file the user may write, or nothing yet: only such a path is replaced. The rename
// would otherwise get past a read-only file or swap out a device or folder. A link is judged
// by what it names; a link naming nothing yet is followed and its target created.
bool MayReplace(const std::string& path) {
    struct stat existing;
    return ::stat(path.c_str(), &existing) != 0 ||
           (S_ISREG(existing.st_mode) && ::access(path.c_str(), W_OK) == 0);
}

std::string RecordText(const ProjectConfig& config) {
    const ConfigBytes bytes = ToBytes(config);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

bool SaveCurrentToFile(const ProjectConfig& current, const std::string& path) {
    if (path.empty() || current.dwMagic != kConfigMagic || !MayReplace(path)) {
        return false;
    }
    return WriteNewFile(RecordText(current), path);
}

bool SaveCurrentToFile(const ProjectConfig& current, const StoredOptions& options,
                       const std::string& path) {
    if (path.empty() || current.dwMagic != kConfigMagic || !MayReplace(path)) {
        return false;
    }
    return WriteNewFile(RecordText(current) + OptionsBlockBytes(current, options), path);
}

bool LoadCurrentFromFile(ProjectConfig& current, const std::string& path) {
    return LoadCurrentFromFile(current, path, nullptr);
}

std::string UnknownFormatFileText(const std::string& path, int32_t nFormat) {
    return "The settings file \"" + path + "\" was not loaded: " + UnknownFormatText(nFormat) + ".";
}

bool LoadCurrentFromFile(ProjectConfig& current, const std::string& path, std::string* refusal) {
    StoredOptions ignored;
    return LoadCurrentFromFile(current, ignored, path, refusal);
}

bool LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options, const std::string& path,
                         std::string* refusal) {
    if (refusal != nullptr) {
        refusal->clear();
    }
    if (path.empty() || current.dwMagic != kConfigMagic) {
        return false;
    }
    // Non-blocking, so that a pipe given by name cannot hang the window.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    // The record and the block after it; one byte more tells a block too long to be ours.
    std::vector<uint8_t> bytes(kConfigSize + kMaxOptionsBlockSize + 1);
    const ssize_t count = ReadUpTo(file.get(), bytes.data(), bytes.size());
    if (count < 0) {
        return false;
    }
    // The magic is judged on a scratch record, so a foreign file changes nothing.
    ProjectConfig scratch;
    InitDefaults(scratch);
    ReadBytes(scratch, bytes.data(), static_cast<size_t>(count));
    if (scratch.dwMagic != kConfigMagic) {
        return false;
    }
    // Settings files are passed between people: one that names a format outside the table
    // is refused whole rather than trusted with its own extension text.
    ProjectConfig loaded = current;
    ReadBytes(loaded, &scratch, static_cast<size_t>(count));
    if (FindOutputFormat(loaded.nFormat) == nullptr) {
        if (refusal != nullptr) {
            *refusal = UnknownFormatFileText(path, loaded.nFormat);
        }
        return false;
    }
    loaded.pFiles = current.pFiles;
    const size_t size = static_cast<size_t>(count);
    StoredOptions read;
    if (size > kConfigSize) {
        ReadOptionsBlock(bytes.data() + kConfigSize, size - kConfigSize, read);
    }
    current = loaded;
    options = std::move(read);
    return true;
}

SettingsFilter PrepareFilter(const std::string& filterText) {
    SettingsFilter filter;
    filter.filterList = filterText;
    for (char& c : filter.filterList) {
        if (c == '/') {
            c = '\0';
        }
    }
    // The first pattern is "*.ext": its extension starts two characters after the first "/".
    const size_t slash = filterText.find('/');
    if (slash != std::string::npos && slash + 2 < filter.filterList.size()) {
        const size_t start = slash + 2;
        const size_t end = filter.filterList.find('\0', start);
        filter.defaultExtension = AsciiLower(filter.filterList.substr(start, end - start));
    }
    return filter;
}

SettingsFilter PrepareSettingsFilter() {
    return PrepareFilter(LoadStringText(IDS_SETTINGS_FILTER));
}

std::string QtFilterText(const std::string& filterText) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash; (slash = filterText.find('/', start)) != std::string::npos;
         start = slash + 1) {
        parts.push_back(filterText.substr(start, slash - start));
    }
    parts.push_back(filterText.substr(start));

    std::string result;
    for (size_t i = 0; i + 1 < parts.size() && !parts[i].empty(); i += 2) {
        std::string patterns = parts[i + 1];
        for (char& c : patterns) {
            if (c == ';') {
                c = ' ';
            }
        }
        const std::string bracketed = "(" + patterns + ")";
        const std::string& description = parts[i];
        const bool named = description.size() >= bracketed.size() &&
                           description.compare(description.size() - bracketed.size(),
                                               bracketed.size(), bracketed) == 0;
        if (!result.empty()) {
            result += ";;";
        }
        result += named ? description : description + " " + bracketed;
    }
    return result;
}

std::string SettingsFileFilter() {
    return QtFilterText(LoadStringText(IDS_SETTINGS_FILTER));
}

std::string AddDefaultExtension(const std::string& path, const std::string& extension) {
    if (AsciiLower(path).find(extension) != std::string::npos) {
        return path;
    }
    return path + extension;
}

std::string WithSettingsExtension(const std::string& path) {
    return AddDefaultExtension(path, PrepareSettingsFilter().defaultExtension);
}

}  // namespace scalindo
