// The task dialogue: which of accept and complete a state and a line allow, voices heard once
// (the heroine's remembered apart), narration and unknown speakers, the hint instead of the
// submit confirmation without a main garment, accepting, and scripts that are empty or damaged.
#include "TasksFixture.h"

#include "help/HelperLayer.h"
#include "platform/director/Director.h"

// Plays task scripts, shipped or made up on the spot, through a running dialogue screen and checks
// what it shows, plays and allows. A test readies a task with its state and script first, puts it
// on screen with showDialogue, then moves through it one tap at a time. After each step it reads
// the cursor, labels, portrait and buttons, while voices come from the sounds the base fixture
// records. The accept and submit tests also build the dressing room or the task list underneath,
// because the dialogue leads back to those screens.
class DialogueTest : public taskstest::TasksFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since it prepares the store and settings. The help is then
        // marked as seen so that dialogues open without a HelperLayer on top; the last test clears
        // the dialogue's flag again to get one.
        TasksFixture::SetUp();
        tasksHelpSeen();
        helpAlreadySeen();
    }

    // One line of a made-up script. A null expression leaves the key out of the entry, while ""
    // stores an empty string, so the two reach the dialogue as different input.
    struct Line {
        const char* name;
        const char* expression; // none: the line has no expression
        const char* content;
    };
    // Task 1 with this script instead of its own, in `state`.
    static engine::RefPtr<NTask> taskWith(const std::vector<Line>& lines, TaskState state = TaskStateOpened)
    {
        // The state goes into the store before the task is fetched, so that the task comes back
        // already in that state.
        store()->setTaskState(state, 1);
        engine::RefPtr<NTask> task = store()->getNTaskByIndex(1);
        engine::ValueArray* script = engine::ValueArray::create();
        for (const Line& line : lines) {
            engine::ValueDict* entry = engine::ValueDict::create();
            entry->setObject(engine::ValueString::create(line.name), "name");
            if (line.expression) {
                entry->setObject(engine::ValueString::create(line.expression), "expression");
            }
            entry->setObject(engine::ValueString::create(line.content), "content");
            script->addObject(entry);
        }
        // The script is put on this task object, so a test must hand this same object to
        // showDialogue rather than fetch the task again.
        task->setDialog(script);
        return task;
    }

    // Returns the TaskLayer2 that is running afterwards, which is null if another screen is on
    // top.
    TaskLayer2* showDialogue(NTask* task)
    {
        show(TaskLayer2::sceneWithTask(task, nullptr));
        return runningScreen<TaskLayer2>();
    }

    // The voices played since the dialogue was shown.
    std::vector<std::string> voices() const
    {
        std::vector<std::string> played;
        for (const std::string& effect : effects()) {
            // Other effects land in the same record, so the file name's prefix picks out the
            // voices. Order and repeats are kept, which is how a test can tell that a line stayed
            // silent.
            if (effect.starts_with("voice")) {
                played.push_back(effect);
            }
        }
        return played;
    }

    // A tap away from the buttons: it moves on one line or, while the hint is up, only takes the
    // hint away.
    void tapLine() { tapAt({320, 600}); }
};

TEST_F(DialogueTest, AcceptAndCompleteFollowTheStateAndTheLine)
{
    struct Case {
        TaskState state;
        int line;
        bool accept;
        bool complete;
    };
    // Task 1 has five lines. An opened task can be accepted only from the fifth, a completed one
    // already from the first; a task in progress can be submitted from the first, and one being
    // appraised or already appraised allows neither.
    const Case cases[] = {
        {TaskStateOpened, 1, false, false},     {TaskStateOpened, 4, false, false},
        {TaskStateOpened, 5, true, false},      {TaskStateOpened, 7, true, false}, // taps past the end
        {TaskStateTasking, 1, false, true},     {TaskStateComplete, 1, true, false},
        {TaskStateAppraising, 5, false, false}, {TaskStateAppraised, 5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << ", line " << c.line);
        const engine::RefPtr<NTask> task = store()->getNTaskByIndex(1);
        task->setState(c.state);
        ASSERT_EQ(task->getDialog()->count(), 5u);
        TaskLayer2* dialogue = showDialogue(task.get());
        ASSERT_TRUE(dialogue);
        for (int tap = 1; tap < c.line; ++tap) {
            tapLine();
        }
        EXPECT_EQ(dialogue->getCursor(), std::min(c.line, 5));
        EXPECT_EQ(dialogue->getAcceptItem()->isEnabled(), c.accept);
        EXPECT_EQ(dialogue->getCompleteItem()->isEnabled(), c.complete);
        // Takes this case's scene off the stack before the next is shown; the frame lets the
        // change happen.
        engine::Director::shared().popScene();
        runFrames(1);
    }
}

