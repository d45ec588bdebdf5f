/*
 * Checks the printf-style log by capturing its lines: a call gives one line at full length with
 * line ends turned into blanks, the innermost living capture takes it, and a call under the
 * threshold leaves none.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

TEST(Log, EveryCallIsOneWholeLineWhateverItsLength)
{
    LogCapture log;
    const std::string longText(5000, 'x');
    engine::log("DATA: [%s|%d]", longText.c_str(), 42);
    // Each line-end character becomes a blank of its own, so the \r\n leaves two before "third".
    engine::log("TEXT: first\nsecond\r\nthird");
    engine::log("%s", "");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"DATA: [" + longText + "|42]", "TEXT: first second  third", ""}));
}

TEST(Log, NestedCapturesHandTheLinesBackInTurn)
{
    LogCapture outer;
    {
        LogCapture inner;
        engine::log("inner");
        EXPECT_TRUE(inner.contains("inner"));
    }
    engine::log("outer");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"outer"}));
}

TEST(Log, LinesUnderTheThresholdAreDropped)
{
    // The threshold is shared by the whole process; the destructor puts it back however the test
    // ends.
    struct Restore {
        engine::LogLevel saved = engine::logThreshold();
        ~Restore() { engine::setLogThreshold(saved); }
    } restore;
    const struct {
        engine::LogLevel threshold;
        std::vector<std::string> kept;
    } cases[] = {
        {engine::LogLevel::Debug, {"debug 1", "info 2", "warning 3", "error 4"}},
        {engine::LogLevel::Warning, {"warning 3", "error 4"}},
        {engine::LogLevel::Error, {"error 4"}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        engine::setLogThreshold(c.threshold);
        engine::logDebug("debug %d", 1);
        engine::logInfo("info %d", 2);
        engine::log("warning %d", 3);
        engine::logError("error %d", 4);
        EXPECT_EQ(log.lines(), c.kept) << int(c.threshold);
    }
}
