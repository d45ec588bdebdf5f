// The file worker: jobs per file in order, a waiting job superseded by a later one for its file,
// waits that end when the file's last job has run and tell how it went, an end that finishes
// what was given, and a fork that waits for the running job, whose child neither hangs nor
// writes the parent's files.
#include "platform/base/FileWorker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using engine::FileWorker;

namespace {

// Holds the worker inside a job until the test opens it, so that what the test queues next is
// still waiting.
class Gate {
public:
    FileWorker::Job job()
    {
        return [this] {
            std::unique_lock lock(mutex_);
            entered_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this] { return open_; });
            return true;
        };
    }
    void waitUntilEntered()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return entered_; });
    }
    void open()
    {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

// What the jobs did, in the order they ran (on the worker's thread).
class Record {
public:
    FileWorker::Job job(const std::string& name, bool result = true)
    {
        return [this, name, result] {
            const std::lock_guard lock(mutex_);
            ran_.push_back(name);
            return result;
        };
    }
    std::vector<std::string> ran() const
    {
        const std::lock_guard lock(mutex_);
        return ran_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> ran_;
};

} // namespace

TEST(FileWorker, AJobStillWaitingIsSupersededByALaterOneForItsFile)
{
    FileWorker worker;
    Gate gate;
    Record record;
    worker.write("other.jpg", gate.job());
    gate.waitUntilEntered();
    worker.write("screenshot.jpg", record.job("first picture"));
    worker.write("notes.txt", record.job("notes"));
    worker.write("screenshot.jpg", record.job("second picture"));
    worker.write("screenshot.jpg", record.job("third picture"));
    gate.open();
    worker.waitForAll();
    EXPECT_EQ(record.ran(), (std::vector<std::string>{"third picture", "notes"}))
        << "the newest picture keeps the first one's turn; another file is not dropped";
    EXPECT_EQ(worker.supersededCount(), 2u);
}

TEST(FileWorker, AJobAlreadyRunningIsNotSupersededButFollowed)
{
    FileWorker worker;
    Gate gate;
    Record record;
    worker.write("screenshot.jpg", gate.job());
    gate.waitUntilEntered();
    worker.write("screenshot.jpg", record.job("next picture"));
    gate.open();
    EXPECT_TRUE(worker.waitFor("screenshot.jpg"));
    EXPECT_EQ(record.ran(), std::vector<std::string>{"next picture"}) << "the wait covers the job queued behind";
    EXPECT_EQ(worker.supersededCount(), 0u);
}

TEST(FileWorker, AWaitTellsHowTheFilesLastJobWent)
{
    FileWorker worker;
    Record record;
    EXPECT_TRUE(worker.waitFor("never.jpg")) << "nothing failed for a file never written";
    worker.write("screenshot.jpg", record.job("full disk", false));
    EXPECT_FALSE(worker.waitFor("screenshot.jpg"));
    worker.write("screenshot.jpg", record.job("room again", true));
    EXPECT_TRUE(worker.waitFor("screenshot.jpg"));
    worker.write("screenshot.jpg", []() -> bool { throw std::bad_alloc(); });
    EXPECT_FALSE(worker.waitFor("screenshot.jpg")) << "a job that throws wrote nothing, and the worker goes on";
    worker.write("screenshot.jpg", record.job("after the throw"));
    EXPECT_TRUE(worker.waitFor("screenshot.jpg"));
}

TEST(FileWorker, ItsEndFinishesEveryJobGiven)
{
    Record record;
    {
        FileWorker worker;
        for (int i = 0; i < 20; ++i) {
            worker.write("file" + std::to_string(i), record.job(std::to_string(i)));
        }
    }
    ASSERT_EQ(record.ran().size(), 20u);
    EXPECT_EQ(record.ran().front(), "0");
    EXPECT_EQ(record.ran().back(), "19") << "in the order given";
}

TEST(FileWorker, AForkWaitsForTheRunningJobAndTheChildRunsItsOwnJobsAtOnce)
{
    FileWorker& worker = FileWorker::shared();
    Gate gate;
    worker.write("parent.jpg", gate.job());
    gate.waitUntilEntered(); // the worker thread is in the middle of the parent's job
    std::atomic<bool> forked{false};
    int status = -1;
    std::thread forker([&] {
        const pid_t child = ::fork();
        if (child == 0) {
            bool ran = false;
            worker.write("child.jpg", [&ran] { return ran = true; });
            ::_exit(ran && worker.waitFor("child.jpg") && worker.waitFor("parent.jpg") ? 0 : 1);
        }
        forked = true;
        for (int i = 0; child > 0 && i < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (child > 0 && !WIFEXITED(status)) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(forked) << "the fork went ahead in the middle of a job";
    gate.open();
    forker.join();
    EXPECT_TRUE(forked);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child hung or its job did not run";
    EXPECT_TRUE(worker.waitFor("parent.jpg"));
}
