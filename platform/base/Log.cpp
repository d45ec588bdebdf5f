/*
 * Turns printf-style calls into single lines and hands each to the installed sink, or to standard
 * error when there is none. The level functions format through logFormatted() and end in
 * logLine(), which can also be called directly. The threshold is an atomic read without a lock,
 * while sinkMutex() guards the sink. LogCapture installs a sink that stores lines under a mutex of
 * its own.
 */
#include "platform/base/Log.h"

#include "platform/base/StringFormat.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {

namespace {

// A static inside a function is built on first use, so logging works even from the constructors of
// other files' globals.
std::mutex& sinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink()
{
    static LogSink sink;
    return sink;
}

std::atomic<LogLevel>& threshold()
{
    static std::atomic<LogLevel> lowest{LogLevel::Debug};
    return lowest;
}

void logFormatted(LogLevel level, const char* format, va_list args)
{
    if (level < threshold().load(std::memory_order_relaxed)) {
        return; // not even formatted: the game's traces cost nothing when nobody reads them
    }
    logLine(formatStringV(format, args), level);
}

} // namespace

void setLogThreshold(LogLevel lowest)
{
    threshold().store(lowest, std::memory_order_relaxed);
}

LogLevel logThreshold()
{
    return threshold().load(std::memory_order_relaxed);
}

void logLine(const std::string& text, LogLevel level)
{
    if (level < threshold().load(std::memory_order_relaxed)) {
        return;
    }
    std::string line = text;
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    LogSink sink;
    {
        // The sink is copied under the lock and called after it is freed, so a sink may install
        // another one without deadlocking.
        std::lock_guard<std::mutex> lock(sinkMutex());
        sink = currentSink();
    }
    if (sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

// va_start must be called in the variadic function itself, hence one line of macro per level.
#define VX_LOG_AT(level)               \
    va_list args;                      \
    va_start(args, format);            \
    logFormatted(level, format, args); \
    va_end(args)

void log(const char* format, ...)
{
    VX_LOG_AT(LogLevel::Warning);
}

void logError(const char* format, ...)
{
    VX_LOG_AT(LogLevel::Error);
}

void logInfo(const char* format, ...)
{
    VX_LOG_AT(LogLevel::Info);
}

void logDebug(const char* format, ...)
{
    VX_LOG_AT(LogLevel::Debug);
}

#undef VX_LOG_AT

LogSink setLogSink(LogSink sink)
{
    std::lock_guard<std::mutex> lock(sinkMutex());
    // A moved-from std::function holds an unspecified value, so the slot must be assigned again
    // before the lock goes.
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture()
{
    previous_ = setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

LogCapture::~LogCapture()
{
    // Nested captures must end in reverse order of creation, or this puts back the sink of one
    // already gone.
    setLogSink(std::move(previous_));
}

std::vector<std::string> LogCapture::lines() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

bool LogCapture::contains(const std::string& fragment) const
{
    return count(fragment) > 0;
}

std::size_t LogCapture::count(const std::string& fragment) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::size_t n = 0;
    for (const std::string& line : lines_) {
        if (line.find(fragment) != std::string::npos) {
            // Counts lines, not occurrences: a line holding the fragment twice adds 1.
            ++n;
        }
    }
    return n;
}

void LogCapture::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

} // namespace engine
