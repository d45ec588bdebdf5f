#include "platform/base/Log.h"

#include <gtest/gtest.h>

using engine::LogCapture;

TEST(Log, EveryCallIsOneWholeLineWhateverItsLength)
{
    LogCapture log;
    const std::string longText(5000, 'x');
    engine::log("DATA: [%s|%d]", longText.c_str(), 42);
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
