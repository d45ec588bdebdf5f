// The grades derived from tags, and the outfit solver the build uses to refuse tasks that cannot
// be won or whose warnings do not bite.
#include "content/gen/common/Grading.h"

#include <gtest/gtest.h>

namespace {

content::Manifest fixture(const std::string& clothes, const std::string& task)
{
    content::Manifest manifest;
    content::parseShapes(manifest,
                         "hair.long | 1 | 2 | hair\n"
                         "dress.aline | 2 | 1 | dress\n"
                         "coat.cardigan | 3 | 1 | coat\n"
                         "top.tshirt | 4 | 1 | top\n"
                         "bottom.skirt | 5 | 1 | bottom\n"
                         "socks.ankle | 6 | 1 | socks\n"
                         "shoes.flats | 7 | 1 | shoes\n"
                         "acc.hat | 8 | 1 | hat\n");
    content::parseTags(manifest, "school | s\ncasual | c\nparty | p\ncute | k\nhome | h\n");
    content::parseClothes(manifest, clothes);
    content::parseTasks(manifest, "== 1 | 任务 | 1\n" + task + "苏蓝蓝: 一\n大喵: 二\n苏蓝蓝: 三\n大喵: 四\n");
    return manifest;
}

std::vector<const content::ClothesItem*> all(const content::Manifest& manifest)
{
    std::vector<const content::ClothesItem*> items;
    for (const auto& item : manifest.clothes) {
        items.push_back(&item);
    }
    return items;
}

std::string line(const std::string& id, const std::string& shape, const std::string& tags)
{
    return id + " | " + shape + " | 100 | - | #ffffff | " + tags + " | 名 | 说明。\n";
}

} // namespace

TEST(Grading, AvoidedTagsSpoilAnItemWhateverElseItCarries)
{
    const content::Manifest manifest =
        fixture(line("2001", "dress.aline", "school,party") + line("2002", "dress.aline", "school") +
                    line("2003", "dress.aline", "cute") + line("2004", "dress.aline", "casual") +
                    line("2005", "dress.aline", "home"),
                "wants: school\nlikes: cute\navoids: party\n");
    const content::TaskDef& task = *manifest.task(1);
    const struct {
        const char* id;
        char grade;
    } cases[] = {{"2001", 'F'}, {"2002", 'A'}, {"2003", 'B'}, {"2004", 'C'}, {"2005", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(content::gradeFor(*manifest.find(c.id), task), c.grade) << c.id;
    }
}

TEST(Grading, BestOutfitWearsADressOrSeparatesButNotBoth)
{
    // A wanted dress (2 x 57.5) against a wanted top and bottom (57.5 + 57.5): equal, so both
    // are fine, but never all three.
    const content::Manifest manifest =
        fixture(line("1001", "hair.long", "school") + line("2001", "dress.aline", "school") +
                    line("4001", "top.tshirt", "school") + line("5001", "bottom.skirt", "school") +
                    line("7001", "shoes.flats", "party"),
                "wants: school\navoids: party\n");
    const content::Outfit best = content::bestOutfit(all(manifest), *manifest.task(1));
    EXPECT_DOUBLE_EQ(best.score, 0.5 * 57.5 + 2 * 57.5);
    EXPECT_FALSE(best.byCategory[2] && (best.byCategory[4] || best.byCategory[5]));
    EXPECT_EQ(best.byCategory[7], nullptr) << "shoes graded F are left off";
    EXPECT_STREQ(content::rankLetter(best.score), "A");
}

TEST(Grading, TheHairStaysOnAndSomethingMainIsWorn)
{
    // Only an avoided hair and an avoided top: the girl cannot take the hair off, and the game
    // takes no outfit without a dress, coat, top or bottom, so both count.
    const content::Manifest manifest = fixture(
        line("1001", "hair.long", "party") + line("4001", "top.tshirt", "party") + line("8030", "acc.hat", "school"),
        "wants: school\navoids: party\n");
    const content::Outfit best = content::bestOutfit(all(manifest), *manifest.task(1));
    EXPECT_NE(best.byCategory[1], nullptr);
    EXPECT_NE(best.byCategory[4], nullptr);
    EXPECT_DOUBLE_EQ(best.score, 0.5 * -70 - 70 + 0.2 * 57.5);
}

TEST(Grading, TheWarnedAgainstOutfitNeedsAvoidedMainGarments)
{
    const std::string good = line("1001", "hair.long", "school") + line("3001", "coat.cardigan", "school") +
                             line("6001", "socks.ankle", "school") + line("7001", "shoes.flats", "school") +
                             line("8030", "acc.hat", "school");
    const std::string task = "wants: school\navoids: party\n";
    {
        // Only an avoided top: a top alone is not an outfit of what the dialogue warns against.
        const content::Manifest manifest = fixture(good + line("4001", "top.tshirt", "party"), task);
        EXPECT_TRUE(content::bestOutfit(all(manifest), *manifest.task(1), content::OutfitRule::WarnedAgainst).empty());
        const auto problems = content::checkGrading(manifest);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.back().find("warns against"), std::string::npos) << problems.back();
    }
    {
        // An avoided top and bottom, everything else right: still F.
        const content::Manifest manifest =
            fixture(good + line("4001", "top.tshirt", "party") + line("5001", "bottom.skirt", "party"), task);
        const content::Outfit warned =
            content::bestOutfit(all(manifest), *manifest.task(1), content::OutfitRule::WarnedAgainst);
        EXPECT_NE(warned.byCategory[4], nullptr);
        EXPECT_NE(warned.byCategory[5], nullptr);
        EXPECT_DOUBLE_EQ(warned.score, 0.5 * 57.5 + 57.5 + 0.3 * 57.5 + 0.4 * 57.5 + 0.2 * 57.5 - 140);
        EXPECT_STREQ(content::rankLetter(warned.score), "F");
    }
}

TEST(Grading, CheckNamesTheTasksThatCannotReachS)
{
    // Wanted socks, shoes and a hat are not enough for S (0.9 x 57.5), and the starter wardrobe
    // (nothing owned) cannot even dress the girl for task 1.
    const content::Manifest manifest =
        fixture(line("6001", "socks.ankle", "school") + line("7001", "shoes.flats", "school") +
                    line("8030", "acc.hat", "school") + line("2001", "dress.aline", "party"),
                "wants: school\navoids: party\n");
    const auto problems = content::checkGrading(manifest);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("task 1 (任务): the best outfit of all the clothes scores"), std::string::npos)
        << problems[0];
    EXPECT_NE(problems[1].find("starter wardrobe"), std::string::npos) << problems[1];
}
