// The access keys of a window as Qt's shortcut map takes them: the letter after '&' on each
// button and on each label that hands the focus to another control ("&&" is a plain '&').
#pragma once

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace scalindo::test {

struct AccessKey {
    QKeySequence key;  // empty when the text has no mnemonic
    std::string control;
};

// Every labelled control of `window` with a text, in the order the window made them.
inline std::vector<AccessKey> AccessKeys(const QWidget& window) {
    std::vector<AccessKey> keys;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QString text;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        } else if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy()) {
            text = label->text();
        }
        if (!text.isEmpty()) {  // the spin arrows have none
            keys.push_back(
                {QKeySequence::mnemonic(text), std::string(control->metaObject()->className()) +
                                                   " '" + text.toStdString() + "'"});
        }
    }
    return keys;
}

// A message for each control whose key an earlier control of the same window took.
inline std::vector<std::string> ClashingKeys(const std::vector<AccessKey>& keys) {
    std::map<QKeySequence, std::string> taken;
    std::vector<std::string> clashes;
    for (const AccessKey& key : keys) {
        if (key.key.isEmpty()) {
            continue;
        }
        const auto [first, fresh] = taken.emplace(key.key, key.control);
        if (!fresh) {
            clashes.push_back(key.control + " takes " + key.key.toString().toStdString() + " of " +
                              first->second);
        }
    }
    return clashes;
}

}  // namespace scalindo::test
