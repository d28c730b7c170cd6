// The resize panel under "In Percentage": "Percentage", the scale factor itself (1.00 keeps
// the size). It stands where the pixel panel stands; the main dialog shows one of them.
#pragma once

#include <QDialog>

#include "engine/ProjectConfig.h"
#include "ui/ExchangeDirection.h"

class QLineEdit;

namespace scalindo::ui {

class SpinButton;

// One step of the percentage spin: +1 or -1, kept within 0.01 (as a single) and 99999.
double StepPercentValue(double current, int delta);

class CDlgResizePercent : public QDialog {
    Q_OBJECT
public:
    explicit CDlgResizePercent(QWidget* parent);

    // ToRecord: the field into the record; ToControls: the record into the field. Always true.
    bool ExchangeConfig(ExchangeDirection direction, ProjectConfig& config);
    // A step of the spin: the field moves by one and keeps two decimals.
    void OnDeltaPosPercent(int delta);

    QLineEdit* percentField() const { return m_editPercent; }
    SpinButton* percentSpin() const { return m_spinPercent; }

private:
    QLineEdit* m_editPercent;
    SpinButton* m_spinPercent;
};

}  // namespace scalindo::ui
