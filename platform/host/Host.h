#pragma once
// Host: the services of the application that hosts the game, as the game's bridge sees them:
// fire-and-forget commands, text parameters, sharing a JPEG, and the one call the host makes
// into the game, the coins earned on an offer wall. The hosting program installs its
// HostServices (the desktop program prints and answers; the phone library forwards to the Java
// host class); with none installed every call finds no host: commands report false, parameters
// are none.
// callMethod, getParam and shareWithJpg are main-thread calls. reportCoins may come from any
// thread: it hands the amount to the coin listener on the caller's thread, so the listener
// must queue it for the game's thread. Amounts reported before a listener exists are kept and
// handed over when one is set, never dropped.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// What a host offers. Each answer says whether the host has the method at all: a phone host
// class may lack one, and the game logs that apart from an empty answer.
class HostServices {
public:
    virtual ~HostServices() = default;
    virtual bool callMethod(const std::string& command) = 0;                  // false: no such method
    virtual std::optional<std::string> getParam(const std::string& name) = 0; // none: no such method
    virtual bool shareWithJpg(const std::string& path) = 0;                   // false: no such method
};

class Host {
public:
    static Host& shared();

    // Installs the services (none: no host) and returns the previous ones.
    std::unique_ptr<HostServices> setServices(std::unique_ptr<HostServices> services);
    bool hasServices() const { return services_ != nullptr; }

    bool callMethod(const std::string& command);                  // false when no host answers
    std::optional<std::string> getParam(const std::string& name); // none when no host answers
    bool shareWithJpg(const std::string& path);                   // false when no host answers

    using CoinListener = std::function<void(int coins)>;
    void setCoinListener(CoinListener listener); // none stops the delivery
    void reportCoins(int coins);                 // any thread

private:
    std::unique_ptr<HostServices> services_;
    std::mutex coinMutex_;
    CoinListener coinListener_;
    std::vector<int> pendingCoins_;
};

} // namespace engine
