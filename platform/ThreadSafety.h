// Lock rules the compiler checks: clang's -Wthread-safety reads these annotations (other
// compilers ignore them). A field marked GUARDED_BY(m) may be touched only while m is held; a
// function marked REQUIRES(m) is called with m held. std::mutex carries no annotations in
// libstdc++, so guarded data uses Mutex and MutexLock here.
#pragma once

#include <condition_variable>
#include <mutex>

#if defined(__clang__)
#define SCALINDO_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define SCALINDO_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) SCALINDO_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY SCALINDO_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) SCALINDO_THREAD_ANNOTATION(guarded_by(x))
#define PT_GUARDED_BY(x) SCALINDO_THREAD_ANNOTATION(pt_guarded_by(x))
#define REQUIRES(...) SCALINDO_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) SCALINDO_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) SCALINDO_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) SCALINDO_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define NO_THREAD_SAFETY_ANALYSIS SCALINDO_THREAD_ANNOTATION(no_thread_safety_analysis)

namespace scalindo {

class CAPABILITY("mutex") Mutex {
public:
    void lock() ACQUIRE() { mutex_.lock(); }
    void unlock() RELEASE() { mutex_.unlock(); }

private:
    std::mutex mutex_;
};

// Holds a Mutex for its scope; Wait releases it while waiting on a condition, as
// std::condition_variable::wait does.
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(Mutex& mutex) ACQUIRE(mutex) : mutex_(mutex) { mutex_.lock(); }
    ~MutexLock() RELEASE() {
        if (held_) {
            mutex_.unlock();
        }
    }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

    // Lets the mutex go for a stretch of work that needs no lock, and takes it back.
    void Unlock() RELEASE() {
        mutex_.unlock();
        held_ = false;
    }
    void Lock() ACQUIRE() {
        mutex_.lock();
        held_ = true;
    }

    // The analysis cannot see through the condition variable's release and re-acquire; the
    // mutex is held again whenever Wait returns.
    template <typename Predicate>
    void Wait(std::condition_variable_any& condition, Predicate ready) NO_THREAD_SAFETY_ANALYSIS {
        condition.wait(mutex_, ready);
    }

private:
    Mutex& mutex_;
    bool held_ = true;
};

}  // namespace scalindo
