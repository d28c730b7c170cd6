// "Output": the editor of one further output. It has the main window's format and size
// controls plus the size rules of its own (longest edge, shortest edge, fill with a crop
// placement), the quality or a file-size target, JPEG settings, sharpening, never larger,
// metadata, and the name template with a live example of the first listed file's name.
// Fields it does not show (background, colours) are kept as they were handed in.
#pragma once

#include <QDialog>
#include <string>

#include "engine/record/OutputRecipe.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace scalindo::ui {

// The size choices of the editor, in the order shown.
enum class SizeChoice { Original, Box, Percent, LongEdge, ShortEdge, Fill };

class OutputEditor : public QDialog {
    Q_OBJECT

public:
    explicit OutputEditor(QWidget* parent = nullptr);

    void setRecipe(const OutputRecipe& recipe);
    // The recipe as the controls show it.
    OutputRecipe recipe() const;
    // The file the name example is made for (empty: an example name).
    void setExampleFile(const std::string& path);

    QComboBox* formatBox() const { return m_format; }
    QComboBox* sizeBox() const { return m_size; }
    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }
    QDoubleSpinBox* percentBox() const { return m_percent; }
    QCheckBox* keepAspectCheck() const { return m_keepAspect; }
    QCheckBox* matchSidesCheck() const { return m_matchSides; }
    QCheckBox* noEnlargeCheck() const { return m_noEnlarge; }
    QComboBox* cropBox() const { return m_crop; }
    QSpinBox* qualityBox() const { return m_quality; }
    QSpinBox* targetBox() const { return m_target; }
    QDoubleSpinBox* sharpenBox() const { return m_sharpen; }
    QComboBox* chromaBox() const { return m_chroma; }
    QCheckBox* progressiveCheck() const { return m_progressive; }
    QCheckBox* neverLargerCheck() const { return m_neverLarger; }
    QCheckBox* stripCheck() const { return m_strip; }
    QLineEdit* labelField() const { return m_label; }
    QLineEdit* nameField() const { return m_name; }
    QLabel* exampleLabel() const { return m_example; }
    QPushButton* okButton() const { return m_ok; }

    SizeChoice sizeChoice() const;
    void setSizeChoice(SizeChoice choice);

private:
    QWidget* buildSizePart();
    QWidget* buildEncodingPart();
    QWidget* buildNamePart();
    void describeControls();
    void showSizeFields();
    void showFormatFields();
    void showExample();
    bool isJpeg() const;

    QComboBox* m_format = nullptr;
    QComboBox* m_size = nullptr;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QDoubleSpinBox* m_percent = nullptr;
    QCheckBox* m_keepAspect = nullptr;
    QCheckBox* m_matchSides = nullptr;
    QCheckBox* m_noEnlarge = nullptr;
    QComboBox* m_crop = nullptr;
    QSpinBox* m_quality = nullptr;
    QSpinBox* m_target = nullptr;
    QDoubleSpinBox* m_sharpen = nullptr;
    QComboBox* m_chroma = nullptr;
    QCheckBox* m_progressive = nullptr;
    QCheckBox* m_neverLarger = nullptr;
    QCheckBox* m_strip = nullptr;
    QLineEdit* m_label = nullptr;
    QLineEdit* m_name = nullptr;
    QLabel* m_example = nullptr;
    QPushButton* m_ok = nullptr;

    OutputRecipe m_given;  // what was handed in: the fields not shown, and exact values kept
    std::string m_exampleFile;
};

}  // namespace scalindo::ui
