// A static text that acts as a link: drawn in the link colour, red under the mouse, purple
// while pressed on; a hand cursor; its target in a tooltip after 1.2 s, hidden after 1.6 s;
// a press and a release inside it open the target and emit clicked().
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <functional>

namespace scalindo::ui {

class CHyperLink : public QLabel {
    Q_OBJECT

public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit CHyperLink(QWidget* parent = nullptr);

    // What a click opens, also the tooltip's text; empty for none.
    void SetTarget(const QString& target) { m_target = target; }
    const QString& target() const { return m_target; }
    void setOpenOnClick(bool open) { m_openOnClick = open; }
    // Replaces the shell call that opens the target.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }
    // Sets the text and fits the control to it.
    void setLinkText(const QString& text);

    QColor currentColour() const;
    bool hovering() const { return m_hovering; }

    static constexpr int kTooltipDelayMs = 1200;
    static constexpr int kTooltipShownMs = 1600;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();
    void showTooltip();
    void press();

    QString m_target;
    bool m_openOnClick = true;
    bool m_hovering = false;
    bool m_pressed = false;
    UrlOpener m_openUrl;
    QTimer m_tooltipTimer;

    QColor m_linkColour{0, 0, 255};
    QColor m_hoverColour{255, 0, 0};
    QColor m_pressedColour{200, 0, 225};
};

}  // namespace scalindo::ui
