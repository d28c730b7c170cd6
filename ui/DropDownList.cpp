/*
 * Gives a combo box's list fixed row heights and the look's list colours. SetUpDropDownList
 * installs a delegate for the rows and an event filter on the window around the list; both are
 * children of the box and go with it.
 */
#include "ui/DropDownList.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QStyledItemDelegate>

#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width still comes from the style, only the height is fixed.
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kDropDownRowHeight);
    }
};

// The combo box gives its list window the menu's palette whenever its own palette changes;
// the grey goes back on each time the list opens.
class GreyListWindow : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            QPalette grey = window->palette();
            // Read at each opening, so the list follows a desktop palette that has changed
            // meanwhile.
            const QColor background = CurrentLookColors().list;
            for (auto role :
                 {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button}) {
                grey.setColor(role, background);
            }
            grey.setColor(QPalette::Text, grey.color(QPalette::WindowText));
            window->setPalette(grey);
        }
        // The event is only observed; returning true would keep the window from handling its own
        // Show.
        return false;
    }
};

}  // namespace

void SetUpDropDownList(QComboBox* box) {
    box->setItemDelegate(new FixedRowDelegate(box));
    QWidget* listWindow = box->view()->parentWidget();
    listWindow->installEventFilter(new GreyListWindow(box));
}

}  // namespace scalindo::ui
