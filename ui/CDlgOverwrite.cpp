/*
 * Lays out a modal question from a table of buttons and turns the click into a return value.
 * AskOverwrite creates the dialog on the stack, sets the path and runs it; a click goes through
 * OnAnswer, which stores the button's value and closes the dialog. Buttons are found again by
 * object name, so ButtonName serves both when they are built and when they are looked up.
 */
#include "ui/CDlgOverwrite.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "ui/DialogLook.h"
#include "ui/ElidedLabel.h"
#include "ui/ModalFrame.h"

namespace scalindo::ui {
namespace {

// One row of the button table; x is the left edge in dialog units. The buttons are 50 wide and
// start 57 apart, which leaves a gap of 7: 21 + 50 = 71, and the next one starts at 78.
struct AnswerButton {
    OverwriteValue answer;
    // Only marked for translation here; buildControls translates it at run time.
    const char* text;
    int x;
};

// Left to right; the letter after '&' is the access key.
constexpr AnswerButton kButtons[] = {
    {OverwriteYes, QT_TRANSLATE_NOOP("Window", "&Yes"), 21},
    {OverwriteNo, QT_TRANSLATE_NOOP("Window", "&No"), 78},
    {OverwriteCancel, QT_TRANSLATE_NOOP("Window", "&Cancel"), 135},
    {OverwriteNoToAll, QT_TRANSLATE_NOOP("Window", "N&oToAll"), 192},
    {OverwriteYesToAll, QT_TRANSLATE_NOOP("Window", "Y&esToAll"), 249},
};

const char* ButtonName(OverwriteValue answer) {
    switch (answer) {
        case OverwriteYes:
            return "yes";
        case OverwriteNo:
            return "no";
        case OverwriteCancel:
            return "cancel";
        case OverwriteNoToAll:
            return "noToAll";
        case OverwriteYesToAll:
            return "yesToAll";
        default:
            return "";
    }
}

}  // namespace

CDlgOverwrite::CDlgOverwrite(QWidget* parent) : QDialog(parent, kModalFrame) {
    setWindowTitle(QCoreApplication::translate("Window", "Confirm"));
    buildControls();
    ApplyDialogLook(this);
    setFixedSize(DialogUnits(0, 0, 323, 65).size());
}

void CDlgOverwrite::buildControls() {
    auto* icon = new QLabel(this);
    icon->setGeometry(DialogUnits(7, 7, 20, 20));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* question = new QLabel(
        QCoreApplication::translate("Window", "The file already exists, overwrite?"), this);
    question->setGeometry(DialogUnits(38, 7, 253, 8));

    // A long path keeps its start and its file name: it is shortened in the middle.
    m_lblFile = new ElidedLabel(this);
    m_lblFile->setObjectName(QStringLiteral("file"));
    m_lblFile->setGeometry(DialogUnits(38, 25, 253, 8));

    // The focus starts on the first button, so that Enter answers "&Yes".
    for (const AnswerButton& spec : kButtons) {
        auto* button = new QPushButton(QCoreApplication::translate("Window", spec.text), this);
        button->setObjectName(QString::fromLatin1(ButtonName(spec.answer)));
        button->setGeometry(DialogUnits(spec.x, 44, 50, 14));
        OverwriteValue answer = spec.answer;
        connect(button, &QPushButton::clicked, this, [this, answer] { OnAnswer(answer); });
    }
    // The loop's local variable named button is out of scope here, so this calls the lookup
    // method, which needs the object names set above.
    button(OverwriteYes)->setFocus(Qt::OtherFocusReason);
}

void CDlgOverwrite::setFile(const QString& path) {
    m_lblFile->setText(path);
}

QPushButton* CDlgOverwrite::button(OverwriteValue answer) const {
    return findChild<QPushButton*>(QString::fromLatin1(ButtonName(answer)));
}

void CDlgOverwrite::OnAnswer(int answer) {
    m_nAnswer = answer;
    // Every button accepts, No and Cancel included, so the dialog result only tells a button press
    // from a dismissal.
    accept();
}

int AskOverwrite(QWidget* parent, const QString& path) {
    CDlgOverwrite dialog(parent);
    dialog.setFile(path);
    return dialog.exec() == QDialog::Accepted ? dialog.answer() : OverwriteCancel;
}

}  // namespace scalindo::ui
