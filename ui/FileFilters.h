// The supported picture types (the string table's file-type list) as file-dialog filters and
// as the drop test, and the file dialog shared by Add Files and the settings-file commands.
#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>
#include <string>
#include <vector>

#include "filelist/PictureTypes.h"

class QWidget;

namespace scalindo::ui {

// "Description/pattern;pattern/.../" (ending in "//") as Qt filters
// "Description (pattern pattern)". A description that already ends in a parenthesised
// pattern list has that part replaced, so no list shows twice.
QStringList QtFileFilters(const std::string& text);

// The drop test: not a folder, its status readable, an extension that occurs anywhere in
// the lower-cased file-type list (a plain substring search, descriptions included).
bool IsDroppablePicture(const std::string& path);

// The local files of a drop that pass the drop test, and the dropped folders (the loader
// takes the pictures inside them), in the order of the drop.
std::vector<std::string> DroppedCandidates(const QList<QUrl>& urls);
// The dropped local files that DroppedCandidates leaves out: existing, neither folders nor
// pictures.
std::vector<std::string> RefusedDrops(const QList<QUrl>& urls);

// A path as the file system names it (UTF-8 on Linux) and back.
std::string ToLocalPath(const QString& path);
QString FromLocalPath(const std::string& path);

enum class FileDialogKind { Open, OpenMany, Save };

// Where the next file dialog opens: the folder the last one (files or folder) ended in, at
// first the desktop's pictures folder, else the home folder; never the working folder.
QString LastDialogFolder();
void RememberDialogFolder(const QString& folder);

// Runs the program's file dialog titled with string `titleId`, with the filters of `filter`
// (a text of the form above; empty: "All Files"). On confirmation appends the chosen full
// paths to `paths` and returns true; a cancel adds nothing.
bool PromptFileNames(QWidget* parent, std::vector<std::string>& paths, int titleId,
                     FileDialogKind kind, const std::string& filter);

}  // namespace scalindo::ui
