/*
 * Plays a task's script one line per tap, with portraits, voices and text, and lets the player
 * accept the task or hand in an outfit. sceneWithTask builds the layer and loads the task before
 * the scene is entered, since onEnter already shows the first line. cursor_ drives the lines, and
 * together with the task's state it decides which button is enabled. The buttons open
 * confirmations whose answers come back through the taskAction and goAction methods; a yes stores
 * the new state and leaves. back empties the layer and nulls its child pointers, which is why
 * several methods test a pointer first.
 */
#include "tasks/TaskLayer2.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/NotificationNames.h"
#include "data/SettingsKeys.h"
#include "help/HelperLayer.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/store/SettingsStore.h"
#include "tasks/DialogueSpeakers.h"
#include "tasks/TaskDialogueLayout.h"

namespace {

DicManager* store()
{
    return DicManager::shareDicManager();
}

engine::SettingsStore& settings()
{
    return engine::SettingsStore::shared();
}

// A sprite showing a frame of the portrait sheet, placed by the row; an empty one when the
// sheet lacks the frame, so that the screen's structure never depends on its art.
engine::Sprite* addPortrait(engine::Node* screen, const Placement::Picture& row, const Layout& layout)
{
    engine::Sprite* portrait = engine::Sprite::createWithSpriteFrameName(row.picture);
    if (!portrait) {
        portrait = engine::Sprite::create();
    }
    portrait->setAnchorPoint(ScreenKit::anchorOf(row.anchor));
    portrait->setPosition(ScreenKit::positionOf(row, layout));
    const engine::Vec2 scale = ScreenKit::scaleOf(row, layout);
    portrait->setScale(scale.x, scale.y);
    screen->addChild(portrait, row.z);
    return portrait;
}

engine::Label* addText(engine::Node* screen, const TaskDialogueLayout::TextBox& box, const Layout& layout)
{
    // The fixed width and height make the label wrap inside the dialogue box; the anchor {0, 1}
    // hangs it by its top-left corner, the point the row gives.
    engine::Label* label =
        engine::Label::create("", store()->getFontName()->getString(), TaskDialogueLayout::kTextFontSize,
                              {box.width, box.height}, engine::TextAlignment::Left);
    label->setColor({0, 0, 0});
    label->setAnchorPoint({0, 1});
    label->setPosition(layout.design(box.x, box.y));
    label->setScale(layout.sx, layout.sy);
    screen->addChild(label);
    return label;
}

// A voice file is looked up among the assets by its name: a name made from a damaged script
// must not lead out of them.
bool isPlainFileName(const std::string& name)
{
    // The empty test comes first because front() needs at least one character. Names such as
    // "a/b.wav", "..\\b.wav" or ".b.wav" are refused, "b.wav" passes.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.front() != '.';
}

} // namespace

engine::Scene* TaskLayer2::sceneWithTask(NTask* task, TaskLayer2BackDelegate* delegate)
{
    TaskLayer2* layer = create();
    if (!layer) {
        return nullptr;
    }
    // The task is not known while init runs, so whatever depends on it waits for onEnter.
    layer->setBackDelegate(delegate);
    layer->loadTask(task);
    return SceneFrame::createScene(layer, SceneFrame::kFillerUnderScreen);
}

TaskLayer2* TaskLayer2::create()
{
    return engine::createWithInit<TaskLayer2>();
}

bool TaskLayer2::init()
{
    if (!engine::LayerColor::initWithColor({255, 255, 255, 0})) {
        return false;
    }
    layout_ = Layout::current();
    // The sheet has to be in the cache before addPortrait looks up its frames by name.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(DialogueSpeakers::kPortraitSheet);

    ScreenKit::RoomParts parts;
    parts.flowerScaling = Placement::Scaling::Layout;
    room_ = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    showTime(0); // the first call came before the room was known

    ScreenKit::addPicture(this, TaskDialogueLayout::kMask, layout_);
    ScreenKit::addPicture(this, TaskDialogueLayout::kDialogueBox, layout_);
    speakerPortrait_ = addPortrait(this, TaskDialogueLayout::kSpeakerPortrait, layout_);
    heroinePortrait_ = addPortrait(this, TaskDialogueLayout::kHeroinePortrait, layout_);
    heroineLabel_ = addText(this, TaskDialogueLayout::kHeroineText, layout_);
    speakerLabel_ = addText(this, TaskDialogueLayout::kSpeakerText, layout_);

    ScreenKit::addBackButton(this, layout_, [this](engine::Ref* sender) { back(sender); });
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the buttons' positions are those of the layer itself.
    menu->setPosition(0, 0);
    acceptItem_ = addTaskButton(menu, TaskDialogueLayout::kAcceptButton, [this](engine::Ref* s) { ok(s); });
    completeItem_ =
        addTaskButton(menu, TaskDialogueLayout::kCompleteButton, [this](engine::Ref* s) { go(s); });
    addChild(menu);

    setTouchEnabled(true);
    return true;
}

