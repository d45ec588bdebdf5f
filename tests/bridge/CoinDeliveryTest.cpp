// Coins reported by the host: from any thread, into the queue, and onto the balance on the game
// thread, each report exactly once.
#include "data/DataStoreFixture.h"

#include "bridge/AndroidHelper.h"
#include "bridge/CoinQueue.h"
#include "data/SettingsKeys.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/host/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <numeric>
#include <thread>
#include <vector>

namespace {

using ::testing::UnorderedElementsAreArray;

// Several reporters at once, each with amounts no other reporter uses, so a lost or doubled
// amount shows in the list of amounts and not only in the sum.
std::vector<int> reportFromThreads(int threads, int perThread, const std::function<void(int)>& report)
{
    std::vector<int> amounts;
    std::vector<std::thread> reporters;
    // Holds the reporters in a spin until the last thread exists, so that their reports overlap
    // instead of running one thread after another.
    std::atomic<bool> go{false};
    for (int t = 0; t < threads; ++t) {
        for (int i = 0; i < perThread; ++i) {
            // Reporter t owns the range from 1000 * (t + 1): with 4 threads of 25, 1000 to 1024 up
            // to 4000 to 4024. More than 1000 reports per thread would make the ranges overlap and
            // the amounts no longer unique.
            amounts.push_back(1000 * (t + 1) + i);
        }
        reporters.emplace_back([t, perThread, &go, &report] {
            while (!go) {
                std::this_thread::yield();
            }
            for (int i = 0; i < perThread; ++i) {
                report(1000 * (t + 1) + i);
            }
        });
    }
    go = true;
    // The joins come before the return because the threads hold references to go and report; they
    // also mean that each report call has returned when the caller checks.
    for (auto& reporter : reporters) {
        reporter.join();
    }
    return amounts;
}

// The amounts of the coin lines logged, and whether every one came from the calling thread.
class CoinLines {
public:
    CoinLines()
    {
        // The sink is shared by the whole process and captures this, so the object must stay where
        // it is until its destructor puts the previous sink back.
        previous_ = engine::setLogSink([this](const std::string& line) {
            int coins = 0;
            // sscanf gives 1 as soon as the number is read; the text after it is not compared.
            if (std::sscanf(line.c_str(), "积分墙返回增加%d金币了", &coins) == 1) {
                const std::lock_guard<std::mutex> lock(mutex_);
                amounts_.push_back(coins);
                allOnThread_ = allOnThread_ && std::this_thread::get_id() == thread_;
            }
        });
    }
    ~CoinLines() { engine::setLogSink(previous_); }

    std::vector<int> amounts() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return amounts_;
    }
    bool allOnThisThread() const
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        return allOnThread_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<int> amounts_;
    bool allOnThread_ = true;
    // Taken when the object is made, so it has to be made on the thread that will apply the coins.
    const std::thread::id thread_ = std::this_thread::get_id();
    engine::LogSink previous_;
};

class CoinDelivery : public DataStoreFixture {
protected:
    // Delivery stops before the queue is drained, so that a report to the host cannot refill it
    // afterwards.
    void TearDown() override
    {
        AndroidHelper::stopCoinDelivery();
        AndroidHelper::applyQueuedCoins(); // leaves nothing queued for the next test's store
        engine::Director::shared().reset();
        DataStoreFixture::TearDown();
    }

    static int balance() { return store()->getMoney()->intValue(); }
    static void runFrame() { engine::Director::shared().mainLoop(); }
};

TEST(CoinQueueTest, TakesEveryAmountOnceWhileReportersPush)
{
    CoinQueue queue;
    std::vector<int> taken;
    std::atomic<bool> done{false};
    std::thread consumer([&] {
        while (!done) {
            for (int coins : queue.takeAll()) {
                taken.push_back(coins);
            }
        }
    });
    const std::vector<int> reported = reportFromThreads(6, 500, [&](int coins) { queue.push(coins); });
    // Set once the reporters have joined. The consumer may see it before taking the last amounts,
    // so the rest is taken below, after the join, when no other thread touches the list.
    done = true;
    consumer.join();
    for (int coins : queue.takeAll()) {
        taken.push_back(coins);
    }
    // The order across threads is not fixed, so just the amounts and how often each occurs are
    // compared.
    EXPECT_THAT(taken, UnorderedElementsAreArray(reported));
    EXPECT_TRUE(queue.empty());
}

