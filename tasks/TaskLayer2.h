#pragma once
// TaskLayer2: the task dialogue, the screen in which a task is told and taken on. The task list
// pushes it for a task that is open, in progress or complete. It plays the task's script one
// line per tap: the heroine speaks from the top of the screen, everyone else from the bottom,
// each line with a portrait expression and a recorded voice (a voice heard last, by the heroine
// or by the others, is not played again). Accept takes the task on once the whole script has
// been read; complete submits the outfit the girl wears in the dressing room ("GetMatch"), or
// shows a hint when it has no dress, coat, top or bottom. Both ask first (TaskAction, GoAction).
//
// It takes all-at-once touches at the default priority, so its buttons' menu sees a touch
// first; a touch elsewhere shows the next line, or takes the hint away. It leaves always by
// back(), which tells the list (TaskLayer2BackDelegate) and pops the scene; accepting pops once
// more, to the dressing room. Main thread only.
#include "app/Layout.h"
#include "app/ScreenKit.h"
#include "data/NTask.h"
#include "platform/base/RefPtr.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "wardrobe/GoAction.h"
#include "wardrobe/TaskAction.h"

#include <string>

class TaskLayer2BackDelegate {
public:
    virtual ~TaskLayer2BackDelegate() = default;
    virtual void taskLayer2Back() = 0; // the dialogue closes
};

class TaskLayer2 : public engine::LayerColor, public TaskActionDelegate, public GoActionDelegate {
public:
    static constexpr const char* kClickSound = "anjianyin.wav";

    // A new dialogue of the task in the scene frame; none when the screen cannot be built.
    // `delegate` (the list, not owned) hears when it closes.
    static engine::Scene* sceneWithTask(NTask* task, TaskLayer2BackDelegate* delegate);
    static TaskLayer2* create();
    bool init() override;
    std::string typeName() const override { return "TaskLayer2"; }

    void loadTask(NTask* task); // the cursor on line 1
    NTask* getTask() const { return task_.get(); }
    void setBackDelegate(TaskLayer2BackDelegate* delegate) { backDelegate_ = delegate; }

    // Entry: the in-task banner, the buttons, the line under the cursor, the first-visit help.
    void onEnter() override;

    // The script
    void showText();                                                        // the line under the cursor
    void playVoick(const std::string& name, const std::string& expression); // once per voice in a row
    void changExpression(const std::string& name, const std::string& expression);
    void refreshMenuItem(); // accept and complete by the task's state and the cursor
    void right();           // the next line, if there is one

    // Buttons
    void ok(engine::Ref* sender);   // accept: asks first
    void go(engine::Ref* sender);   // complete: submits the worn outfit, or shows the hint
    void back(engine::Ref* sender); // back to the list

    // Answers of the confirmations
    void goActionYES() override;
    void goActionNO() override;
    void taskActionYES() override;
    void taskActionNO() override;

    bool isTaskDialogLoaded() const; // the dialogue's help was shown once
    void showTime(float dt);         // the clock

    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // What tests and the driver look at.
    int getCursor() const { return cursor_; }
    int getLineCount() const { return lineCount_; }
    engine::Sprite* getHeroinePortrait() const { return heroinePortrait_; }
    engine::Sprite* getSpeakerPortrait() const { return speakerPortrait_; }
    engine::Label* getHeroineLabel() const { return heroineLabel_; }
    engine::Label* getSpeakerLabel() const { return speakerLabel_; }
    engine::MenuItemImage* getAcceptItem() const { return acceptItem_; }
    engine::MenuItemImage* getCompleteItem() const { return completeItem_; }
    engine::Sprite* getBanner() const { return room_.taskIndicator; }
    engine::Sprite* getHint() const { return hint_; } // while it is shown
    bool isHintShown() const { return hintShown_; }
    const std::string& getLastHeroineVoice() const { return lastHeroineVoice_; }
    const std::string& getLastOtherVoice() const { return lastOtherVoice_; }

private:
    int taskIndex() const;
    // The line's "name", "expression" and "content" ("" for a key it lacks).
    struct Line {
        std::string name;
        std::string expression;
        std::string content;
    };
    Line lineAt(int cursor) const;
    // Shows the frame on the portrait; false (logged) when the sheet lacks it.
    bool showFrame(engine::Sprite* portrait, const std::string& frame);
    engine::MenuItemImage* addTaskButton(engine::Menu* menu, const Placement::Button& row,
                                         engine::MenuCallback callback);

    engine::RefPtr<NTask> task_;
    TaskLayer2BackDelegate* backDelegate_ = nullptr; // the list: not owned
    int cursor_ = 1;
    int lineCount_ = 0;
    Layout layout_;
    ScreenKit::Room room_;

    // Children: the screen holds them.
    engine::Sprite* heroinePortrait_ = nullptr;
    engine::Sprite* speakerPortrait_ = nullptr;
    engine::Label* heroineLabel_ = nullptr;
    engine::Label* speakerLabel_ = nullptr;
    engine::MenuItemImage* acceptItem_ = nullptr;
    engine::MenuItemImage* completeItem_ = nullptr;
    engine::Sprite* hint_ = nullptr;
    bool hintShown_ = false;
    bool leaving_ = false; // back() has run: the screen is empty and about to go

    std::string lastHeroineVoice_;
    std::string lastOtherVoice_;
};
