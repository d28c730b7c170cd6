#include "ui/Accessibility.h"

#include <QVariant>
#include <QWidget>

#include "ui/StringTableText.h"

namespace scalindo::ui {

QString WithoutMnemonic(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;  // "&x" reads as "x", "&&" as "&"
        }
        plain += text[i];
    }
    return plain;
}

void Describe(QWidget* control, int descriptionId, int nameId) {
    // A control with a text of its own is named by it, and stays so when the text changes
    // ("Cancel" becomes "Done").
    if (nameId != 0) {
        control->setAccessibleName(ShownText(nameId));
    }
    const QString description = ShownText(descriptionId);
    control->setAccessibleDescription(description);
    control->setToolTip(description);
}

}  // namespace scalindo::ui
