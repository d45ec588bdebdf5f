/*
 * Checks that the one shared Host passes calls on to the services installed in it and hands
 * reported coins to its listener, whichever thread reports them. Host::shared() outlives each
 * test, so the fixture takes services and listener out again afterwards. Both refer to locals of
 * the test body, which are already gone when TearDown runs, so nothing may call Host in between.
 */
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace engine;

namespace {

class RecordingHost : public HostServices {
public:
    explicit RecordingHost(std::vector<std::string>& calls) : calls_(calls) {}
    bool callMethod(const std::string& command) override
    {
        calls_.push_back("call " + command);
        return true;
    }
    // Other names get an empty string, which is an answer; std::nullopt is kept for when no host
    // is there.
    std::optional<std::string> getParam(const std::string& name) override { return name == "JFQ" ? "0,0,0,0" : ""; }
    bool shareWithJpg(const std::string& path) override
    {
        calls_.push_back("share " + path);
        return true;
    }

private:
    std::vector<std::string>& calls_;
};

struct HostTest : ::testing::Test {
    void TearDown() override
    {
        Host::shared().setServices(nullptr);
        Host::shared().setCoinListener(nullptr);
    }
};

TEST_F(HostTest, WithoutServicesNoHostAnswers)
{
    EXPECT_FALSE(Host::shared().callMethod("showBanner"));
    EXPECT_EQ(Host::shared().getParam("JFQ"), std::nullopt);
    EXPECT_FALSE(Host::shared().shareWithJpg("/tmp/screenshot.jpg"));
}

TEST_F(HostTest, InstalledServicesGetEveryCall)
{
    std::vector<std::string> calls;
    Host::shared().setServices(std::make_unique<RecordingHost>(calls));
    EXPECT_TRUE(Host::shared().callMethod("showInterstitial"));
    EXPECT_EQ(Host::shared().getParam("JFQ"), "0,0,0,0");
    EXPECT_EQ(Host::shared().getParam("Wechat"), "") << "an empty answer is still an answer";
    EXPECT_TRUE(Host::shared().shareWithJpg("/data/screenshot.jpg"));
    EXPECT_EQ(calls, (std::vector<std::string>{"call showInterstitial", "share /data/screenshot.jpg"}));
}

TEST_F(HostTest, CoinsReportedFromAnotherThreadReachTheListener)
{
    // Atomic because the listener may run on the reporting threads. Four threads with 100 reports
    // of 1 coin make 400, and a lost update would show as less.
    std::atomic<int> total = 0;
    std::atomic<int> calls = 0;
    Host::shared().setCoinListener([&](int coins) {
        total += coins;
        ++calls;
    });
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int k = 0; k < 100; ++k) {
                Host::shared().reportCoins(1);
            }
        });
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(total, 400);
    EXPECT_EQ(calls, 400);
}

TEST_F(HostTest, CoinsReportedBeforeAListenerExistsAreHandedOverLater)
{
    // Joined at once, so 30 is certainly reported before -5. Both wait, in order and unsummed,
    // until setCoinListener() hands them over.
    std::thread([] { Host::shared().reportCoins(30); }).join();
    Host::shared().reportCoins(-5);
    std::vector<int> seen;
    Host::shared().setCoinListener([&](int coins) { seen.push_back(coins); });
    EXPECT_EQ(seen, (std::vector<int>{30, -5}));
    Host::shared().reportCoins(0);
    EXPECT_EQ(seen, (std::vector<int>{30, -5, 0}));
}

} // namespace
