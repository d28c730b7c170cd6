// The resize panel under "In Percentage": "Percentage" shows and takes a percentage (100 keeps
// the size, 50 halves it) while the record keeps the scale factor (0.5). It stands where the
// pixel panel stands; the main dialog shows one of them.
#pragma once

#include <QDialog>

#include "engine/record/ProjectConfig.h"
#include "ui/ExchangeDirection.h"

class QLineEdit;

namespace scalindo::ui {

class SpinButton;

// The percentages the field takes: from 1 % up to what makes a 1-pixel side as long as a
// picture's side may be.
double MinPercent();
double MaxPercent();

// One step of the percentage spin from `current` percent, +1 or -1: to the next multiple of
// 1 below 100 %, of 10 up to 1000 %, of 100 beyond, kept within the range above.
double StepPercentValue(double current, int delta);

// A percentage as the field shows it: the locale's decimal sign, at most two decimals, no
// digit grouping ("50", "12.5").
QString PercentText(double percent);

class CDlgResizePercent : public QDialog {
    Q_OBJECT
public:
    explicit CDlgResizePercent(QWidget* parent);

    // ToRecord: the field into the record; ToControls: the record into the field. Always true.
    bool ExchangeConfig(ExchangeDirection direction, ProjectConfig& config);
    // A step of the spin (StepPercentValue); an empty field stays empty.
    void OnDeltaPosPercent(int delta);

    QLineEdit* percentField() const { return m_editPercent; }
    SpinButton* percentSpin() const { return m_spinPercent; }

private:
    QLineEdit* m_editPercent;
    SpinButton* m_spinPercent;
};

}  // namespace scalindo::ui
