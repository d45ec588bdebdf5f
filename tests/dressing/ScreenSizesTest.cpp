// The main screen and its picker on the four named window sizes and one other: the girl's scale
// and offset, and with the real pictures, every button inside the design area on screen and
// clear of the others, the picker's list where its touches are tested, and as drawn, the clock
// inside its plate with the day's message clear of it.
#include "DressingFixture.h"

#include "dressing/ClothesCategory.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace {

struct SizeCase {
    engine::Size window;
    float girlScale;
    float girlOffset;
    engine::Vec2 table; // the list's bottom-left corner in its panel
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.window.width << "x" << c.window.height;
}

const SizeCase kSizes[] = {
    {{640, 960}, 0.92f, 0, {400, 76.8f}},
    {{640, 1136}, 1, 0, {400, 176}},
    {{768, 1024}, 1, 0, {408, 64}},
    {{1536, 2048}, 2, 0, {776, 128}},
    // sx = 1.125 and sy = 1.2267: the girl keeps her proportions and moves down by the gap.
    {{720, 1280}, 1.125f, (1280.0f / 960 * 0.92f - 1.125f) * 320, {450, 102.4f}},
};

bool inside(const engine::Rect& inner, const engine::Rect& outer)
{
    constexpr float slack = 0.5f;
    return inner.minX() >= outer.minX() - slack && inner.maxX() <= outer.maxX() + slack &&
           inner.minY() >= outer.minY() - slack && inner.maxY() <= outer.maxY() + slack;
}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    return std::min(a.maxX(), b.maxX()) > std::max(a.minX(), b.minX()) + 0.5f &&
           std::min(a.maxY(), b.maxY()) > std::max(a.minY(), b.minY()) + 0.5f;
}

std::string text(const engine::Rect& r)
{
    return "(" + std::to_string(r.origin.x) + ", " + std::to_string(r.origin.y) + ", " + std::to_string(r.size.width) +
           " x " + std::to_string(r.size.height) + ")";
}

// The items of every shown menu under `root`, with what they show.
void collectShownItems(engine::Node* root, std::vector<engine::MenuItem*>& items)
{
    if (!root->isVisible()) {
        return;
    }
    for (const auto& child : root->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItem*>(child.get())) {
            if (item->isVisible()) {
                items.push_back(item);
            }
            continue;
        }
        collectShownItems(child.get(), items);
    }
}

} // namespace

class MainScreenSize : public dressingtest::DressingFixture, public ::testing::WithParamInterface<SizeCase> {
protected:
    MainScreenSize()
    {
        windowSize = GetParam().window;
        hostParams["moregames"] = "1"; // every button shows
    }

    // The 640 x 960 design area as it lies in the window.
    engine::Rect designArea() const
    {
        const Layout layout = Layout::current();
        const engine::Vec2 offset = layout.screenOffset();
        const float height = Layout::kDesignHeight * layout.sy;
        return {offset.x, offset.y + layout.height - height, Layout::kDesignWidth * layout.sx, height};
    }

    void expectLaidOut(std::vector<engine::MenuItem*> items, const char* what)
    {
        ASSERT_FALSE(items.empty()) << what;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const engine::Rect box = items[i]->worldBoundingBox();
            EXPECT_GT(box.size.width, 0) << what << ": " << items[i]->imageName() << " has no picture";
            EXPECT_TRUE(inside(box, designArea()))
                << what << ": " << items[i]->imageName() << " at " << text(box) << " outside " << text(designArea());
            for (std::size_t j = i + 1; j < items.size(); ++j) {
                EXPECT_FALSE(overlap(box, items[j]->worldBoundingBox()))
                    << what << ": " << items[i]->imageName() << " and " << items[j]->imageName();
            }
        }
    }
};

TEST_P(MainScreenSize, TheGirlKeepsHerProportions)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    const SizeCase& c = GetParam();
    EXPECT_FLOAT_EQ(main->getGirlScale(), c.girlScale);
    EXPECT_NEAR(main->getGirlOffset(), c.girlOffset, 1e-3);
    EXPECT_NEAR(main->getGirlLayer()->getPositionY(), 1 - c.girlOffset, 1e-3);
    for (const auto& child : main->getGirlLayer()->getChildren()) {
        EXPECT_FLOAT_EQ(child->getScaleX(), c.girlScale);
        EXPECT_FLOAT_EQ(child->getScaleY(), c.girlScale);
    }
    // Her body stands inside the design area.
    const auto* body = main->getGirlLayer()->getChildren()[6].get();
    ASSERT_EQ(dynamic_cast<const engine::Sprite*>(body)->imageName(), "D_lanlan-hd.png");
    EXPECT_TRUE(inside(body->worldBoundingBox(), designArea())) << text(body->worldBoundingBox());
}

TEST_P(MainScreenSize, ButtonsLieInTheDesignAreaClearOfEachOther)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    std::vector<engine::MenuItem*> column;
    collectShownItems(main->getButtonLayer(), column);
    EXPECT_EQ(column.size(), 7u) << "tasks, wardrobe, diary, offer wall, friends, options, change clothes";
    expectLaidOut(column, "the button column");

    main->settingClicked(nullptr);
    std::vector<engine::MenuItem*> settings;
    collectShownItems(main->getSettingsMenu(), settings);
    EXPECT_EQ(settings.size(), 3u);
    expectLaidOut(settings, "the settings row");
}

