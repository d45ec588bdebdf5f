/*
 * Checks text drawing from three sides: how a string breaks into lines and is measured, which font
 * file a name resolves to, and where the ink lands in a finished frame. The fixture writes a small
 * font table before each test, and tests about lookup overwrite it before they ask for a name.
 * Textures come from the shared TextRenderer, are drawn by the headless renderer and are read back
 * as pixels. The last test stands apart: it uses the generated assets with a renderer of its own.
 */
#include "RenderTestSupport.h"

#include "platform/base/Log.h"
#include "platform/render/TextRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

class TextTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        HeadlessTest::SetUp();
        // The base set-up comes first because the table is written into the folder the fixture
        // works in. The "*" entry catches names without a line of their own, such as the
        // AppleGothic that style() asks for.
        writeText("fonts.txt",
                  std::string("# test fonts\nConstantia = ") + kChineseFont + "\n* = " + kChineseFont + "\n");
    }

    static TextStyle style(float size, Size box = {}, TextAlignment alignment = TextAlignment::Left)
    {
        TextStyle s;
        s.fontName = "AppleGothic";
        s.fontSize = size;
        s.box = box;
        s.alignment = alignment;
        return s;
    }

    // Columns of the texture that hold some ink, drawn into the frame at the origin.
    std::pair<int, int> inkColumns(const Texture& text)
    {
        renderer_->beginFrame({0, 0, 0, 255});
        renderer_->drawTexture(text, Rect(0, 0, float(text.pixelsWide()), float(text.pixelsHigh())), Affine::identity(),
                               text.contentSize());
        renderer_->endFrame();
        const auto rgba = frame();
        int first = -1, last = -1;
        for (int x = 0; x < std::min(kWidth, text.pixelsWide()); ++x) {
            // The picture is drawn at the origin, which is the bottom left, while row 0 of the
            // frame is its top. So the text fills the last rows: a texture 30 pixels high is
            // looked for from kHeight - 30 down.
            for (int y = kHeight - std::min(kHeight, text.pixelsHigh()); y < kHeight; ++y) {
                // The background is black, so red above 100 means ink; faint smoothed edges don't
                // count. One such pixel settles the column. If no column has one, both results
                // stay -1.
                if (pixelAt(rgba, kWidth, x, y).r > 100) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
            }
        }
        return {first, last};
    }
};

TEST_F(TextTest, AChineseLabelDrawsPixels)
{
    RefPtr<Texture> text = TextRenderer::shared().render("苏岚岚", style(20));
    ASSERT_TRUE(text);
    EXPECT_GT(text->pixelsWide(), 40);
    EXPECT_TRUE(text->hasAlpha());
    const auto [first, last] = inkColumns(*text);
    EXPECT_GE(first, 0) << "no glyph pixels at all";
    // Three characters of 20 points span about 60, so 30 leaves ample room for the blank margins
    // around the glyphs.
    EXPECT_GT(last - first, 30);
}

TEST_F(TextTest, EmptyTextGivesNoTexture)
{
    EXPECT_FALSE(TextRenderer::shared().render("", style(20)));
    EXPECT_EQ(TextRenderer::shared().measure("", style(20)), Size());
}

TEST_F(TextTest, BoxedTextIsAlignedInsideTheBox)
{
    struct Case {
        TextAlignment alignment;
        int minFirst, maxLast;
    } const cases[] = {
        {TextAlignment::Left, 0, 25},
        {TextAlignment::Center, 14, 50},
        {TextAlignment::Right, 38, 63},
    };
    // A 20-point character in a box 64 wide covers about 0 to 20 on the left, 22 to 42 in the
    // centre and 44 to 64 on the right. The limits add a few pixels of slack on either side, yet a
    // wrong alignment still breaks one of them.
    for (const Case& c : cases) {
        RefPtr<Texture> text = TextRenderer::shared().render("好", style(20, Size(64, 30), c.alignment));
        ASSERT_TRUE(text);
        EXPECT_EQ(text->contentSize(), Size(64, 30)) << "the box is the texture's size";
        const auto [first, last] = inkColumns(*text);
        EXPECT_GE(first, c.minFirst) << int(c.alignment);
        EXPECT_LE(last, c.maxLast) << int(c.alignment);
        EXPECT_GT(first, -1);
    }
}

TEST_F(TextTest, ChineseWrapsBetweenAnyTwoCharactersButNeverBeforeClosingPunctuation)
{
    // At size 20 a Chinese character is 20 points wide: a box of 70 holds three of them.
    const Size box(70, 0);
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } const cases[] = {
        {"一二三四五六七", {"一二三", "四五六", "七"}},
        {"一二三。四五", {"一二", "三。四", "五"}},   // the full stop takes 三 along
        {"一二三」。四", {"一二", "三」。", "四"}},   // a run of closing marks moves as one
        {"一二\n三四五六", {"一二", "三四五", "六"}}, // a line feed breaks
        {"。。。。", {"。。。。"}},                   // nothing to take along: it overflows
    };
    for (const Case& c : cases) {
        // In the second case 一二三 fills 60 of the 70 points and the full stop would open the next
        // line. The line therefore gives up 三, which leaves 一二, then 三。四, then 五.
        EXPECT_EQ(TextRenderer::shared().layoutLines(c.text, style(20, box)), c.lines) << c.text;
    }
}

