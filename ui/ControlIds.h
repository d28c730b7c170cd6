// Controls carry their numeric ids, so that commands and tests can find them by number.
#pragma once

#include <QRect>
#include <QWidget>

namespace scalindo::ui {

inline void SetControlId(QWidget* control, int id) {
    control->setProperty("controlId", id);
}

// Puts a control into `parent` at `area` (pixels) with its id (0: none).
template <typename T>
T* Place(QWidget* parent, T* control, int id, QRect area) {
    control->setParent(parent);
    control->setGeometry(area);
    if (id != 0) {
        SetControlId(control, id);
    }
    return control;
}

inline int ControlId(const QWidget* control) {
    return control->property("controlId").toInt();
}

// The control with that id inside `root` (root itself included); null when there is none.
template <typename T = QWidget>
T* FindControl(QWidget* root, int id) {
    if (ControlId(root) == id) {
        return qobject_cast<T*>(root);
    }
    for (auto* child : root->findChildren<QWidget*>()) {
        if (ControlId(child) == id) {
            return qobject_cast<T*>(child);
        }
    }
    return nullptr;
}

}  // namespace scalindo::ui
