/*
 * Describes each finished file and each run as a line of JSON and appends it to a report.
 * DescribeResult collects sizes from disk into an entry, ReportLine and RunLine turn entries and
 * headers into text, and RunReport writes that text out. CheckReportTarget looks at a path without
 * changing it, so it has to come before Open, which may create the file. FileClock stands apart
 * from the writing and keeps start times under a lock for the elapsed milliseconds.
 */
#include "cli/RunReport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "engine/output/OutputPath.h"
#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"
#include "platform/Utf8Text.h"

namespace scalindo::cli {
namespace {

// How every line of a report begins (see ReportLine and RunLine).
constexpr char kLineStart[] = "{\"input\":";
// Shorter than kLineStart, so a buffer sized for that one can hold either start.
constexpr char kRunLineStart[] = "{\"run\":";

void AppendEscape(std::string& out, unsigned code) {
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(code >> shift) & 0xF];
}

std::string Number(const std::optional<uint64_t>& value) {
    return value ? std::to_string(*value) : "null";
}

std::string Pixels(const std::optional<PixelSize>& size) {
    return size ? "[" + std::to_string(size->width) + "," + std::to_string(size->height) + "]"
                : "null";
}

// Empty for folders, devices and pipes as well as for missing files; WrittenFiles relies on this
// to test that an output is there as a plain file.
std::optional<uint64_t> FileBytes(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(status.st_size);
}

// Empty when the picture cannot be opened, which the report shows as null.
std::optional<PixelSize> PictureSize(const std::string& path) {
    ImagePtr image = OpenImage(path, {OpenMode::Ping});
    if (!image) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int64_t>(image->columns), static_cast<int64_t>(image->rows)};
}

}  // namespace

// The result always holds at least one path, so DescribeResult may take its front.
std::vector<std::string> WrittenFiles(const std::string& outputPath) {
    if (outputPath.empty() || FileBytes(outputPath)) {
        return {outputPath};
    }
    std::vector<std::string> frames;
    // Frames are counted from 0 and the first missing number ends the list: with 0, 1 and 3 on
    // disk, only 0 and 1 are returned.
    for (int n = 0; FileBytes(FramePath(outputPath, n)); ++n)
        frames.push_back(FramePath(outputPath, n));
    return frames.empty() ? std::vector<std::string>{outputPath} : frames;
}

