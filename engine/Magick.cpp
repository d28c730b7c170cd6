/*
 * Starts and stops ImageMagick for the process, and opens pictures or runs convert with the
 * failure reason returned as text. The runtime's constructor has to run first: it makes the
 * private folder that holds the links, and while that folder's name is empty no link is made and
 * every open fails. An open checks the file, links it, pings or reads through the link, and puts
 * the real name back into ImageMagick's message. The convert command also falls back on a
 * per-thread message that the error handler fills.
 */
#include "engine/Magick.h"

#include <sys/stat.h>
#include <unistd.h>
#include <wand/MagickWand.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/FileSystem.h"

namespace scalindo {
namespace {

// Coders that run scripts, draw from instructions or reach other files and the network.
constexpr const char* kPolicy = R"(<?xml version="1.0" encoding="UTF-8"?>
<policymap>
  <policy domain="coder" rights="none"
    pattern="{MSL,MVG,SVG,MSVG,RSVG,TEXT,TXT,EPHEMERAL,URL,HTTP,HTTPS,FTP,FILE,VID,X,PS,PS2,PS3,EPS,EPI,EPSF,EPSI,EPT,EPT2,EPT3,PDF,PDFA,AI,XPS,PCL}" />
  <policy domain="path" rights="none" pattern="@*" />
</policymap>
)";

// Set by the runtime's constructor and emptied by its destructor, without a lock: other threads
// may only read it between those two points.
std::string g_privateFolder;
std::atomic<unsigned long> g_nameCounter{0};

// ImageMagick reports the errors of its command line through these handlers instead of the
// exception record; keep the last one of this thread instead of printing it.
thread_local std::string t_lastMessage;

std::string MessageText(const char* reason, const char* description) {
    std::string text = reason != nullptr ? reason : "";
    // Reason "unable to open" with description "x.png" becomes: unable to open `x.png'. A null or
    // empty description adds nothing.
    if (description != nullptr && description[0] != '\0') {
        text += text.empty() ? "" : " ";
        text += std::string("`") + description + "'";
    }
    return text;
}

void KeepError(const ExceptionType, const char* reason, const char* description) {
    t_lastMessage = MessageText(reason, description);
}

void DropWarning(const ExceptionType, const char*, const char*) {}

std::string MakePrivateFolder() {
    std::string pattern = platform::TempRoot() + "/scalindo-XXXXXX";
    // mkdtemp replaces the six X in place, so `pattern` holds the real folder name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

// Adds the program's policy to the system's: ImageMagick reads every policy.xml on its
// configuration path, the folder named by MAGICK_CONFIGURE_PATH first.
void StartWithPolicy(const char* programPath) {
    // The write stands in its own braces so that the stream is closed, and the text flushed,
    // before ImageMagick reads the file.
    std::string policyPath = g_privateFolder + "/policy.xml";
    { std::ofstream(policyPath) << kPolicy; }
    const char* old = std::getenv("MAGICK_CONFIGURE_PATH");
    // Copied before setenv, which may invalidate the text behind `old`; later only whether `old`
    // is null counts.
    std::string previous = old != nullptr ? old : "";
    std::string withOurs = g_privateFolder + (previous.empty() ? "" : ":" + previous);
    setenv("MAGICK_CONFIGURE_PATH", withOurs.c_str(), 1);
    MagickCoreGenesis(programPath, MagickFalse);
    // Forces the load while the variable and the file still exist; both are gone when this
    // function returns.
    IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, "MVG");  // loads the policies now
    // A variable that was set but empty is put back as empty, and one that was not set is removed
    // again.
    if (old != nullptr) {
        setenv("MAGICK_CONFIGURE_PATH", previous.c_str(), 1);
    } else {
        unsetenv("MAGICK_CONFIGURE_PATH");
    }
    unlink(policyPath.c_str());
}

std::string ExceptionText(const ExceptionInfo* exception) {
    if (exception->severity == UndefinedException) {
        return {};
    }
    return MessageText(exception->reason, exception->description);
}

}  // namespace

MagickRuntime::MagickRuntime(const char* programPath) {
    g_privateFolder = MakePrivateFolder();
    StartWithPolicy(programPath);
    SetErrorHandler(KeepError);
    SetWarningHandler(DropWarning);
}

MagickRuntime::~MagickRuntime() {
    MagickCoreTerminus();
    // An empty name means no folder was made. Clearing it below makes a later SafeName fail
    // instead of linking into a removed folder.
    if (!g_privateFolder.empty()) {
        platform::RemoveTree(g_privateFolder);
    }
    g_privateFolder.clear();
}

const std::string& MagickRuntime::PrivateFolder() {
    return g_privateFolder;
}

void MagickRuntime::LimitThreads(unsigned threads) {
    SetMagickResourceLimit(ThreadResource, threads);
}

