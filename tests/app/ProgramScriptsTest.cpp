// The game in the `vestiro` program, run headless on scripts: what it prints and the trees its
// driver writes show the title's timeline, its frame and logo on every size, a lost drawing
// context and a spell in the background.
#ifdef VESTIRO_PROGRAM

#include "support/ProgramScripts.h"

#include <cstring>

namespace fs = std::filesystem;
using testsupport::byImage;
using testsupport::byType;
using testsupport::indexOf;
using testsupport::ProgramRun;

namespace {

// Counts the node itself plus everything beneath it, so a leaf gives 1 and a root with two leaves
// gives 3.
int countNodes(const minijson::Value& node)
{
    int n = 1;
    for (const auto& child : node["children"].items) {
        n += countNodes(child);
    }
    return n;
}

// Call run() before tree() or json(): they read what the program wrote during the run, and a later
// run that writes the same names replaces it.
class GameScripts : public testsupport::ProgramScriptFixture {
protected:
    // Runs a script of scripts/ at a fixed start time and seed.
    ProgramRun run(const std::string& name, const std::string& options = "")
    {
        // The fixed time and seed make runs repeatable, and tests rely on them: the title's clock
        // is expected to read 09:05. Extra options are appended after these.
        return runScript(VESTIRO_PROGRAM, fs::path(VESTIRO_APP_SCRIPTS) / name,
                         "--now '2024-03-01 09:05' --seed 7 " + options);
    }
    minijson::Value tree(const std::string& name) const { return json(name); }
};

TEST_F(GameScripts, TheTitleAsksForTheAdvertAtThreeSecondsAndIgnoresEarlyTouches)
{
    const ProgramRun result = run("title.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    // front() on an empty vector is undefined, so the test stops here if nothing was printed.
    ASSERT_FALSE(result.out.empty());
    EXPECT_EQ(result.out.front(), "audio: music lanlan.mp3 loop");
    const long before = indexOf(result.out, "2.9 s");
    const long advert = indexOf(result.out, "host: callMethod showInterstitial");
    const long after = indexOf(result.out, "3.1 s");
    // Positions in the output stand in for times. Once the 2.9 s line is known to exist, the two
    // comparisons below also prove the others do, since a line that is not found has a negative
    // index.
    ASSERT_GE(before, 0);
    EXPECT_GT(advert, before);
    EXPECT_GT(after, advert);
    // indexOf finds a single position, so only the count can rule out a second request.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), "host: callMethod showInterstitial"), 1);

    const minijson::Value early = tree("early.json");
    EXPECT_FALSE(early["transition"].boolean) << "a touch at 4.7 s leads nowhere";
    ASSERT_NE(byType(early["root"], "TitleLayer"), nullptr);
    const minijson::Value* clock = byType(early["root"], "Label");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ((*clock)["text"].text, "09:05");
    EXPECT_FALSE((*clock)["visible"].boolean);
    // The data store started with the title: the player's data files are in place.
    EXPECT_TRUE(fs::exists(dir_ / "data" / "clothes.plist"));
    EXPECT_TRUE(fs::exists(dir_ / "data" / "tasks.plist"));
}

TEST_F(GameScripts, ATouchAfterFiveSecondsFadesToTheMainScreenInOneSecond)
{
    const ProgramRun result = run("main.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const minijson::Value fading = tree("fading.json");
    EXPECT_TRUE(fading["transition"].boolean) << "half a second into the fade";
    const minijson::Value main = tree("main.json");
    EXPECT_FALSE(main["transition"].boolean) << "the fade is over after a second";
    // A count of 1 means the title's scene is not waiting underneath the main screen.
    EXPECT_EQ(main["scenes"].number, 1);
    EXPECT_NE(byType(main["root"], "MainLayer"), nullptr);
    EXPECT_EQ(byType(main["root"], "TitleLayer"), nullptr) << "the title is gone for good";
    EXPECT_GE(indexOf(result.out, "host: callMethod showBanner"), 0);

    // The first entry of the day brings the daily T-shirt's message into the status bar.
    const minijson::Value status = tree("status.json");
    const minijson::Value* bar = byType(status["root"], "CustomStatueBar");
    ASSERT_NE(bar, nullptr);
    // The search starts at the bar, not at the root, so a label elsewhere on the main screen
    // cannot be mistaken for the message.
    const minijson::Value* message = byType(*bar, "Label");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ((*message)["text"].text, "连续登陆第1天,获得T恤一件");
    EXPECT_EQ((*message)["opacity"].number, 255);
    const auto& rect = (*message)["rect"].items;
    ASSERT_EQ(rect.size(), 4u);
    // On a 640x960 window the label starts with its top edge at 920 and slides up 35 points to
    // 955, which leaves 960 - 955 = 5.
    EXPECT_NEAR(rect[1].number, 5, 0.5) << "its top edge 5 points under the window's top, in the strip";
}

TEST_F(GameScripts, TheTitleOnTheFourSizesAndAnother)
{
    const struct {
        const char* size;
        bool frame;
        const char* logo;
        const char* background;
    } sizes[] = {
        {"640x960", false, "TiloLogo.png", "B_biaotijiemian-hd.jpg"},
        {"640x1136", false, "TiloLogoL.png", "i5_B_biaotijiemian-hd.jpg"},
        {"768x1024", true, "TiloLogo.png", "B_biaotijiemian-hd.jpg"},
        {"1536x2048", true, "TiloLogo.png", "B_biaotijiemian-hd.jpg"},
        {"720x1280", false, "TiloLogo.png", "B_biaotijiemian-hd.jpg"},
    };
    // Only the tall phone has a logo and a background of its own; the tablets use the common
    // pictures and add the frame.
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.size);
        const ProgramRun result = run("look.txt", std::string("--size ") + s.size);
        ASSERT_EQ(result.status, 0) << result.err;
        const minijson::Value title = tree("title.json");
        const minijson::Value& root = title["root"];
        // Comparing with the flag checks both directions: the frame must be there on tablets and
        // must be absent everywhere else.
        EXPECT_EQ(byType(root, "HuabianLayer") != nullptr, s.frame);
        EXPECT_EQ(byImage(root, "yidaidi.png") != nullptr, s.frame);
        const minijson::Value* logo = byImage(root, s.logo);
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ((*logo)["opacity"].number, 0) << "faded by 4 s";
        EXPECT_NE(byImage(root, s.background), nullptr);
        const minijson::Value* launch = byImage(root, "Default@2x.png");
        ASSERT_NE(launch, nullptr);
        // The launch picture is still in the tree at this point, so its opacity, not its absence,
        // shows that it has faded.
        EXPECT_EQ((*launch)["opacity"].number, 0);
        // The title picture is centred in the window.
        const minijson::Value* background = byImage(root, s.background);
        const auto& rect = (*background)["rect"].items;
        ASSERT_EQ(rect.size(), 4u);
        // atof stops at the first character that is no part of a number, so "768x1024" gives 768,
        // and the text after the x gives 1024.
        const auto [w, h] = std::pair{std::atof(s.size), std::atof(std::strchr(s.size, 'x') + 1)};
        // The centre is the origin plus half the size: for 768x1024 it must lie within half a
        // point of (384, 512). The check holds whether y counts from the top or the bottom.
        EXPECT_NEAR(rect[0].number + rect[2].number / 2, w / 2, 0.5);
        EXPECT_NEAR(rect[1].number + rect[3].number / 2, h / 2, 0.5);
        // Every size writes title.png under the same name, so it is renamed before the next run
        // replaces it. The rename throws if the file is missing, so it also proves that the
        // picture was written.
        fs::rename(dir_ / "title.png", dir_ / (std::string("title-") + s.size + ".png"));
    }
}

TEST_F(GameScripts, ALostDrawingContextKeepsTheTitleGoing)
{
    const ProgramRun result = run("context.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const minijson::Value before = tree("before.json");
    const minijson::Value after = tree("after.json");
    // Equal counts show that restoring the context neither dropped nodes nor added a second set.
    EXPECT_EQ(countNodes(before["root"]), countNodes(after["root"]));
    // Both trees carry the same game time, so losing the context did not move the timeline
    // forward.
    EXPECT_EQ(before["time"].number, after["time"].number);
    EXPECT_NE(byType(after["root"], "TitleLayer"), nullptr);
    // The timeline goes on: the advertisement is asked for once, at 3 s.
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), "host: callMethod showInterstitial"), 1);
    // This comparison relies on the count above: a request that was never printed would have a
    // negative index and pass here.
    EXPECT_LT(indexOf(result.out, "host: callMethod showInterstitial"), indexOf(result.out, "done"));
    EXPECT_EQ(std::count(result.out.begin(), result.out.end(), "audio: music lanlan.mp3 loop"), 1)
        << "nothing started again";
}

