// The interface pictures placed as the game places them: the size table must make the screens
// work (buttons apart, everything on the screen, overlays covering the design, badges and text
// inside what they belong to).
#include "content/gen/screens/Layout.h"

#include "dressing/MainLayerLayout.h"

#include <gtest/gtest.h>

#include <string>

using content::draw::Box;
using namespace content::screens;

namespace {

constexpr double kSlack = 0.5; // half a point of rounding

bool inside(const Box& in, const Box& out)
{
    return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.right() <= out.right() + kSlack &&
           in.bottom() <= out.bottom() + kSlack;
}

double overlapArea(const Box& a, const Box& b)
{
    const double w = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.y, b.y);
    return w > kSlack && h > kSlack ? w * h : 0;
}

std::string describe(const Box& b)
{
    return "(" + std::to_string(int(b.x)) + ", " + std::to_string(int(b.y)) + ", " + std::to_string(int(b.w)) + "x" +
           std::to_string(int(b.h)) + ")";
}

// A mask or a dialog starts a new level: what lies under it cannot be tapped.
std::vector<int> levels(const ScreenLayout& screen)
{
    std::vector<int> out;
    int level = 0;
    for (const content::screens::Placement& p : screen.items) {
        if (p.role == Role::Backdrop || p.role == Role::Panel)
            ++level;
        out.push_back(level);
    }
    return out;
}

} // namespace

TEST(ScreenLayout, ButtonsOfOneLevelDoNotOverlap)
{
    for (const ScreenLayout& screen : screenLayouts()) {
        const std::vector<int> level = levels(screen);
        for (std::size_t i = 0; i < screen.items.size(); ++i)
            for (std::size_t j = i + 1; j < screen.items.size(); ++j) {
                const content::screens::Placement &a = screen.items[i], &b = screen.items[j];
                if (a.role != Role::Button || b.role != Role::Button || level[i] != level[j])
                    continue;
                EXPECT_EQ(overlapArea(placedBox(screen, i), placedBox(screen, j)), 0)
                    << screen.name << ": " << a.picture << " " << describe(placedBox(screen, i)) << " and " << b.picture
                    << " " << describe(placedBox(screen, j)) << " overlap";
            }
    }
}

TEST(ScreenLayout, PicturesStayOnTheScreen)
{
    const Box design = {0, 0, 640, 960};
    for (const ScreenLayout& screen : screenLayouts())
        for (std::size_t i = 0; i < screen.items.size(); ++i) {
            const content::screens::Placement& p = screen.items[i];
            if (p.role == Role::Figure || p.role == Role::TextBox)
                continue; // the clothes program's pictures and the game's labels
            EXPECT_TRUE(inside(placedBox(screen, i), design))
                << screen.name << ": " << p.picture << " at " << describe(placedBox(screen, i));
        }
}

TEST(ScreenLayout, OverlaysCoverTheWholeDesign)
{
    for (const ScreenLayout& screen : screenLayouts())
        for (std::size_t i = 0; i < screen.items.size(); ++i) {
            if (screen.items[i].role != Role::Backdrop)
                continue;
            const Box b = placedBox(screen, i);
            EXPECT_TRUE(b.x == 0 && b.y == 0 && b.w == 640 && b.h == 960)
                << screen.name << ": " << screen.items[i].picture << " covers " << describe(b);
        }
}

TEST(ScreenLayout, BadgesAndLabelsSitInsideWhatTheyBelongTo)
{
    for (const ScreenLayout& screen : screenLayouts())
        for (std::size_t i = 0; i < screen.items.size(); ++i) {
            const content::screens::Placement& p = screen.items[i];
            if (p.parent < 0)
                continue;
            const content::screens::Placement& parent = screen.items[std::size_t(p.parent)];
            EXPECT_TRUE(inside(placedBox(screen, i), placedBox(screen, std::size_t(p.parent))))
                << screen.name << ": " << p.picture << " " << describe(placedBox(screen, i)) << " is not inside "
                << parent.picture << " " << describe(placedBox(screen, std::size_t(p.parent)));
        }
}

