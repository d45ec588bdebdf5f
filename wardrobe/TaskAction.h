#pragma once
// TaskAction: the confirmation of accepting a task ("take this task on?"), opened by the task
// dialogue's accept button. Yes and no go to its opener through TaskActionDelegate once the
// dialog has left its parent (without clean-up: the opener may be leaving its scene in the same
// call). Touches as GoAction's: the layer first, every touch but those on its buttons.
// Main thread only.
#include "data/NTask.h"
#include "platform/base/RefPtr.h"
#include "wardrobe/ConfirmationDialog.h"

class TaskActionDelegate {
public:
    virtual ~TaskActionDelegate() = default;
    virtual void taskActionYES() = 0;
    virtual void taskActionNO() = 0;
};

class TaskAction : public ConfirmationDialog {
public:
    static constexpr const char* kPanelPicture = "S_querenaccept-hd.png";

    static TaskAction* create();
    bool init() override;
    std::string typeName() const override { return "TaskAction"; }

    // The opener, which outlives the dialog: not owned. Set right after create().
    void setDelegate(TaskActionDelegate* delegate) { delegate_ = delegate; }
    TaskActionDelegate* getDelegate() const { return delegate_; }
    // Kept like GoAction's; its opener has no need to call it.
    void showActionWithTask(NTask* task) { task_ = task; }
    NTask* getTask() const { return task_.get(); }

protected:
    void yes(engine::Ref* sender) override;
    void no(engine::Ref* sender) override;

private:
    TaskActionDelegate* delegate_ = nullptr;
    engine::RefPtr<NTask> task_;
};
