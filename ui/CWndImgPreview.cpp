/*
 * Shows one thumbnail at a time, taken from a cache or requested from a render queue. ShowFile
 * records the wanted path and either shows the cached entry or waits; the worker's result comes
 * back as a queued call to OnRendered, which fills the cache and shows the picture only if it is
 * still wanted. The queued call keeps the cache, m_wanted and m_awaiting on the UI thread, so they
 * need no lock. m_shown points into the cache, so it has to be reset before entries are removed.
 */
#include "ui/CWndImgPreview.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>

#include "ui/DialogLook.h"

namespace scalindo::ui {

CWndImgPreview::CWndImgPreview(QWidget* parent)
    : QWidget(parent),
      m_render(RenderThumbnail),
      m_queue(std::make_unique<RenderQueue>([this](const std::string& path,
                                                   std::optional<PreviewPicture> made) {
          // On the worker: hand the result to the UI thread. A result posted while the
          // pane goes away is dropped with the pane's pending events.
          QMetaObject::invokeMethod(
              this,
              [this, path, made = std::move(made)]() mutable { OnRendered(path, std::move(made)); },
              Qt::QueuedConnection);
      })) {
    m_loadingSignDelay.setSingleShot(true);
    m_loadingSignDelay.setInterval(kLoadingSignDelayMs);
    connect(&m_loadingSignDelay, &QTimer::timeout, this, [this] {
        m_loadingSignShown = m_awaiting;
        update();
    });
    setAttribute(Qt::WA_OpaquePaintEvent);  // the paint covers every pixel
}

CWndImgPreview::~CWndImgPreview() {
    m_queue.reset();  // waits for a running render; its result is never handled
}

Box CWndImgPreview::pictureBox() const {
    // For a pane of 200 by 100 this is 1, 1, 199, 99, the area paintEvent fills inside the frame.
    return Box{1, 1, width() - 1, height() - 1};
}

void CWndImgPreview::ShowFile(const std::string& path) {
    m_wanted = path;
    auto cached = m_cache.find(path);
    if (cached != m_cache.end()) {
        // Earlier requests are out of date now; with m_awaiting false, a result that still arrives
        // is not shown.
        m_queue->DropWaiting();
        setAwaiting(false);
        showEntry(path, &cached->second);
        return;
    }
    setAwaiting(true);
    m_queue->Request(path, pictureBox(), m_render);
}

void CWndImgPreview::ClearPicture() {
    m_wanted.clear();
    m_queue->DropWaiting();
    setAwaiting(false);
    showEntry(std::string(), nullptr);
}

void CWndImgPreview::OnRendered(const std::string& path, std::optional<PreviewPicture> made) {
    const bool ok = made.has_value() && !made->picture.isNull();
    auto cached = m_cache.find(path);
    // An entry already present is kept, not replaced, since m_shown may point at its picture.
    if (ok && cached == m_cache.end()) {
        cached = m_cache.emplace(path, Entry{std::move(made->picture), made->placement}).first;
    }
    // Failures are not cached: the next selection of the file tries again.
    if (path == m_wanted && m_awaiting) {
        // A failure ends the wait too, so the busy cursor and the sign go away while the old
        // picture stays.
        setAwaiting(false);
        if (ok) {
            showEntry(path, &cached->second);
        }
    }
    emit rendered(QString::fromStdString(path), ok);
}

void CWndImgPreview::showEntry(const std::string& path, const Entry* entry) {
    const QImage* picture = entry != nullptr ? &entry->picture : nullptr;  // map nodes never move
    if (entry != nullptr) {
        m_placement = entry->placement;
    }
    // Compares addresses, so showing the same cached picture again repaints without emitting
    // shownChanged.
    const bool changed = picture != m_shown;
    m_shown = picture;
    m_shownPath = path;
    update();
    if (changed) {
        emit shownChanged(QString::fromStdString(path));
    }
}

void CWndImgPreview::setAwaiting(bool awaiting) {
    m_awaiting = awaiting;
    if (awaiting) {
        // Restarts the delay with each request; a sign that is already up stays up, as this branch
        // does not clear it.
        m_loadingSignDelay.start();
    } else {
        m_loadingSignDelay.stop();
        m_loadingSignShown = false;
        update();
    }
    // Only the pane says it is busy: the rest of the window stays usable.
    if (awaiting) {
        setCursor(Qt::BusyCursor);
    } else {
        unsetCursor();
    }
}

void CWndImgPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!event->oldSize().isValid() || event->oldSize() == event->size() || m_cache.empty()) {
        return;
    }
    const std::string wanted = m_wanted;
    m_shown = nullptr;  // it points into the cache
    m_cache.clear();
    if (wanted.empty()) {
        showEntry(std::string(), nullptr);
    } else {
        ShowFile(wanted);
    }
}

void CWndImgPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    const LookColors look = CurrentLookColors();
    painter.fillRect(rect(), look.frame);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), look.panel);
    if (m_shown != nullptr) {
        QRect target(m_placement.left, m_placement.top, m_placement.Width(), m_placement.Height());
        // The source rectangle has the target's size, so the picture is drawn without scaling and
        // must already have been rendered for its placement.
        painter.drawImage(target.topLeft(), *m_shown, QRect(QPoint(0, 0), target.size()));
    }
    if (m_loadingSignShown) {
        const QString text = QCoreApplication::translate("Window", "Loading...");
        QRect sign = fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
        sign.moveCenter(rect().center());
        painter.fillRect(sign, look.panel);
        painter.setPen(look.frame);
        // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's width and
        // height, so it is pulled in to stay on the filled sign.
        painter.drawRect(sign.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(sign, Qt::AlignCenter, text);
    }
}

}  // namespace scalindo::ui
