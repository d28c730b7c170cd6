#include "settings/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <vector>

#include "engine/record/OutputFormats.h"
#include "platform/AsciiText.h"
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

// The record's bytes, and the block after them when there is one, written to `path`.
Status SaveBytes(const ProjectConfig& current, const std::string& bytes, const std::string& path) {
    if (path.empty() || current.dwMagic != kConfigMagic || !MayReplace(path) ||
        !WriteNewFile(bytes, path)) {
        return Status::Error(FormatStringText(IDS_SAVE_FAILED, path));
    }
    return Status::Ok();
}

// The extension of a filter text's first pattern ("Description/*.ext;.../..."), lower case
// and with its dot: the name a saved file gets when the user typed none.
std::string FirstPatternExtension(const std::string& filterText) {
    const size_t slash = filterText.find('/');
    if (slash == std::string::npos) {
        return "";
    }
    const size_t start = slash + 2;  // past "/*"
    const size_t end = filterText.find_first_of(";/", start);
    return start < filterText.size() ? AsciiLower(filterText.substr(start, end - start)) : "";
}

}  // namespace

Status SaveCurrentToFile(const ProjectConfig& current, const std::string& path) {
    return SaveBytes(current, RecordText(current), path);
}

Status SaveCurrentToFile(const ProjectConfig& current, const StoredOptions& options,
                         const std::string& path) {
    return SaveBytes(
        current, RecordText(RecordToStore(current, options)) + OptionsBlockBytes(current, options),
        path);
}

std::string UnknownFormatFileText(const std::string& path, int32_t nFormat) {
    return "The settings file \"" + path + "\" was not loaded: " + UnknownFormatText(nFormat) + ".";
}

namespace {

// What a load does with the options block: ignore it (a reader of the record alone), refuse
// the file when it is damaged, or take the defaults for it and say why.
enum class BlockUse { Ignore, RefuseDamage, DefaultOnDamage };

std::string DamagedBlockText(const std::string& damage) {
    return "its options after the record are damaged: " + damage;
}

Status LoadFile(ProjectConfig& current, StoredOptions& options, const std::string& path,
                BlockUse use, std::string* blockDamage) {
    const Status cannotLoad = Status::Error(FormatStringText(IDS_LOAD_FAILED, path));
    if (path.empty() || current.dwMagic != kConfigMagic) {
        return cannotLoad;
    }
    // Non-blocking, so that a pipe given by name cannot hang the window.
    FileHandle file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status;
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return cannotLoad;
    }
    // The record and the block after it; one byte more tells a block too long to be ours.
    std::vector<uint8_t> bytes(kConfigSize + kMaxOptionsBlockSize + 1);
    const ssize_t count = ReadUpTo(file.get(), bytes.data(), bytes.size());
    if (count < 0) {
        return cannotLoad;
    }
    // The magic is judged on a scratch record, so a foreign file changes nothing.
    ProjectConfig scratch;
    InitDefaults(scratch);
    ReadBytes(scratch, bytes.data(), static_cast<size_t>(count));
    if (scratch.dwMagic != kConfigMagic) {
        return cannotLoad;
    }
    // Settings files are passed between people: one that names a format outside the table
    // is refused whole rather than trusted with its own extension text.
    ProjectConfig loaded = current;
    ReadBytes(loaded, &scratch, static_cast<size_t>(count));
    if (FindOutputFormat(loaded.nFormat) == nullptr) {
        return Status::Error(UnknownFormatFileText(path, loaded.nFormat));
    }
    loaded.pFiles = current.pFiles;
    const size_t size = static_cast<size_t>(count);
    StoredOptions read;
    std::string damage;
    if (use != BlockUse::Ignore && size > kConfigSize &&
        ReadOptionsBlock(bytes.data() + kConfigSize, size - kConfigSize, read, &damage)) {
        TakeStoredRule(loaded, read);
    }
    // Never dropped in silence: the rule for taken names may be in the lost block.
    if (!damage.empty() && use == BlockUse::RefuseDamage) {
        return Status::Error("The settings file \"" + path +
                             "\" was not loaded: " + DamagedBlockText(damage) + ".");
    }
    if (!damage.empty() && blockDamage != nullptr) {
        *blockDamage = "The settings file \"" + path + "\" was loaded, but " +
                       DamagedBlockText(damage) + ". The defaults are used for those options.";
    }
    current = loaded;
    options = std::move(read);
    return Status::Ok();
}

}  // namespace

Status LoadCurrentFromFile(ProjectConfig& current, const std::string& path) {
    StoredOptions ignored;
    return LoadFile(current, ignored, path, BlockUse::Ignore, nullptr);
}

Status LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options,
                           const std::string& path) {
    return LoadFile(current, options, path, BlockUse::RefuseDamage, nullptr);
}

Status LoadCurrentFromFile(ProjectConfig& current, StoredOptions& options, const std::string& path,
                           std::string& blockDamage) {
    blockDamage.clear();
    return LoadFile(current, options, path, BlockUse::DefaultOnDamage, &blockDamage);
}

std::string AddDefaultExtension(const std::string& path, const std::string& extension) {
    if (AsciiLower(path).find(extension) != std::string::npos) {
        return path;
    }
    return path + extension;
}

std::string WithSettingsExtension(const std::string& path) {
    return AddDefaultExtension(path, FirstPatternExtension(LoadStringText(IDS_SETTINGS_FILTER)));
}

}  // namespace scalindo
