#pragma once
// LocalClock: the game's local wall clock (hour and minute for the clock labels, day of the
// year for the login streak and the friends badge). By default it follows the system clock.
// startAt() fixes it to a moment that then runs on with game time: the director advances it
// by each frame's delta, so a headless run sees exactly the time its script gives.
// Main thread only.
#include <ctime>
#include <optional>
#include <string>

namespace engine {

class LocalClock {
public:
    static LocalClock& shared();

    std::tm now() const;                            // local broken-down time
    int dayOfYear() const { return now().tm_yday; } // 0 for January 1st

    void startAt(std::time_t moment); // fixed clock from here on
    void followSystem();              // back to the system clock
    bool isFixed() const { return fixed_.has_value(); }
    void advance(double seconds); // no effect while following the system clock

    // "YYYY-MM-DD HH:MM" read as local time; none when the text is not such a moment.
    static std::optional<std::time_t> parse(const std::string& text);

private:
    // The fixed moment and the game time run since, apart: frame deltas added one by one to
    // seconds since the epoch would round away a little every frame.
    std::optional<std::time_t> fixed_;
    double elapsed_ = 0;
};

} // namespace engine
