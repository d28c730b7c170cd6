#include "ui/CDlgResizePercent.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/FieldParse.h"
#include "ui/ResizePanelLayout.h"
#include "ui/SpinButton.h"

namespace scalindo::ui {
namespace {

// The smallest factor a step leaves: 0.01 as a single holds it.
constexpr double kPercentMin = 0.009999999776482582;
constexpr double kPercentMax = 99999;

// The factor in the "Percentage" field: "50%" is 0.5, and the desktop's decimal comma counts.
double ReadFactor(const QString& text) {
    return ParseScaleText(text, QLocale().decimalPoint());
}

}  // namespace

double StepPercentValue(double current, int delta) {
    double next = current + (delta >= 0 ? 1 : -1);
    if (next < kPercentMin) {
        return kPercentMin;
    }
    if (next > kPercentMax) {
        return kPercentMax;
    }
    return next;
}

CDlgResizePercent::CDlgResizePercent(QWidget* parent) : QDialog(parent) {
    InitResizePanel(this);
    m_editPercent = MakeNumberField(this, ControlId::Percentage, 4);
    m_spinPercent = AttachSpin(this, m_editPercent, ControlId::PercentSpin);
    Place(this, new QLabel(QCoreApplication::translate("Window", "Percentage")), ControlId::None,
          DialogUnits(0, 7, 38, 8));
    connect(m_spinPercent, &SpinButton::stepped, this, &CDlgResizePercent::OnDeltaPosPercent);
}

void CDlgResizePercent::OnDeltaPosPercent(int delta) {
    const QString text = m_editPercent->text();
    if (text.isEmpty()) {
        return;
    }
    m_editPercent->setText(QString::number(StepPercentValue(ReadFactor(text), delta), 'f', 2));
}

bool CDlgResizePercent::ExchangeConfig(ExchangeDirection direction, ProjectConfig& config) {
    if (direction == ExchangeDirection::ToRecord) {
        config.fScale = static_cast<float>(ReadFactor(m_editPercent->text()));
        return true;
    }
    m_editPercent->setText(QString::number(static_cast<double>(config.fScale), 'f', 2));
    return true;
}

}  // namespace scalindo::ui
