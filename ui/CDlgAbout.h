// "About Vandrel Scalindo": the product name and version, a notice line, the licence and the
// libraries the program runs on, with their versions.
#pragma once

#include <QCoreApplication>
#include <QDialog>

namespace scalindo::ui {

// Settings of this build, shown in the About box.
inline constexpr char kNotice[] =
    QT_TRANSLATE_NOOP("Window", "Batch image resizer and format converter");

// "Qt 6.4.2, ImageMagick 6.9.11-60, LibRaw 0.20.2": the libraries this run uses.
QString LibraryVersionsText();

class CDlgAbout : public QDialog {
    Q_OBJECT

public:
    explicit CDlgAbout(QWidget* parent = nullptr);

private:
    void buildTexts();
    void buildDetails();
    void buildButtons();
};

}  // namespace scalindo::ui
