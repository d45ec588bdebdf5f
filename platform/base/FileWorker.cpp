#include "platform/base/FileWorker.h"

#include <algorithm>

#include <pthread.h>

namespace engine {

FileWorker& FileWorker::shared()
{
    static FileWorker worker;
    [[maybe_unused]] static const int forkSafe =
        pthread_atfork([] { worker.beforeFork(); }, [] { worker.mutex_.unlock(); },
                       [] {
                           worker.afterForkInChild();
                           worker.mutex_.unlock();
                       });
    return worker;
}

void FileWorker::beforeFork()
{
    // The child gets a copy of the memory but only the forking thread. A job running now may hold
    // a lock of the allocator that the child could then never take: the fork waits until the
    // worker is between jobs, and keeps the worker's own lock so that it stays there.
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return !runningAny_; });
    lock.release(); // unlocked after the fork, in the parent and in the child
}

void FileWorker::afterForkInChild()
{
    // The thread object names a thread of the parent: it is let go, never joined or detached.
    if (thread_.joinable()) {
        new std::thread(std::move(thread_)); // NOLINT: leaked on purpose
    }
    queue_.clear();
    running_.clear();
    runningAny_ = false;
    inline_ = true;
}

FileWorker::~FileWorker()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FileWorker::write(const std::string& path, Job job)
{
    {
        std::unique_lock lock(mutex_);
        if (inline_) {
            lock.unlock();
            const bool written = run(job);
            lock.lock();
            lastResult_[path] = written;
            return;
        }
        const auto waiting =
            std::find_if(queue_.begin(), queue_.end(), [&path](const Pending& p) { return p.path == path; });
        if (waiting != queue_.end()) {
            // Only the newest picture of a file is worth making; it keeps the older one's turn.
            waiting->job = std::move(job);
            ++superseded_;
        } else {
            queue_.push_back({path, std::move(job)});
        }
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { run(); });
        }
    }
    wake_.notify_one();
}

bool FileWorker::busyWith(const std::string& path) const
{
    return (runningAny_ && running_ == path) ||
           std::any_of(queue_.begin(), queue_.end(), [&path](const Pending& p) { return p.path == path; });
}

bool FileWorker::waitFor(const std::string& path)
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return !busyWith(path); });
    const auto result = lastResult_.find(path);
    return result == lastResult_.end() || result->second;
}

void FileWorker::waitForAll()
{
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return queue_.empty() && !runningAny_; });
}

std::size_t FileWorker::supersededCount() const
{
    const std::lock_guard lock(mutex_);
    return superseded_;
}

bool FileWorker::run(const Job& job)
{
    try {
        return job && job();
    } catch (...) {
        return false; // a job that could not even allocate its bytes wrote nothing
    }
}

void FileWorker::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return; // stopping, and everything given is done
        }
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        running_ = next.path;
        runningAny_ = true;
        lock.unlock();
        const bool written = run(next.job);
        lock.lock();
        lastResult_[next.path] = written;
        running_.clear();
        runningAny_ = false;
        done_.notify_all();
    }
}

} // namespace engine