TEST_F(CoinDelivery, CoinsFromManyThreadsReachTheBalanceOnceEachOnTheGameThread)
{
    start();
    ASSERT_EQ(balance(), 200);
    CoinLines lines;

    const std::vector<int> reported = reportFromThreads(4, 25, AndroidHelper::onJFQConsumeOver);
    EXPECT_EQ(balance(), 200) << "nothing is added on the reporting threads";

    AndroidHelper::applyQueuedCoins();
    // For 4 threads of 25 this is 25 * 10000 + 4 * 300 = 251200, which makes the balance 251400.
    const int sum = std::accumulate(reported.begin(), reported.end(), 0);
    EXPECT_EQ(balance(), 200 + sum);
    EXPECT_THAT(lines.amounts(), UnorderedElementsAreArray(reported));
    EXPECT_TRUE(lines.allOnThisThread());

    AndroidHelper::applyQueuedCoins();
    EXPECT_EQ(balance(), 200 + sum) << "applied twice";
    EXPECT_EQ(lines.amounts().size(), reported.size());
}

TEST_F(CoinDelivery, EachAmountIsAddedAsItsDecimalTextAndStored)
{
    struct Case {
        int coins;
        const char* balance;
        bool rewritten; // no change, no save: the file already holds the balance
    };
    // The balance may go below zero: 200 - 250 is stored as "-50", not cut off at 0.
    const std::vector<Case> cases = {{100, "300", true}, {-250, "-50", true}, {0, "200", false}};
    for (const Case& c : cases) {
        restart();
        store()->setMoney("200");
        // A save is recognised by the file's inode changing. It is read after setMoney, so that a
        // save made by the setup does not count.
        const ino_t before = inodeOf(dataPath(engine::SettingsStore::kFileName));
        engine::LogCapture log;

        AndroidHelper::onJFQConsumeOver(c.coins);
        AndroidHelper::applyQueuedCoins();

        EXPECT_EQ(store()->getMoney()->getString(), c.balance) << c.coins;
        EXPECT_EQ(inodeOf(dataPath(engine::SettingsStore::kFileName)) != before, c.rewritten) << c.coins;
        EXPECT_TRUE(log.contains("积分墙返回增加" + std::to_string(c.coins) + "金币了")) << c.coins;
        // Reloading makes the next check read what was stored, not what was still held in memory.
        engine::SettingsStore::shared().reload();
        EXPECT_EQ(engine::SettingsStore::shared().getString(SettingsKeys::kMoney), c.balance) << c.coins;
    }
}

TEST_F(CoinDelivery, TheDesktopHostsReportsWaitForTheStartAndThenArriveOnce)
{
    start();
    // The join ends the report before the coins are applied, so an unchanged balance cannot be a
    // matter of timing.
    std::thread([] { engine::Host::shared().reportCoins(40); }).join();
    AndroidHelper::applyQueuedCoins();
    EXPECT_EQ(balance(), 200) << "the host keeps what it reports before the game takes coins";

    // Starting the delivery hands over the 40 held by the host; with the 2 reported next, the
    // balance becomes 200 + 40 + 2 = 242.
    AndroidHelper::startCoinDelivery();
    std::thread([] { engine::Host::shared().reportCoins(2); }).join();
    EXPECT_EQ(balance(), 200);
    AndroidHelper::applyQueuedCoins();
    EXPECT_EQ(balance(), 242);

    // After a stop the host holds reports again: the 7 stays out of the balance until the next
    // start, and then gives 249.
    AndroidHelper::stopCoinDelivery();
    std::thread([] { engine::Host::shared().reportCoins(7); }).join();
    AndroidHelper::applyQueuedCoins();
    EXPECT_EQ(balance(), 242);
    AndroidHelper::startCoinDelivery();
    AndroidHelper::applyQueuedCoins();
    EXPECT_EQ(balance(), 249);
}

TEST_F(CoinDelivery, ReportsArriveAtTheNextFrame)
{
    start();
    AndroidHelper::startCoinDelivery();
    runFrame();

    // One report enters directly and one through the host. Both wait for the frame, which adds 30
    // + 12 to 200; the frame after it adds nothing more.
    std::thread([] { AndroidHelper::onJFQConsumeOver(30); }).join();
    std::thread([] { engine::Host::shared().reportCoins(12); }).join();
    EXPECT_EQ(balance(), 200);
    runFrame();
    EXPECT_EQ(balance(), 242);
    runFrame();
    EXPECT_EQ(balance(), 242);
}

TEST_F(CoinDelivery, CoinsReportedInTheBackgroundWaitForTheGameToComeBack)
{
    start();
    AndroidHelper::startCoinDelivery();
    engine::Director::shared().pause();

    std::thread([] { AndroidHelper::onJFQConsumeOver(100); }).join();
    // The main loop is still called while paused, but it leaves the 100 queued; the first frame
    // after the resume adds it.
    runFrame();
    EXPECT_EQ(balance(), 200);

    engine::Director::shared().resume();
    runFrame();
    EXPECT_EQ(balance(), 300);
}

} // namespace
