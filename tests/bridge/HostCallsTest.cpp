// The host calls on the desktop binding: commands, parameters and shared pictures reach the
// desktop host unchanged, and without a host every call finds nothing: false, the empty text,
// and one log line each.
#include "bridge/AndroidHelper.h"
#include "platform/base/Log.h"
#include "platform/host/Host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers the parameters it was given (the empty text for others) and records every call.
class RecordingHost : public engine::HostServices {
public:
    RecordingHost(std::map<std::string, std::string> params, std::vector<std::string>& calls)
        : params_(std::move(params)), calls_(calls) {}

    void callMethod(const std::string& command) override { calls_.push_back("callMethod " + command); }
    std::string getParam(const std::string& name) override
    {
        calls_.push_back("getParam " + name);
        const auto found = params_.find(name);
        return found == params_.end() ? std::string() : found->second;
    }
    void shareWithJpg(const std::string& path) override { calls_.push_back("shareWithJpg " + path); }

private:
    std::map<std::string, std::string> params_;
    std::vector<std::string>& calls_;
};

class HostCalls : public ::testing::Test {
protected:
    void TearDown() override { engine::Host::shared().setServices(nullptr); }

    void installHost(std::map<std::string, std::string> params = {})
    {
        engine::Host::shared().setServices(std::make_unique<RecordingHost>(std::move(params), calls_));
    }

    std::vector<std::string> calls_;
};

using ::testing::ElementsAre;

TEST_F(HostCalls, CommandsAndSharedPathsReachTheHost)
{
    installHost();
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
    const std::map<std::string, std::string> params = {
        {"JFQ", "0,0,0,0"}, {"JFQ2", "0"}, {"Wechat", "1"}, {"moregames", ""}, {"title", "神秘礼包，今天！"},
    };
    installHost(params);
    for (const auto& [name, value] : params) {
        engine::LogCapture log;
        EXPECT_EQ(AndroidHelper::getParam(name), value) << name;
        EXPECT_THAT(log.lines(), ElementsAre("返回参数" + name + "," + value)) << name;
    }
    EXPECT_EQ(AndroidHelper::getParam("JFQ4"), "") << "a parameter the host does not know";
}

TEST_F(HostCalls, WithoutAHostEveryCallFindsNothing)
{
    engine::LogCapture log;

    EXPECT_FALSE(AndroidHelper::callMethod("showInterstitial"));
    EXPECT_EQ(AndroidHelper::getParam("JFQ"), "");
    AndroidHelper::shareWithJpg("/tmp/screenshot.jpg");

    EXPECT_THAT(log.lines(), ElementsAre("找不到callMethod", "找不到参数", "找不到shareWithJpg"));
}

} // namespace
