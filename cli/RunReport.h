// The run report: one JSON object per input on its own line, written as the results come and
// flushed line by line, so a killed run leaves whole lines and the reports of several runs
// can simply be concatenated.
//
// Paths are bytes, not text: strings are written as JSON strings of their UTF-8, with every
// byte that is not part of valid UTF-8 written as the lone surrogate \uDC80..\uDCFF (the
// "surrogateescape" rule: Python's os.fsencode() gives the original bytes back).
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/ConvertFile.h"
#include "platform/Status.h"
#include "platform/ThreadSafety.h"

namespace scalindo::cli {

struct PixelSize {
    int64_t width = 0;
    int64_t height = 0;
};

struct ReportEntry {
    std::string input;
    std::vector<std::string> outputs;
    std::string outcome;  // converted, skipped or failed
    std::string reason;   // why it failed; why it was skipped
    std::string warning;  // converted from a damaged input: what the decoder found
    std::optional<uint64_t> inputBytes;
    std::optional<PixelSize> inputPixels;
    std::optional<uint64_t> outputBytes;    // all outputs together
    std::optional<PixelSize> outputPixels;  // the first output's
    int64_t milliseconds = 0;
};

// A JSON string literal, quotes included, of the bytes (see the rule above).
std::string JsonString(const std::string& bytes);

// One line of the report, without the newline.
std::string ReportLine(const ReportEntry& entry);

// True when `line` begins as every line of a report does: an earlier report may be replaced.
bool IsReportLine(const std::string& line);

// Why no report may be written at `path`: an existing plain file that is not empty and whose
// first line is no report line. Ok for a new or empty file, an earlier report, and what is
// not a plain file (a pipe, a terminal, /dev/null), which is never read here.
Status CheckReportTarget(const std::string& path);

// The entry for a finished file: reads the sizes of the input and the outputs on disk.
ReportEntry DescribeResult(const std::string& inputPath, const ConvertResult& result,
                           int64_t milliseconds);

// The report file; every line is written and flushed on its own.
class RunReport {
public:
    RunReport() = default;
    ~RunReport();
    RunReport(const RunReport&) = delete;
    RunReport& operator=(const RunReport&) = delete;

    // Creates (or empties) the file; fails with a message when it cannot.
    Status Open(const std::string& path);
    bool IsOpen() const { return file_ != nullptr; }
    // Fails once a write failed (a full disk): the message names the file.
    Status Add(const ReportEntry& entry);

private:
    // "cannot write the report <path>: <errno's text>".
    Status WriteError() const;

    std::FILE* file_ = nullptr;
    std::string path_;
};

// When each file started, by list index, as the workers report it.
class FileClock {
public:
    void Started(size_t index);
    int64_t MillisecondsSince(size_t index) const;

private:
    using Clock = std::chrono::steady_clock;
    mutable Mutex mutex_;
    std::vector<std::optional<Clock::time_point>> started_ GUARDED_BY(mutex_);
};

}  // namespace scalindo::cli
