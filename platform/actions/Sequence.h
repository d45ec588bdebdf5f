#pragma once
// Sequence: runs its actions one after the other. Its duration is the sum of theirs. In the
// frame in which one ends, the next starts with the time left over, so a sequence lasts
// exactly its duration whatever the frame length; instant actions happen in the frame the
// sequence reaches them. Main thread only.
#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

#include <vector>

namespace engine {

class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    explicit Sequence(const std::vector<FiniteTimeAction*>& actions);

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> starts_; // start time of each action
    std::size_t current_ = 0;    // the action running now
    bool currentStarted_ = false;
};

} // namespace engine
