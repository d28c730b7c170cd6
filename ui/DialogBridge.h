// A worker thread's way into its dialog: each report runs as a call on the dialog's thread.
// A blocking call makes the worker wait until the dialog has handled it, so the handler may
// read the worker's data by reference and answer through the dialog; a posted call returns at
// once and must own what it reads. A dialog that is served this way never ends while its
// worker may still call in.
//
// Threads: callAndWait and post are called on the worker thread only, never on the dialog's
// (a blocking call would wait for itself).
#pragma once

#include <QMetaObject>
#include <utility>

namespace scalindo::ui {

template <typename Dialog>
class DialogBridge {
public:
    explicit DialogBridge(Dialog* dialog) : m_dialog(dialog) {}

protected:
    // Runs `handler(dialog)` on the dialog's thread and waits until it has returned.
    template <typename Handler>
    void callAndWait(Handler&& handler) const {
        Dialog* dialog = m_dialog;
        QMetaObject::invokeMethod(
            dialog, [dialog, &handler] { handler(*dialog); }, Qt::BlockingQueuedConnection);
    }

    // Queues `handler(dialog)` on the dialog's thread and returns at once.
    template <typename Handler>
    void post(Handler handler) const {
        Dialog* dialog = m_dialog;
        QMetaObject::invokeMethod(
            dialog, [dialog, handler = std::move(handler)] { handler(*dialog); },
            Qt::QueuedConnection);
    }

    Dialog* dialog() const { return m_dialog; }

private:
    Dialog* m_dialog;
};

}  // namespace scalindo::ui
