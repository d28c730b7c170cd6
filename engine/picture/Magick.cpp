#include "engine/picture/Magick.h"

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wand/MagickWand.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/picture/AnimatedPng.h"
#include "engine/picture/CameraRaw.h"
#include "engine/picture/ContainerMetadata.h"
#include "engine/picture/FastResize.h"
#include "engine/picture/FrameCount.h"
#include "engine/picture/HeifPicture.h"
#include "engine/picture/JpegXlRead.h"
#include "engine/picture/MagickPolicy.h"
#include "engine/picture/PictureLimits.h"
#include "engine/picture/WebpPing.h"
#include "platform/FileSystem.h"
#include "platform/LockedFolder.h"

namespace scalindo {
namespace {

// The private folder's name in the temporary folder: a run holds its lock until it ends, so the
// next start removes the folders of runs that were killed.
constexpr char kPrivatePrefix[] = "scalindo-run-";
std::unique_ptr<platform::LockedFolder> g_privateLock;
std::string g_privateFolder;
std::atomic<unsigned long> g_nameCounter{0};

// ImageMagick's convert command reports through these handlers instead of the exception
// record. Keep the first error of this thread's command (the read error, not the write error
// that follows it) and the first sign of damage, instead of printing them.
thread_local std::string t_firstError;
thread_local std::string t_firstDamage;

// ImageMagick's messages end with where in its sources they were raised: " @ error/png.c/...".
std::string WithoutSourcePlace(std::string text) {
    for (const char* kind : {" @ error/", " @ warning/", " @ fatal/"}) {
        auto at = text.find(kind);
        if (at != std::string::npos) {
            text.erase(at);
        }
    }
    return text;
}

// A decoder's words on one line: some end theirs with a newline or hold one (OpenJPEG's), and
// every failure is shown as one line per file.
std::string OneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        const bool space = c == ' ' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        if (!space) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

std::string MessageText(const char* reason, const char* description) {
    std::string text = OneLine(reason != nullptr ? reason : "");
    if (description != nullptr && description[0] != '\0') {
        text += text.empty() ? "" : " ";
        text += "`" + OneLine(description) + "'";
    }
    return WithoutSourcePlace(text);
}

void KeepError(const ExceptionType, const char* reason, const char* description) {
    if (t_firstError.empty()) {
        t_firstError = MessageText(reason, description);
    }
}

// Damage is what a decoder says of the data, or any error it raised and still gave a picture
// after: a TIFF strip cut short is an error of the coder, and the rows it lacked come out black.
bool IsDamage(ExceptionType severity) {
    return severity == CorruptImageWarning || severity >= ErrorException;
}

void KeepDamage(const ExceptionType severity, const char* reason, const char* description) {
    if (IsDamage(severity) && t_firstDamage.empty()) {
        t_firstDamage = MessageText(reason, description);
    }
}

// The folder the private folder is made in: TMPDIR when set, else /tmp. An unusable TMPDIR is
// never replaced by another folder: the user chose where temporary files go.
Status TemporaryRoot(std::string& root) {
    const char* tmp = std::getenv("TMPDIR");
    root = tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp";
    if (root[0] != '/') {
        return Status::Error("cannot start: TMPDIR (\"" + root +
                             "\") is not an absolute path, and temporary files go nowhere else");
    }
    return Status::Ok();
}

// The private folder (mode 0700) for links, staging names, the policy and ImageMagick's
// temporary files. Without it nothing starts: the policy is never written to, nor read from,
// any other folder (an empty name would put it in the current folder or at "/").
Status MakePrivateFolder(std::string& folder) {
    std::string root;
    if (Status usable = TemporaryRoot(root); !usable.ok()) {
        return usable;
    }
    // Folders that killed runs left (nobody holds their lock) are reclaimed first.
    platform::RemoveStaleLockedFolders(root, kPrivatePrefix);
    g_privateLock = std::make_unique<platform::LockedFolder>(root, kPrivatePrefix);
    if (!g_privateLock->ok()) {
        return Status::Error("cannot start: no private temporary folder can be made in \"" + root +
                             "\" (TMPDIR): " + platform::ErrnoText(g_privateLock->error()));
    }
    folder = g_privateLock->path();
    return Status::Ok();
}

// Adds the program's policy to the system's: ImageMagick reads every policy.xml on its
// configuration path, the folder named by MAGICK_CONFIGURE_PATH first, so the program's
// resource values (maximums: the first one read counts) are the ones in force. Files read
// later (the user's, the system's) could loosen its coder rules: EnforceProgramRights adds
// them again after all of them.
Status StartWithPolicy(const char* programPath, const MagickBudget& budget) {
    std::string policyPath = g_privateFolder + "/policy.xml";
    std::ofstream policyFile(policyPath);
    policyFile << ProgramPolicy(budget, g_privateFolder);
    policyFile.close();
    if (!policyFile) {
        unlink(policyPath.c_str());
        return Status::Error("cannot start: the program's policy cannot be written to \"" +
                             policyPath + "\"");
    }
    const char* old = std::getenv("MAGICK_CONFIGURE_PATH");
    std::string previous = old != nullptr ? old : "";
    std::string withOurs = g_privateFolder + (previous.empty() ? "" : ":" + previous);
    setenv("MAGICK_CONFIGURE_PATH", withOurs.c_str(), 1);
    // Temporary files (disk caches, decoders' scratch files) go into the private folder too,
    // so that removing it removes them all.
    setenv("MAGICK_TEMPORARY_PATH", g_privateFolder.c_str(), 1);
    MagickCoreGenesis(programPath, MagickFalse);
    IsRightsAuthorized(CoderPolicyDomain, ReadPolicyRights, "MVG");  // loads the policies now
    if (old != nullptr) {
        setenv("MAGICK_CONFIGURE_PATH", previous.c_str(), 1);
    } else {
        unsetenv("MAGICK_CONFIGURE_PATH");
    }
    unlink(policyPath.c_str());
    ExceptionPtr exception = NewException();
    SetImageRegistry(StringRegistryType, "temporary-path", g_privateFolder.c_str(),
                     exception.get());
    return Status::Ok();
}

std::string ExceptionText(const ExceptionInfo* exception) {
    if (exception->severity == UndefinedException) {
        return {};
    }
    return MessageText(exception->reason, exception->description);
}

// A picture's buffers (a decoded photo, its resized copy, ImageMagick's pixels) take a few to a
// few dozen megabytes and are freed and asked for again for every file. By default glibc maps
// such blocks afresh or hands the heap's top back at once, so every file paid again for
// faulting its pages in: a sixth of the CPU time of a 12 MP JPEG made 1440 x 1080. Blocks up
// to 64 MB now come from the heap, and up to 256 MB of free heap stays for the next file.
void KeepFreedPictureMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
}

}  // namespace

