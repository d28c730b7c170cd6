// "Save Setting..." and "Load Setting...": the current record to and from a settings file
// the user names. The window copies its controls around these; the file dialog is passed in
// so that tests can answer it.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "settings/ProjectConfigList.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {

// Asks for one file: the dialog's title (an id of the string table), its kind and its filter
// text.
// Nothing when the user cancelled.
using SettingsFilePrompt = std::function<std::optional<std::string>(
    int titleId, FileDialogKind kind, const std::string& filterText)>;

// The program's file dialog, owned by `parent`.
SettingsFilePrompt FileDialogPrompt(QWidget* parent);

enum class SettingsCommandResult { Cancelled, Done, Failed };

// Asks for a name, adds ".bsx" unless the name holds it anywhere, writes the current record;
// the "cannot save" message (owned by `window`) on failure.
SettingsCommandResult SaveSettingFile(QWidget* window, const ProjectConfigList& configs,
                                      const SettingsFilePrompt& prompt);
// Asks for a file and reads it into the current record; the "cannot load" message on
// failure, or the words of the refusal when the file names an output format the table does
// not hold, with the record unchanged. The caller refills its controls after Done.
SettingsCommandResult LoadSettingFile(QWidget* window, ProjectConfigList& configs,
                                      const SettingsFilePrompt& prompt);

}  // namespace scalindo::ui
