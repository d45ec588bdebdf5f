#pragma once
// RepeatForever: runs an action again and again until stopped; each round starts in the frame
// the previous one ends, with the time left over. Main thread only.
#include "platform/actions/Action.h"
#include "platform/actions/ActionInterval.h"
#include "platform/base/RefPtr.h"

namespace engine {

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    explicit RepeatForever(ActionInterval* action);

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    double elapsed_ = 0; // within the current round
};

} // namespace engine