TEST_F(DialogueTest, AOneLineScriptNeverAllowsAccepting)
{
    const engine::RefPtr<NTask> task = taskWith({{"大喵", "1", "就一句。"}});
    TaskLayer2* dialogue = showDialogue(task.get());
    ASSERT_TRUE(dialogue);
    // The only line is also the last, yet accept stays off, and a tap past it leaves its text
    // standing.
    tapLine();
    EXPECT_FALSE(dialogue->getAcceptItem()->isEnabled());
    EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), "就一句。");
}

TEST_F(DialogueTest, EachVoiceIsHeardOnceInARowTheHeroinesRememberedApart)
{
    const engine::RefPtr<NTask> task = taskWith({
        {"苏蓝蓝", "1", "a"},
        {"大喵", "2", "b"},
        {"大喵", "2", "c"},   // the same voice again: silent
        {"苏蓝蓝", "1", "d"}, // her last voice is remembered over the cat's lines
        {"学校广播", nullptr, "e"},
        {"路人", nullptr, "f"}, // no portrait; the name is the voice
        {"姐姐", "3", "g"},
        {"苏蓝蓝", "2", "h"},
    });
    TaskLayer2* dialogue = showDialogue(task.get());
    ASSERT_TRUE(dialogue);
    for (int line = 2; line <= 8; ++line) {
        tapLine();
    }
    // Eight lines give five voices: c repeats b, d repeats the heroine's own last voice from a,
    // and the broadcast in e has none. The heroine speaks again in h because expression 2 differs
    // from her remembered 1.
    EXPECT_EQ(voices(), (std::vector<std::string>{"voicesulanlan1.wav", "voicedamiao2.wav", "voice路人.wav",
                                                  "voicejiejie3.wav", "voicesulanlan2.wav"}));
}

TEST_F(DialogueTest, EachSpeakerTalksFromItsPlaceWithItsPortrait)
{
    const engine::RefPtr<NTask> task = taskWith({
        {"苏蓝蓝", "3", "她说。"},
        {"设计师", "1", "设计师说。"},
        {"学校广播", nullptr, "广播说。"},
        {"路人甲", nullptr, "路人说。"},
    });
    TaskLayer2* dialogue = showDialogue(task.get());
    ASSERT_TRUE(dialogue);
    EXPECT_EQ(dialogue->getHeroineLabel()->getString(), "她说。");
    EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), "");
    EXPECT_EQ(dialogue->getHeroinePortrait()->imageName(), "苏蓝蓝3.png");

    tapLine();
    engine::Sprite* portrait = dialogue->getSpeakerPortrait();
    EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), "设计师说。");
    EXPECT_EQ(dialogue->getHeroineLabel()->getString(), "");
    EXPECT_TRUE(portrait->isVisible());
    EXPECT_EQ(portrait->imageName(), "设计师1.png");
    const Layout layout = Layout::current();
    EXPECT_EQ(portrait->getPosition(), layout.design(384, 489));

    // Both kinds of line without a portrait use the speaker's label and hide the sprite, which
    // keeps its last frame.
    for (const char* narrator : {"广播说。", "路人说。"}) {
        tapLine();
        EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), narrator);
        EXPECT_FALSE(portrait->isVisible());
        EXPECT_EQ(portrait->imageName(), "设计师1.png"); // no frame change
    }
}

TEST_F(DialogueTest, CompleteWithoutAMainGarmentShowsTheHintWhichATapTakesAwayWithoutAdvancing)
{
    // The dressing room has to exist first, because the outfit submitted is the one worn there.
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    const engine::RefPtr<NTask> task = taskWith({{"大喵", "1", "一"}, {"大喵", "2", "二"}}, TaskStateTasking);
    TaskLayer2* dialogue = showDialogue(task.get());
    ASSERT_TRUE(dialogue);

    tapNode(dialogue->getCompleteItem()); // the girl wears her hair and nothing else
    EXPECT_TRUE(dialogue->isHintShown());
    ASSERT_TRUE(dialogue->getHint());
    EXPECT_EQ(dialogue->getHint()->imageName(), "S_tishi-hd.png");
    EXPECT_EQ(stateOnRecord(1), TaskStateTasking);
    // The outfit is still stored as the task's best match.
    EXPECT_EQ(dressingtest::outfitOf(store()->getBestMatchAtIndex(1)), dressingtest::outfitOf(main->getMatchDic()));

    // The first tap is spent on the hint, so the cursor stays at 1; the second moves it to 2.
    tapLine();
    EXPECT_FALSE(dialogue->isHintShown());
    EXPECT_EQ(dialogue->getCursor(), 1);
    tapLine();
    EXPECT_EQ(dialogue->getCursor(), 2);
}

