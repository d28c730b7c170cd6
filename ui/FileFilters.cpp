/*
 * Connects the program's byte-string paths and slash-separated filter texts with Qt's file dialog
 * and drops. PromptFileNames turns the filter text into Qt name filters, opens in the last folder
 * used, and on acceptance remembers the new folder and converts the chosen names.
 * DroppedCandidates and RefusedDrops sort the same dropped URLs into what can be loaded and which
 * existing files are turned away. ToLocalPath and FromLocalPath convert between the two path
 * forms.
 */
#include "ui/FileFilters.h"

#include "filelist/PictureTypes.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/FileSystem.h"
#include "resources/Strings.h"
#include "ui/StringTableText.h"

namespace scalindo::ui {
namespace {

// The folder the last file dialog ended in, for this run of the program.
QString& LastFolderSlot() {
    static QString folder;
    return folder;
}

// Splits "a/b/c//" into "a", "b", "c": the list ends at the first empty part.
QStringList FilterParts(const std::string& text) {
    QStringList parts;
    for (const QString& part : QString::fromStdString(text).split(QLatin1Char('/'))) {
        if (part.isEmpty()) {
            break;
        }
        parts << part;
    }
    return parts;
}

}  // namespace

QStringList QtFileFilters(const std::string& text) {
    QStringList filters;
    const QStringList parts = FilterParts(text);
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");  // Linux names need no dot
            }
        }
        // Qt takes the patterns from the parentheses, so a description's own closing pair is cut
        // off before the real patterns are added. One that consists of nothing but parentheses is
        // kept, as cutting it would leave no text.
        if (description.endsWith(QLatin1Char(')'))) {
            int open = description.lastIndexOf(QLatin1Char('('));
            if (open > 0) {
                description = description.left(open).trimmed();
            }
        }
        // Both values go into one arg() call, so a "%1" or "%2" inside a description is not
        // replaced in turn.
        filters << QStringLiteral("%1 (%2)").arg(description, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

bool IsDroppablePicture(const std::string& path) {
    return platform::PathExists(path) && !platform::IsDirectory(path) && HasPictureExtension(path);
}

std::vector<std::string> DroppedCandidates(const QList<QUrl>& urls) {
    std::vector<std::string> candidates;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        std::string path = ToLocalPath(url.toLocalFile());
        // A folder stands for the pictures inside it: the loader's worker walks it.
        if (platform::IsDirectory(path) || IsDroppablePicture(path)) {
            candidates.push_back(std::move(path));
        }
    }
    return candidates;
}

// Lists existing files whose extension is not a picture's. Folders never appear here, and a path
// that no longer exists is in neither list.
std::vector<std::string> RefusedDrops(const QList<QUrl>& urls) {
    std::vector<std::string> refused;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        std::string path = ToLocalPath(url.toLocalFile());
        if (platform::PathExists(path) && !platform::IsDirectory(path) &&
            !IsDroppablePicture(path)) {
            refused.push_back(std::move(path));
        }
    }
    return refused;
}

// Uses Qt's file name encoding in both directions, so paths handed to the file system functions
// are bytes rather than display text.
std::string ToLocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString FromLocalPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString LastDialogFolder() {
    QString& last = LastFolderSlot();
    // The remembered folder may have been removed since, so it is checked at each use. The
    // pictures folder comes next, then the home folder.
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

void RememberDialogFolder(const QString& folder) {
    LastFolderSlot() = folder;
}

bool PromptFileNames(QWidget* parent, std::vector<std::string>& paths, int titleId,
                     FileDialogKind kind, const std::string& filter) {
    QFileDialog dialog(parent, ShownText(titleId), LastDialogFolder());
    // The program's own dialog on every desktop: filters compare extensions without regard
    // to letter case, which the desktops' own dialogs do not promise.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(kind == FileDialogKind::OpenMany ? QFileDialog::ExistingFiles
                                                            : QFileDialog::ExistingFile);
    }
    QStringList filters =
        QtFileFilters(filter.empty() ? ShownText(IDS_ALL_FILES).toStdString() + "/*.*//"
                                     : ShownMessage(QString::fromStdString(filter)).toStdString());
    dialog.setNameFilters(filters);
    // A filter text without a complete pair gives an empty list, on which first() must not be
    // called.
    if (!filters.isEmpty()) {
        dialog.selectNameFilter(filters.first());
    }
    // Cancelling leaves both the caller's paths and the remembered folder as they were.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    RememberDialogFolder(dialog.directory().absolutePath());
    for (const QString& file : dialog.selectedFiles()) {
        // Names are appended, so whatever the caller already had in paths stays in front.
        paths.push_back(ToLocalPath(QDir::cleanPath(file)));
    }
    return true;
}

}  // namespace scalindo::ui
