/*
 * Passes game requests to a replaceable HostServices and carries coin amounts back. The listener
 * and the waiting amounts share one mutex, under which each report is either queued or matched to
 * a listener.
 */
#include "platform/host/Host.h"

namespace engine {

Host& Host::shared()
{
    static Host host;
    return host;
}

std::unique_ptr<HostServices> Host::setServices(std::unique_ptr<HostServices> services)
{
    // After the swap the parameter holds the old services, whose ownership goes to the caller.
    std::swap(services, services_);
    return services;
}

bool Host::callMethod(const std::string& command)
{
    return services_ && services_->callMethod(command);
}

std::optional<std::string> Host::getParam(const std::string& name)
{
    return services_ ? services_->getParam(name) : std::nullopt;
}

bool Host::shareWithJpg(const std::string& path)
{
    return services_ && services_->shareWithJpg(path);
}

void Host::setCoinListener(CoinListener listener)
{
    std::vector<int> pending;
    CoinListener deliver;
    {
        std::lock_guard<std::mutex> lock(coinMutex_);
        coinListener_ = std::move(listener);
        // An empty listener leaves the queue untouched. With 5 and 10 waiting, a real one receives
        // 5, then 10, on this thread.
        if (coinListener_) {
            pending.swap(pendingCoins_);
            deliver = coinListener_;
        }
    }
    for (int coins : pending) {
        deliver(coins);
    }
}

void Host::reportCoins(int coins)
{
    CoinListener deliver;
    {
        std::lock_guard<std::mutex> lock(coinMutex_);
        if (!coinListener_) {
            pendingCoins_.push_back(coins);
            return;
        }
        // The copy stays callable if the listener is replaced meanwhile.
        deliver = coinListener_;
    }
    // Called outside the lock: a listener that reports again, or resets itself, cannot deadlock.
    deliver(coins);
}

} // namespace engine
