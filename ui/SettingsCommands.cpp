/*
 * Saves the current settings to a file the user picks, or loads them from one. Both commands ask
 * for a path through the prompt they are given, pass it to the config list and turn the returned
 * Status into a result, with a message box on failure. The prompt is a parameter, so a caller can
 * supply the path without a file dialog.
 */
#include "ui/SettingsCommands.h"

#include <vector>

#include "resources/Strings.h"
#include "settings/SettingsFile.h"
#include "ui/AppMessageBox.h"

namespace scalindo::ui {
namespace {

std::optional<std::string> AskFor(const SettingsFilePrompt& prompt, int titleId,
                                  FileDialogKind kind) {
    return prompt(titleId, kind, LoadStringText(IDS_SETTINGS_FILTER));
}

SettingsCommandResult Outcome(QWidget* window, const Status& status) {
    if (!status.ok()) {
        ShowMessageBox(window, FromLocalPath(status.message()), QMessageBox::Critical);
        return SettingsCommandResult::Failed;
    }
    return SettingsCommandResult::Done;
}

}  // namespace

SettingsFilePrompt FileDialogPrompt(QWidget* parent) {
    // The parent is captured as a bare pointer, so it must outlive the returned prompt.
    return [parent](int titleId, FileDialogKind kind,
                    const std::string& filterText) -> std::optional<std::string> {
        std::vector<std::string> paths;
        // A dialog that fails and one that yields no path both count as cancelled; of several
        // paths only the first is used.
        if (!PromptFileNames(parent, paths, titleId, kind, filterText) || paths.empty()) {
            return std::nullopt;
        }
        return paths.front();
    };
}

SettingsCommandResult SaveSettingFile(QWidget* window, const ProjectConfigList& configs,
                                      const SettingsFilePrompt& prompt) {
    std::optional<std::string> chosen = AskFor(prompt, IDS_SAVE_AS, FileDialogKind::Save);
    if (!chosen) {
        return SettingsCommandResult::Cancelled;
    }
    return Outcome(window, configs.SaveCurrentToFile(WithSettingsExtension(*chosen)));
}

SettingsCommandResult LoadSettingFile(QWidget* window, ProjectConfigList& configs,
                                      const SettingsFilePrompt& prompt) {
    std::optional<std::string> chosen = AskFor(prompt, IDS_OPEN, FileDialogKind::Open);
    if (!chosen) {
        return SettingsCommandResult::Cancelled;
    }
    std::string blockDamage;
    const SettingsCommandResult result =
        Outcome(window, configs.LoadCurrentFromFile(*chosen, blockDamage));
    // The record is taken with the default options: said once, never in silence.
    if (!blockDamage.empty()) {
        ShowMessageBox(window, FromLocalPath(blockDamage), QMessageBox::Warning);
    }
    return result;
}

}  // namespace scalindo::ui
