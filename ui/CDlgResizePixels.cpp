/*
 * Connects two pixel fields, their spins and three check boxes to the size settings of the record.
 * The constructor builds the controls and fills the fields from the member defaults;
 * ExchangeConfig then copies values either way. A spin step goes from the field's text through
 * OnStep and StepPixelValue back into the text, without touching the members or the record. Until
 * the next ExchangeConfig the members can therefore differ from what the fields show.
 */
#include "ui/CDlgResizePixels.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "resources/Strings.h"
#include "ui/Accessibility.h"
#include "ui/ControlIds.h"
#include "ui/DialogLook.h"
#include "ui/FieldParse.h"
#include "ui/PlaceControls.h"
#include "ui/ResizePanelLayout.h"
#include "ui/SpinButton.h"

namespace scalindo::ui {
namespace {

// The panel's size: the template's, or wider when a text needs more room.
void FitPanel(QWidget* panel) {
    // QRect::right() is the last pixel inside the rectangle, hence the + 1: children ending at
    // pixel 599 need a width of 600.
    panel->resize(std::max(panel->width(), panel->childrenRect().right() + 1), panel->height());
}

}  // namespace

int32_t StepPixelValue(int32_t current, int delta, bool wrap) {
    // A start outside the range ignores delta: 0 goes to 1 even on a step down.
    if (current < kPixelSpinMin) {
        return kPixelSpinMin;
    }
    if (current > kPixelSpinMax) {
        return kPixelSpinMax;
    }
    // The sum is 64 bits wide, so the range checks below see the true value even where a 32-bit
    // sum would overflow.
    int64_t next = int64_t{current} + delta;
    if (next > kPixelSpinMax) {
        // At 999,999,999 a step of +1 gives 1 with wrap and stays put without it; at 1, a step of
        // -1 gives 999,999,999 or stays at 1.
        return wrap ? kPixelSpinMin : kPixelSpinMax;
    }
    if (next < kPixelSpinMin) {
        return wrap ? kPixelSpinMax : kPixelSpinMin;
    }
    return static_cast<int32_t>(next);
}

CDlgResizePixels::CDlgResizePixels(QWidget* parent) : QDialog(parent) {
    InitResizePanel(this);
    m_editWidth = MakeNumberField(this, ControlId::NewWidth, 4);
    m_editHeight = MakeNumberField(this, ControlId::NewHeight, 18);
    m_spinWidth = AttachSpin(this, m_editWidth, ControlId::WidthSpin);
    m_spinHeight = AttachSpin(this, m_editHeight, ControlId::HeightSpin);
    Place(this, new QLabel(QCoreApplication::translate("Window", "New &Width")), ControlId::None,
          DialogUnits(0, 7, 36, 8))
        ->setBuddy(m_editWidth);
    Place(this, new QLabel(QCoreApplication::translate("Window", "New &Height")), ControlId::None,
          DialogUnits(0, 20, 38, 8))
        ->setBuddy(m_editHeight);
    m_chkMatchLongSides =
        MakeCheck(this, QT_TRANSLATE_NOOP("Window", "Switch Width and Height to &match long sides"),
                  ControlId::MatchLongSides, DialogUnits(103, 7, 157, 10));
    m_chkKeepAspect = MakeCheck(this, QT_TRANSLATE_NOOP("Window", "Pr&eserve Aspect Ratio"),
                                ControlId::KeepAspect, DialogUnits(103, 20, 87, 10));
    m_chkNoEnlarge = MakeCheck(
        this,
        QT_TRANSLATE_NOOP("Window", "&Don't resize when original size is less then the new one"),
        ControlId::NoEnlarge, DialogUnits(202, 20, 191, 10));
    Describe(m_editWidth, IDS_TIP_WIDTH, IDS_NAME_WIDTH);
    Describe(m_editHeight, IDS_TIP_HEIGHT, IDS_NAME_HEIGHT);
    Describe(m_chkMatchLongSides, IDS_TIP_MATCH_SIDES);
    Describe(m_chkKeepAspect, IDS_TIP_KEEP_ASPECT);
    Describe(m_chkNoEnlarge, IDS_TIP_NO_ENLARGE);
    // Measures the children, so it has to come after the last control is placed.
    FitPanel(this);
    // Each call puts its second widget right after its first, so the pairs must stay in chain
    // order.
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

bool CDlgResizePixels::ExchangeConfig(ExchangeDirection direction, ProjectConfig& config) {
    if (direction == ExchangeDirection::ToRecord) {
        // The parsed numbers are stored as they are; the spin range applies only to steps.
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
    // A nonzero flag of whatever value counts as set, and storing it again turns it into 1.
    m_chkMatchLongSides->setChecked(config.bMatchLongSides != 0);
    m_chkKeepAspect->setChecked(config.bKeepAspect != 0);
    m_chkNoEnlarge->setChecked(config.bNoEnlarge != 0);
    return true;
}

}  // namespace scalindo::ui
