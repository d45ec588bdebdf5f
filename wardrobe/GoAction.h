#pragma once
// GoAction: the confirmation of submitting the outfit the girl wears for a task ("submit it for
// appraisal?"), opened by the task dialogue's complete button. Yes and no go to its opener
// through GoActionDelegate once the dialog has removed itself. Its layer sits at the full
// screens' priority, served before its own menu (the engine's default), so it leaves touches
// on its buttons to the menu and claims every other. Main thread only.
#include "data/NTask.h"
#include "platform/base/RefPtr.h"
#include "wardrobe/ConfirmationDialog.h"

class GoActionDelegate {
public:
    virtual ~GoActionDelegate() = default;
    virtual void goActionYES() = 0;
    virtual void goActionNO() = 0;
};

class GoAction : public ConfirmationDialog {
public:
    static constexpr const char* kPanelPicture = "S_querencomplete-hd.png";

    static GoAction* create();
    bool init() override;
    std::string typeName() const override { return "GoAction"; }

    // The opener, which outlives the dialog: not owned. Set right after create().
    void setDelegate(GoActionDelegate* delegate) { delegate_ = delegate; }
    GoActionDelegate* getDelegate() const { return delegate_; }
    // The task the question is about; kept, and shown nowhere.
    void showActionWithTask(NTask* task) { task_ = task; }
    NTask* getTask() const { return task_.get(); }

protected:
    void yes(engine::Ref* sender) override;
    void no(engine::Ref* sender) override;

private:
    GoActionDelegate* delegate_ = nullptr;
    engine::RefPtr<NTask> task_;
};
