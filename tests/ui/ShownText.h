// Whether a label or message box shows its text as written: Qt takes a text that looks like
// markup ("a<b>c", "x&lt;y") for rich text unless the control is told it is plain.
#pragma once

#include <QTextDocument>

namespace scalindo::test {

template <typename Control>
bool ShownAsWritten(const Control* control) {
    return control->textFormat() == Qt::PlainText ||
           (control->textFormat() == Qt::AutoText && !Qt::mightBeRichText(control->text()));
}

}  // namespace scalindo::test
