// "Confirm": asks what to do with an output file that already exists. The dialog only records
// which of its five buttons was pressed; the batch runner turns that answer into its rule.
#pragma once

#include <QDialog>
#include <QString>

#include "engine/output/Overwrite.h"

class QPushButton;

namespace scalindo::ui {

class ElidedLabel;

class CDlgOverwrite : public QDialog {
    Q_OBJECT

public:
    explicit CDlgOverwrite(QWidget* parent = nullptr);

    // The path shown under the question; set before the dialog runs.
    void setFile(const QString& path);
    // The button pressed (an OverwriteValue); OverwriteAsk until one was. Only meaningful
    // after the dialog was accepted: Escape and the close box reject it.
    int answer() const { return m_nAnswer; }

    QPushButton* button(OverwriteValue answer) const;

private:
    void buildControls();
    void OnAnswer(int answer);

    int m_nAnswer = OverwriteAsk;
    ElidedLabel* m_lblFile = nullptr;
};

// Runs the question for `path` and returns the answer (an OverwriteValue): the button's answer,
// or OverwriteCancel when the dialog was dismissed without one.
int AskOverwrite(QWidget* parent, const QString& path);

}  // namespace scalindo::ui
