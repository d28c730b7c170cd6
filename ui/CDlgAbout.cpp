#include "ui/CDlgAbout.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "resources/Version.h"
#include "ui/CHyperLink.h"
#include "ui/DialogLook.h"
#include "ui/ModalFrame.h"

namespace scalindo::ui {
namespace {

QLabel* AddText(QWidget* parent, const QString& text, QRect rect, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rect);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}

// The owner's icon (the main window's), else the application's.
QIcon ApplicationIcon(const QWidget* dialog) {
    QIcon icon = dialog->windowIcon();
    return icon.isNull() ? dialog->style()->standardIcon(QStyle::SP_DesktopIcon) : icon;
}

}  // namespace

CDlgAbout::CDlgAbout(QWidget* parent) : QDialog(parent, kModalFrame) {
    setObjectName(QStringLiteral("CDlgAbout"));
    setWindowTitle(QStringLiteral("About Vandrel Scalindo"));
    buildTexts();
    buildLinks();
    buildButtons();
    ApplyDialogLook(this);
    setFixedSize(DialogUnits(0, 0, 235, 155).size());
}

void CDlgAbout::buildTexts() {
    auto* icon = new QLabel(this);
    icon->setGeometry(DialogUnits(7, 7, 21, 20));
    icon->setPixmap(ApplicationIcon(this).pixmap(32, 32));
    AddText(this, QStringLiteral("Vandrel Scalindo Version ") + QString::fromLatin1(kVersion),
            DialogUnits(46, 10, 143, 8), Qt::AlignHCenter);
    AddText(this, QString::fromUtf8(kNotice), DialogUnits(46, 25, 143, 8), Qt::AlignHCenter);
    AddText(this, QStringLiteral("Web Site:"), DialogUnits(31, 56, 69, 8), Qt::AlignRight);
    AddText(this, QStringLiteral("Support Email:"), DialogUnits(31, 68, 69, 8), Qt::AlignRight);
}

void CDlgAbout::buildLinks() {
    m_linkWeb = new CHyperLink(this);
    m_linkWeb->setObjectName(QStringLiteral("webLink"));
    m_linkWeb->move(DialogUnits(103, 56, 104, 8).topLeft());
    m_linkWeb->setLinkText(QString::fromUtf8(kWebSite));
    m_linkWeb->SetTarget(m_linkWeb->text());

    m_linkMail = new CHyperLink(this);
    m_linkMail->setObjectName(QStringLiteral("mailLink"));
    m_linkMail->move(DialogUnits(103, 68, 104, 8).topLeft());
    m_linkMail->setLinkText(QString::fromUtf8(kSupportEmail));
    m_linkMail->SetTarget(QStringLiteral("mailto:") + m_linkMail->text());
}

void CDlgAbout::buildButtons() {
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(DialogUnits(7, 126, 221, 1).adjusted(0, 0, 0, 1));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setGeometry(DialogUnits(178, 132, 50, 16));
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace scalindo::ui
