#pragma once
// ClockLabel: the small clock every screen shows in its top-right corner, one block for all of
// them. create() makes the label (font "Constantia" 35, brown, empty text) placed and scaled for
// the window: centred at (W - 180 sx, H - 15 sy) on the two tablets, elsewhere hung by its
// top-right corner from (W - 8 sx, H + 5 sy). addTo() is what a screen's set-up does with it:
// add it, schedule the screen's own showTime every second and call it once at once; the
// screen's showTime calls showTime(label) (the title screen then hides the label again).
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
    static constexpr float kInterval = 1.0f;               // seconds between refreshes
    static constexpr const char* kScheduleKey = "showTime";

    // A new clock label (auto-released) with empty text, placed and scaled for `layout`.
    static engine::Label* create(const Layout& layout);
    // Creates the clock for the window, adds it to `screen` at `z`, schedules `showTime` on the
    // screen every second and calls it once now. Returns the label (held by the screen).
    static engine::Label* addTo(engine::Node* screen, int z, const std::function<void(float)>& showTime);

    // The clock's text: hours and minutes, two digits each, 24-hour ("09:05", "23:59").
    static std::string timeText(int hour, int minute);
    // Sets the label to the local time now and shows it. None is harmless.
    static void showTime(engine::Label* label);
};
