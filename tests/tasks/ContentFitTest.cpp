// The generated content against what the task screens ask of it: the texts fit the boxes the
// screens give them, set by the game's own text renderer in the dialogue font (every dialogue
// line in the dialogue's 262x224 box, every remark of the cat in the verdict's 300x158 box, at
// size 26); every portrait, voice, icon and badge asked for by name exists.
#include "TasksFixture.h"

#include "platform/io/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextRenderer.h"
#include "tasks/DialogueSpeakers.h"

#include <filesystem>
#include <map>
#include <set>

class ContentFit : public taskstest::TasksFixture {
protected:
    // The height the text takes in a box `width` wide, in the dialogue font at size 26.
    static float heightIn(const std::string& text, float width)
    {
        engine::TextStyle style;
        style.fontName = store()->getFontName()->getString();
        style.fontSize = 26;
        style.box = {width, 0};
        return engine::TextRenderer::shared().measure(text, style).height;
    }
};

TEST_F(ContentFit, EveryDialogueLineFitsTheDialogueBox)
{
    int lines = 0;
    for (int index = 1; index <= store()->taskCount(); ++index) {
        const engine::RefPtr<NTask> task = store()->getNTaskByIndex(index);
        ASSERT_TRUE(task) << index;
        for (const engine::RefPtr<engine::Ref>& item : *task->getDialog()) {
            const auto* line = dynamic_cast<const engine::ValueDict*>(item.get());
            ASSERT_TRUE(line);
            const engine::ValueString* content = line->stringForKey("content");
            ASSERT_TRUE(content);
            EXPECT_LE(heightIn(content->getString(), 262), 224) << "task " << index << ": " << content->getString();
            ++lines;
        }
    }
    EXPECT_GT(lines, 101 * 4);
}

TEST_F(ContentFit, EveryRemarkFitsTheVerdictsBox)
{
    const engine::ValueDict* table = engine::PlistReader::dictionaryWithContentsOfFile(
        engine::FileUtils::shared().fullPathForFilename(DataFiles::kTucao));
    ASSERT_EQ(table->count(), 4u);
    for (const engine::ValueDict::Entry& rank : *table) {
        for (const engine::ValueDict::Entry& remark : *static_cast<const engine::ValueDict*>(rank.value.get())) {
            const std::string& text = static_cast<const engine::ValueString*>(remark.value.get())->getString();
            EXPECT_LE(heightIn(text, 300), 158) << rank.key << remark.key << ": " << text;
        }
    }
}

// Every line's portrait frame is in the portrait sheet and its voice among the sounds; the
// narration asks for neither.
TEST_F(ContentFit, EveryLineHasItsPortraitAndItsVoice)
{
    ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(DialogueSpeakers::kPortraitSheet));
    std::set<std::string> frames, voices;
    for (int index = 1; index <= store()->taskCount(); ++index) {
        const engine::RefPtr<NTask> task = store()->getNTaskByIndex(index);
        for (const engine::RefPtr<engine::Ref>& item : *task->getDialog()) {
            const auto* line = dynamic_cast<const engine::ValueDict*>(item.get());
            ASSERT_TRUE(line) << "task " << index;
            const engine::ValueString* name = line->stringForKey("name");
            const engine::ValueString* expression = line->stringForKey("expression");
            ASSERT_TRUE(name) << "task " << index;
            const std::string e = expression ? expression->getString() : "";
            const std::string frame = DialogueSpeakers::portraitFrameOf(name->getString(), e);
            if (!frame.empty()) {
                frames.insert(frame);
            }
            const std::string voice = DialogueSpeakers::voiceFileOf(name->getString(), e);
            if (!voice.empty()) {
                voices.insert(voice);
            }
        }
    }
    for (const std::string& frame : frames) {
        EXPECT_TRUE(engine::SpriteFrameCache::shared().spriteFrameByName(frame)) << frame;
    }
    for (const std::string& voice : voices) {
        EXPECT_TRUE(std::filesystem::exists(engine::FileUtils::shared().fullPathForFilename(voice))) << voice;
    }
    EXPECT_GE(frames.size(), 6u); // every speaker with a portrait
}

// What the list and the verdict ask for by name: the icons of all tasks, the badges, the cat's
// moods, and the icon of every award-only item; and no task awards more items than the verdict
// has places for.
TEST_F(ContentFit, EveryTaskIconBadgeAndAwardIconExists)
{
    std::vector<std::string> pictures = {TaskMenu::kLockPicture,  "R_rank01-hd.png",    "R_rank02-hd.png",
                                         "R_rank03-hd.png",       "R_rank04-hd.png",    "R_renwuzhong-hd.png",
                                         "R_pingjiazhong-hd.png", "R_yipingjia-hd.png", AppraisalLayer::kFlashPicture,
                                         "jia100-hd.png",         "S_tishi-hd.png"};
    for (int index = 1; index <= store()->getTaskCount(); ++index) {
        pictures.push_back("R_renwu_" + std::to_string(index) + "-hd.png");
    }
    for (int n = 1; n <= 5; ++n) {
        pictures.push_back("P_dm0" + std::to_string(n) + "-hd.png");
    }
    for (int n = 1; n <= 4; ++n) {
        pictures.push_back("P_huizhang0" + std::to_string(n) + "-hd.png");
    }
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(std::filesystem::exists(engine::FileUtils::shared().fullPathForFilename(picture))) << picture;
    }

    ASSERT_TRUE(engine::SpriteFrameCache::shared().addSpriteFramesWithFile(AppraisalLayer::kItemSheet));
    std::map<std::string, int> byTask;
    const engine::RefPtr<engine::ValueDict> awards = onDisk(DataFiles::kNotSale);
    ASSERT_TRUE(awards && !awards->empty());
    for (const engine::ValueDict::Entry& award : *awards) {
        EXPECT_TRUE(engine::SpriteFrameCache::shared().spriteFrameByName("icon" + award.key + ".png")) << award.key;
        const auto* entry = dynamic_cast<const engine::ValueDict*>(award.value.get());
        ASSERT_TRUE(entry && entry->stringForKey("index")) << award.key;
        ++byTask[entry->stringForKey("index")->getString()];
    }
    for (const auto& [task, count] : byTask) {
        if (task != "R") {
            EXPECT_LE(count, 3) << "task " << task << " awards more items than the verdict shows";
        }
    }
}
