// A pair of up and down arrows attached to the right edge of an edit field. It only reports
// steps; what a step does to the field is up to its owner. The up and down arrow keys in the
// field step as the arrows do.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace scalindo::ui {

class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent = nullptr);

    // Takes `field` as the buddy: the arrows stand at its right edge, over the field's
    // height, and the field gives up that width.
    void attachTo(QLineEdit* field);
    QLineEdit* buddy() const { return m_buddy; }

signals:
    // +1 for up, -1 for down.
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    QLineEdit* m_buddy = nullptr;
};

}  // namespace scalindo::ui
