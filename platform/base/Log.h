#pragma once
// The engine's one log: single text lines to standard error, printf-style. Line breaks in the
// formatted text are turned into spaces so that every call is exactly one line.
// Every line has a level. log() is a warning: something the game meant to do could not be done
// and it goes on without it, which is what most diagnostics report. logError() is for what loses
// the player's data or leaves the game unable to show itself; logInfo() for events worth a line
// when asked (a picture saved); logDebug() for traces of the game's own progress. Lines under the
// threshold are dropped before they reach standard error or a sink; the threshold starts at
// Debug (everything), and the desktop program raises it to Warning unless run with --verbose.
// A sink can be installed to capture lines (tests do, with LogCapture). Any thread.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

void log(const char* format, ...) __attribute__((format(printf, 1, 2))); // a warning
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logInfo(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line, LogLevel level = LogLevel::Warning);

void setLogThreshold(LogLevel lowest); // the lowest level that is written
LogLevel logThreshold();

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
