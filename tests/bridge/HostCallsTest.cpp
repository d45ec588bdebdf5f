// The host calls on the desktop binding: commands, parameters and shared pictures reach the
// desktop host unchanged, and without a host every call finds nothing: false, the empty text,
// and one log line each.
#include "bridge/AndroidHelper.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"
#include "support/RecordingHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class HostCalls : public ::testing::Test {
protected:
    // The host object is shared between tests, and the recorder writes into this fixture's calls_,
    // so it is removed before the fixture's members are destroyed.
    void TearDown() override { engine::Host::shared().setServices(nullptr); }

    void installHost(std::map<std::string, std::string> params = {})
    {
        params_ = std::move(params);
        engine::Host::shared().setServices(std::make_unique<testsupport::RecordingHost>(params_, calls_));
    }

    std::map<std::string, std::string> params_;
    std::vector<std::string> calls_;
};

using ::testing::ElementsAre;

TEST_F(HostCalls, CommandsAndSharedPathsReachTheHost)
{
    installHost();
    // Capturing starts after the host is installed, and ElementsAre wants the exact lines in
    // order, so an extra or missing line fails the test.
    engine::LogCapture log;

    EXPECT_TRUE(AndroidHelper::callMethod("showBanner"));
    EXPECT_TRUE(AndroidHelper::callMethod("showJFQ3"));
    AndroidHelper::shareWithJpg("/home/player/.local/share/vestiro/screenshot.jpg");

    EXPECT_THAT(calls_, ElementsAre("callMethod showBanner", "callMethod showJFQ3",
                                    "shareWithJpg /home/player/.local/share/vestiro/screenshot.jpg"));
    EXPECT_THAT(log.lines(), ElementsAre("jni运行callMethod:showBanner", "jni运行callMethod:showJFQ3",
                                         "分享/home/player/.local/share/vestiro/screenshot.jpg"));
}

TEST_F(HostCalls, ParametersComeBackUnchanged)
{
    // The empty "moregames" is a known parameter with nothing in it, logged with no text after the
    // comma; the title checks that text beyond ASCII comes through intact.
    const std::map<std::string, std::string> params = {
        {"JFQ", "0,0,0,0"}, {"JFQ2", "0"}, {"Wechat", "1"}, {"moregames", ""}, {"title", "神秘礼包，今天！"},
    };
    installHost(params);
    for (const auto& [name, value] : params) {
        // A new capture for each parameter keeps the lines of earlier ones out of the comparison.
        engine::LogCapture log;
        EXPECT_EQ(AndroidHelper::getParam(name), value) << name;
        EXPECT_THAT(log.lines(), ElementsAre("返回参数" + name + "," + value)) << name;
    }
    // The result equals that of "moregames", so a caller cannot tell an unknown parameter from an
    // empty one by the returned text.
    EXPECT_EQ(AndroidHelper::getParam("JFQ4"), "") << "a parameter the host does not know";
}

TEST_F(HostCalls, WithoutAHostEveryCallFindsNothing)
{
    // No host is installed here, so the test relies on the TearDown of the others having removed
    // theirs.
    engine::LogCapture log;

    EXPECT_FALSE(AndroidHelper::callMethod("showInterstitial"));
    EXPECT_EQ(AndroidHelper::getParam("JFQ"), "");
    AndroidHelper::shareWithJpg("/tmp/screenshot.jpg");

    EXPECT_THAT(log.lines(), ElementsAre("找不到callMethod", "找不到参数", "找不到shareWithJpg"));
}

} // namespace
