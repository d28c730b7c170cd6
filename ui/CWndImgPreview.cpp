#include "ui/CWndImgPreview.h"

#include <QGuiApplication>
#include <QPainter>

#include "ui/DialogLook.h"

namespace scalindo::ui {
namespace {

// The wait cursor for as long as the object lives.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

CWndImgPreview::CWndImgPreview(QWidget* parent) : QWidget(parent), m_render(RenderThumbnail) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // the paint covers every pixel
}

Box CWndImgPreview::PictureBox() const {
    return Box{1, 1, width() - 1, height() - 1};
}

bool CWndImgPreview::ShowFile(const std::string& path) {
    WaitCursor wait;
    auto cached = m_cache.find(path);
    if (cached == m_cache.end()) {
        std::optional<PreviewPicture> made = m_render(path, PictureBox());
        if (!made || made->picture.isNull()) {
            return false;
        }
        cached = m_cache.emplace(path, Entry{std::move(made->picture), made->placement}).first;
    }
    m_shown = &cached->second.picture;  // map nodes never move
    m_placement = cached->second.placement;
    update();
    return true;
}

void CWndImgPreview::ClearPicture() {
    m_shown = nullptr;
    update();
}

void CWndImgPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setClipRect(rect());
    painter.fillRect(rect(), FrameGrey());
    painter.fillRect(rect().adjusted(1, 1, -1, -1), DialogGrey());
    if (m_shown != nullptr) {
        QRect target(m_placement.left, m_placement.top, m_placement.Width(), m_placement.Height());
        painter.drawImage(target.topLeft(), *m_shown, QRect(QPoint(0, 0), target.size()));
    }
}

}  // namespace scalindo::ui
