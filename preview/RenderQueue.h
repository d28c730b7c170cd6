// A worker thread that renders thumbnails for the preview pane, newest request first. A new
// request replaces the one still waiting, so clicking through a list builds no backlog. A
// render that has started cannot be interrupted (the decoder offers no hook): its result is
// delivered like any other, and the receiver decides whether it is still wanted.
//
// Threads: Request and DropWaiting are called from one owner thread and never wait for a
// render (they only take a lock that the worker holds for a few instructions). `deliver`
// runs on the worker thread; the owner posts the result to its own thread from there.
#pragma once

#include <condition_variable>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "engine/record/Geometry.h"
#include "platform/ThreadSafety.h"
#include "preview/Thumbnail.h"

namespace scalindo {

class RenderQueue {
public:
    using Renderer = std::function<std::optional<PreviewPicture>(const std::string&, const Box&)>;
    using Deliver = std::function<void(const std::string& path, std::optional<PreviewPicture>)>;

    explicit RenderQueue(Deliver deliver);
    // Drops the waiting request and waits for a running render to end (ImageMagick must
    // outlive every render).
    ~RenderQueue();
    RenderQueue(const RenderQueue&) = delete;
    RenderQueue& operator=(const RenderQueue&) = delete;

    // Asks for `path` rendered into `box` by `renderer`: it replaces the waiting request.
    // Nothing is queued when `path` is the render that is running: its result is coming.
    void Request(const std::string& path, const Box& box, Renderer renderer) EXCLUDES(m_mutex);
    // Forgets the waiting request, if any; a running render goes on.
    void DropWaiting() EXCLUDES(m_mutex);

private:
    struct Job {
        std::string path;
        Box box;
        Renderer renderer;
    };

    void Run() EXCLUDES(m_mutex);

    Deliver m_deliver;  // called on the worker thread only
    Mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<Job> m_waiting GUARDED_BY(m_mutex);
    std::optional<std::string> m_running GUARDED_BY(m_mutex);  // the path being rendered
    bool m_stop GUARDED_BY(m_mutex) = false;
    std::thread m_thread GUARDED_BY(m_mutex);  // started with the first request
};

}  // namespace scalindo
