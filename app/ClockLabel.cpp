/*
 * Builds a text label placed for the window and refreshes it from the game's local clock. create()
 * leaves the text empty, so there is no time to read until showTime() fills it.
 */
#include "app/ClockLabel.h"

#include "platform/base/LocalClock.h"
#include "platform/director/Director.h"

#include <cstdio>

engine::Label* ClockLabel::create(const Layout& layout)
{
    engine::Label* label = engine::Label::create("", kFontName, kFontSize);
    if (!label) {
        return nullptr;
    }
    label->setColor(kColor);
    if (layout.isAnyTablet()) {
        label->setPosition(layout.width - layout.sx * 180, layout.height - layout.sy * 15);
    } else {
        // With the top-right corner as anchor, the text grows left and down from its point: on
        // 640x960, where sy is 0.92, that is (632, 964.6), slightly above the window's top edge.
        label->setAnchorPoint({1, 1});
        label->setPosition(layout.width - layout.sx * 8, layout.height + layout.sy * 5);
    }
    label->setScale(layout.sx, layout.sy);
    return label;
}

engine::Label* ClockLabel::addTo(engine::Node* screen, int z)
{
    engine::Label* label = create(Layout::current());
    if (label) {
        screen->addChild(label, z);
    }
    return label;
}

void ClockLabel::scheduleShowTime(engine::Node* screen, const std::function<void(float)>& showTime)
{
    screen->schedule(showTime, kScheduleKey, kInterval);
    // Without this call the label would stay empty until the first scheduled one.
    showTime(0);
}

std::string ClockLabel::timeText(int hour, int minute)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

void ClockLabel::showTime(engine::Label* label)
{
    if (!label) {
        return;
    }
    const std::tm now = engine::LocalClock::shared().now();
    label->setString(timeText(now.tm_hour, now.tm_min));
    label->setVisible(true);
}
