// The preview pane: a 1-pixel frame in the darker grey, the dialog grey inside, and the
// thumbnail of the shown file at its placement. Every thumbnail made during the run stays in
// a cache keyed by the exact path (Linux tells A.jpg from a.jpg), so showing a file again
// never reads it again.
//
// Thumbnails are rendered on a worker thread (RenderQueue): the pane keeps showing the last
// picture until the new one is ready, and only the file asked for last is ever shown. A
// result that arrives for a file no longer wanted still goes into the cache.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/record/Geometry.h"
#include "preview/RenderQueue.h"
#include "preview/Thumbnail.h"

namespace scalindo::ui {

class CWndImgPreview : public QWidget {
    Q_OBJECT
public:
    // Runs on the worker thread: it must touch no widget.
    using Renderer = RenderQueue::Renderer;

    explicit CWndImgPreview(QWidget* parent = nullptr);
    ~CWndImgPreview() override;

    // Shows the file's thumbnail: at once when it is cached, otherwise once the worker has
    // made it (the pane shows what it showed until then). A later ShowFile or ClearPicture
    // supersedes it. A file that cannot be rendered leaves the pane as it was.
    void ShowFile(const std::string& path);
    // Forgets the shown picture (the cache keeps it) and any picture still awaited.
    void ClearPicture();

    // Tests render through their own renderer; takes effect with the next render.
    void setRenderer(Renderer renderer) { m_render = std::move(renderer); }
    bool hasPicture() const { return m_shown != nullptr; }
    const QImage* shownPicture() const { return m_shown; }
    // The path whose picture is shown; empty when none.
    const std::string& shownPath() const { return m_shownPath; }
    // A render of the file asked for last has not yet come back.
    bool awaiting() const { return m_awaiting; }
    // "Loading..." over the pane: shown once a render has taken longer than
    // kLoadingSignDelayMs, so quick ones do not flicker.
    bool loadingSignShown() const { return m_loadingSignShown; }
    static constexpr int kLoadingSignDelayMs = 250;
    Box placement() const { return m_placement; }
    // The box a thumbnail must fit: the pane less its frame.
    Box pictureBox() const;

signals:
    // A render came back to the UI thread (made: a picture was made), shown or not.
    void rendered(const QString& path, bool made);
    // The shown picture changed; the path is empty when the pane was cleared.
    void shownChanged(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A new size makes the cached thumbnails the wrong size: they go, and the file asked for
    // last is rendered again for the new box.
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QImage picture;
        Box placement;
    };

    void OnRendered(const std::string& path, std::optional<PreviewPicture> made);
    void showEntry(const std::string& path, const Entry* entry);
    void setAwaiting(bool awaiting);

    Renderer m_render;
    const QImage* m_shown = nullptr;  // one of the cached pictures, or none
    std::string m_shownPath;
    Box m_placement;
    std::map<std::string, Entry> m_cache;
    std::string m_wanted;  // the file asked for last; empty after ClearPicture
    bool m_awaiting = false;
    QTimer m_loadingSignDelay;
    bool m_loadingSignShown = false;
    std::unique_ptr<RenderQueue> m_queue;  // last member: its worker ends first
};

}  // namespace scalindo::ui
