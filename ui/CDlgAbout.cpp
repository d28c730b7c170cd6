/*
 * Builds the About dialog from fixed rectangles, without a layout: icon and version on top, detail
 * rows below, then a separator and the OK button. The constructor runs the three build steps,
 * applies the common look and fixes the size last. The controls are children of the dialog, which
 * deletes them. As nothing moves by itself, a longer text or a new row means adjusting the
 * rectangles below it and the dialog's height.
 */
#include "ui/CDlgAbout.h"

#include <libraw/libraw.h>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <magick/api.h>

#include "resources/Version.h"
#include "ui/DialogLook.h"
#include "ui/ModalFrame.h"

namespace scalindo::ui {
namespace {

QLabel* AddText(QWidget* parent, const QString& text, QRect rect, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    // Aligning at the top lets a one-line label start level with a taller text beside it.
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// The owner's icon (the main window's), else the application's.
QIcon ApplicationIcon(const QWidget* dialog) {
    QIcon icon = dialog->windowIcon();
    // windowIcon() already searches the parents and then the application, so the style's icon
    // appears only when none of them has one.
    return icon.isNull() ? dialog->style()->standardIcon(QStyle::SP_DesktopIcon) : icon;
}

}  // namespace

QString LibraryVersionsText() {
    // "ImageMagick 6.9.11-60 Q16 x86_64 ...": its name and version.
    const QStringList magick =
        QString::fromLatin1(GetMagickVersion(nullptr)).split(QLatin1Char(' '));
    // The versions are asked of the libraries at run time. value() gives an empty string if a word
    // is absent, where indexing would be out of range, and the single arg() call leaves any
    // percent sign inside a version untouched.
    return QStringLiteral("Qt %1, %2 %3, LibRaw %4")
        .arg(QString::fromLatin1(qVersion()), magick.value(0), magick.value(1),
             QString::fromLatin1(libraw_version()));
}

CDlgAbout::CDlgAbout(QWidget* parent) : QDialog(parent, kModalFrame) {
    setObjectName(QStringLiteral("CDlgAbout"));
    setWindowTitle(QCoreApplication::translate("Window", "About Vandrel Scalindo"));
    buildTexts();
    buildDetails();
    buildButtons();
    ApplyDialogLook(this);
    // The rows, the separator and the button all end at 228 (67 + 161, 7 + 221, 178 + 50), which
    // leaves the same margin of 7 as on the left. Below the button, 132 + 16 leaves 7 as well.
    setFixedSize(DialogUnits(0, 0, 235, 155).size());
}

void CDlgAbout::buildTexts() {
    auto* icon = new QLabel(this);
    icon->setGeometry(DialogUnits(7, 7, 21, 20));
    icon->setPixmap(ApplicationIcon(this).pixmap(32, 32));
    AddText(this,
            QCoreApplication::translate("Window", "Vandrel Scalindo Version %1")
                .arg(QString::fromLatin1(kVersion)),
            DialogUnits(46, 10, 143, 8), Qt::AlignHCenter);
    AddText(this, QCoreApplication::translate("Window", kNotice), DialogUnits(46, 25, 143, 8),
            Qt::AlignHCenter);
}

void CDlgAbout::buildDetails() {
    // Not static, so each new dialog takes its texts in the current language. The label is only
    // marked for translation here and looked up in the loop.
    const struct {
        const char* label;
        QString text;
        int top, height;
    } rows[] = {
        {QT_TRANSLATE_NOOP("Window", "Licence:"),
         QCoreApplication::translate(
             "Window", "Proprietary: all rights reserved by the Scalindo developers."),
         50, 16},
        {QT_TRANSLATE_NOOP("Window", "Libraries:"), LibraryVersionsText(), 72, 24},
    };
    for (const auto& row : rows) {
        AddText(this, QCoreApplication::translate("Window", row.label),
                DialogUnits(7, row.top, 56, 8), Qt::AlignRight);
        QLabel* text =
            AddText(this, row.text, DialogUnits(67, row.top, 161, row.height), Qt::AlignLeft);
        // Heights of 16 and 24 leave room for two and three lines, counting 8 for a line; text
        // beyond that is cut off.
        text->setWordWrap(true);
        // Lets the user select the versions with the mouse and copy them.
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
}

void CDlgAbout::buildButtons() {
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(DialogUnits(7, 126, 221, 1).adjusted(0, 0, 0, 1));

    auto* ok = new QPushButton(QCoreApplication::translate("Window", "OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(DialogUnits(178, 132, 50, 16));
    ok->setDefault(true);
    // The dialog is still hidden here; Qt remembers the request and gives the button the focus
    // once the dialog is shown.
    ok->setFocus(Qt::OtherFocusReason);
    // OK ends the dialog as accepted, while Escape rejects it through QDialog; both close it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace scalindo::ui
