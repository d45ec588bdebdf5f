/*
 * Holds the lock only to append or swap, so a pushing thread never waits while the taken coins are
 * being handled.
 */
#include "bridge/CoinQueue.h"

void CoinQueue::push(int coins)
{
    const std::lock_guard<std::mutex> lock(mutex_);
    coins_.push_back(coins);
}

std::vector<int> CoinQueue::takeAll()
{
    std::vector<int> taken;
    const std::lock_guard<std::mutex> lock(mutex_);
    taken.swap(coins_);
    return taken;
}

bool CoinQueue::empty() const
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return coins_.empty();
}
