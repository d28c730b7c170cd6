#include "ui/WindowConvertFrontEnd.h"

#include <QComboBox>

#include "ui/AppMessageBox.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {

void WindowConvertFrontEnd::ShowMessage(const ConvertMessage& message) {
    auto icon = message.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning;
    ShowMessageBox(controls_.window, FromLocalPath(message.text), icon);
}

FolderAnswer WindowConvertFrontEnd::AskYesNo(const ConvertMessage& question) {
    return AskYesNoBox(controls_.window, FromLocalPath(question.text)) ? FolderAnswer::Yes
                                                                       : FolderAnswer::No;
}

QWidget* WindowConvertFrontEnd::ControlFor(ConvertControl control) const {
    switch (control) {
        case ConvertControl::AddFiles:
            return controls_.addFiles;
        case ConvertControl::OutputFolder:
            return controls_.outputFolder;
        case ConvertControl::NewWidth:
            return controls_.newWidth;
        case ConvertControl::NewHeight:
            return controls_.newHeight;
        case ConvertControl::Percentage:
            return controls_.percentage;
    }
    return nullptr;
}

void WindowConvertFrontEnd::FocusControl(ConvertControl control) {
    if (QWidget* widget = ControlFor(control)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void WindowConvertFrontEnd::ShowOutputFolder(const std::string& folder) {
    if (controls_.outputFolder != nullptr) {
        controls_.outputFolder->setEditText(FromLocalPath(folder));
    }
}

void WindowConvertFrontEnd::AddOutputFolder(const std::string& folder) {
    if (controls_.addOutputFolder) {
        controls_.addOutputFolder(FromLocalPath(folder));
    }
}

bool ValidateConvertInWindow(ProjectRecord& record, const ConvertControls& controls) {
    WindowConvertFrontEnd frontEnd(controls);
    return ValidateConvert(record, frontEnd);
}

}  // namespace scalindo::ui
