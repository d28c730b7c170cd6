/*
 * Carries the questions and results of ValidateConvert to the main window's widgets, converting
 * texts and folders between local path strings and QString. ValidateConvertInWindow builds a front
 * end for one call, may fill an empty output folder first, and then lets ValidateConvert decide.
 * The front end holds pointers to the widgets without owning them, so they must outlive the call.
 */
#include "ui/WindowConvertFrontEnd.h"

#include <QComboBox>
#include <QStandardPaths>

#include "ui/AppMessageBox.h"
#include "ui/FileFilters.h"

namespace scalindo::ui {

void WindowConvertFrontEnd::ShowMessage(const ConvertMessage& message) {
    auto icon = message.kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning;
    ShowMessageBox(m_controls.window, FromLocalPath(message.text), icon);
}

FolderAnswer WindowConvertFrontEnd::AskYesNo(const ConvertMessage& question) {
    return AskYesNoBox(m_controls.window, FromLocalPath(question.text)) ? FolderAnswer::Yes
                                                                        : FolderAnswer::No;
}

QWidget* WindowConvertFrontEnd::controlFor(ConvertControl control) const {
    switch (control) {
        case ConvertControl::AddFiles:
            return m_controls.addFiles;
        case ConvertControl::OutputFolder:
            return m_controls.outputFolder;
        case ConvertControl::NewWidth:
            return m_controls.newWidth;
        case ConvertControl::NewHeight:
            return m_controls.newHeight;
        case ConvertControl::Percentage:
            return m_controls.percentage;
    }
    // Reached for a value outside the cases; a control left unset gives null too, and FocusControl
    // then leaves the focus alone.
    return nullptr;
}

void WindowConvertFrontEnd::FocusControl(ConvertControl control) {
    if (QWidget* widget = controlFor(control)) {
        widget->setFocus(Qt::OtherFocusReason);
    }
}

void WindowConvertFrontEnd::ShowOutputFolder(const std::string& folder) {
    if (m_controls.outputFolder != nullptr) {
        m_controls.outputFolder->setEditText(FromLocalPath(folder));
    }
}

void WindowConvertFrontEnd::AddOutputFolder(const std::string& folder) {
    // Calling an empty std::function would throw, so a window without a history callback is passed
    // over.
    if (m_controls.addOutputFolder) {
        m_controls.addOutputFolder(FromLocalPath(folder));
    }
}

QString OfferedOutputFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
           QStringLiteral("/Resized");
}

bool ValidateConvertInWindow(ProjectRecord& record, const ConvertControls& controls) {
    WindowConvertFrontEnd frontEnd(controls);
    // A first batch with an empty folder box: the folder is offered (the question whether to
    // create it follows) rather than refused.
    if (record.config.bChangeFolder && record.config.szOutputFolder[0] == '\0' &&
        !record.files.empty()) {
        const std::string offered = ToLocalPath(OfferedOutputFolder());
        // The folder goes into the record, which is what ValidateConvert reads, and the box shows
        // it only when SetFieldText succeeds, so the two agree. Without files, or with
        // bChangeFolder off, nothing is offered.
        if (SetFieldText(record.config.szOutputFolder, offered)) {
            frontEnd.ShowOutputFolder(offered);
        }
    }
    return ValidateConvert(record, frontEnd);
}

}  // namespace scalindo::ui
