// The whole game played through by a bot on a fresh data folder, through the driver only: seven
// logins, every task, the wardrobe, the diary, until every task is ranked and every diary entry
// awarded. The figures and the economy's plot are written to the build folder.
#include "playthrough/Bot.h"
#include "playthrough/Report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(Playthrough, TheWholeGameCanBeFinished)
{
#ifdef VESTIRO_PLAYTHROUGH_SKIP
    GTEST_SKIP() << VESTIRO_PLAYTHROUGH_SKIP;
#else
    const std::filesystem::path folder = std::filesystem::path(VESTIRO_BINARY_DIR) / "playthrough";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    playthrough::Bot bot(VESTIRO_PROGRAM, folder);
    std::string failure;
    try {
        bot.playThrough(3000);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    const std::string report = playthrough::reportText(bot.figures());
    std::ofstream(folder / "report.txt") << report << (failure.empty() ? "" : "FAILED: " + failure + "\n");
    const bool plotted = playthrough::plotEconomy(bot.figures(), folder / "economy.png");
    std::cout << report << "report and plot in " << folder.string() << "\n";
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_TRUE(plotted);
    EXPECT_EQ(bot.figures().logins, 7);
#endif
}

} // namespace
