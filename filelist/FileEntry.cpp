#include "filelist/FileEntry.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMimeDatabase>
#include <QMimeType>
#include <QString>
#include <QTime>

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "engine/picture/Magick.h"
#include "platform/FileSystem.h"

namespace scalindo {

std::string FormatSizeText(uint64_t size, const QLocale& locale) {
    if (size == 0) {
        return "0 KB";
    }
    const qulonglong count = size / 1024 + 1;  // one more than the whole kibibytes
    QLocale grouped = locale;
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // An integer has no fractional part, so there is no decimal separator to cut off.
    return grouped.toString(count).toStdString() + " KB";
}

std::string FormatDateText(int64_t modified, const QLocale& locale) {
    static const std::string kInvalid = "Invalid DateTime";
    if (modified < 0) {
        return kInvalid;
    }
    const time_t seconds = static_cast<time_t>(modified);
    if (static_cast<int64_t>(seconds) != modified) {
        return kInvalid;
    }
    struct tm local {};
    if (localtime_r(&seconds, &local) == nullptr) {
        return kInvalid;
    }
    // Only negative times are refused: time 0 west of Greenwich is a local date in 1969. The
    // automation date that such timestamps come from ends with the year 9999.
    const int year = local.tm_year + 1900;
    if (year > 9999) {
        return kInvalid;
    }
    const QDate date(year, local.tm_mon + 1, local.tm_mday);
    // A leap second (tm_sec 60) has no QTime; the automation date has no such second either.
    const QTime time(local.tm_hour, local.tm_min, local.tm_sec < 60 ? local.tm_sec : 59);
    if (!date.isValid() || !time.isValid()) {
        return kInvalid;
    }
    QString text = locale.toString(date, QLocale::ShortFormat);
    if (text.isEmpty()) {
        return kInvalid;
    }
    if (time != QTime(0, 0, 0)) {
        text += QLatin1Char(' ') + locale.toString(time, QLocale::ShortFormat);
    }
    return text.toStdString();
}

std::string FormatAttributesText(size_t columns, size_t rows, const std::string& format) {
    char size[64];
    std::snprintf(size, sizeof size, "%dx%d ", static_cast<int>(columns), static_cast<int>(rows));
    return size + format;
}

std::optional<FileEntry> MakeFileEntry(const std::string& path, const QLocale& locale) {
    // The status first: only a plain file is probed. A named pipe would block the worker in
    // the probe, and a device could be read without end.
    auto status = platform::ReadFileStatus(path);
    if (!status || !S_ISREG(status->mode)) {
        return std::nullopt;  // cannot be stat'ed or no plain file: skipped, like a non-picture
    }
    ImagePtr image = OpenImage(path, {OpenMode::Ping});
    if (!image) {
        return std::nullopt;
    }
    FileEntry entry;
    entry.szPath = path;
    entry.szModified = FormatDateText(static_cast<int64_t>(status->modified.tv_sec), locale);
    entry.szSize = FormatSizeText(static_cast<uint64_t>(status->size), locale);
    entry.nBytes = static_cast<uint64_t>(status->size);
    entry.nModified = static_cast<int64_t>(status->modified.tv_sec);
    entry.szAttributes = FormatAttributesText(image->columns, image->rows, image->magick);
    image.reset();  // every frame of the probe goes here

    // QMimeDatabase is thread-safe; the UI thread turns the name into an icon.
    // Paths are bytes: decode them as the file system does, not as UTF-8 only.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QFile::decodeName(QByteArray::fromStdString(path)));
    if (type.isValid()) {
        entry.szMimeType = type.name().toStdString();
    }
    return entry;
}

std::vector<std::string> PathsOf(const std::vector<FileEntry>& entries) {
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const auto& entry : entries) {
        paths.push_back(entry.szPath);
    }
    return paths;
}

}  // namespace scalindo
