// Answers a modal dialog from inside its own event loop: waits until a dialog of type T is
// the active modal window, then runs `answer` on it once.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace scalindo::test {

template <typename T>
void AnswerModal(std::function<void(T*)> answer) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

}  // namespace scalindo::test