TEST(ScreenLayout, PanelsHoldWhatTheGamePutsOnThem)
{
    const struct {
        const char* screen;
        const char* inner;
        const char* outer;
    } cases[] = {
        {"purchase", "yes-hd.png", "W_querengoumai-hd.png"},
        {"purchase", "no-hd.png", "W_querengoumai-hd.png"},
        {"shortfall", "yes-hd.png", "W_goldbuzu-hd.png"},
        {"accept", "no-hd.png", "S_querenaccept-hd.png"},
        {"submit", "yes-hd.png", "S_querencomplete-hd.png"},
        {"appraisal award", "P_jianglicoin-hd.png", "P_jianglikuang-hd.png"},
        {"appraisal", "P_huizhang03-hd.png", "P_beijing-hd.png"},
        {"appraisal", "P_fenxiang-hd.png", "P_beijing-hd.png"},
        {"picker menu", "D_shipin-hd.png", "D_vestirolan1-hd.png"},
        {"picker menu", "D_faxing-hd.png", "D_vestirolan1-hd.png"},
        {"task list", "R_renwu_5-hd.png", "R_kuang-hd.png"},
        {"diary", "rj_4-hd.png", "N_rijibeijing-hd.png"},
        {"diary", "bage_kong-hd.png", "N_rijibeijing-hd.png"},
        {"diary", "dajinbi-hd.png", "bage_kong-hd.png"},
        {"wardrobe menu", "W_shipin-hd.png", "W_zhezhao-hd.png"},
    };
    for (const auto& c : cases) {
        const ScreenLayout& screen = screenLayout(c.screen);
        EXPECT_TRUE(inside(placedBox(screen, c.inner), placedBox(screen, c.outer)))
            << c.screen << ": " << c.inner << " " << describe(placedBox(screen, c.inner)) << " is not inside "
            << c.outer << " " << describe(placedBox(screen, c.outer));
    }
    // Every button the main screen's frame is drawn around stands on it.
    const ScreenLayout& main = screenLayout("main");
    const Box frame = placedBox(main, MainLayerLayout::kButtonFrame.picture);
    for (const ::Placement::Button& button : MainLayerLayout::kFramedButtons) {
        EXPECT_TRUE(inside(placedBox(main, button.normal), frame))
            << "main: the row of " << button.normal << " puts it at " << describe(placedBox(main, button.normal))
            << ", off its frame " << describe(frame);
    }
    // The award icons of the appraisal and of the diary lie on the award panel.
    for (const char* name : {"appraisal award", "diary award"}) {
        const ScreenLayout& screen = screenLayout(name);
        const Box panel = placedBox(screen, "P_jianglikuang-hd.png");
        for (std::size_t i = 0; i < screen.items.size(); ++i)
            if (screen.items[i].picture == "icon") {
                EXPECT_TRUE(inside(placedBox(screen, i), panel)) << name << ": icon " << describe(placedBox(screen, i));
            }
    }
}

TEST(ScreenLayout, HangerHitBoxesHoldTheirIconAndPrice)
{
    // The shop finds the tapped item by the hanger's rectangle: the slot's icon and price must
    // be within it, or a tap on them would miss.
    const ScreenLayout& page = screenLayout("wardrobe page");
    std::vector<Box> hangers, icons, prices;
    for (std::size_t i = 0; i < page.items.size(); ++i) {
        const std::string& name = page.items[i].picture;
        if (name == "W_yijiayuan_zhong-hd.png")
            hangers.push_back(placedBox(page, i));
        else if (name == "icon")
            icons.push_back(placedBox(page, i));
        else if (name.starts_with("price"))
            prices.push_back(placedBox(page, i));
    }
    ASSERT_EQ(hangers.size(), 12u);
    ASSERT_EQ(icons.size(), 12u);
    ASSERT_EQ(prices.size(), 12u);
    for (std::size_t s = 0; s < 12; ++s) {
        // The icon sits 164 - 151 = 13 points right of a 148-wide hanger's start by the game's
        // own numbers; the hit box must cover most of it and all of its price.
        EXPECT_GE(overlapArea(hangers[s], icons[s]), 0.9 * icons[s].w * icons[s].h) << "slot " << s;
        EXPECT_TRUE(inside(prices[s], hangers[s]))
            << "slot " << s << ": price " << describe(prices[s]) << " outside hanger " << describe(hangers[s]);
    }
}
