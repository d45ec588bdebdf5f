// content_check's checks over a small asset folder written by the test: each fault a generator
// could make gives one line that names the file and what is wrong with it.
#include "content/gen/check/Checks.h"
#include "content/gen/common/Output.h"
#include "content/gen/common/SheetWriter.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/io/PlistWriter.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Gives each test an empty folder and a manifest of two items. A test first writes files with the
// helpers, then runs a check that reads them back, so every file must be in place before the check
// is called.
class ContentCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X's in place, which is why the pattern is a
        // modifiable string and is copied to folder_ only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "vestiro-check-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // The hair has category 1 and two parts, the hat category 8 and one part. Item 1001 thus
        // needs 1001-1-hd.png and 1001-2-hd.png, and item 8030 just 8030-hd.png. The clothes rows
        // refer to shapes and tags by the names given in the two tables before them.
        content::parseShapes(manifest_, "hair.long | 1 | 2 | hair\nacc.hat | 8 | 1 | hat\n");
        content::parseTags(manifest_, "casual | c\n");
        content::parseClothes(manifest_,
                              "1001 | hair.long | 100 | own | #000000 | casual | 发 | 发。\n"
                              "8030 | acc.hat | 100 | - | #000000 | casual | 帽 | 帽。\n");
    }

    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed clean-up cannot fail a test.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A picture of one colour; `hole` clears a rectangle to transparent.
    void picture(const std::string& name, int w, int h, const content::SheetRect& hole = {0, 0, 0, 0})
    {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 0.9, 0.6, 0.6);
        cairo_paint(cr);
        // Drawing a transparent colour with the default operator would change nothing; CLEAR
        // removes the paint. The default hole has no area, so the picture then stays whole.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_rectangle(cr, hole.x, hole.y, hole.w, hole.h);
        cairo_fill(cr);
        cairo_destroy(cr);
        content::Output(folder_).writePng(name, surface);
        cairo_surface_destroy(surface);
    }

    // All frames share one blank square, as only names and positions matter here. It is released
    // only after the sheet has been written from it.
    void sheet(const std::string& plist, const std::string& picture, const std::vector<std::string>& frames, int size)
    {
        cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        std::vector<content::SheetFrame> list;
        for (const std::string& name : frames) {
            list.push_back({name, frame});
        }
        content::Output out(folder_);
        content::writeSheet(out, picture, {plist}, list);
        cairo_surface_destroy(frame);
    }

    // The catalogue with one position for every item.
    void catalogue(const std::string& position)
    {
        // All values are stored as strings, numbers included. A second call in the same test
        // replaces the catalogue written by the first.
        const auto root = engine::make<engine::ValueDict>();
        for (const auto& [category, id] : {std::pair{"toufa", "1001"}, std::pair{"shipin", "8030"}}) {
            const auto items = engine::make<engine::ValueDict>();
            const auto entry = engine::make<engine::ValueDict>();
            entry->setObject(engine::make<engine::ValueString>(position), "position");
            entry->setObject(engine::make<engine::ValueString>("289,360"), "desPosition");
            entry->setObject(engine::make<engine::ValueString>("1.0"), "scale");
            items->setObject(entry, id);
            root->setObject(items, category);
        }
        content::Output(folder_).writeBytes("defaultclothes.plist", engine::PlistWriter::serialize(root));
    }

    // Builds a new checker each time, so problems found by an earlier call are not reported again.
    // It suits only checks without arguments; checkSheets takes a list, so its test builds the
    // checker itself.
    std::vector<std::string> problems(void (content::Checker::*check)())
    {
        const content::AssetFolder assets(folder_);
        content::Checker checker(manifest_, assets);
        (checker.*check)();
        return checker.problems();
    }

    std::string folder_;
    content::Manifest manifest_;
};

// Makes one text of all the lines, so that a test can search it without relying on their order and
// print it whole on failure.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

} // namespace

