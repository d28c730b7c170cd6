// "About Vandrel Scalindo": the product name and version, a notice line, and links to the web
// site and the support mail address.
#pragma once

#include <QDialog>

namespace scalindo::ui {

class CHyperLink;

// Settings of this build, shown in the About box.
inline constexpr char kWebSite[] = "https://www.example.org/";
inline constexpr char kSupportEmail[] = "support@example.org";
inline constexpr char kNotice[] = "Batch image resizer and format converter";

class CDlgAbout : public QDialog {
    Q_OBJECT

public:
    explicit CDlgAbout(QWidget* parent = nullptr);

    CHyperLink* webLink() const { return m_linkWeb; }
    CHyperLink* mailLink() const { return m_linkMail; }

private:
    void buildTexts();
    void buildLinks();
    void buildButtons();

    CHyperLink* m_linkWeb = nullptr;   // the web site
    CHyperLink* m_linkMail = nullptr;  // the support mail address
};

}  // namespace scalindo::ui
