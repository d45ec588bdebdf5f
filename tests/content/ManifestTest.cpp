// The manifest parser: what it accepts, the speaker rules, and a clear file:line message for
// each kind of mistake a writer of the manifest is likely to make.
#include "content/gen/common/Manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

using content::DialogueLine;
using content::Manifest;
using content::ManifestError;

namespace {

// Columns are shape name, category, parts and label. An item takes its category and parts from the
// shape it names, so 1055, a hair.long, ends up with category 1 and parts 2. The overall, skirt,
// necklace, wings and anklet rows have no item in the fixture; they are here so that the id rules
// tested below fail on the id and not on an unknown shape.
const char* kShapes =
    "hair.long | 1 | 2 | long hair\n"
    "dress.aline | 2 | 1 | dress\n"
    "top.tshirt | 4 | 1 | T-shirt\n"
    "bottom.jeans | 5 | 1 | jeans\n"
    "bottom.overall | 5 | 1 | overall\n"
    "bottom.skirt | 5 | 1 | skirt\n"
    "acc.necklace | 8 | 1 | necklace\n"
    "acc.hat | 8 | 1 | hat\n"
    "acc.wings | 8 | 1 | wings\n"
    "acc.anklet | 8 | 1 | anklet\n";
// The first column is the tag that clothes and grading lines must spell exactly; "casul" is
// refused because only "casual" is listed here.
const char* kTags = "school | school\ncasual | everyday\nparty | parties\n";
// Columns are id, shape, price, start, colours with an optional pattern, tags, name and
// description. The three items differ on purpose: 1055 has two colours, 4001 has one colour and a
// pattern, and 8100 has no price, which is what lets the award tests hand it out.
const char* kClothes =
    "1055 | hair.long | 200 | own | #7a5040/#5a3a30 | casual,school | 长发 | 栗色长发。\n"
    "4001 | top.tshirt | 100 | own | #ffffff stripes | school | 条纹T恤 | 条纹。\n"
    "8100 | acc.hat | - | - | #fbd1a2 | party | 礼帽 | 礼帽。\n";
// A digit at the end of a speaker is split off as the expression, so "苏蓝蓝1" gives the name "苏蓝蓝"
// and the expression "1". The last two speakers have none. This task takes number 1 and starts
// open, so a task parsed after it must be number 2 and closed.
const char* kTask1 =
    "== 1 | 开学第一天 | 1\n"
    "wants: school\n"
    "avoids: party\n"
    "苏蓝蓝1: 穿什么去学校好呢？\n"
    "大喵2: 穿校服，别穿舞会的裙子。\n"
    "学校广播: 典礼即将开始。\n"
    "路人: 早上好！\n";

// Used to go just past the length limits. The count is in characters, not bytes: 81 copies of a
// Chinese character are 243 bytes in UTF-8, yet the parser must report 81.
std::string repeat(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// Shapes and tags go in first because the clothes lines refer to both, and the grading lines of a
// task refer to tags. Each parser adds to the manifest it is given, so a test can go on parsing
// more text into the result.
Manifest fixture()
{
    Manifest manifest;
    content::parseShapes(manifest, kShapes);
    content::parseTags(manifest, kTags);
    content::parseClothes(manifest, kClothes);
    content::parseTasks(manifest, kTask1);
    return manifest;
}

// The message of the ManifestError that `parse` throws, or "" when it throws none.
template <class F>
std::string errorOf(F parse)
{
    // Only ManifestError is turned into text; any other exception leaves this function and fails
    // the test. The empty result for "no error" fails as well, since no expected fragment can be
    // found in it.
    try {
        parse();
    } catch (const ManifestError& error) {
        return error.what();
    }
    return {};
}

// Reads the file whole, line ends included, because the caller searches for "\n" to find its
// lines. A file that cannot be opened gives an empty string.
std::string readText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(Manifest, ShippedManifestLoads)
{
    const Manifest manifest = content::loadManifest(VESTIRO_CONTENT_DIR);
    // The look-ups give a pointer, so a missing item or task has to stop the test here, before the
    // next lines dereference it.
    ASSERT_NE(manifest.find("1055"), nullptr);
    EXPECT_EQ(manifest.find("1055")->parts, 2);
    EXPECT_TRUE(manifest.find("1055")->ownedAtStart);
    ASSERT_NE(manifest.task(1), nullptr);
    EXPECT_EQ(manifest.task(1)->state, 1);
    EXPECT_FALSE(manifest.awards.empty());
}

TEST(Manifest, TheIdsTheGameNamesAreChecked)
{
    // The untouched manifest must give no problem at all; otherwise the lines expected further
    // down could not be put down to the edits made there.
    EXPECT_TRUE(content::checkGameIds(content::loadManifest(VESTIRO_CONTENT_DIR)).empty());

    // The shipped manifest with a diary award left out, another made buyable, a gift T-shirt
    // missing: each gives its own line.
    std::string clothes = readText(std::string(VESTIRO_CONTENT_DIR) + "/clothes.txt");
    // Gives the start and length of the line of one id. The newline before the id ties the match
    // to the start of a line, and the space after it to the whole id, so a number inside a
    // description is not taken. The length includes the closing newline, so erasing that range
    // leaves no blank line. The text is captured by reference and is searched as it stands at each
    // call.
    const auto line = [&](const std::string& id) {
        const std::size_t at = clothes.find("\n" + id + " ") + 1;
        return std::pair{at, clothes.find('\n', at) + 1 - at};
    };
    // Each position is looked up only after the previous edit is done, because an erase shifts
    // everything behind it and would make an earlier result point at the wrong line.
    const auto [dropAt, dropLength] = line("8110");
    clothes.erase(dropAt, dropLength);
    const auto [giftAt, giftLength] = line("4212");
    clothes.erase(giftAt, giftLength);
    const auto [buyAt, buyLength] = line("8001");
    // The new line is a valid item for parseClothes. Only checkGameIds knows that 8001 is a diary
    // award, so the price of 300 has to come through as its problem and not as a ManifestError.
    clothes.replace(buyAt, buyLength, "8001 | acc.necklace | 300 | - | #ffffff | casual | 项链 | 项链。\n");

    // The files are parsed one by one because the edited clothes exist only in memory. Tasks and
    // awards are left out; none of the three expected problems depends on them.
    Manifest manifest;
    content::parseShapes(manifest, readText(std::string(VESTIRO_CONTENT_DIR) + "/shapes.txt"));
    content::parseTags(manifest, readText(std::string(VESTIRO_CONTENT_DIR) + "/tags.txt"));
    content::parseClothes(manifest, clothes);
    std::string text;
    // The problems are joined into one text so that the checks depend neither on their order nor
    // on how many others there are; the small task-free manifest may well give more.
    for (const std::string& problem : content::checkGameIds(manifest)) {
        text += problem + "\n";
    }
    EXPECT_NE(text.find("no item 8110 (the award of diary entry 15)"), std::string::npos) << text;
    EXPECT_NE(text.find("item 8001 is the award of diary entry 9: it cannot be bought"), std::string::npos) << text;
    EXPECT_NE(text.find("no item 4212"), std::string::npos) << text;

    // A catalogue too small for the diary's wardrobe goal.
    EXPECT_NE(content::checkGameIds(fixture()).back().find("the catalogue has"), std::string::npos);
}

TEST(Manifest, FieldsOfAnItemAndATask)
{
    const Manifest manifest = fixture();
    const content::ClothesItem* hair = manifest.find("1055");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->category, 1);
    EXPECT_EQ(hair->parts, 2);
    // The colour field "#7a5040/#5a3a30" is split at the slash into primary and secondary.
    EXPECT_EQ(hair->primary, (content::Rgb{0x7a, 0x50, 0x40}));
    EXPECT_EQ(hair->secondary, (content::Rgb{0x5a, 0x3a, 0x30}));
    // Tags keep the order in which the line lists them.
    EXPECT_EQ(hair->tags, (std::vector<std::string>{"casual", "school"}));

    const content::ClothesItem* shirt = manifest.find("4001");
    ASSERT_NE(shirt, nullptr);
    EXPECT_EQ(shirt->pattern, "stripes");
    // With a single colour the flag stays false but the secondary is still filled with the
    // primary, so code that draws with both colours needs no special case.
    EXPECT_FALSE(shirt->hasSecondary);
    EXPECT_EQ(shirt->secondary, shirt->primary);
    // A price of "-" is stored as this constant and not as 0, which would be a real price.
    EXPECT_EQ(manifest.find("8100")->price, content::kUnbuyable);

    const content::TaskDef* task = manifest.task(1);
    ASSERT_NE(task, nullptr);
    // Must stop the test on a wrong count, since the lines are indexed below.
    ASSERT_EQ(task->lines.size(), 4u);
    EXPECT_EQ(task->lines[0].name, "苏蓝蓝");
    EXPECT_EQ(task->lines[0].expression, "1");
    EXPECT_EQ(task->lines[0].content, "穿什么去学校好呢？");
    EXPECT_EQ(task->lines[2].name, "学校广播");
    EXPECT_EQ(task->lines[2].expression, "");
}

TEST(Manifest, MistakesNameFileAndLine)
{
    struct Case {
        const char* what;
        // Also picks the parser: "clothes.txt" goes to parseClothes, any other name to parseTasks.
        const char* file; // which file the bad text goes to
        std::string text;
        const char* expected; // fragment of the message, after "file:line: "
    };
    const std::string task1 = kTask1;
    // Enough lines to pass the minimum length, so that a case using it fails for the mistake it is
    // about. The case with a single line shows what happens below the minimum.
    const std::string dialogue = "苏蓝蓝: 一\n大喵: 二\n姐姐: 三\n少年: 四\n";
    const std::vector<Case> cases = {
        {"unknown shape", "clothes.txt", "1001 | hair.longg | 1 | - | #000000 | casual | 发 | 发。\n",
         "clothes.txt:1: unknown shape \"hair.longg\""},
        {"shape of another category", "clothes.txt", "2001 | hair.long | 1 | - | #000000 | casual | 裙 | 裙。\n",
         "clothes.txt:1: shape hair.long is of category 1"},
        {"short id", "clothes.txt", "\n105 | hair.long | 1 | - | #000000 | casual | 发 | 发。\n",
         "clothes.txt:2: an id is four digits"},
        {"duplicate id", "clothes.txt", "1055 | hair.long | 1 | - | #000000 | casual | 发 | 发。\n",
         "clothes.txt:1: id 1055 is listed twice"},
        {"bad colour", "clothes.txt", "1002 | hair.long | 1 | - | #12345 | casual | 发 | 发。\n",
         "clothes.txt:1: colours must be"},
        {"unknown pattern", "clothes.txt", "1002 | hair.long | 1 | - | #123456 zigzag | casual | 发 | 发。\n",
         "unknown pattern \"zigzag\""},
        {"unknown tag", "clothes.txt", "1002 | hair.long | 1 | - | #123456 | casul | 发 | 发。\n",
         "clothes.txt:1: unknown tag \"casul\""},
        {"missing field", "clothes.txt", "1002 | hair.long | 1 | - | #123456 | casual | 发\n",
         "clothes.txt:1: expected 8 fields"},
        {"bad start", "clothes.txt", "1002 | hair.long | 1 | yes | #123456 | casual | 发 | 发。\n",
         "start is \"own\", \"-\" or \"update\""},
        {"gift T-shirt not an update", "clothes.txt", "4203 | top.tshirt | - | - | #ffffff | casual | T | T。\n",
         "start \"update\""},
        {"update outside the gifts", "clothes.txt", "4002 | top.tshirt | 1 | update | #ffffff | casual | T | T。\n",
         "only the T-shirts 4201 .. 4212"},
        {"gift T-shirt with a price", "clothes.txt", "4201 | top.tshirt | 100 | update | #ffffff | casual | T | T。\n",
         "cannot be bought"},
        {"sold gift T-shirt at the wrong price", "clothes.txt",
         "4210 | top.tshirt | 100 | update | #ffffff | casual | T | T。\n", "cost 50000"},
        {"wings at an ordinary id", "clothes.txt", "8070 | acc.wings | 1 | - | #ffffff | party | 翼 | 翼。\n",
         "only ids 8023 and 8027"},
        {"behind-everything id without wings", "clothes.txt", "8023 | acc.hat | 1 | - | #ffffff | party | 帽 | 帽。\n",
         "must be acc.wings"},
        {"anklet id of another shape", "clothes.txt", "8067 | acc.hat | 1 | - | #ffffff | party | 帽 | 帽。\n",
         "must be acc.anklet"},
        {"hat under the hair", "clothes.txt", "8050 | acc.hat | 1 | - | #ffffff | party | 帽 | 帽。\n",
         "drawn under the hair"},
        {"necklace in front of everything", "clothes.txt",
         "8061 | acc.necklace | 1 | - | #ffffff | party | 链 | 链。\n", "drawn in front of everything"},
        {"high bottom of another shape", "clothes.txt", "5039 | bottom.skirt | 1 | - | #ffffff | casual | 裙 | 裙。\n",
         "must be bottom.overall"},
        {"overall skirt under the top", "clothes.txt", "5108 | bottom.overall | 1 | - | #ffffff | casual | 裙 | 裙。\n",
         "only at id 5039"},
        {"owned but unbuyable", "clothes.txt", "1003 | hair.long | - | own | #123456 | casual | 发 | 发。\n",
         "owned at the start should have a price"},
        {"description too long for the card", "clothes.txt",
         "1002 | hair.long | 1 | - | #123456 | casual | 发 | " + repeat("字", 81) + "\n",
         "clothes.txt:1: the description has 81 characters; the card shows 80"},
        {"invalid UTF-8", "clothes.txt", "1002 | hair.long | 1 | - | #123456 | casual | \xff | x\n",
         "clothes.txt:1: the line is not valid UTF-8"},

        {"task out of order", "tasks.txt", "== 3 | 标题 | 0\nwants: school\navoids: party\n" + dialogue,
         "tasks.txt:1: task 3 out of order: task 2 comes next"},
        {"second task open", "tasks.txt", "== 2 | 标题 | 1\nwants: school\navoids: party\n" + dialogue,
         "task 1 starts open"},
        {"no avoids", "tasks.txt", "== 2 | 标题 | 0\nwants: school\n" + dialogue,
         "tasks.txt:1: task 2 needs an \"avoids:\" line"},
        {"too short a dialogue", "tasks.txt", "== 2 | 标题 | 0\nwants: school\navoids: party\n苏蓝蓝: 一\n",
         "has 1 dialogue lines"},
        {"tag in two lists", "tasks.txt", "== 2 | 标题 | 0\nwants: school\navoids: school\n" + dialogue,
         "tasks.txt:3: tag \"school\" is in two grading lists"},
        {"grading after dialogue", "tasks.txt", "== 2 | 标题 | 0\nwants: school\n苏蓝蓝: 一\navoids: party\n",
         "tasks.txt:4: the grading lines come before"},
        {"line without a speaker", "tasks.txt", "== 2 | 标题 | 0\nwants: school\navoids: party\n没有冒号的一行\n",
         "tasks.txt:4: expected"},
        {"line too long for the dialogue box", "tasks.txt",
         "== 2 | 标题 | 0\nwants: school\navoids: party\n苏蓝蓝: " + repeat("话", 71) + "\n",
         "tasks.txt:4: the line has 71 characters; the dialogue box shows 70"},
        {"digits only as a speaker", "tasks.txt", "== 2 | 标题 | 0\nwants: school\navoids: party\n12: 一\n",
         "only digits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, since parsing adds to the manifest. The cases count on the
        // fixture's contents: 1055 is a duplicate because it is already there, and task 2 comes
        // next because task 1 is.
        Manifest manifest = fixture();
        const std::string message = errorOf([&] {
            // Compared as a std::string, because == on two const char* would compare addresses.
            if (std::string(c.file) == "clothes.txt") {
                content::parseClothes(manifest, c.text);
            } else {
                content::parseTasks(manifest, c.text);
            }
        });
        EXPECT_NE(message.find(c.expected), std::string::npos) << "message: " << message;
    }
}

TEST(Manifest, TheRewrittenTaskNeedsNineLines)
{
    // The game rewrites line 9 of task 94 at every start; a shorter dialogue would make it write
    // past the end.
    Manifest manifest = fixture();
    std::string text;
    // Tasks must come in order and the fixture ends at task 1, so the 92 valid ones from 2 to 93
    // are needed just to reach task 94.
    for (int i = 2; i <= 94; ++i) {
        text += "== " + std::to_string(i) + " | 标题 | 0\nwants: school\navoids: party\n";
        // Eight lines pass the general minimum, so only the special rule for task 94 can refuse
        // the text, at exactly one line too few.
        const int lines = i == 94 ? 8 : 4;
        for (int k = 0; k < lines; ++k) {
            text += "苏蓝蓝: 第" + std::to_string(k) + "句\n";
        }
    }
    EXPECT_NE(errorOf([&] { content::parseTasks(manifest, text); }).find("task 94 needs at least 9 lines"),
              std::string::npos);
}

TEST(Manifest, AwardMistakes)
{
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    // Columns are id, task number or "R" for the random pool, and rank, which is "-" in the pool.
    // With the fixture, 8100 is the one item that may be an award and task 1 the one task, so 7 is
    // unknown. In the last case both lines are valid alone; the second is refused because an item
    // may be given in one way only.
    const std::vector<Case> cases = {
        {"unknown id", "8999 | 1 | B\n", "awards.txt:1: id 8999 is not in clothes.txt"},
        {"a buyable item", "1055 | 1 | B\n", "an award-only item is an accessory"},
        {"unknown task", "8100 | 7 | B\n", "neither \"R\" nor a task"},
        {"bad rank", "8100 | 1 | C\n", "S, A, B or F"},
        {"pool item with a rank", "8100 | R | S\n", "no rank"},
        {"listed twice", "8100 | 1 | B\n8100 | R | -\n", "awards.txt:2: id 8100 is listed twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manifest manifest = fixture();
        const std::string message = errorOf([&] { content::parseAwards(manifest, c.text); });
        EXPECT_NE(message.find(c.expected), std::string::npos) << "message: " << message;
    }

    Manifest manifest = fixture();
    std::string pool;
    for (int i = 0; i < 52; ++i) {
        const std::string id = std::to_string(8200 + i);
        // The item has to be in the catalogue before the awards are parsed, or the pool would fail
        // on an unknown id at its first line. It has no price because an award must not be for
        // sale.
        content::parseClothes(manifest, id + " | acc.hat | - | - | #ffffff | party | 帽 | 帽。\n");
        pool += id + " | R | -\n";
    }
    EXPECT_NE(errorOf([&] { content::parseAwards(manifest, pool); }).find("awards.txt:52: the random pool holds"),
              std::string::npos);
}

TEST(Manifest, SpeakerRules)
{
    struct Case {
        const char* name;
        const char* expression;
        const char* voice;
        const char* portrait;
    };
    // Three kinds of speaker. Main characters have a voice file under a romanised name and a
    // portrait under their own. Names beginning with "学校" have neither, even with an expression.
    // Anyone else gets a voice file under the name as written and no portrait. The expression is
    // put before the file extension, and an empty one adds nothing.
    const Case cases[] = {
        {"苏蓝蓝", "1", "voicesulanlan1.wav", "苏蓝蓝1.png"},
        {"大喵", "2", "voicedamiao2.wav", "大喵2.png"},
        {"大喵", "", "voicedamiao.wav", "大喵.png"},
        {"姐姐", "3", "voicejiejie3.wav", "姐姐3.png"},
        {"江川南", "1", "voicejiangchuannan1.wav", "江川南1.png"},
        {"设计师", "", "voiceshejishi.wav", "设计师.png"},
        {"少年", "4", "voiceshaonian4.wav", "少年4.png"},
        // A longer name keeps the voice of its prefix and shows a frame of its own name.
        {"大喵大王", "1", "voicedamiao1.wav", "大喵大王1.png"},
        {"学校广播", "", "", ""},
        {"学校", "2", "", ""},
        {"路人", "", "voice路人.wav", ""},
        {"店员", "1", "voice店员1.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text is the same in each case because the results depend on name and expression
        // alone.
        const DialogueLine line{c.name, c.expression, "内容"};
        EXPECT_EQ(content::voiceFileFor(line), c.voice);
        EXPECT_EQ(content::portraitFrameFor(line), c.portrait);
    }
}