MagickRuntime::MagickRuntime(const char* programPath) {
    KeepFreedPictureMemoryForReuse();
    status_ = MakePrivateFolder(g_privateFolder);
    if (!status_.ok()) {
        return;
    }
    // The disk budget is judged on the folder the pixel caches go to.
    const MagickBudget budget = BudgetForThisMachine(platform::FolderOf(g_privateFolder));
    status_ = StartWithPolicy(programPath, budget);
    if (!status_.ok()) {
        return;
    }
    started_ = true;
    status_ = EnforceProgramRights();
    ApplyPictureLimits(budget);
    SetErrorHandler(KeepError);
    SetWarningHandler(KeepDamage);
}

MagickRuntime::~MagickRuntime() {
    if (started_) {
        MagickCoreTerminus();
    }
    if (!g_privateFolder.empty()) {
        platform::RemoveTree(g_privateFolder);
    }
    g_privateFolder.clear();
    g_privateLock.reset();
}

const std::string& MagickRuntime::PrivateFolder() {
    return g_privateFolder;
}

void MagickRuntime::LimitThreads(unsigned threads) {
    SetMagickResourceLimit(ThreadResource, threads);
}

namespace {

// Replaces every whole occurrence of `name` (one not followed by more of a number, so that
// "/proc/self/fd/7" never matches inside "/proc/self/fd/71").
std::string ReplaceName(std::string text, const std::string& name, const std::string& realName) {
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
        const size_t end = at + name.size();
        if (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) {
            at = end;
            continue;
        }
        text.replace(at, name.size(), realName);
        at += realName.size();
    }
    return text;
}

}  // namespace

std::string NameRealFile(std::string text, const std::string& privateName,
                         const std::string& realName) {
    if (privateName.empty()) {
        return text;
    }
    text = ReplaceName(std::move(text), privateName, realName);
    // A name with its coder ("PNG:/proc/self/fd/7") shows without it in most messages.
    const size_t colon = privateName.find(':');
    if (colon != std::string::npos && colon + 1 < privateName.size()) {
        text = ReplaceName(std::move(text), privateName.substr(colon + 1), realName);
    }
    return text;
}

bool IsPlainExtension(const std::string& extension) {
    if (extension.empty() || extension.size() > 16) {
        return false;
    }
    for (unsigned char c : extension) {
        if (!std::isalnum(c) || c >= 0x80) {
            return false;
        }
    }
    return true;
}

std::string MakePrivateName(const std::string& prefix, const std::string& extension) {
    std::string name = g_privateFolder + "/" + prefix + std::to_string(++g_nameCounter);
    if (IsPlainExtension(extension)) {
        name += "." + extension;
    }
    return name;
}

