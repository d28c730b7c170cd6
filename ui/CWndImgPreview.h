// The preview pane: a 1-pixel frame in the darker grey, the dialog grey inside, and the
// thumbnail of the shown file at its placement. Every thumbnail made during the run stays in
// a cache keyed by the exact path (Linux tells A.jpg from a.jpg), so showing a file again
// never reads it again.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "preview/Thumbnail.h"

namespace scalindo::ui {

class CWndImgPreview : public QWidget {
    Q_OBJECT
public:
    using Renderer = std::function<std::optional<PreviewPicture>(const std::string&, const Box&)>;

    explicit CWndImgPreview(QWidget* parent = nullptr);

    // Shows the file's thumbnail, from the cache when it was made before. False when the
    // file cannot be rendered; the pane then keeps what it showed.
    bool ShowFile(const std::string& path);
    // Forgets the shown picture (the cache keeps it).
    void ClearPicture();

    // Tests count renders through their own renderer.
    void SetRenderer(Renderer renderer) { m_render = std::move(renderer); }
    bool HasPicture() const { return m_shown != nullptr; }
    const QImage* ShownPicture() const { return m_shown; }
    Box Placement() const { return m_placement; }
    // The box a thumbnail must fit: the pane less its frame.
    Box PictureBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        QImage picture;
        Box placement;
    };

    Renderer m_render;
    const QImage* m_shown = nullptr;  // one of the cached pictures, or none
    Box m_placement;
    std::map<std::string, Entry> m_cache;
};

}  // namespace scalindo::ui
