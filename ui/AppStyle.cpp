/*
 * Wraps a base style and overrides its mnemonic underline hint and its marking of keyboard focus.
 * An application-wide event filter follows the Alt key and keeps its state in one flag, which
 * styleHint() reports at painting time, so a change of the flag has to be followed by repaints.
 * The two drawing overrides pass other elements through to the base style and share one
 * ring-drawing helper.
 */
#include "ui/AppStyle.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace scalindo::ui {
namespace {

void DrawRing(QPainter* painter, const QRect& area, const QPalette& palette) {
    painter->save();
    // With a two-pixel pen centred one pixel inside the edge, the ring covers whole pixels, so it
    // needs no smoothing.
    painter->setRenderHint(QPainter::Antialiasing, false);
    QPen pen(FocusRingColor(palette), kFocusRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // The pen straddles the rectangle's edge: move it in by half its width.
    painter->drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter->restore();
}

}  // namespace

QColor FocusRingColor(const QPalette& palette) {
    // The Active group keeps the ring the same colour in an inactive window. A factor of 130
    // divides the brightness by 1.3, so 208 becomes 160.
    return palette.color(QPalette::Active, QPalette::Highlight).darker(130);
}

AppStyle::AppStyle(QStyle* base)
    : QProxyStyle(base != nullptr ? base : QStyleFactory::create(QStringLiteral("Fusion"))) {
    // The application object must exist by now. A filter on it sees key events whichever widget
    // has the focus.
    qApp->installEventFilter(this);
}

int AppStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
    if (hint == SH_UnderlineShortcut) {
        return m_showMnemonics ? 1 : 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    // The button is painted first; otherwise it would cover the ring.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && (option->state & State_HasFocus) &&
        (option->state & State_KeyboardFocusChange)) {
        DrawRing(painter, option->rect.adjusted(1, 1, -1, -1), option->palette);
    }
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // Check boxes, radio buttons and list rows: a plain ring instead of a faint one, once
        // the keyboard has moved the focus (as Fusion's own).
        if (option->state & State_KeyboardFocusChange) {
            DrawRing(painter, option->rect, option->palette);
        }
        // The base style is skipped even when no ring was drawn, so its own focus mark does not
        // appear after a mouse click.
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool AppStyle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Alt) {
                showMnemonics(event->type() == QEvent::KeyPress);
            }
            break;
        }
        // After Alt+Tab the release of Alt may go to another application, which would leave the
        // underlines on.
        case QEvent::ApplicationDeactivate:
            showMnemonics(false);
            break;
        default:
            break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

void AppStyle::showMnemonics(bool show) {
    // Auto-repeat and delivery to several objects bring the same key state here repeatedly; only a
    // real change repaints.
    if (show == m_showMnemonics) {
        return;
    }
    m_showMnemonics = show;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            window->update();
            for (QWidget* child : window->findChildren<QWidget*>()) {
                child->update();
            }
        }
    }
}

}  // namespace scalindo::ui
