// The generated texts the task screens show fit the boxes the screens give them, set by the
// game's own text renderer in the dialogue font: every dialogue line in the dialogue's 262x224
// box, every remark of the cat in the verdict's 300x158 box, at size 26.
#include "TasksFixture.h"

#include "platform/io/FileUtils.h"
#include "platform/render/TextRenderer.h"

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
