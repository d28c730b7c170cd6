// The program's style: Fusion, with two things the keyboard needs. Mnemonic underlines show
// while Alt is held (so the window looks as it always did until the user reaches for a
// mnemonic), and the control with the keyboard focus carries a ring that can be seen.
#pragma once

#include <QProxyStyle>

namespace scalindo::ui {

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes `base` (Fusion when null) and watches the application's Alt key.
    explicit AppStyle(QStyle* base = nullptr);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

    bool mnemonicsShown() const { return m_showMnemonics; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMnemonics(bool show);

    bool m_showMnemonics = false;
};

// The colour and width of the focus ring.
QColor FocusRingColor(const QPalette& palette);
constexpr int kFocusRingWidth = 2;

}  // namespace scalindo::ui