TEST_F(TextTest, AlphabeticWordsMoveDownWhole)
{
    TextStyle latin = style(16, Size(60, 0));
    const auto lines = TextRenderer::shared().layoutLines("tea cups and saucers", latin);
    // With a single line nothing would have wrapped, and the checks below would prove nothing
    // about breaks.
    ASSERT_GE(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        // This has to be an ASSERT: front() and back() on an empty string are undefined.
        ASSERT_FALSE(line.empty()) << "an empty line in the middle of a paragraph";
        EXPECT_NE(line.front(), ' ') << "a line starts with a blank: \"" << line << "\"";
        EXPECT_NE(line.back(), ' ');
        // The blank at a break belongs to neither line, so one is put back between lines. A word
        // cut in two would then show up with an extra blank inside it.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, "tea cups and saucers") << "no word is cut";
    const Size size = TextRenderer::shared().measure("tea cups and saucers", latin);
    // The measured width is that of the box, not of the longest line, while the height follows the
    // number of lines.
    EXPECT_EQ(size.width, 60);
    EXPECT_GT(size.height, 16.0f * float(lines.size() - 1));
}

TEST_F(TextTest, UnknownNamesAndMissingFilesFallBackAndLogOnce)
{
    writeText("fonts.txt", std::string("Constantia = fonts/absent.ttf\n* = ") + kChineseFont + "\n");
    LogCapture log;
    EXPECT_EQ(TextRenderer::shared().fontFileFor("Constantia"), kChineseFont);
    // The second lookup gives the same answer without logging the missing file again, which the
    // count of one below checks.
    EXPECT_EQ(TextRenderer::shared().fontFileFor("Constantia"), kChineseFont);
    EXPECT_EQ(log.count("absent.ttf"), 1u);
    // This name has no line in the table at all, so it goes straight to the "*" entry.
    EXPECT_EQ(TextRenderer::shared().fontFileFor("GJJZQJW--GB1-0"), kChineseFont);

    writeText("fonts.txt", "* = nothing.ttf\n");
    // Now even the "*" entry names a missing file. Which system font steps in depends on the
    // machine, so only a non-empty answer can be expected.
    EXPECT_FALSE(TextRenderer::shared().fontFileFor("Constantia").empty()) << "a system font as the last resort";
    EXPECT_TRUE(TextRenderer::shared().render("好", style(20)));
}

TEST_F(TextTest, TableFilesAreRelativeToTheAssetFolder)
{
    std::filesystem::create_directories(folder_ / "fonts");
    // The copy has a path of its own, so the answer expected below can't be mistaken for the
    // fixture's usual kChineseFont.
    std::filesystem::copy_file(kChineseFont, folder_ / "fonts" / "cjk.ttc");
    writeText("fonts.txt", "AppleGothic = fonts/cjk.ttc\n");
    EXPECT_EQ(TextRenderer::shared().fontFileFor("AppleGothic"), path("fonts/cjk.ttc"));
}

} // namespace

namespace {

// The font table the content generator ships: every name the game uses reaches a real font
// that draws Chinese.
TEST(AssetFonts, EveryNameTheGameUsesDrawsChinese)
{
    const std::string assets = VESTIRO_ASSET_DIR;
    if (!std::filesystem::exists(assets + "/fonts.txt")) {
        GTEST_SKIP() << "no generated assets in " << assets;
    }
    FileUtils::shared().setSearchPaths({assets});
    Renderer::Options options;
    options.width = 32;
    options.height = 32;
    auto renderer = Renderer::create(options);
    ASSERT_TRUE(renderer);
    // Capturing starts after the renderer is made, so the log checked at the end covers just the
    // lookups and renderings of the loop.
    LogCapture log;
    for (const char* name : {"Constantia", "AppleGothic", "GJJZQJW--GB1-0", "SomethingElse"}) {
        const std::string file = TextRenderer::shared().fontFileFor(name);
        // rfind with start position 0 can match only at the very beginning, so this asks whether
        // the path starts with the asset folder.
        EXPECT_EQ(file.rfind(assets, 0), 0u) << name << " resolves outside the assets: " << file;
        TextStyle style;
        style.fontName = name;
        style.fontSize = 20;
        // A character of the game's texts: the fonts keep only those (content/gen/fonts).
        RefPtr<Texture> text = TextRenderer::shared().render("蓝", style);
        ASSERT_TRUE(text) << name;
        EXPECT_GT(text->pixelsWide(), 10) << name;
    }
    // front() is evaluated only when the check fails, and then at least one line has been logged.
    EXPECT_FALSE(log.contains("FONT:")) << log.lines().front();
}

} // namespace