std::string JsonString(const std::string& bytes) {
    std::string out = "\"";
    for (size_t i = 0; i < bytes.size();) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c >= 0x80) {
            size_t length = Utf8SequenceLength(reinterpret_cast<const uint8_t*>(bytes.data()) + i,
                                               bytes.size() - i);
            if (length == 0) {
                AppendEscape(out, 0xDC00 + c);  // a byte that is no UTF-8: kept losslessly
                ++i;
            } else {
                out.append(bytes, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // JSON allows DEL as it is, but it is escaped along with the controls.
                if (c < 0x20 || c == 0x7F) {
                    AppendEscape(out, c);
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    return out + "\"";
}

std::string ReportLine(const ReportEntry& entry) {
    std::string outputs = "[";
    // A size above 1 means that something already follows the bracket, so a comma is due.
    for (const auto& output : entry.outputs)
        outputs += (outputs.size() > 1 ? "," : "") + JsonString(output);
    outputs += "]";
    // The input has to stay the first key, because IsReportLine knows a result line by it.
    return kLineStart + JsonString(entry.input) + ",\"outputs\":" + outputs +
           ",\"outcome\":" + JsonString(entry.outcome) + ",\"reason\":" + JsonString(entry.reason) +
           ",\"warning\":" + JsonString(entry.warning) +
           ",\"input_bytes\":" + Number(entry.inputBytes) +
           ",\"input_pixels\":" + Pixels(entry.inputPixels) +
           ",\"output_bytes\":" + Number(entry.outputBytes) +
           ",\"output_pixels\":" + Pixels(entry.outputPixels) +
           ",\"ms\":" + std::to_string(entry.milliseconds) + "}";
}

std::string RunLine(const RunHeader& header) {
    return kRunLineStart + std::string("{\"started\":") + JsonString(header.started) +
           ",\"host\":" + JsonString(header.host) + ",\"task\":" + JsonString(header.task) +
           ",\"pid\":" + std::to_string(header.pid) + ",\"options\":" + JsonString(header.options) +
           "}}";
}

bool IsReportLine(const std::string& line) {
    // rfind from position 0 tests only the start of the line and does not search the rest.
    return line.rfind(kLineStart, 0) == 0 || line.rfind(kRunLineStart, 0) == 0;
}

Status CheckReportTarget(const std::string& path) {
    if (path == "-") {
        return Status::Ok();
    }
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return Status::Ok();  // new, or refused later by the open with its reason
    }
    struct stat status {};
    // sizeof counts the NUL too, so this is one byte more than the longer start needs.
    std::string start(sizeof kLineStart, '\0');
    ssize_t length = 0;
    const bool plain = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (plain && status.st_size > 0) {
        length = ::pread(fd, start.data(), start.size(), 0);
    }
    ::close(fd);
    // A failed read leaves the text empty, which is no report line, so a file with content is then
    // refused.
    start.resize(length > 0 ? static_cast<size_t>(length) : 0);
    if (!plain || status.st_size == 0 || IsReportLine(start)) {
        return Status::Ok();
    }
    return Status::Error("--report " + path + " would write over a file that is not a report");
}

// Fills the entry step by step and returns early where the rest does not apply; fields not reached
// stay empty and are written as null.
ReportEntry DescribeResult(const std::string& inputPath, const ConvertResult& result,
                           int64_t milliseconds) {
    ReportEntry entry;
    entry.input = inputPath;
    entry.milliseconds = milliseconds;
    entry.reason = result.reason;
    entry.warning = result.warning;
    entry.inputBytes = FileBytes(inputPath);
    switch (result.outcome) {
        case ConvertOutcome::Converted:
            entry.outcome = "converted";
            break;
        case ConvertOutcome::Skipped:
            entry.outcome = "skipped";
            if (entry.reason.empty())
                entry.reason = "exists";
            break;
        // Takes in both Failed and NotAnImage, which part ways below.
        default:
            entry.outcome = "failed";
    }
    // Returns before PictureSize, so an input that is no picture is not opened as one.
    if (result.outcome == ConvertOutcome::NotAnImage) {
        entry.outputs = {result.outputPath};
        return entry;
    }
    entry.inputPixels = PictureSize(inputPath);
    if (result.outcome == ConvertOutcome::Failed) {
        entry.outputs = {result.outputPath};
        return entry;
    }
    // The list the conversion gives comes first; the disk is searched only when that list is
    // empty.
    entry.outputs = result.written.empty() ? WrittenFiles(result.outputPath) : result.written;
    uint64_t total = 0;
    for (const auto& output : entry.outputs) {
        auto bytes = FileBytes(output);
        if (!bytes) {
            // Both output sizes stay null here, since a sum over only some of the files would
            // mislead.
            return entry;  // gone already: say nothing rather than something wrong
        }
        total += *bytes;
    }
    entry.outputBytes = total;
    entry.outputPixels = PictureSize(entry.outputs.front());
    return entry;
}

// Standard output is only borrowed, so it stays open.
RunReport::~RunReport() {
    if (ownsFd_) {
        ::close(fd_);
    }
}

Status RunReport::Open(const std::string& path) {
    path_ = path;
    if (path == "-") {
        fd_ = STDOUT_FILENO;
        return Status::Ok();
    }
    // With O_APPEND the system moves to the current end of the file for each write, so earlier
    // lines are not overwritten.
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        return WriteError(errno);
    }
    ownsFd_ = true;
    return Status::Ok();
}

Status RunReport::Add(const ReportEntry& entry) {
    return WriteLine(ReportLine(entry));
}

Status RunReport::AddRun(const RunHeader& header) {
    return WriteLine(RunLine(header));
}

// One write per line: appends from several writers land whole, one after the other.
Status RunReport::WriteLine(std::string line) {
    // Added before writing, so that the line and its newline go out together.
    line += '\n';
    size_t done = 0;
    // Usually one pass; after a short write the next one goes on from the first unwritten byte.
    while (done < line.size()) {
        const ssize_t written = ::write(fd_, line.data() + done, line.size() - done);
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        // A write of zero bytes sets no errno and could repeat for ever, so it is reported as EIO.
        if (written <= 0) {
            return WriteError(written < 0 ? errno : EIO);
        }
        done += static_cast<size_t>(written);
    }
    return Status::Ok();
}

Status RunReport::WriteError(int error) const {
    const std::string name = path_ == "-" ? "on standard output" : path_;
    return Status::Error("cannot write the report " + name + ": " + platform::ErrnoText(error));
}

void FileClock::Started(size_t index) {
    MutexLock lock(mutex_);
    // Files may start in any order: a first call with index 3 makes four slots and leaves 0 to 2
    // empty.
    if (started_.size() <= index) {
        started_.resize(index + 1);
    }
    started_[index] = Clock::now();
}

int64_t FileClock::MillisecondsSince(size_t index) const {
    // The lock covers reading too, since a resize in Started may move the slots.
    MutexLock lock(mutex_);
    // A file that never started counts as 0 ms.
    if (index >= started_.size() || !started_[index]) {
        return 0;
    }
    // The cast drops the fraction: 1.9 ms is given as 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *started_[index])
        .count();
}

}  // namespace scalindo::cli
