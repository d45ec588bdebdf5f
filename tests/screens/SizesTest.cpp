// The size table against the names the game asks for: every interface picture of the list has
// a size, and every name of the table is one the game asks for (a misspelt name would be drawn
// and never shown).
#include "content/gen/screens/Sizes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

using content::screens::kPictureSizes;
using content::screens::matchesSizeName;
using content::screens::pictureSize;

namespace {

std::set<std::string> requiredNames()
{
    std::ifstream in(std::string(VESTIRO_CONTENT_DIR) + "/required-assets.txt");
    std::set<std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        names.insert(line.substr(0, line.find(' '))); // "i500.png frame in iphone5Add.plist"
    }
    return names;
}

// The clothes program's pictures and the sheets, sounds and data files: not ours.
bool drawnElsewhere(const std::string& name)
{
    static const std::set<std::string> others = {
        "D_lanlan-hd.png",     "biyan-hd.png",    "jichuchangT-hd.png", "1055-1-hd.png", "1055-2-hd.png",
        "P_dm01-hd.png",       "P_dm02-hd.png",   "P_dm03-hd.png",      "P_dm04-hd.png", "P_dm05-hd.png",
        "R_xiaolanlan-hd.png", "W_jiejie-hd.png", "大喵2.png",          "苏蓝蓝1.png"};
    if (others.count(name))
        return true;
    return !(name.ends_with(".png") || name.ends_with(".jpg"));
}

} // namespace

TEST(PictureSizes, EveryInterfacePictureTheGameNamesHasASize)
{
    const std::set<std::string> required = requiredNames();
    ASSERT_GT(required.size(), 100u) << "the list of required assets was not read";
    for (const std::string& name : required)
        if (!drawnElsewhere(name)) {
            EXPECT_TRUE(pictureSize(name)) << name << " has no entry in the size table";
        }
}

TEST(PictureSizes, EveryNameOfTheTableIsOneTheGameAsksFor)
{
    const std::set<std::string> required = requiredNames();
    for (const auto& size : kPictureSizes) {
        bool found = false;
        for (const std::string& name : required)
            found = found || matchesSizeName(size.name, name);
        EXPECT_TRUE(found) << size.name << " is not a name the game asks for";
        EXPECT_GT(size.width, 0) << size.name;
        EXPECT_GT(size.height, 0) << size.name;
    }
}

TEST(PictureSizes, FamilyNamesMatchOnlyTheirNumbers)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"R_renwu_#-hd.png", "R_renwu_1-hd.png", true},
        {"R_renwu_#-hd.png", "R_renwu_101-hd.png", true},
        {"R_renwu_#-hd.png", "R_renwu_-hd.png", false},
        {"R_renwu_#-hd.png", "R_renwu_locked-hd.png", false},
        {"R_renwu_#-hd.png", "R_renwu_1x-hd.png", false},
        {"i50#.png", "i503.png", true},
        {"i50#.png", "i50.png", false},
        {"rj_#-hd.png", "rj_21-hd.png", true},
        {"M_new-hd.png", "M_new-hd.png", true},
        {"M_new-hd.png", "M_new-hd.pngx", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesSizeName(c.pattern, c.name), c.matches) << c.pattern << " / " << c.name;
    // The lock overlay is a picture of its own, not a task icon.
    ASSERT_TRUE(pictureSize("R_renwu_locked-hd.png"));
    EXPECT_EQ(pictureSize("R_renwu_locked-hd.png")->width, 204);
}
