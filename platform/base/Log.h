#pragma once
// The engine's one log: single text lines to standard error, printf-style. Line breaks in the
// formatted text are turned into spaces so that every call is exactly one line.
// A sink can be installed to capture lines (tests do, with LogCapture). Any thread.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink); // returns the previous sink; an empty sink restores stderr

// LogCapture: collects every line logged while it lives (and still lets none reach stderr).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const; // some line holds the fragment
    std::size_t count(const std::string& fragment) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogSink previous_;
};

} // namespace engine
