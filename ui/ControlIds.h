// The window's controls carry numeric ids, so that commands and tests can find them by name.
// The numbers are those of the window's layout and never change.
#pragma once

#include <QRect>
#include <QWidget>
#include <ostream>

namespace scalindo::ui {

enum class ControlId : int {
    None = 0,
    // The main window.
    FileList = 1001,
    AddFiles = 1002,
    Remove = 1004,
    Clear = 1005,
    PreviewCheck = 1006,
    PreviewPane = 1007,
    Browse = 1008,
    FormatBox = 1009,
    OutputPathCheck = 1010,
    OutputPathBox = 1011,
    OutputFormatCheck = 1012,
    SourceFormatNote = 1013,  // shown instead of the format box
    SourceFolderNote = 1014,  // shown instead of the folder box and "Browse..."
    KeepTime = 1015,
    AskOverwrite = 1016,
    Convert = 1017,
    SaveSetting = 1018,
    LoadSetting = 1019,
    Resize = 1020,
    InPixels = 1021,
    InPercentage = 1022,
    About = 1049,
    Options = 1050,
    // The pixel panel.
    NewWidth = 1027,
    NewHeight = 1028,
    HeightSpin = 1030,
    MatchLongSides = 1032,
    KeepAspect = 1033,
    NoEnlarge = 1034,
    WidthSpin = 1035,
    // The percentage panel.
    PercentSpin = 1031,
    Percentage = 1033,
};

// Test messages show the number.
inline std::ostream& operator<<(std::ostream& out, ControlId id) {
    return out << static_cast<int>(id);
}

inline void SetControlId(QWidget* control, ControlId id) {
    control->setProperty("controlId", static_cast<int>(id));
}

// Puts a control into `parent` at `area` (pixels) with its id (None: no id).
template <typename T>
T* Place(QWidget* parent, T* control, ControlId id, QRect area) {
    control->setParent(parent);
    control->setGeometry(area);
    if (id != ControlId::None) {
        SetControlId(control, id);
    }
    return control;
}

inline ControlId ControlIdOf(const QWidget* control) {
    return static_cast<ControlId>(control->property("controlId").toInt());
}

// The control with that id inside `root` (root itself included); null when there is none.
template <typename T = QWidget>
T* FindControl(QWidget* root, ControlId id) {
    if (ControlIdOf(root) == id) {
        return qobject_cast<T*>(root);
    }
    for (auto* child : root->findChildren<QWidget*>()) {
        if (ControlIdOf(child) == id) {
            return qobject_cast<T*>(child);
        }
    }
    return nullptr;
}

}  // namespace scalindo::ui