TEST_P(MainScreenSize, ThePickersButtonsAndListFitTheWindow)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    main->changeclothesClicked(nullptr);
    runSeconds(0.6);
    std::vector<engine::MenuItem*> buttons;
    collectShownItems(main->getCategoryLayer(), buttons);
    EXPECT_EQ(buttons.size(), 9u) << "eight categories and the close button";
    expectLaidOut(buttons, "the category menu");

    main->callClothes(main->getCategoryLayer()->getCategoryMenu()->getChildByTag(ClothesTagTop));
    runSeconds(0.6);
    const ChangeClothesLayerDown* list = main->getItemListLayer();
    const engine::TableView* table = list->getTableView();
    EXPECT_NEAR(table->getPositionX(), GetParam().table.x, 1e-3);
    EXPECT_NEAR(table->getPositionY(), GetParam().table.y, 1e-3);
    // Where the list tests its touches is where the list shows.
    const engine::Vec2 shown = table->convertToWorldSpace({0, 0});
    EXPECT_NEAR(shown.x, list->tableRectOnScreen().origin.x, 1e-3);
    EXPECT_NEAR(shown.y, list->tableRectOnScreen().origin.y, 1e-3);
    // On the tablet the list reaches 8 points past the design area, under the frame's edge.
    const engine::Rect window(0, 0, GetParam().window.width, GetParam().window.height);
    EXPECT_TRUE(inside(list->tableRectOnScreen(), window)) << text(list->tableRectOnScreen());
}

// The same screen drawn, for what only its pixels tell.
class MainScreenDrawn : public MainScreenSize {
protected:
    MainScreenDrawn() { drawFrames = true; }

    using Frame = std::vector<std::uint8_t>;
    struct PixelBox {
        int left, top, right, bottom; // window pixels, rows from the top; right and bottom excluded
    };

    Frame frame()
    {
        Frame rgba;
        EXPECT_TRUE(renderer()->readFrame(rgba));
        return rgba;
    }
    int width() const { return int(GetParam().window.width); }
    const std::uint8_t* pixel(const Frame& f, int x, int y) const
    {
        return &f[(std::size_t(y) * std::size_t(width()) + std::size_t(x)) * 4];
    }
    bool alike(const std::uint8_t* a, const std::uint8_t* b) const
    {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) <= 24;
    }
    // The smallest box holding every pixel of `within` (window points, y up) that differs
    // between the two frames.
    PixelBox changed(const Frame& a, const Frame& b, const engine::Rect& within) const
    {
        const int height = int(a.size() / 4) / width();
        const int left = std::max(0, int(within.minX()));
        const int right = std::min(width(), int(std::ceil(within.maxX())));
        const int top = std::max(0, int(float(height) - within.maxY()));
        const int bottom = std::min(height, int(std::ceil(float(height) - within.minY())));
        PixelBox box{width(), height, 0, 0};
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                if (std::memcmp(pixel(a, x, y), pixel(b, x, y), 3) != 0) {
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                           std::max(box.bottom, y + 1)};
                }
            }
        }
        return box;
    }
};

TEST_P(MainScreenDrawn, TheClockSitsInsideItsPlateClearOfTheDaysMessage)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    engine::Label* clock = nullptr;
    for (const auto& child : main->getChildren()) {
        if (child->getZOrder() == MainLayer::kClockZ) {
            clock = dynamic_cast<engine::Label*>(child.get());
        }
    }
    ASSERT_TRUE(clock);
    // The digits are what changes in the clock's box when it is hidden.
    runFrames(1);
    const Frame shown = frame();
    clock->setVisible(false);
    runFrames(1);
    const Frame plate = frame();
    const PixelBox digits = changed(shown, plate, clock->worldBoundingBox());
    ASSERT_LT(digits.left, digits.right) << "the clock draws nothing";

    // Around the digits, a margin of a point, the plate shows nothing but its own
    // paper; above them, up to six points, no outline runs (on the tablets the frame's edge lies
    // there).
    const float scale = Layout::current().sx;
    const int margin = int(std::ceil(scale));
    const int middle = (digits.top + digits.bottom) / 2;
    const std::uint8_t* paper = pixel(plate, (digits.left + digits.right) / 2, middle);
    int marks = 0;
    for (int y = digits.top - margin; y < digits.bottom + margin; ++y) {
        for (int x = digits.left - margin; x < digits.right + margin; ++x) {
            marks += !alike(pixel(plate, x, y), paper);
        }
    }
    EXPECT_EQ(marks, 0) << "the plate's edge runs through the clock's digits at " << digits.left << ", " << digits.top
                        << " to " << digits.right << ", " << digits.bottom;
    int outline = 0;
    for (int y = std::max(0, digits.top - int(6 * scale)); y < digits.top; ++y) {
        for (int x = digits.left; x < digits.right; ++x) {
            const std::uint8_t* p = pixel(plate, x, y);
            outline += p[0] < 110 && p[1] < 110 && p[2] < 110;
        }
    }
    EXPECT_EQ(outline, 0) << "an outline crowds the top of the clock's digits";

    // The longest message of the day, slid in, ends left of the plate.
    int plateLeft = digits.left;
    while (plateLeft > 0 && alike(pixel(plate, plateLeft - 1, middle), paper)) {
        --plateLeft;
    }
    store()->showStatusTips("连续登陆第7天,获得T恤一件", false);
    runSeconds(1);
    const engine::Rect message = store()->getStatusBar()->getMessageLabel()->worldBoundingBox();
    EXPECT_LT(message.maxX() + 4 * scale, float(plateLeft))
        << "the message reaches " << message.maxX() << ", the plate begins at " << plateLeft;
}

const auto sizeName = [](const ::testing::TestParamInfo<SizeCase>& info) {
    return std::to_string(int(info.param.window.width)) + "x" + std::to_string(int(info.param.window.height));
};
INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenSize, ::testing::ValuesIn(kSizes), sizeName);
INSTANTIATE_TEST_SUITE_P(Sizes, MainScreenDrawn, ::testing::ValuesIn(kSizes), sizeName);