// The button starts disabled and stays so until refreshMenuItem finds a state that allows it.
engine::MenuItemImage* TaskLayer2::addTaskButton(engine::Menu* menu, const Placement::Button& row,
                                                 engine::MenuCallback callback)
{
    engine::MenuItemImage* item = ScreenKit::makeButton(row, layout_, std::move(callback));
    item->setDisabledImage(engine::Sprite::create(row.pressed));
    item->setEnabled(false);
    menu->addChild(item);
    return item;
}

void TaskLayer2::loadTask(NTask* task)
{
    task_ = task;
    cursor_ = 1;
    const engine::ValueArray* dialog = task ? task->getDialog() : nullptr;
    lineCount_ = dialog ? int(dialog->count()) : 0;
}

// 0 stands for no task or a task without an index.
int TaskLayer2::taskIndex() const
{
    return task_ && task_->getIndex() ? task_->getIndex()->getValue() : 0;
}

void TaskLayer2::onEnter()
{
    engine::LayerColor::onEnter();
    if (room_.taskIndicator) {
        room_.taskIndicator->setVisible(store()->isTasking());
    }
    refreshMenuItem();
    showText();
    // The help is due once for the whole game, not once per task. The setting is stored when the
    // overlay is added, without waiting for it to be closed.
    if (!isTaskDialogLoaded()) {
        HelperLayer* help = HelperLayer::create();
        help->setType(HelpTypeTaskDialog);
        addChild(help);
        settings().setBool(SettingsKeys::kIsTaskDialogLoaded, true);
        settings().flush();
    }
    showTime(0);
}

TaskLayer2::Line TaskLayer2::lineAt(int cursor) const
{
    Line line;
    const engine::ValueDict* entry =
        task_ ? task_->getDialog()->objectAtIndexAs<engine::ValueDict>(std::size_t(cursor - 1)) : nullptr;
    if (!entry) {
        engine::log("DIALOGUE: line %d of task %d is not a line; it shows nothing", cursor, taskIndex());
        return line;
    }
    const auto text = [entry](const char* key) {
        const engine::ValueString* value = entry->stringForKey(key);
        return value ? value->getString() : std::string();
    };
    line.name = text(TaskKeys::kLineName);
    line.expression = text(TaskKeys::kLineExpression);
    line.content = text(TaskKeys::kLineContent);
    return line;
}

void TaskLayer2::showText()
{
    // The label is null once back has emptied the layer, so a late call ends here.
    if (cursor_ < 1 || cursor_ > lineCount_ || !heroineLabel_) {
        return;
    }
    const Line line = lineAt(cursor_);
    playVoick(line.name, line.expression);
    changExpression(line.name, line.expression);
    const DialogueSpeakers::Speaker* speaker = DialogueSpeakers::speakerOf(line.name);
    // Each line fills one label and clears the other, so two texts never stand side by side. While
    // the heroine speaks, the other portrait keeps its last picture; a line by nobody with a
    // portrait hides it and uses the lower label.
    if (speaker && speaker->heroine) {
        heroineLabel_->setString(line.content);
        speakerLabel_->setString("");
    } else {
        speakerPortrait_->setVisible(speaker != nullptr);
        speakerLabel_->setString(line.content);
        heroineLabel_->setString("");
    }
}

void TaskLayer2::playVoick(const std::string& name, const std::string& expression)
{
    const std::string file = DialogueSpeakers::voiceFileOf(name, expression);
    if (file.empty()) {
        return; // narration
    }
    if (!isPlainFileName(file)) {
        engine::log("DIALOGUE: the voice \"%s\" of task %d is not a file name; nothing plays", file.c_str(),
                    taskIndex());
        return;
    }
    // One voice is remembered per side, so a file is skipped while it is still the latest of
    // either. If the heroine says X, another speaker Y and the heroine X again, the second X is
    // silent; had she said Z in between, X would play again.
    if (file != lastHeroineVoice_ && file != lastOtherVoice_) {
        store()->playEffect(file);
    }
    // A skipped voice is recorded too, under the side that has just spoken.
    if (DialogueSpeakers::voiceIdOf(name) == DialogueSpeakers::kHeroineVoiceId) {
        lastHeroineVoice_ = file;
    } else {
        lastOtherVoice_ = file;
    }
}

// Returns whether the picture changed, so the caller can tie other changes to it.
bool TaskLayer2::showFrame(engine::Sprite* portrait, const std::string& frame)
{
    // A frame the sheet lacks is logged by the cache; the portrait stays as it was.
    engine::SpriteFrame* picture = engine::SpriteFrameCache::shared().spriteFrameByName(frame);
    if (!picture) {
        return false;
    }
    portrait->setDisplayFrame(picture);
    return true;
}

void TaskLayer2::changExpression(const std::string& name, const std::string& expression)
{
    const DialogueSpeakers::Speaker* speaker = DialogueSpeakers::speakerOf(name);
    if (!speaker || !heroinePortrait_) {
        return; // narration, or a speaker without a portrait
    }
    const std::string frame = DialogueSpeakers::portraitFrameOf(name, expression);
    if (speaker->heroine) {
        showFrame(heroinePortrait_, frame);
        return;
    }
    // The portrait moves only when its frame was found: otherwise the former speaker's picture
    // would jump to the new speaker's place.
    if (showFrame(speakerPortrait_, frame)) {
        speakerPortrait_->setPosition(layout_.design(speaker->x, speaker->y));
    }
}