namespace {

const char* kNoPictureType =
    "not a readable picture: its content is of no picture type this "
    "program reads";

void SetReason(OpenReport* report, const std::string& text) {
    if (report != nullptr) {
        report->reason = text;
    }
}

// The first message about damage in the exception record or in any frame's own record
// (ImageMagick 6 keeps a decoder's warnings with the image it made).
std::string DamageText(const ExceptionInfo* exception, const Image* frames) {
    if (IsDamage(exception->severity)) {
        return MessageText(exception->reason, exception->description);
    }
    for (const Image* frame = frames; frame != nullptr; frame = frame->next) {
        if (IsDamage(frame->exception.severity)) {
            return MessageText(frame->exception.reason, frame->exception.description);
        }
    }
    return {};
}

ImageInfoPtr InfoFor(const InputFile& file, const std::string& coder) {
    ImageInfoPtr info = NewImageInfo();
    const std::string name = coder + ":" + file.sameFileName();
    CopyMagickString(info->filename, name.c_str(), MaxTextExtent);
    return info;
}

// The sides a PNG's header declares, judged by the limits: ImageMagick's PNG reader refuses
// sides beyond its own limits without a word, so the reason would be lost.
Status PngSizeRefusal(const InputFile& file) {
    const std::optional<DeclaredSides> sides = ReadPngSides(file.descriptor());
    if (!sides) {
        return Status::Ok();
    }
    ImageInfoPtr info = NewImageInfo();
    ImagePtr declared(AcquireImage(info.get()));
    declared->columns = sides->columns;
    declared->rows = sides->rows;
    return CheckDeclaredSize(declared.get(), file.size(), "PNG");
}

// Every frame's header, at most one frame more than allowed: enough to refuse a file of too
// many frames without reading them all.
ImagePtr PingFrames(const InputFile& file, const std::string& coder, OpenReport* report) {
    if (coder == "WEBP" && FastResizeEnabled()) {
        if (ImagePtr still = PingStillWebp(file)) {
            return still;
        }
    }
    ImageInfoPtr info = InfoFor(file, coder);
    info->scene = 0;
    info->number_scenes = kMaxPictureFrames + 1;
    ExceptionPtr exception = NewException();
    ImagePtr image(PingImage(info.get(), exception.get()));
    if (!image || image->columns == 0 || image->rows == 0) {
        // A decoder that refuses the header may keep its reason with the empty image.
        std::string text = ExceptionText(image ? &image->exception : exception.get());
        if (text.empty())
            text = ExceptionText(exception.get());
        if (text.empty() && coder == "PNG") {
            if (Status refusal = PngSizeRefusal(file); !refusal.ok()) {
                SetReason(report, refusal.message());
                return nullptr;
            }
        }
        SetReason(report,
                  "not a readable picture" +
                      (text.empty() ? std::string()
                                    : ": " + NameRealFile(text, file.sameFileName(), file.path())));
        return nullptr;
    }
    return image;
}

ImagePtr ReadFrames(const InputFile& file, const std::string& coder, const OpenRequest& request,
                    OpenReport* report) {
    ImageInfoPtr info = InfoFor(file, coder);
    if (request.hintWidth > 0 && request.hintHeight > 0) {
        const std::string hint =
            std::to_string(request.hintWidth) + "x" + std::to_string(request.hintHeight);
        SetImageOption(info.get(), "jpeg:size", hint.c_str());
    }
    if (request.mode == OpenMode::ReadFirstFrame) {
        info->scene = 0;
        info->number_scenes = 1;
    }
    ExceptionPtr exception = NewException();
    ImagePtr image(ReadImage(info.get(), exception.get()));
    if (!image || image->columns == 0 || image->rows == 0) {
        std::string text = ExceptionText(exception.get());
        SetReason(report,
                  "not a readable picture" +
                      (text.empty() ? std::string()
                                    : ": " + NameRealFile(text, file.sameFileName(), file.path())));
        return nullptr;
    }
    // A damaged picture is still converted as far as it could be decoded; say so.
    std::string damage = DamageText(exception.get(), image.get());
    if (!damage.empty() && report != nullptr) {
        report->warning =
            "the picture is damaged: " + NameRealFile(damage, file.sameFileName(), file.path());
    }
    return image;
}

// Whether the frames a read decodes fit in a picture's share of the memory budget.
Status CheckMemoryFor(const Image* frames, const std::string& coder, const OpenRequest& request) {
    return CheckMemoryNeed(frames, coder, request.mode == OpenMode::ReadFirstFrame,
                           request.hintWidth, request.hintHeight);
}

// A decoder of the program's own (LibRaw, libheif, libjxl): `decode(file, pingOnly, why, damage)`.
using ProgramDecoder = ImagePtr (*)(const InputFile&, bool, Status*, std::string*);

ImagePtr OpenInProgram(const InputFile& file, const OpenRequest& request, OpenReport* report,
                       const std::string& coder, ProgramDecoder decode) {
    if (report != nullptr) {
        report->coder = coder;
    }
    Status why;
    ImagePtr size = decode(file, true, &why, nullptr);
    const OpenMode mode = request.mode;
    if (size) {
        why = CheckDeclaredSize(size.get(), file.size(), coder);
    }
    if (why.ok() && size && mode != OpenMode::Ping) {
        why = CheckMemoryFor(size.get(), coder, OpenRequest{mode, 0, 0});
    }
    if (!why.ok() || mode == OpenMode::Ping) {
        SetReason(report, why.message());
        return why.ok() ? std::move(size) : nullptr;
    }
    std::string damage;
    ImagePtr image = decode(file, false, &why, &damage);
    SetReason(report, why.message());
    if (image) {
        AddContainerMetadata(file, "RAW", image.get());
    }
    if (image && !damage.empty() && report != nullptr) {
        report->warning = "the picture is damaged: " + damage;
    }
    return image;
}

}  // namespace

