// One row of the file list: the full path, three display texts made once when the
// file is loaded, and what the UI thread needs to find the file's small icon.
//
// Threads: everything here may run on the loader's worker. The icon itself (a QIcon) is not
// made here, since QIcon belongs to the UI thread: the worker keeps the MIME type name (from
// QMimeDatabase, which is thread-safe) and the UI thread makes the icon with
// QFileIconProvider (or the MIME type's theme icon) when it registers the entries.
#pragma once

#include <QLocale>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scalindo {

struct FileEntry {
    // The full path as it was offered to the loader; never cut (the batch converts it).
    std::string szPath;
    std::string szSize;        // FormatSizeText
    std::string szModified;    // FormatDateText
    std::string szAttributes;  // FormatAttributesText, the column "Attributes"
    // What the list sorts the "Size" and "Modified" columns by: bytes, and seconds since
    // 1970-01-01 00:00:00 UTC.
    uint64_t nBytes = 0;
    int64_t nModified = 0;
    // Index of the icon in the list's image list: 0 until the UI thread registers the icon
    // after the load, -1 when the image list refused it.
    int32_t nImage = 0;
    // The icon's look-up key for the UI thread: the file's MIME type name, found from the
    // file's name and content ("image/jpeg"); empty when none was found.
    std::string szMimeType;
};

// "0 KB" for 0 bytes; otherwise floor(size / 1024) + 1 with the locale's digit grouping and
// " KB" (1023 bytes give "1 KB", 1024 give "2 KB"). The locale's own grouping is used even
// when the QLocale object was told to omit it (user overrides are ignored).
std::string FormatSizeText(uint64_t size, const QLocale& locale = QLocale::system());

// `modified` in seconds since 1970-01-01 00:00:00 UTC, shown in local time (the TZ rules of
// the process): the locale's short date, then a space and the locale's short time unless the
// time of day is exactly 00:00:00. "Invalid DateTime" before 1970 or when a step fails.
std::string FormatDateText(int64_t modified, const QLocale& locale = QLocale::system());

// "%dx%d %s": "640x480 JPEG".
std::string FormatAttributesText(size_t columns, size_t rows, const std::string& format);

// Pings the file (header only, never the pixels) and builds its entry; none when the file is
// no readable picture, no plain file (pipes and devices are never opened), or its status
// cannot be read.
std::optional<FileEntry> MakeFileEntry(const std::string& path,
                                       const QLocale& locale = QLocale::system());

// The paths of `entries`, in order (what the loader needs of the existing entries).
std::vector<std::string> PathsOf(const std::vector<FileEntry>& entries);

}  // namespace scalindo
