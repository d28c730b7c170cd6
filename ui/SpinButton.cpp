/*
 * Reports arrow clicks and the Up and Down keys of an attached line edit through one signal,
 * stepped, and leaves the field's text alone. The keys count only after attachTo has stored the
 * field and installed the event filter on it.
 */
#include "ui/SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include "resources/Strings.h"
#include "ui/Accessibility.h"

namespace scalindo::ui {

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (auto* arrow : {m_up, m_down}) {
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setIconSize(QSize(7, 7));
    }
    Describe(m_up, IDS_TIP_STEP, IDS_NAME_STEP_UP);
    Describe(m_down, IDS_TIP_STEP, IDS_NAME_STEP_DOWN);
    connect(m_up, &QToolButton::clicked, this, [this] { emit stepped(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void SpinButton::attachTo(QLineEdit* field) {
    m_buddy = field;
    // Both geometries are relative to a parent, so the two widgets need the same one. With width
    // 17, a field at x 10 and 100 wide shrinks to 83, and the arrows start at 109 + 1 - 17 = 93.
    QRect area = field->geometry();
    int width = this->width() > 0 ? this->width() : 17;
    field->setGeometry(area.adjusted(0, 0, -width, 0));
    setGeometry(area.right() + 1 - width, area.top(), width, area.height());
    field->installEventFilter(this);
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            emit stepped(key == Qt::Key_Up ? +1 : -1);
            // Consumes the key so that the field doesn't handle it too.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // An odd pixel goes to the lower arrow: height 21 gives 10 and 11.
    int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

}  // namespace scalindo::ui
