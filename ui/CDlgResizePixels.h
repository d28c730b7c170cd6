// The resize panel under "In Pixels": a target size in pixels with three options. It stands
// where the percentage panel stands; the main dialog shows one of them.
#pragma once

#include <QDialog>
#include <cstdint>

#include "engine/record/ProjectConfig.h"
#include "ui/ExchangeDirection.h"

class QCheckBox;
class QLineEdit;

namespace scalindo::ui {

class SpinButton;

// Spin ranges of the pixel fields.
constexpr int32_t kPixelSpinMin = 1;
constexpr int32_t kPixelSpinMax = 999'999'999;

// One step of a pixel spin from the number its field shows. A start outside the range (or a
// field without a number, read as 0) moves to the nearest end of the range; inside it the
// width stops at the ends and the height wraps around.
int32_t StepPixelValue(int32_t current, int delta, bool wrap);

// "New Width", "New Height" and the three size options.
class CDlgResizePixels : public QDialog {
    Q_OBJECT
public:
    explicit CDlgResizePixels(QWidget* parent);

    // ToRecord: the controls into the record; ToControls: the record into the controls.
    // Always true.
    bool ExchangeConfig(ExchangeDirection direction, ProjectConfig& config);

    QLineEdit* widthField() const { return m_editWidth; }
    QLineEdit* heightField() const { return m_editHeight; }
    SpinButton* widthSpin() const { return m_spinWidth; }
    SpinButton* heightSpin() const { return m_spinHeight; }

private:
    void OnStep(QLineEdit* field, int delta, bool wrap);

    int32_t m_nWidth = 640;
    int32_t m_nHeight = 480;
    QLineEdit* m_editWidth;
    QLineEdit* m_editHeight;
    SpinButton* m_spinWidth;
    SpinButton* m_spinHeight;
    QCheckBox* m_chkMatchLongSides;
    QCheckBox* m_chkKeepAspect;
    QCheckBox* m_chkNoEnlarge;
};

}  // namespace scalindo::ui
