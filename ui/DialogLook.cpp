#include "ui/DialogLook.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace scalindo::ui {
namespace {

// Enter and Escape for one window; sees every key press of the application, so that it comes
// before the focused control.
class EnterEscapeFilter : public QObject {
public:
    EnterEscapeFilter(QWidget* dialog, EscapeKey escape)
        : QObject(dialog), dialog_(dialog), escape_(escape) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride &&
            type != QEvent::Polish) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != dialog_ && !dialog_->isAncestorOf(widget))) {
            return false;
        }
        if (type == QEvent::Polish) {
            // Enter presses no button here, so no button may look as if it would.
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                button->setAutoDefault(false);
                button->setDefault(false);
            }
            return false;
        }
        int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape && escape_ == EscapeKey::ClosesDialog) {
            return false;  // the dialog's own Escape: reject, which each dialog defines
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Escape) {
            return false;
        }
        event->accept();
        if (type != QEvent::KeyPress) {
            return false;
        }
        // Enter presses the button that has the focus, and nothing else.
        auto* button = qobject_cast<QAbstractButton*>(widget);
        if (key != Qt::Key_Escape && button != nullptr && button->hasFocus() &&
            button->isEnabled() && qobject_cast<QPushButton*>(button) != nullptr) {
            button->click();
        }
        return true;
    }

private:
    QWidget* dialog_;
    EscapeKey escape_;
};

int Round(double value) {
    return static_cast<int>(std::lround(value));
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& colour) {
    auto channel = [](double c) {
        c /= 255;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The grey serves when every text colour of the desktop reads on it as body text should.
bool TextsReadOnGrey(const QPalette& desktop) {
    constexpr double kBodyTextContrast = 4.5;
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        if (Contrast(desktop.color(QPalette::Active, role), DialogGrey()) < kBodyTextContrast) {
            return false;
        }
    }
    return true;
}

}  // namespace

LookColors CurrentLookColors() {
    const QPalette desktop = QApplication::palette();
    if (TextsReadOnGrey(desktop)) {
        return {true, DialogGrey(), DialogGrey(), FrameGrey()};
    }
    return {false, desktop.color(QPalette::Window), desktop.color(QPalette::Base),
            desktop.color(QPalette::Mid)};
}

QFont DialogFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    return font;
}

int DialogUnitsX(int x) {
    return Round(x * 1.5);
}
int DialogUnitsY(int y) {
    return Round(y * 1.625);
}

QRect DialogUnits(int x, int y, int width, int height) {
    int left = DialogUnitsX(x);
    int top = DialogUnitsY(y);
    return QRect(left, top, DialogUnitsX(x + width) - left, DialogUnitsY(y + height) - top);
}

void ApplyDialogLook(QWidget* widget) {
    widget->setFont(DialogFont());
    widget->setAutoFillBackground(true);
    if (!CurrentLookColors().dialogGrey) {
        return;  // the desktop's palette, as it is
    }
    QPalette palette = widget->palette();
    for (auto role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button}) {
        palette.setColor(role, DialogGrey());
    }
    // Disabled texts stay readable on the grey and on a button's lighter face.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, DisabledTextGrey());
    }
    widget->setPalette(palette);
}

void SwallowEnterEscape(QWidget* dialog, EscapeKey escape) {
    qApp->installEventFilter(new EnterEscapeFilter(dialog, escape));
}

}  // namespace scalindo::ui