TEST_F(GameScripts, InTheBackgroundTheTitleWaits)
{
    const ProgramRun result = run("background.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const long pause = indexOf(result.out, "audio: music pause");
    const long waiting = indexOf(result.out, "still waiting");
    const long resume = indexOf(result.out, "audio: music resume");
    const long advert = indexOf(result.out, "host: callMethod showInterstitial");
    // Each position below is compared with the one before it, so this check anchors the chain; a
    // missing line further on gives a negative index and fails its own comparison.
    ASSERT_GE(pause, 0);
    EXPECT_GT(waiting, pause);
    EXPECT_GT(resume, waiting);
    EXPECT_GT(advert, resume) << "five seconds away did not bring the advertisement nearer";
}

TEST_F(GameScripts, MusicSwitchedOffStaysOffAcrossTheBackground)
{
    const ProgramRun result = run("music-switch.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const auto between = [&](const std::string& from, const std::string& to) {
        const long a = indexOf(result.out, from), b = indexOf(result.out, to);
        EXPECT_GE(a, 0) << from;
        EXPECT_GT(b, a) << to;
        return std::vector<std::string>(result.out.begin() + std::max(a, 0L), result.out.begin() + std::max(a, b));
    };
    const auto count = [](const std::vector<std::string>& lines, const char* line) {
        return std::count(lines.begin(), lines.end(), line);
    };
    // This phase is the control: with the music on, a return from the background must resume it
    // once. Without it, the zero expected in the next phase could simply mean that nothing ever
    // resumes.
    const auto playing = between("playing", "switched off");
    EXPECT_EQ(count(playing, "audio: music resume"), 1) << "music that played comes back";
    const auto off = between("switched off", "back");
    // The single pause comes from this phase alone, since the slice begins at the line that ends
    // the one before.
    EXPECT_EQ(count(off, "audio: music pause"), 1);
    EXPECT_EQ(count(off, "audio: music resume"), 0) << "music switched off stays off";
    EXPECT_TRUE(json("settings.json")["closeaudio"].boolean);
    const minijson::Value offTree = tree("off.json");
    const minijson::Value* toggle = byType(offTree["root"], "Toggle");
    ASSERT_NE(toggle, nullptr);
    // The toggle is checked as well as the sound and the stored setting, because the three could
    // disagree after a return from the background.
    EXPECT_EQ((*toggle)["selected"].number, 1) << "the toggle still shows its off item";
    // The slice ends just before "switched on", so the resume must already have been printed when
    // the script reports the switch.
    const auto on = between("back", "switched on");
    EXPECT_EQ(count(on, "audio: music resume"), 1) << "the switch itself brings it back";
}

} // namespace

#endif // VESTIRO_PROGRAM
