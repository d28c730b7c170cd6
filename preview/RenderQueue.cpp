/*
 * Runs renders one at a time on a worker thread, with a single slot for the request that comes
 * next. Request fills the slot and wakes the worker; Run empties it, renders and delivers with the
 * mutex released, then looks again. The slot, the running path, the stop flag and the thread
 * handle are shared under that mutex. The destructor sets the flag and joins the worker.
 */
#include "preview/RenderQueue.h"

#include <utility>

namespace scalindo {

RenderQueue::RenderQueue(Deliver deliver) : m_deliver(std::move(deliver)) {}

RenderQueue::~RenderQueue() {
    std::thread worker;
    {
        MutexLock lock(m_mutex);
        m_stop = true;
        m_waiting.reset();
        // The handle is taken out under the lock but joined after it is released: the worker needs
        // the mutex to see the stop flag, so joining while holding it would deadlock.
        worker = std::move(m_thread);
    }
    m_wake.notify_all();
    if (worker.joinable()) {
        worker.join();
    }
}

void RenderQueue::Request(const std::string& path, const Box& box, Renderer renderer) {
    {
        MutexLock lock(m_mutex);
        // The newest wish is already being rendered, so an older request still waiting is out of
        // date and goes too.
        if (m_running && *m_running == path) {
            m_waiting.reset();
            return;
        }
        m_waiting = Job{path, box, std::move(renderer)};
        // Later requests find the thread joinable and reuse it. A new worker blocks on the mutex
        // until this scope ends, and by then the job is in place.
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { Run(); });
        }
    }
    m_wake.notify_one();
}

void RenderQueue::DropWaiting() {
    MutexLock lock(m_mutex);
    m_waiting.reset();
}

void RenderQueue::Run() {
    MutexLock lock(m_mutex);
    for (;;) {
        // The condition is tested before sleeping, so a request made before the worker got here is
        // not missed. Stop is checked first and wins over a waiting job.
        lock.Wait(m_wake, [this]() REQUIRES(m_mutex) { return m_stop || m_waiting.has_value(); });
        if (m_stop) {
            return;
        }
        Job job = std::move(*m_waiting);
        m_waiting.reset();
        m_running = job.path;
        // Rendering and delivery run unlocked, so the owner can go on making requests. `job` is a
        // local copy that a new request cannot change.
        lock.Unlock();
        std::optional<PreviewPicture> made = job.renderer(job.path, job.box);
        m_deliver(job.path, std::move(made));
        // The path counts as running until delivery has returned, and is cleared only with the
        // mutex held again.
        lock.Lock();
        m_running.reset();
    }
}

}  // namespace scalindo