TEST_F(DialogueTest, SubmittingAnOutfitWithATopAsksFirstThenReturnsToTheList)
{
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    wear(main, anyItemOf("shangyin"));
    // Set before the list is built, so that the dialogue opened from its icon finds the task in
    // progress.
    store()->setTaskState(TaskStateTasking, 1);
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    tapNode(list->getIcon(0));
    runSeconds(0.5);
    TaskLayer2* dialogue = runningScreen<TaskLayer2>();
    ASSERT_TRUE(dialogue);

    tapNode(dialogue->getCompleteItem());
    EXPECT_FALSE(dialogue->isHintShown());
    const GoAction* confirmation = childOf<GoAction>(dialogue);
    ASSERT_TRUE(confirmation);
    tapNode(confirmation->getYesItem());
    EXPECT_EQ(stateOnRecord(1), TaskStateAppraising);
    runSeconds(0.5);
    // Compares pointers: the same list must come back, not a new one, and it must be ready for
    // input again.
    EXPECT_EQ(runningScreen<TaskLayer1>(), list);
    EXPECT_FALSE(list->isBusy());
}

TEST_F(DialogueTest, AcceptingGoesBackToTheDressingRoomWithOneMoreTaskInProgress)
{
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    TaskLayer1* list = showTaskList();
    ASSERT_TRUE(list);
    tapNode(list->getIcon(0));
    runSeconds(0.5);
    TaskLayer2* dialogue = runningScreen<TaskLayer2>();
    ASSERT_TRUE(dialogue);
    EXPECT_FALSE(dialogue->getBanner()->isVisible());
    // Four taps reach the fifth and last line, where accept becomes enabled.
    for (int line = 2; line <= 5; ++line) {
        tapLine();
    }
    tapNode(dialogue->getAcceptItem());
    const TaskAction* confirmation = childOf<TaskAction>(dialogue);
    ASSERT_TRUE(confirmation);
    tapNode(confirmation->getYesItem());
    runSeconds(0.5);
    EXPECT_EQ(runningScreen<MainLayer>(), main);
    EXPECT_EQ(stateOnRecord(1), TaskStateTasking);
    EXPECT_EQ(store()->getTaskings(), 1);
    EXPECT_TRUE(main->getTaskIndicator()->isVisible());

    // The same task, now in progress, shows the banner that was hidden before it was accepted.
    TaskLayer2* next = showDialogue(store()->getNTaskByIndex(1).get());
    EXPECT_TRUE(next->getBanner()->isVisible());
}

TEST_F(DialogueTest, AnEmptyOrDamagedScriptShowsAndPlaysNothingAndNeverCrashes)
{
    const engine::RefPtr<NTask> empty = taskWith({});
    TaskLayer2* dialogue = showDialogue(empty.get());
    ASSERT_TRUE(dialogue);
    tapLine();
    EXPECT_EQ(dialogue->getHeroineLabel()->getString(), "");
    EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), "");
    EXPECT_FALSE(dialogue->getAcceptItem()->isEnabled());
    engine::Director::shared().popScene();
    runFrames(1);

    // A line that is not a dictionary, a frame the sheet lacks, a voice that leads out of the
    // assets.
    const engine::RefPtr<NTask> damaged = taskWith({{"大喵", "1", "一"}, {"大喵", "99", "二"}, {"../../x", "", "三"}});
    // Inserted as the second entry, it makes the script four lines long, hence the three taps
    // below.
    damaged->getDialog()->insertObject(engine::ValueString::create("not a line"), 1);
    // Forgets the sounds so far, so that voices() reports this dialogue alone.
    audio->clear();
    dialogue = showDialogue(damaged.get());
    ASSERT_TRUE(dialogue);
    for (int line = 2; line <= 4; ++line) {
        tapLine();
    }
    EXPECT_EQ(dialogue->getSpeakerPortrait()->imageName(), "大喵1.png"); // unchanged by "大喵99"
    EXPECT_EQ(dialogue->getSpeakerLabel()->getString(), "三");
    // The missing portrait frame does not stop its line's voice from being asked for, whereas the
    // entry that is no dictionary and the name with a path in it ask for none.
    EXPECT_EQ(voices(), (std::vector<std::string>{"voicedamiao1.wav", "voicedamiao99.wav"}));
}

TEST_F(DialogueTest, TheHelpComesWithTheFirstDialogueOnly)
{
    settings().setBool(SettingsKeys::kIsTaskDialogLoaded, false);
    const engine::RefPtr<NTask> task = store()->getNTaskByIndex(1);
    EXPECT_TRUE(childOf<HelperLayer>(showDialogue(task.get())));
    // Showing the help sets the flag, which is why the second dialogue opens without it.
    EXPECT_TRUE(settings().getBool(SettingsKeys::kIsTaskDialogLoaded));
    EXPECT_FALSE(childOf<HelperLayer>(showDialogue(task.get())));
}