std::string NameRealFile(std::string text, const std::string& privateName,
                         const std::string& realName) {
    // An empty name would be found at every position, and the loop below would never end.
    if (privateName.empty()) {
        return text;
    }
    for (size_t at = text.find(privateName); at != std::string::npos;
         at = text.find(privateName, at)) {
        text.replace(at, privateName.size(), realName);
        // The search goes on behind the inserted text, so a real name that contains the private
        // one is not replaced again.
        at += realName.size();
    }
    return text;
}

bool IsPlainExtension(const std::string& extension) {
    if (extension.empty() || extension.size() > 16) {
        return false;
    }
    for (unsigned char c : extension) {
        // isalnum follows the locale and may accept bytes from 0x80 up, so these are refused
        // separately.
        if (!std::isalnum(c) || c >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string MakePrivateName(const std::string& prefix, const std::string& extension) {
    // Prefix "in", number 7 and extension "png" give "in7.png". The atomic increment keeps names
    // distinct across threads.
    std::string name = g_privateFolder + "/" + prefix + std::to_string(++g_nameCounter);
    if (IsPlainExtension(extension)) {
        name += "." + extension;
    }
    return name;
}

SafeName::SafeName(const std::string& target, const std::string& extension) {
    if (g_privateFolder.empty() || target.empty()) {
        return;
    }
    // A relative link target is resolved from the link's own folder, so "a.png" has to become
    // "/current/folder/a.png" first.
    std::string absolute = target[0] == '/' ? target : platform::CurrentFolder() + "/" + target;
    link_ = MakePrivateName("in", extension);
    ok_ = symlink(absolute.c_str(), link_.c_str()) == 0;
}

SafeName::~SafeName() {
    // If symlink failed, the name may belong to something else, so it is left alone.
    if (ok_) {
        unlink(link_.c_str());
    }
}

namespace {

ImagePtr OpenSafely(const std::string& path, OpenMode mode, const std::string& sizeHint,
                    std::string* reason) {
    // Only plain files: opening a named pipe or a device would block or read endlessly.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        if (reason)
            *reason = "cannot read \"" + path + "\": " + platform::ErrnoText(errno);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode)) {
        if (reason)
            *reason = "\"" + path + "\" is not a plain file";
        return nullptr;
    }
    // The extension is looked for in the last path component only: "photos.old/cat" has none, not
    // "old/cat".
    auto slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    SafeName link(path, dot == std::string::npos ? "" : name.substr(dot + 1));
    if (!link.ok()) {
        if (reason)
            *reason = "cannot reach the file";
        return nullptr;
    }
    ImageInfoPtr info = NewImageInfo();
    ExceptionPtr exception = NewException();
    CopyMagickString(info->filename, link.path().c_str(), MaxTextExtent);
    if (!sizeHint.empty()) {
        SetImageOption(info.get(), "jpeg:size", sizeHint.c_str());
    }
    if (mode == OpenMode::ReadFirstFrame) {
        info->scene = 0;
        info->number_scenes = 1;
    }
    ImagePtr image(mode == OpenMode::Ping ? PingImage(info.get(), exception.get())
                                          : ReadImage(info.get(), exception.get()));
    // The image decides, not the exception record: a picture that came with warnings is still
    // returned.
    if (image && image->columns > 0 && image->rows > 0) {
        return image;
    }
    if (reason) {
        std::string text = ExceptionText(exception.get());
        *reason = text.empty() ? "not a readable picture" : NameRealFile(text, link.path(), path);
    }
    return nullptr;
}

}  // namespace

ImagePtr OpenImage(const std::string& path, OpenMode mode, std::string* reason) {
    return OpenSafely(path, mode, {}, reason);
}

ImagePtr OpenImageWithSizeHint(const std::string& path, OpenMode mode, size_t width, size_t height,
                               std::string* reason) {
    return OpenSafely(path, mode, std::to_string(width) + "x" + std::to_string(height), reason);
}

bool RunConvertCommand(const std::vector<std::string>& arguments, ImageInfo* info,
                       std::string* reason) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<std::vector<char>> texts;
    // These pointers lead into the buffers of `texts`, which must live until the command returns.
    std::vector<char*> argv;
    texts.reserve(arguments.size());
    for (const auto& argument : arguments) {
        texts.emplace_back(argument.begin(), argument.end());
        texts.back().push_back('\0');
        argv.push_back(texts.back().data());
    }
    ImageInfoPtr ownInfo;
    if (info == nullptr) {
        ownInfo = NewImageInfo();
        info = ownInfo.get();
    }
    ExceptionPtr exception = NewException();
    // Otherwise a message from an earlier command on this thread could be reported for this one.
    t_lastMessage.clear();
    MagickBooleanType status =
        MagickCommandGenesis(info, ConvertImageCommand, static_cast<int>(argv.size()), argv.data(),
                             nullptr, exception.get());
    // Written on success too, so `reason` is empty when ImageMagick reported nothing.
    if (reason) {
        std::string text = ExceptionText(exception.get());
        *reason = text.empty() ? t_lastMessage : text;
    }
    return status == MagickTrue;
}

}  // namespace scalindo
