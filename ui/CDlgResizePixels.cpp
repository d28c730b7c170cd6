#include "ui/ResizePanels.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>

#include "ui/SpinButton.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/FieldParse.h"

namespace scalindo::ui {
namespace {

// The smallest factor a step leaves: 0.01 as a single holds it.
constexpr double kPercentMin = 0.009999999776482582;
constexpr double kPercentMax = 99999;

// A check box takes at least the width its text needs with this font.
QCheckBox* PlaceCheck(QWidget* parent, const char* text, int id, QRect area) {
    auto* box = Place(parent, new QCheckBox(QString::fromLatin1(text)), id, area);
    box->resize(std::max(area.width(), box->sizeHint().width()), area.height());
    return box;
}

// The panel's size: the template's, or wider when a text needs more room.
void FitPanel(QWidget* panel) {
    panel->resize(std::max(panel->width(), panel->childrenRect().right() + 1), panel->height());
}

void InitPanel(QDialog* panel) {
    panel->setWindowFlags(Qt::Widget);
    ApplyDialogLook(panel);
    panel->resize(DialogUnits(0, 0, 393, 32).size());
    panel->hide();
    SwallowEnterEscape(panel);
}

// The factor in the "Percentage" field: "50%" is 0.5, and the desktop's decimal comma counts.
double ReadFactor(const QString& text) {
    return ParseScaleText(text, QLocale().decimalPoint());
}

QLineEdit* MakeField(QWidget* panel, int id, int y) {
    auto* field = Place(panel, new QLineEdit, id, DialogUnits(42, y, 40, 12));
    // The arrows take the spin's place at the field's right edge (84..95 dialog units).
    field->setGeometry(field->geometry().adjusted(0, 0, DialogUnitsX(95) - DialogUnitsX(82), 0));
    return field;
}

SpinButton* AttachSpin(QWidget* panel, QLineEdit* field, int id) {
    auto* spin = Place(panel, new SpinButton, id, DialogUnits(84, 4, 11, 14));
    spin->AttachTo(field);
    return spin;
}

}  // namespace

int32_t StepPixelValue(int32_t current, int delta, bool wrap) {
    if (current < kPixelSpinMin) {
        return kPixelSpinMin;
    }
    if (current > kPixelSpinMax) {
        return kPixelSpinMax;
    }
    int64_t next = int64_t{current} + delta;
    if (next > kPixelSpinMax) {
        return wrap ? kPixelSpinMin : kPixelSpinMax;
    }
    if (next < kPixelSpinMin) {
        return wrap ? kPixelSpinMax : kPixelSpinMin;
    }
    return static_cast<int32_t>(next);
}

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

CDlgResizePixels::CDlgResizePixels(QWidget* parent) : QDialog(parent) {
    InitPanel(this);
    m_editWidth = MakeField(this, 1027, 4);
    m_editHeight = MakeField(this, 1028, 18);
    m_spinWidth = AttachSpin(this, m_editWidth, 1035);
    m_spinHeight = AttachSpin(this, m_editHeight, 1030);
    Place(this, new QLabel(QStringLiteral("New Width")), 0, DialogUnits(0, 7, 36, 8));
    Place(this, new QLabel(QStringLiteral("New Height")), 0, DialogUnits(0, 20, 38, 8));
    m_chkMatchLongSides = PlaceCheck(this, "Switch Width and Height to match long sides", 1032,
                                     DialogUnits(103, 7, 157, 10));
    m_chkKeepAspect = PlaceCheck(this, "Preserve Aspect Ratio", 1033, DialogUnits(103, 20, 87, 10));
    m_chkNoEnlarge = PlaceCheck(this, "Don't resize when original size is less then the new one",
                                1034, DialogUnits(202, 20, 191, 10));
    FitPanel(this);
    setTabOrder(m_editWidth, m_editHeight);
    setTabOrder(m_editHeight, m_chkMatchLongSides);
    setTabOrder(m_chkMatchLongSides, m_chkKeepAspect);
    setTabOrder(m_chkKeepAspect, m_chkNoEnlarge);

    m_editWidth->setText(QString::number(m_nWidth));
    m_editHeight->setText(QString::number(m_nHeight));
    connect(m_spinWidth, &SpinButton::stepped, this,
            [this](int delta) { OnStep(m_editWidth, delta, false); });
    connect(m_spinHeight, &SpinButton::stepped, this,
            [this](int delta) { OnStep(m_editHeight, delta, true); });
}

void CDlgResizePixels::OnStep(QLineEdit* field, int delta, bool wrap) {
    field->setText(QString::number(StepPixelValue(ParseLeadingInt(field->text()), delta, wrap)));
}

bool CDlgResizePixels::ExchangeConfig(bool save, ProjectConfig& config) {
    if (save) {
        m_nWidth = ParseLeadingInt(m_editWidth->text());
        m_nHeight = ParseLeadingInt(m_editHeight->text());
        config.nWidth = m_nWidth;
        config.nHeight = m_nHeight;
        config.bMatchLongSides = m_chkMatchLongSides->isChecked() ? 1 : 0;
        config.bKeepAspect = m_chkKeepAspect->isChecked() ? 1 : 0;
        config.bNoEnlarge = m_chkNoEnlarge->isChecked() ? 1 : 0;
        return true;
    }
    m_nWidth = config.nWidth;
    m_nHeight = config.nHeight;
    m_editWidth->setText(QString::number(m_nWidth));
    m_editHeight->setText(QString::number(m_nHeight));
    m_chkMatchLongSides->setChecked(config.bMatchLongSides != 0);
    m_chkKeepAspect->setChecked(config.bKeepAspect != 0);
    m_chkNoEnlarge->setChecked(config.bNoEnlarge != 0);
    return true;
}

CDlgResizePercent::CDlgResizePercent(QWidget* parent) : QDialog(parent) {
    InitPanel(this);
    m_editPercent = MakeField(this, 1033, 4);
    m_spinPercent = AttachSpin(this, m_editPercent, 1031);
    Place(this, new QLabel(QStringLiteral("Percentage")), 0, DialogUnits(0, 7, 38, 8));
    connect(m_spinPercent, &SpinButton::stepped, this, &CDlgResizePercent::OnDeltaPosPercent);
}

void CDlgResizePercent::OnDeltaPosPercent(int delta) {
    const QString text = m_editPercent->text();
    if (text.isEmpty()) {
        return;
    }
    m_editPercent->setText(QString::number(StepPercentValue(ReadFactor(text), delta), 'f', 2));
}

bool CDlgResizePercent::ExchangeConfig(bool save, ProjectConfig& config) {
    if (save) {
        config.fScale = static_cast<float>(ReadFactor(m_editPercent->text()));
        return true;
    }
    m_editPercent->setText(QString::number(static_cast<double>(config.fScale), 'f', 2));
    return true;
}

}  // namespace scalindo::ui