// The second hair part is left out, and the hat's icons are described only by icon8-hd.plist, so
// both must be reported. The position's x is the right edge: at 386 a 200 wide picture spans 186
// to 386 and fits, at 150 it starts at -50.
TEST_F(ContentCheck, ItemsNeedEveryPartTheirIconsAndAPlaceOnTheScreen)
{
    catalogue("386,94");
    picture("1001-1-hd.png", 200, 300);
    picture("1001quan-hd.png", 200, 300);
    picture("8030-hd.png", 100, 80);
    sheet("icon1-hd.plist", "icon1-hd.png", {"icon1001.png"}, 110);
    sheet("icon8-hd.plist", "icon8-hd.png", {"icon8030.png"}, 110);
    const std::string text = joined(problems(&content::Checker::checkClothes));
    EXPECT_NE(text.find("missing 1001-2-hd.png (worn picture of item 1001"), std::string::npos) << text;
    EXPECT_NE(text.find("missing frame icon8030.png (icon of item 8030 帽): the sheet icon8.plist is missing"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("1001-1-hd.png"), std::string::npos) << "a picture that is there and fits: " << text;

    // The same hair hung further left runs off the left edge of the screen.
    catalogue("150,94");
    EXPECT_NE(
        joined(problems(&content::Checker::checkClothes)).find("1001-1-hd.png (200x300) at 150,94 reaches -50..150"),
        std::string::npos);
}

TEST_F(ContentCheck, SheetsKeepTheirFramesInsideTheirPicture)
{
    sheet("good.plist", "good.png", {"a.png", "b.png"}, 20);
    {
        const content::AssetFolder assets(folder_);
        content::Checker checker(manifest_, assets);
        checker.checkSheets({"good.plist"});
        EXPECT_TRUE(checker.problems().empty()) << joined(checker.problems());
    }
    // The picture was drawn again smaller than the sheet says.
    picture("good.png", 30, 20);
    // A new folder object and checker are made after the picture has changed, so nothing read for
    // the first check is used again. Frame b.png spans 22 to 42 across, past the new width of 30.
    const content::AssetFolder assets(folder_);
    content::Checker checker(manifest_, assets);
    checker.checkSheets({"good.plist"});
    const std::string text = joined(checker.problems());
    EXPECT_NE(text.find("sheet good.plist says its picture is"), std::string::npos) << text;
    EXPECT_NE(text.find("frame b.png (22,0,20,20) is not inside good.png (30x20)"), std::string::npos) << text;
}

TEST_F(ContentCheck, PicturesTheLayoutFixesHaveTheirSizes)
{
    picture("W_zhezhao-hd.png", 640, 900);
    // The hole runs from 64 to 664 across, which leaves a painted strip 40 wide on the right where
    // the game should show.
    picture("yidaidi.png", 768, 1024, {64, 32, 600, 960}); // the opening 40 points too narrow
    picture("W_yijiayuan_zhong-hd.png", 140, 240);
    // One wrong picture breaks two rules: 160 is too wide for hangers side by side, and it no
    // longer matches the 140 of the other hanger picture.
    picture("W_yijiayuan_zuo-hd.png", 160, 240);
    const std::string text = joined(problems(&content::Checker::checkSizes));
    EXPECT_NE(text.find("W_zhezhao-hd.png is 640x900, not 640x960"), std::string::npos) << text;
    EXPECT_NE(text.find("yidaidi.png covers the game"), std::string::npos) << text;
    EXPECT_NE(text.find("W_yijiayuan_zuo-hd.png is 160x240: neighbouring hangers' hit boxes would overlap"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("W_yijiayuan_zuo-hd.png differs in size"), std::string::npos) << text;
    // The search text ends in "is" so that it matches only a complaint about this picture's own
    // size; the bare name could also occur in the line about differing sizes.
    EXPECT_EQ(text.find("W_yijiayuan_zhong-hd.png is"), std::string::npos) << text;
}