void TaskLayer2::refreshMenuItem()
{
    if (!acceptItem_) {
        return;
    }
    const TaskState state = task_ ? task_->getState() : TaskStateLocked;
    switch (state) {
    case TaskStateOpened:
        // Accepting needs the whole script read; a one-line script is never accepted.
        acceptItem_->setEnabled(cursor_ == lineCount_ && cursor_ != 1);
        break;
    case TaskStateTasking:
        acceptItem_->setEnabled(false);
        completeItem_->setEnabled(true);
        break;
    case TaskStateComplete:
        acceptItem_->setEnabled(true);
        completeItem_->setEnabled(false);
        break;
    default:
        acceptItem_->setEnabled(false);
        completeItem_->setEnabled(false);
        break;
    }
}

// Stops at the last line without wrapping. The buttons are refreshed after the step because
// reaching the last line is what enables accepting.
void TaskLayer2::right()
{
    if (cursor_ < lineCount_) {
        ++cursor_;
        showText();
        refreshMenuItem();
    }
}

void TaskLayer2::onTouchesBegan(const std::vector<engine::Touch*>&)
{
    if (leaving_) {
        return;
    }
    // The tap that closes the hint is used up by it and does not turn the line as well.
    if (hintShown_) {
        hint_->removeFromParentAndCleanup(true);
        hint_ = nullptr;
        hintShown_ = false;
        return;
    }
    right();
}

// Changes nothing by itself: the task is accepted in taskActionYES, once the player confirms.
void TaskLayer2::ok(engine::Ref*)
{
    TaskAction* confirmation = TaskAction::create();
    if (!confirmation) {
        return;
    }
    confirmation->setDelegate(this);
    addChild(confirmation);
}

void TaskLayer2::go(engine::Ref*)
{
    // While a hint is up a second one must not be added: hint_ holds just one, and the first could
    // then no longer be removed by a tap.
    if (hintShown_ || !task_) {
        return;
    }
    // The dressing room stores the outfit with the task and says whether it can be submitted;
    // without a dressing room to answer, it cannot.
    store()->setHaveClothes(false);
    // The answer is read right after posting, so an observer has to set the flag during the call;
    // an answer given later would be missed.
    engine::NotificationCenter::shared().postNotification(NotificationNames::kGetMatch,
                                                          task_->revertToDictionary());
    if (store()->getHaveClothes()) {
        GoAction* confirmation = GoAction::create();
        if (!confirmation) {
            return;
        }
        confirmation->showActionWithTask(task_.get());
        confirmation->setDelegate(this);
        addChild(confirmation);
        return;
    }
    // Shown when the outfit cannot be submitted; the next tap on the layer takes it away.
    hint_ = ScreenKit::addPicture(this, TaskDialogueLayout::kHint, layout_);
    hintShown_ = true;
}

// The new state is stored before leaving, so the list reads it when it refreshes its icons on
// entry.
void TaskLayer2::goActionYES()
{
    store()->setTaskState(TaskStateAppraising, taskIndex());
    back(nullptr);
}

// Declining needs no undoing: the state is written on a yes only, and the dialogue stays at its
// line.
void TaskLayer2::goActionNO() {}

// The state is stored before the notification goes out, so an observer that asks the store already
// finds the task in progress.
void TaskLayer2::taskActionYES()
{
    store()->setTaskState(TaskStateTasking, taskIndex());
    engine::NotificationCenter::shared().postNotification(NotificationNames::kReceiveTask, nullptr);
    back(nullptr);
    // Past the list too: the player goes to dress the girl.
    engine::Director::shared().popScene();
}

// Nothing to undo here either; the task keeps its state.
void TaskLayer2::taskActionNO() {}

void TaskLayer2::back(engine::Ref*)
{
    // leaving_ is never reset, so the scene is popped from here once however often back is called,
    // and a layer that has been left cannot be used again.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    store()->playEffect(kClickSound);
    // Scheduled work is paused before the children go, so that nothing timed runs on an emptied
    // layer.
    pauseSchedulerAndActions();
    removeAllChildrenWithCleanup(true);
    // The layer does not own these children, and after the removal the pointers may dangle. Null
    // is what showText, changExpression and refreshMenuItem test for, so a new child pointer has
    // to be cleared here too.
    room_ = {};
    heroinePortrait_ = speakerPortrait_ = hint_ = nullptr;
    heroineLabel_ = speakerLabel_ = nullptr;
    acceptItem_ = completeItem_ = nullptr;
    // The delegate is told before the pop, while this layer is still on the running scene.
    if (backDelegate_) {
        backDelegate_->taskLayer2Back();
    }
    engine::Director::shared().popScene();
}

bool TaskLayer2::isTaskDialogLoaded() const
{
    return settings().getBool(SettingsKeys::kIsTaskDialogLoaded);
}

// Reads the clock from room_, which is empty until addRoom has returned and again after back.
void TaskLayer2::showTime(float)
{
    ClockLabel::showTime(room_.clock);
}
