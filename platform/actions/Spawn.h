#pragma once
// Spawn: runs its actions together, all starting at once; it lasts as long as the longest.
// Main thread only.
#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

#include <vector>

namespace engine {

class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    explicit Spawn(const std::vector<FiniteTimeAction*>& actions);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

} // namespace engine
