// The order of the file list when the user clicks a column's title: names (full paths) and
// attributes in the locale's order, digits as numbers ("p2" before "p10", "a" beside "A"),
// sizes by bytes, dates by time. Equal rows keep their order.
#pragma once

#include <Qt>
#include <vector>

#include "filelist/FileEntry.h"

namespace scalindo::ui {

void SortFileEntries(std::vector<FileEntry>& files, int column, Qt::SortOrder order);

}  // namespace scalindo::ui
