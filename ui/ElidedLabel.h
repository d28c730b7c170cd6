// A single-line label that shortens a long text in its middle with an ellipsis, so that both
// the start of a path and its file name stay in sight. text() keeps the whole text; the text
// is always plain, never markup.
#pragma once

#include <QLabel>

namespace scalindo::ui {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // What the label shows at its present width.
    QString shownText() const;
    // Any width will do: the text shortens to fit.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace scalindo::ui
