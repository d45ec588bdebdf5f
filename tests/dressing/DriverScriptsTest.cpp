// The dressing room through the `vestiro` program itself, run headless with the scripts of
// tests/dressing/scripts on one data folder, start after start: the daily T-shirt over the
// turn of the year (with --now and the driver's `time`), the music switch across a restart, the
// camera pressed twice, and the friends badge by day.
#ifdef VESTIRO_PROGRAM

#include "support/ProgramScripts.h"

namespace fs = std::filesystem;
using testsupport::byImage;
using testsupport::byType;
using testsupport::findNode;
using testsupport::linesOf;
using testsupport::readFile;

namespace {

// The lines after the first one equal to `marker` (all of them when there is none).
std::vector<std::string> linesAfter(const std::vector<std::string>& lines, const std::string& marker)
{
    const auto at = std::find(lines.begin(), lines.end(), marker);
    return at == lines.end() ? lines : std::vector<std::string>(at + 1, lines.end());
}

std::size_t countStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::size_t(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); }));
}

} // namespace

class DressingProgram : public testsupport::ProgramScriptFixture {
protected:
    // One start of the game on the test's data folder; standard output as lines.
    std::vector<std::string> play(const std::string& scriptName, const std::string& now, const std::string& extra = "")
    {
        const testsupport::ProgramRun run = runScript(VESTIRO_PROGRAM, fs::path(VESTIRO_DRESSING_SCRIPTS) / scriptName,
                                                      "--now '" + now + "' --seed 3 " + extra);
        EXPECT_EQ(run.status, 0) << scriptName << ":\n" << run.err;
        return run.out;
    }

    // The status bar's message in a tree dump ("" when there is none).
    std::string statusMessage(const minijson::Value& tree)
    {
        const minijson::Value* bar = byType(tree["root"], "CustomStatueBar");
        const minijson::Value* label = bar ? byType(*bar, "Label") : nullptr;
        return label ? label->operator[]("text").text : std::string();
    }
};

TEST_F(DressingProgram, TheDailyTshirtStreakBreaksOverTheTurnOfTheYear)
{
    struct Start {
        const char* script;
        const char* now;
        const char* message;
        int days;
        int logonDate;
    };
    const Start starts[] = {
        {"enter-and-look.txt", "2026-12-30 10:00", "连续登陆第1天,获得T恤一件", 1, 363},
        {"enter-and-look.txt", "2026-12-31 10:00", "连续登陆第2天,获得T恤一件", 2, 364},
        {"enter-and-look.txt", "2026-12-31 20:00", "", 2, 364},
        {"turn-of-the-year.txt", "2026-12-31 23:58", "连续登陆第1天", 1, 0},
        {"enter-and-look.txt", "2027-01-02 10:00", "连续登陆第2天", 2, 1},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.now);
        play(start.script, start.now);
        const minijson::Value tree = json("tree.json");
        EXPECT_EQ(statusMessage(tree), start.message);
        const minijson::Value settings = json("settings.json");
        EXPECT_EQ(settings["t-shirtDays"].number, start.days);
        EXPECT_EQ(settings["logonDate"].number, start.logonDate);
    }
    // The game's clock moved on from the driver's `time`: the main screen's clock shows it.
    const minijson::Value last = json("tree.json");
    const minijson::Value* clock = findNode(last["root"], [](const minijson::Value& n) {
        return n["type"].text == "Label" && n["text"].text.size() == 5 && n["text"].text[2] == ':';
    });
    ASSERT_TRUE(clock);
    EXPECT_EQ(clock->operator[]("text").text, "10:00");
}

TEST_F(DressingProgram, TheMusicSwitchSurvivesARestartAndNoEffectPlays)
{
    play("music-off.txt", "2026-03-10 10:00");
    EXPECT_TRUE(json("settings.json")["closeaudio"].boolean);

    const std::vector<std::string> out = linesAfter(play("music-after-restart.txt", "2026-03-11 10:00"), "entered");
    EXPECT_EQ(countStartingWith(out, "audio: effect"), 0u);
    const minijson::Value tree = json("tree.json");
    const minijson::Value* toggle = byType(tree["root"], "Toggle");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->operator[]("selected").number, 1) << "the toggle shows its off item";
    const std::vector<std::string> all = linesOf(readFile(dir_ / "stdout.txt"));
    const auto started = std::find(all.begin(), all.end(), "audio: music lanlan.mp3 loop");
    ASSERT_NE(started, all.end());
    EXPECT_NE(std::find(started, all.end(), "audio: music pause"), all.end())
        << "the title's music is paused by the main screen";
}

TEST_F(DressingProgram, TheCameraPressedTwiceFlashesAndSharesOnce)
{
    const std::vector<std::string> out = linesAfter(play("camera-twice.txt", "2026-03-10 10:00"), "camera");
    EXPECT_EQ(std::count(out.begin(), out.end(), "audio: effect camera_click.wav"), 1);
    EXPECT_EQ(countStartingWith(out, "host: shareWithJpg "), 1u);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "screenshot.jpg"));
}

TEST_F(DressingProgram, TheFriendsBadgeComesBackTheNextDay)
{
    const std::vector<std::string> out = play("friends.txt", "2026-03-10 10:00", "--param moregames=1");
    const minijson::Value beforeTree = json("before.json");
    const minijson::Value afterTree = json("after.json");
    const minijson::Value* before = byImage(beforeTree["root"], "tips.png");
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->operator[]("shown").boolean);
    const minijson::Value* after = byImage(afterTree["root"], "tips.png");
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->operator[]("shown").boolean);
    EXPECT_EQ(std::count(out.begin(), out.end(), "host: callMethod showMoregames"), 1);

    const std::pair<const char*, bool> laterStarts[] = {
        {"2026-03-10 21:00", false},
        {"2026-03-11 08:00", true},
    };
    for (const auto& [now, shown] : laterStarts) {
        play("enter-and-look.txt", now, "--param moregames=1");
        const minijson::Value tree = json("tree.json");
        const minijson::Value* badge = byImage(tree["root"], "tips.png");
        ASSERT_TRUE(badge) << now;
        EXPECT_EQ(badge->operator[]("shown").boolean, shown) << now;
    }
}

#endif
