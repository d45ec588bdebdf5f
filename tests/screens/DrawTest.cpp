// The drawing toolkit's text: Chinese wraps between characters but never starts a line with
// closing punctuation, Latin words stay whole, lines fit their width, and fitted captions stay
// inside their box.
#include "content/gen/common/Draw.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace content::draw;

namespace {

const Font kFont{kTextFamily, 24, false};

} // namespace

TEST(DrawText, CharactersSplitUtf8)
{
    // The input is seven bytes, three for each Chinese character and one for the letter, and must
    // come back as three strings.
    EXPECT_EQ(characters("蓝a，"), (std::vector<std::string>{"蓝", "a", "，"}));
    EXPECT_TRUE(characters("").empty());
}

TEST(DrawText, WrappedLinesFitAndKeepTheRules)
{
    // Nothing is drawn here; the canvas only supplies a cairo context to measure text with, so its
    // size does not matter.
    Canvas canvas(8, 8);
    cairo_t* cr = canvas.cr();
    const struct {
        const char* text;
        double width;
    } cases[] = {
        {"今天是开学第一天，穿什么去学校好呢？", 100},
        {"还没换上衣服呢！先穿上连衣裙、外套、上衣或下装，再来提交吧。", 150},
        {"确定要花金币买下这件衣服吗？", 72},
        {"点击 Vestiro 开始换装", 120},
        {"，，，，", 30},
    };
    // The last case is all closing punctuation and wider than its 30 points, yet must stay on one
    // line, because a second line would start with a comma.
    for (const auto& c : cases) {
        const std::vector<std::string> lines = wrapText(cr, kFont, c.text, c.width);
        std::string joined;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            joined += lines[i];
            // Must hold before front() is called on the line's characters below.
            ASSERT_FALSE(lines[i].empty()) << c.text;
            if (i > 0) {
                EXPECT_FALSE(isClosingPunctuation(characters(lines[i]).front()))
                    << "line " << i << " of \"" << c.text << "\" starts with " << lines[i];
            }
            // A line may run over only by the punctuation it must keep.
            const std::vector<std::string> chars = characters(lines[i]);
            std::string body;
            for (const std::string& ch : chars)
                if (!isClosingPunctuation(ch))
                    body += ch;
            // A single character cannot be broken further, so it may be wider than the limit.
            if (chars.size() > 1) {
                EXPECT_LE(textWidth(cr, kFont, body), c.width + 0.01) << lines[i];
            }
        }
        // Spaces are dropped on both sides because a break may consume one. Comparing bytes is
        // enough, as no byte of a multi-byte UTF-8 character equals a space.
        std::string withoutSpaces;
        for (char ch : std::string(c.text))
            if (ch != ' ')
                withoutSpaces += ch;
        std::string joinedWithoutSpaces;
        for (char ch : joined)
            if (ch != ' ')
                joinedWithoutSpaces += ch;
        EXPECT_EQ(joinedWithoutSpaces, withoutSpaces) << "text lost in wrapping";
    }
}

TEST(DrawText, LatinWordsStayWholeAndNewlinesBreak)
{
    Canvas canvas(8, 8);
    // The width of 1000 rules out wrapping, so the newline alone makes the second line.
    const std::vector<std::string> lines = wrapText(canvas.cr(), kFont, "换装 Vestiro\n第二行", 1000);
    EXPECT_EQ(lines, (std::vector<std::string>{"换装 Vestiro", "第二行"}));
    const double word = textWidth(canvas.cr(), kFont, "Vestiro");
    // The width holds the word but no Chinese character beside it, so a line containing "Vest"
    // must contain the rest too.
    for (const std::string& line : wrapText(canvas.cr(), kFont, "蓝蓝 Vestiro 大喵", word + 2))
        EXPECT_TRUE(line.find("Vest") == std::string::npos || line.find("Vestiro") != std::string::npos) << line;
}

TEST(DrawText, CaptionsShrinkToStayInsideTheirBox)
{
    const Box box = {20, 10, 60, 30};
    Canvas canvas(100, 50);
    // Returns the size actually used. Six characters at size 40 need about 240 points against the
    // box's 60, so the size must fall to around 10.
    const double size = drawCaption(canvas.cr(), Font{kTextFamily, 40, false}, "一二三四五六", box, {0, 0, 0, 1});
    EXPECT_LT(size, 40);
    EXPECT_LE(textWidth(canvas.cr(), Font{kTextFamily, size, false}, "一二三四五六"), box.w + 0.01);
    // Scans the canvas for ink, leaving one pixel around the box for antialiased edges.
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (x < box.x - 1 || x > box.right() + 1 || y < box.y - 1 || y > box.bottom() + 1) {
                ASSERT_EQ(pixelAt(canvas.surface(), x, y).a, 0) << "ink outside the caption's box at " << x << "," << y;
            }
    // A short caption keeps its size.
    Canvas other(100, 50);
    EXPECT_EQ(drawCaption(other.cr(), Font{kTextFamily, 20, false}, "是", box, {0, 0, 0, 1}), 20);
}

TEST(DrawText, WrappedTextShrinksToItsBox)
{
    Canvas canvas(8, 8);
    const Box box = {0, 0, 200, 60};
    const TextLayout layout =
        fitWrapped(canvas.cr(), Font{kTextFamily, 30, false}, "这件衣服不卖哦，完成任务、写满日记就能得到。", box);
    EXPECT_LT(layout.size, 30);
    // The height is the steps between lines plus one text size for the last: three lines of size
    // 18 at a step of 20 take 2 * 20 + 18 = 58 of the 60.
    EXPECT_LE((layout.lines.size() - 1) * layout.lineHeight + layout.size, box.h);
}

TEST(DrawText, WrappedTextLeavesNoCharacterAloneOnItsLastLine)
{
    // Titles that just overflow one line: the second line takes its share of the characters,
    // the lines keep their number and their box.
    Canvas canvas(8, 8);
    // Each title has seven characters, about 224 points at size 32, so filling the first line
    // greedily would leave one character for the second.
    const Box box = {0, 0, 200, 72};
    for (const char* title : {"和江川南看电影", "带大喵去看医生", "春天的第一场雨"}) {
        const TextLayout layout = fitWrapped(canvas.cr(), Font{kTextFamily, 32, false}, title, box, 1.15, 15);
        ASSERT_EQ(layout.lines.size(), 2u) << title;
        const Font used{kTextFamily, layout.size, false};
        const double first = textWidth(canvas.cr(), used, layout.lines[0]);
        const double last = textWidth(canvas.cr(), used, layout.lines[1]);
        // A split of four over three gives 0.75 of the first line's width and passes; five over
        // two gives 0.4 and fails.
        EXPECT_GE(last, first / 2) << title << ": \"" << layout.lines[0] << "\" over \"" << layout.lines[1] << "\"";
        EXPECT_LE(first, box.w + 0.01) << title;
        EXPECT_EQ(layout.lines[0] + layout.lines[1], title);
    }
}
