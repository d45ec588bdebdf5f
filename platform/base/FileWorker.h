#pragma once
// FileWorker: the platform's one worker thread for files that are slow to make, such as the
// snapshot's JPEG. The game thread hands over a job that makes one file from what the job
// holds (its own copy of the pixels, say) and writes it; the game's own objects stay on the game
// thread, a job touches only what it was given. Per file, jobs run in the order they were given,
// and a job still waiting is superseded by a later one for the same file: only the newest
// picture is worth the time. waitFor(file) blocks until nothing is waiting or running for that
// file, so that whoever hands the file on (a share) sees the finished one. The worker starts with
// the first job; at its end (the process's) it finishes every job it was given. A child process
// forked while it runs (the tests kill children to stop a write half-way) has no worker thread:
// the shared worker's jobs run at once on the child's calling thread there, and the parent's
// waiting ones are the parent's to write. A fork waits for the job running to end, so that the
// child never inherits a lock the job held (the allocator's, say).
// Any thread.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class FileWorker {
public:
    // Makes and writes the file; true when it is in place.
    using Job = std::function<bool()>;

    static FileWorker& shared();

    FileWorker() = default;
    ~FileWorker(); // finishes what was given, then stops
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    // Queues the job for `path`, dropping one that waits for the same path.
    void write(const std::string& path, Job job);
    // Blocks until no job for `path` waits or runs. True when the last job that ran for it
    // succeeded, or when none ever did.
    bool waitFor(const std::string& path);
    void waitForAll();

    // How many jobs were dropped for a later one, since the worker was made.
    std::size_t supersededCount() const;

private:
    void beforeFork();       // leaves the mutex held, with no job running
    void afterForkInChild(); // the mutex is held
    struct Pending {
        std::string path;
        Job job;
    };
    void run();
    static bool run(const Job& job);              // false for a job that throws
    bool busyWith(const std::string& path) const; // the lock is held

    mutable std::mutex mutex_;
    std::condition_variable wake_; // a job came, or the worker is to stop
    std::condition_variable done_; // a job finished
    std::deque<Pending> queue_;
    std::string running_; // the path of the job running, "" while none runs
    bool runningAny_ = false;
    std::map<std::string, bool> lastResult_;
    std::size_t superseded_ = 0;
    bool stopping_ = false;
    bool inline_ = false; // in a forked child: no thread, jobs run as they come
    std::thread thread_;  // started with the first job
};

} // namespace engine