namespace {
std::atomic<uint64_t> g_pictureReads{0};
}  // namespace

uint64_t PictureReadsSoFar() {
    return g_pictureReads.load();
}

void CountPictureRead() {
    ++g_pictureReads;
}

ImagePtr OpenImage(const InputFile& file, const OpenRequest& request, OpenReport* report) {
    if (!file.status().ok()) {
        SetReason(report, file.status().message());
        return nullptr;
    }
    if (request.mode == OpenMode::Read) {
        CountPictureRead();
    }
    const std::string& coder = file.content().coder;
    if (report != nullptr) {
        report->coder = coder;
    }
    if (coder.empty()) {
        SetReason(report, kNoPictureType);
        return nullptr;
    }
    if (coder == "RAW" || (file.content().tiffContainer && IsCameraRaw(file))) {
        return OpenInProgram(file, request, report, "RAW", OpenCameraRaw);
    }
    if (coder == "JXL") {
        return OpenInProgram(file, request, report, coder, OpenJpegXl);
    }
    if (coder == "HEIC" || coder == "AVIF") {
        return OpenInProgram(file, request, report, coder, OpenHeif);
    }
    if (coder == "PNG" && IsAnimatedPng(file.descriptor(), file.size())) {
        return OpenAnimatedPng(file, request, report);
    }
    // Endless frames are counted without ImageMagick, which would make a record per frame.
    const uint64_t frameCount =
        coder == "GIF"    ? CountGifFrames(file.descriptor(), kMaxPictureFrames + 1)
        : coder == "TIFF" ? CountTiffFrames(file.descriptor(), kMaxPictureFrames + 1)
                          : 0;
    if (frameCount > kMaxPictureFrames) {
        SetReason(report, TooManyFramesText());
        return nullptr;
    }
    // The header first: nothing is decoded before its size and frames are found acceptable.
    ImagePtr frames = PingFrames(file, coder, report);
    if (!frames) {
        return nullptr;
    }
    if (Status refusal = CheckDeclaredSize(frames.get(), file.size(), coder); !refusal.ok()) {
        SetReason(report, refusal.message());
        return nullptr;
    }
    AddContainerMetadata(file, coder, frames.get(), request.mode == OpenMode::Ping);
    if (request.mode == OpenMode::Ping) {
        return frames;
    }
    if (Status refusal = CheckMemoryFor(frames.get(), coder, request); !refusal.ok()) {
        SetReason(report, refusal.message());
        return nullptr;
    }
    frames.reset();
    ImagePtr read = ReadFrames(file, coder, request, report);
    if (read) {
        AddContainerMetadata(file, coder, read.get());
    } else if (coder == "WEBP" && report != nullptr) {
        report->notAPicture = true;
    }
    return read;
}

ImagePtr OpenImage(const std::string& path, const OpenRequest& request, OpenReport* report) {
    InputFile file(path);
    return OpenImage(file, request, report);
}

Status RunConvertCommand(const std::vector<std::string>& arguments, ImageInfo* info,
                         std::string* warning) {
    if (arguments.empty()) {
        return Status::Error("no convert command");
    }
    std::vector<std::vector<char>> texts;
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
    t_firstError.clear();
    t_firstDamage.clear();
    MagickBooleanType status =
        MagickCommandGenesis(info, ConvertImageCommand, static_cast<int>(argv.size()), argv.data(),
                             nullptr, exception.get());
    if (warning) {
        *warning =
            t_firstDamage.empty() ? std::string() : "the picture is damaged: " + t_firstDamage;
    }
    if (status == MagickTrue) {
        return Status::Ok();
    }
    return Status::Error(t_firstError.empty() ? ExceptionText(exception.get()) : t_firstError);
}

}  // namespace scalindo
