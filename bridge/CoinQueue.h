#pragma once
// CoinQueue: amounts of coins handed from whatever thread the host calls in on to the game
// thread. push may be called from any thread at any time; takeAll, on the game thread, hands back
// everything pushed before it, in order, and leaves what is pushed meanwhile for the next call,
// so no amount is lost or taken twice. The mutex here is the only lock of the game.
#include <mutex>
#include <vector>

class CoinQueue {
public:
    void push(int coins);       // any thread
    std::vector<int> takeAll(); // game thread (any single consumer)
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::vector<int> coins_;
};
