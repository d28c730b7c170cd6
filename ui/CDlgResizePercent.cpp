/*
 * Converts between a percentage typed in a text field and the scale factor in the record, and
 * steps the field by a spin. Stepping and storing both read the text through ReadFactor; stepping
 * and loading both write it through PercentText. The field's text is the panel's only copy of the
 * value, so it is parsed again on each use.
 */
#include "ui/CDlgResizePercent.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "engine/picture/PictureLimits.h"
#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/FieldParse.h"
#include "ui/ResizePanelLayout.h"
#include "ui/SpinButton.h"

namespace scalindo::ui {
namespace {

// The factor in the "Percentage" field: "50" and "50 %" are 0.5, and the desktop's decimal
// comma counts.
double ReadFactor(const QString& text) {
    return ParsePercentText(text, QLocale().decimalPoint());
}

double StepSize(double percent, int delta) {
    // Going down from a step's edge takes the smaller step: 100 goes to 99, 1000 to 990.
    const bool above = delta >= 0;
    if (above ? percent >= 1000 : percent > 1000) {
        return 100;
    }
    if (above ? percent >= 100 : percent > 100) {
        return 10;
    }
    return 1;
}

}  // namespace

double MinPercent() {
    return 1;
}

double MaxPercent() {
    return static_cast<double>(kMaxPictureSide) * 100;
}

// Snaps to a multiple of the step instead of adding the step: 55.5 goes up to floor(55.5) + 1 =
// 56, and 105 goes down with step 10 to (ceil(10.5) - 1) * 10 = 100.
double StepPercentValue(double current, int delta) {
    if (!std::isfinite(current)) {
        // Positive infinity starts from the maximum; negative infinity and NaN start from the
        // minimum, since NaN > 0 is false.
        current = current > 0 ? MaxPercent() : MinPercent();
    }
    const double step = StepSize(current, delta);
    const double next = delta >= 0 ? (std::floor(current / step) + 1) * step
                                   : (std::ceil(current / step) - 1) * step;
    return std::clamp(next, MinPercent(), MaxPercent());
}

QString PercentText(double percent) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(std::round(percent * 100) / 100, 'f', 2);
    // "50.00" shows as "50", "12.50" as "12.5".
    const QString point = locale.decimalPoint();
    // Trimming stops at the decimal sign, so zeros of the whole part survive: "100.00" becomes
    // "100." here and "100" below.
    while (text.contains(point) && text.endsWith(QLatin1Char('0'))) {
        text.chop(1);
    }
    if (text.endsWith(point)) {
        text.chop(point.size());
    }
    return text;
}

CDlgResizePercent::CDlgResizePercent(QWidget* parent) : QDialog(parent) {
    InitResizePanel(this);
    m_editPercent = MakeNumberField(this, ControlId::Percentage, 4);
    m_spinPercent = AttachSpin(this, m_editPercent, ControlId::PercentSpin);
    Place(this, new QLabel(QCoreApplication::translate("Window", "Per&centage")), ControlId::None,
          DialogUnits(0, 7, 38, 8))
        ->setBuddy(m_editPercent);
    Describe(m_editPercent, IDS_TIP_PERCENT, IDS_NAME_PERCENT);
    connect(m_spinPercent, &SpinButton::stepped, this, &CDlgResizePercent::OnDeltaPosPercent);
}

void CDlgResizePercent::OnDeltaPosPercent(int delta) {
    const QString text = m_editPercent->text();
    if (text.isEmpty()) {
        return;
    }
    // The factor turns into a percentage for the step: "50" reads as 0.5, steps up from 50 to 51
    // and shows as "51".
    m_editPercent->setText(PercentText(StepPercentValue(ReadFactor(text) * 100, delta)));
}

bool CDlgResizePercent::ExchangeConfig(ExchangeDirection direction, ProjectConfig& config) {
    if (direction == ExchangeDirection::ToRecord) {
        // Nothing above the range; zero and below stay, for the checks before a batch to refuse.
        const double factor = std::min(ReadFactor(m_editPercent->text()), MaxPercent() / 100);
        config.fScale = static_cast<float>(factor);
        return true;
    }
    // Rounding to two decimals hides the float's error: a stored 0.333 gives about 33.3000004 and
    // shows as "33.3".
    m_editPercent->setText(PercentText(static_cast<double>(config.fScale) * 100));
    return true;
}

}  // namespace scalindo::ui
