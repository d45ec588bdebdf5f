#pragma once
// TaskQuestion: what the task dialogue's two confirmations share (GoAction, "submit it for
// appraisal?", and TaskAction, "take this task on?"). Each is a yes/no dialog whose layer sits
// at the full screens' priority, served before its own menu (the engine's default), so it leaves
// touches on its buttons to the menu and claims every other; it keeps the task it asks about and
// tells its opener the answer through its own delegate interface once it has left its parent.
// What differs is the dialog's: `Self` gives its panel picture (kPanelPicture), its node type
// (kTypeName) and whether it cleans up as it leaves (kCleanUpOnAnswer); `Yes` and `No` are the
// delegate's calls. Header-only; main thread only.
#include "app/TouchPriorities.h"
#include "data/NTask.h"
#include "platform/base/RefPtr.h"
#include "wardrobe/ConfirmationDialog.h"

#include <string>

template <class Self, class Delegate, void (Delegate::*Yes)(), void (Delegate::*No)()>
class TaskQuestion : public ConfirmationDialog {
public:
    static Self* create() { return engine::createWithInit<Self>(); }
    bool init() override
    {
        return initWithStyle(
            {Self::kPanelPicture, true, TouchPriority::kScreen, TouchPriority::kMenu, false});
    }
    std::string typeName() const override { return Self::kTypeName; }

    // The opener, which outlives the dialog: not owned. Set right after create().
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }
    Delegate* getDelegate() const { return delegate_; }
    // The task the question is about; kept, and shown nowhere.
    void showActionWithTask(NTask* task) { task_ = task; }
    NTask* getTask() const { return task_.get(); }

protected:
    void yes(engine::Ref*) override { answer(Yes); }
    void no(engine::Ref*) override { answer(No); }

private:
    void answer(void (Delegate::*call)())
    {
        Delegate* delegate = delegate_; // the removal may end the dialog's life
        removeFromParentAndCleanup(Self::kCleanUpOnAnswer);
        if (delegate) {
            (delegate->*call)();
        }
    }

    Delegate* delegate_ = nullptr;
    engine::RefPtr<NTask> task_;
};
