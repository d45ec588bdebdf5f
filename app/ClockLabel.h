#pragma once
// ClockLabel: the small clock every screen shows in its top-right corner, one block for all of
// them. create() makes the label (font "Constantia" 35, brown, empty text) placed and scaled for
// the window: centred at (W - 180 sx, H - 15 sy) on the two tablets, elsewhere hung by its
// top-right corner from (W - 8 sx, H + 5 sy). What a screen's set-up does with it:
//     clock_ = ClockLabel::addTo(this, z);
//     ClockLabel::scheduleShowTime(this, [this](float dt) { showTime(dt); });
// that is, add it, then schedule the screen's own showTime every second and call it once at
// once; the screen's showTime calls ClockLabel::showTime(clock_) (the title screen then hides
// the label again).
// The time is the game's local clock (engine::LocalClock). Main thread only.
#include "app/Layout.h"

#include "platform/scene/Label.h"

#include <functional>
#include <string>

class ClockLabel {
public:
    static constexpr const char* kFontName = "Constantia";
    static constexpr float kFontSize = 35;
    static constexpr engine::Color3B kColor{75, 54, 45};
    static constexpr float kInterval = 1.0f; // seconds between refreshes
    static constexpr const char* kScheduleKey = "showTime";

    // A new clock label (auto-released) with empty text, placed and scaled for `layout`.
    static engine::Label* create(const Layout& layout);
    // Creates the clock for the window and adds it to `screen` at `z`. Returns the label (held by
    // the screen), none if it could not be made.
    static engine::Label* addTo(engine::Node* screen, int z);
    // Schedules the screen's `showTime` every second and calls it once now.
    static void scheduleShowTime(engine::Node* screen, const std::function<void(float)>& showTime);

    // The clock's text: hours and minutes, two digits each, 24-hour ("09:05", "23:59").
    static std::string timeText(int hour, int minute);
    // Sets the label to the local time now and shows it. None is harmless.
    static void showTime(engine::Label* label);
};
