/*
 * Draws a one-line text as a link and turns mouse events into colour changes, a delayed tooltip
 * and a click. The enter, leave, press and release handlers update m_hovering and m_pressed and
 * request a repaint; currentColour() derives the pen colour from those flags and the enabled
 * state. A completed click hands the target to m_openUrl, which is the desktop's opener unless
 * another one was set, and then emits clicked().
 */
#include "ui/CHyperLink.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

// A 14-pixel cell height, the size the links were drawn at; "Arial" resolves to the
// metric-compatible Liberation Sans.
QFont LinkFont() {
    QFont font(QStringLiteral("Arial"));
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void OpenWithShell(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

}  // namespace

CHyperLink::CHyperLink(QWidget* parent) : QLabel(parent), m_openUrl(OpenWithShell) {
    setFont(LinkFont());
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    m_tooltipTimer.setSingleShot(true);
    m_tooltipTimer.setInterval(kTooltipDelayMs);
    connect(&m_tooltipTimer, &QTimer::timeout, this, &CHyperLink::showTooltip);
    // Read once, when the link is created; a later change of the look does not reach m_linkColour.
    if (!CurrentLookColors().dialogGrey) {
        m_linkColour = QApplication::palette().color(QPalette::Link);  // blue is lost on dark
    }
}

void CHyperLink::setLinkText(const QString& text) {
    setText(text);
    fitToText();
}

void CHyperLink::fitToText() {
    // Keeps the top-left corner; 3 spare pixels right and below.
    QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    resize(text.width() + 3, text.height() + 3);
}

void CHyperLink::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    // Catches a text or font set since the last fit, as setText() alone does not call fitToText().
    fitToText();
}

QColor CHyperLink::currentColour() const {
    if (!isEnabled()) {
        return palette().color(QPalette::Active, QPalette::Dark);
    }
    if (m_hovering) {
        // The pressed colour needs both flags, so an m_pressed still set after the mouse has left
        // does not colour the text.
        return m_pressed ? m_pressedColour : m_hoverColour;
    }
    return m_linkColour;
}

void CHyperLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), CurrentLookColors().panel);
    painter.setFont(font());
    painter.setPen(currentColour());
    painter.drawText(QRect(1, 0, width() - 1, height()), Qt::AlignLeft | Qt::AlignTop, text());
}

void CHyperLink::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    m_hovering = true;
    // Coming in with the left button already held shows the pressed colour at once.
    m_pressed = (event->buttons() & Qt::LeftButton) != 0;
    if (!m_target.isEmpty()) {
        m_tooltipTimer.start();
    }
    update();
}

void CHyperLink::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    m_tooltipTimer.stop();
    QToolTip::hideText();
    m_hovering = false;
    update();
}

void CHyperLink::showTooltip() {
    // The target may have been cleared while the timer ran, so it is tested again.
    if (m_hovering && !m_target.isEmpty()) {
        QToolTip::showText(QCursor::pos(), m_target, this, rect(), kTooltipShownMs);
    }
}

void CHyperLink::press() {
    m_pressed = true;
    update();
}

void CHyperLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // The widget keeps the mouse until the release, wherever it goes.
    press();
}

// Qt sends this event in place of the second press of a double click, so the pressed state is set
// here too.
void CHyperLink::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && isEnabled()) {
        press();
    }
}

void CHyperLink::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    QPointF at = event->position();
    // The position is relative to the widget, so a drag off to the left gives a negative x;
    // releasing there cancels the click.
    bool inside = at.x() >= 0 && at.y() >= 0 && at.x() <= width() && at.y() <= height();
    m_pressed = false;
    m_hovering = inside;
    update();
    if (!isEnabled() || !inside) {
        return;
    }
    if (!m_target.isEmpty() && m_openOnClick) {
        m_openUrl(QUrl(m_target));
    }
    // Emitted also with an empty target or with opening switched off, so a listener can act in
    // place of the opener.
    emit clicked();
}

void CHyperLink::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

}  // namespace scalindo::ui
