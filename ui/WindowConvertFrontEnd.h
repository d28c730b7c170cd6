// The checks before a batch, answered by the main window: message boxes, the focus on its
// controls, the completed folder in its folder box and the folder history.
#pragma once

#include <QString>
#include <functional>

#include "engine/batch/ValidateConvert.h"

class QComboBox;
class QWidget;

namespace scalindo::ui {

// The controls a refusal can send the user to, and the window's folder history.
struct ConvertControls {
    QWidget* window = nullptr;  // owner of the message boxes
    QWidget* addFiles = nullptr;
    QComboBox* outputFolder = nullptr;
    QWidget* newWidth = nullptr;
    QWidget* newHeight = nullptr;
    QWidget* percentage = nullptr;
    std::function<void(const QString&)> addOutputFolder;
};

// "Resized" in the desktop's pictures folder (XDG_PICTURES_DIR, else ~/Pictures): the folder
// offered when the folder box is empty.
QString OfferedOutputFolder();

class WindowConvertFrontEnd : public ValidateConvertFrontEnd {
public:
    explicit WindowConvertFrontEnd(ConvertControls controls) : m_controls(std::move(controls)) {}

    void ShowMessage(const ConvertMessage& message) override;
    FolderAnswer AskYesNo(const ConvertMessage& question) override;
    void FocusControl(ConvertControl control) override;
    void ShowOutputFolder(const std::string& folder) override;
    void AddOutputFolder(const std::string& folder) override;

private:
    QWidget* controlFor(ConvertControl control) const;

    ConvertControls m_controls;
};

// ValidateConvert over `record` with the window's controls.
bool ValidateConvertInWindow(ProjectRecord& record, const ConvertControls& controls);

}  // namespace scalindo::ui
