#include "bridge/AndroidHelper.h"

#include "app/TextHelpers.h"
#include "bridge/CoinQueue.h"
#include "data/DicManager.h"
#include "platform/base/FileWorker.h"
#include "platform/base/Log.h"
#include "platform/director/Scheduler.h"
#include "platform/host/Host.h"

namespace {

constexpr const char* kCoinHookKey = "applyQueuedCoins";

CoinQueue& coinQueue()
{
    static CoinQueue queue;
    return queue;
}

} // namespace

bool AndroidHelper::callMethod(const std::string& command)
{
    if (!engine::Host::shared().callMethod(command)) {
        engine::log("找不到callMethod");
        return false;
    }
    engine::logDebug("jni运行callMethod:%s", command.c_str());
    return true;
}

std::string AndroidHelper::getParam(const std::string& name)
{
    const std::optional<std::string> value = engine::Host::shared().getParam(name);
    if (!value) {
        engine::log("找不到参数");
        return std::string();
    }
    engine::logDebug("返回参数%s,%s", name.c_str(), value->c_str());
    return *value;
}

void AndroidHelper::shareWithJpg(const std::string& path)
{
    // The picture may still be on its way to the disk: the host gets the finished file.
    engine::FileWorker::shared().waitFor(path);
    if (!engine::Host::shared().shareWithJpg(path)) {
        engine::log("找不到shareWithJpg");
        return;
    }
    engine::logDebug("分享%s", path.c_str());
}

void AndroidHelper::onJFQConsumeOver(int coins)
{
    // The data store has no lock and may be in the middle of a change on the game thread.
    coinQueue().push(coins);
}

void AndroidHelper::applyQueuedCoins()
{
    for (const int coins : coinQueue().takeAll()) {
        DicManager::shareDicManager()->addMoney(StringWithFormat("%d", coins));
        engine::logDebug("积分墙返回增加%d金币了", coins);
    }
}

void AndroidHelper::startCoinDelivery()
{
    // The queue, not a node, is the target: a schedule of a node would wait while its scene is
    // covered, and coins must not wait for the player to go back to the main screen.
    engine::Scheduler::shared().schedule(
        &coinQueue(), [](float) { applyQueuedCoins(); }, kCoinHookKey);
    engine::Host::shared().setCoinListener([](int coins) { onJFQConsumeOver(coins); });
}

void AndroidHelper::stopCoinDelivery()
{
    engine::Host::shared().setCoinListener(nullptr);
    engine::Scheduler::shared().unschedule(&coinQueue(), kCoinHookKey);
}
