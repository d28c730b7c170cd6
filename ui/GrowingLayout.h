// The main window's controls when the window is larger than its default size: each control
// takes a fixed share of the extra width and height, as a move, a growth or both. At the
// default size every control stands exactly where it was placed.
#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace scalindo::ui {

// Shares (0..1) of the extra width and height.
struct Growth {
    double moveX = 0;
    double moveY = 0;
    double growWidth = 0;
    double growHeight = 0;
};

class GrowingLayout {
public:
    explicit GrowingLayout(QSize defaultSize) : m_default(defaultSize) {}

    // `control` as it stands now is its place at the default size.
    void add(QWidget* control, Growth growth);
    // Places every control for a window of `size` (never below the default size).
    void apply(QSize size) const;
    // The extra room of a window of `size`.
    QSize extra(QSize size) const;

private:
    struct Item {
        QWidget* control;
        QRect place;
        Growth growth;
    };
    QSize m_default;
    std::vector<Item> m_items;
};

}  // namespace scalindo::ui
