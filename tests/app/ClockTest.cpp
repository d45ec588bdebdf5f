// The clock every screen shows: its text at the times that matter, its place by window size,
// and its refresh every second with the game's clock.
#include "ShellFixture.h"

#include "app/ClockLabel.h"

#include "platform/base/LocalClock.h"

using engine::Vec2;

// Covers padding of the hour alone, the minute alone and both, and the two ends of the 24-hour
// day.
TEST(ClockText, TwoDigitsForHoursAndMinutes)
{
    const struct {
        int hour, minute;
        const char* text;
    } cases[] = {
        {9, 5, "09:05"}, {23, 59, "23:59"}, {0, 0, "00:00"}, {10, 7, "10:07"}, {9, 10, "09:10"}, {12, 30, "12:30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClockLabel::timeText(c.hour, c.minute), c.text);
    }
}

using ClockLabelTest = shelltest::ShellFixture;

// With scales of 1 and a window 640 wide, a phone's label ends at x 632, and its top edge lies 5
// above the window's; a tablet's is centred on x 460, 15 below the top.
TEST_F(ClockLabelTest, HangsFromTheTopRightOnPhonesAndIsCentredOnTablets)
{
    for (const auto& [name, size] : shelltest::kWindowCases) {
        SCOPED_TRACE(name);
        const Layout layout = Layout::forWindow(size);
        engine::Label* label = ClockLabel::create(layout);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getFontName(), "Constantia");
        EXPECT_EQ(label->getFontSize(), 35);
        EXPECT_EQ(label->getColor(), (engine::Color3B{75, 54, 45}));
        EXPECT_FLOAT_EQ(label->getScaleX(), layout.sx);
        EXPECT_FLOAT_EQ(label->getScaleY(), layout.sy);
        if (layout.isAnyTablet()) {
            EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
            EXPECT_EQ(label->getPosition(), Vec2(size.width - 180 * layout.sx, size.height - 15 * layout.sy));
        } else {
            EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 1));
            EXPECT_EQ(label->getPosition(), Vec2(size.width - 8 * layout.sx, size.height + 5 * layout.sy));
        }
    }
}

TEST_F(ClockLabelTest, ShowsTheTimeAtOnceAndEverySecondAfter)
{
    // One minute before midnight, so that a short run changes hour, minute and day together.
    engine::LocalClock::shared().startAt(*engine::LocalClock::parse("2024-12-31 23:59"));
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    engine::Label* clock = ClockLabel::addTo(screen, 255);
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getParent(), screen);
    EXPECT_EQ(clock->getZOrder(), 255);
    // addTo leaves the text empty; the time appears with the first showTime.
    EXPECT_EQ(clock->getString(), "");
    int calls = 0;
    // The callback runs once inside this call, before the scene has started, which is why the
    // count is already 1 below.
    ClockLabel::scheduleShowTime(screen, [&](float) {
        ++calls;
        ClockLabel::showTime(clock);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clock->getString(), "23:59") << "shown at once, before the first frame";
    EXPECT_TRUE(clock->isVisible());

    runScene(scene);
    runSeconds(1);
    // A lower bound, leaving room for one more call within the second.
    EXPECT_GE(calls, 2) << "and again every second";

    // With the second already run this makes 61, which carries 23:59 past midnight.
    runSeconds(60);
    EXPECT_EQ(clock->getString(), "00:00") << "a minute later, past midnight";
}
