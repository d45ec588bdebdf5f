// The `vestiro` program itself, run headless with scripts: what it prints, the files its
// driver writes, and its exit status.
#ifdef VESTIRO_PROGRAM

#include "MiniJson.h"
#include "support/ProgramScripts.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The result of one finished run. The status stays -1 unless the command ended by a normal exit.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

using testsupport::byType;
using testsupport::findNode;
using testsupport::linesOf;
using testsupport::readFile;

// Gives each test a folder of its own for scripts, captured output, pictures and the program's
// data, and runs the program there through the shell. Tests write or copy a script, run it to its
// end and then read the files it left, so nothing is read while the program is still running.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name together keep parallel runs apart. The name of a parameterized
        // test contains a slash, so its folder lies one level deeper; create_directories makes
        // both levels.
        dir_ = fs::temp_directory_path() / ("vestiro-program-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "data");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The script from tests/desktop/scripts with @OUT@ pointing into the test's folder.
    fs::path script(const std::string& name)
    {
        std::string text = readFile(fs::path(VESTIRO_DESKTOP_TESTS) / "scripts" / name);
        // The search starts from the beginning after each replacement, so it ends only because the
        // folder's path does not itself contain the marker.
        for (auto at = text.find("@OUT@"); at != std::string::npos; at = text.find("@OUT@")) {
            text.replace(at, 5, dir_.string());
        }
        const fs::path path = dir_ / name;
        // The unnamed stream closes at the end of this statement, so the script is completely on
        // disk before the program opens it.
        std::ofstream(path) << text;
        return path;
    }

    ProgramRun run(const std::string& arguments) { return run("", arguments); }
    // `environment` goes in front of the program's path in the shell command. It can hold
    // assignments such as VESTIRO_TEST_SCENE=1 or a wrapper such as env with timeout.
    ProgramRun run(const std::string& environment, const std::string& arguments)
    {
        const fs::path out = dir_ / "stdout.txt";
        const fs::path err = dir_ / "stderr.txt";
        // Paths are put in single quotes, so spaces do no harm but a quote inside a path would end
        // it early. Input comes from /dev/null, so the program cannot wait for the keyboard.
        const std::string command = environment + " '" + VESTIRO_PROGRAM + "' " + arguments + " >'" + out.string() +
                                    "' 2>'" + err.string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        ProgramRun result;
        // system() returns a wait status, not an exit code. WEXITSTATUS has a meaning only when
        // WIFEXITED is true.
        result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        result.out = readFile(out);
        result.err = readFile(err);
        return result;
    }

    // The driver's own scripts run on its test scene, not on the game.
    ProgramRun runScript(const std::string& name, const std::string& extra = "")
    {
        // The fixed window size, clock and seed make runs repeatable, which the comparisons with
        // exact pixels and expected output depend on.
        return run("VESTIRO_TEST_SCENE=1", "--headless --size 640x960 --data-dir '" + (dir_ / "data").string() +
                                               "' --now '2024-03-01 09:05' --seed 7 " + extra + " --script '" +
                                               script(name).string() + "'");
    }

    minijson::Value json(const std::string& name)
    {
        const auto parsed = minijson::parse(readFile(dir_ / name));
        // A failed parse is recorded but does not stop the test. The caller gets a null value,
        // whose members all read as null too.
        EXPECT_TRUE(parsed) << name << " is not JSON:\n" << readFile(dir_ / name);
        return parsed.value_or(minijson::Value());
    }

    fs::path dir_;
};

// A node without a tag reads as 0, so looking for tag 0 would also find untagged nodes; the tests
// look for other numbers.
const minijson::Value* byTag(const minijson::Value& root, int tag)
{
    return findNode(root, [tag](const minijson::Value& n) { return n["tag"].number == tag; });
}

// Counts the node itself and everything below it: a node with two leaves gives 3. A node without
// "children" reads as an empty list, which ends the recursion.
int countNodes(const minijson::Value& node)
{
    int n = 1;
    for (const auto& child : node["children"].items) {
        n += countNodes(child);
    }
    return n;
}

// A decoded picture with four bytes per pixel, rows from top to bottom without gaps.
struct Picture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    std::array<int, 3> at(int x, int y) const
    {
        // In a picture 640 wide, the point (200, 800) starts at byte (800 * 640 + 200) * 4 =
        // 2048800. Nothing checks the range, so callers must stay inside the picture. Alpha is
        // left out of the result.
        const std::uint8_t* p = &rgba[(std::size_t(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

Picture loadPicture(const fs::path& path)
{
    Picture picture;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        ADD_FAILURE() << path << ": " << IMG_GetError();
        return picture;
    }
    // Converts whatever layout the file had into bytes in the order red, green, blue, alpha, so
    // that at() need not know the format. The conversion makes a new surface, so both have to be
    // freed.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.w = rgba->w;
    picture.h = rgba->h;
    // Copied row by row, because a surface's pitch may be larger than width * 4 and the padding
    // must not get into the picture.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
        picture.rgba.insert(picture.rgba.end(), row, row + std::size_t(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return picture;
}

TEST_F(ProgramTest, AScriptTapsTheMenuDragsAndWritesTheTreeAShotAndTheSettings)
{
    const ProgramRun result = runScript("menu-drag.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    // Compared as lists of lines, so a failure shows which lines differ.
    EXPECT_EQ(linesOf(result.out),
              linesOf(readFile(fs::path(VESTIRO_DESKTOP_TESTS) / "scripts" / "menu-drag.expected")));

    // The script's steps add up to 69 frames, or 1.15 seconds of game time. A tap costs one frame,
    // and the game time does not depend on how fast the machine is.
    const minijson::Value tree = json("tree.json");
    // 0.5 + 1/60 (tap) + 0.25 + 1/60 (tap) + 16/60 (drag) + 0.1 seconds, in whole frames.
    EXPECT_NEAR(tree["time"].number, (30 + 1 + 15 + 1 + 16 + 6) / 60.0, 1e-3);
    EXPECT_EQ(tree["scenes"].number, 1);
    EXPECT_FALSE(tree["transition"].boolean);
    const minijson::Value& root = tree["root"];
    EXPECT_EQ(root["type"].text, "Scene");
    EXPECT_EQ(root["rect"].items.size(), 4u);

    const minijson::Value* ball = byTag(root, 3);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->operator[]("type").text, "Sprite");
    EXPECT_EQ(ball->operator[]("image").text, "test-ball.png");
    EXPECT_TRUE(ball->operator[]("shown").boolean);
    // The box is 80 by 80 around the ball's centre, so a drop at (200, 800) puts its corner at
    // (160, 760).
    const auto& rect = ball->operator[]("rect").items;
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_NEAR(rect[0].number, 160, 0.5) << "the ball's box, y down, after the drag to (200, 800)";
    EXPECT_NEAR(rect[1].number, 760, 0.5);
    EXPECT_NEAR(rect[2].number, 80, 0.5);
    EXPECT_NEAR(rect[3].number, 80, 0.5);

    const minijson::Value* title = byType(root, "Label");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->operator[]("text").text, "Vestiro 测试场景");
    const minijson::Value* disabled = byTag(root, 12);
    ASSERT_NE(disabled, nullptr);
    // The kind is checked first, because a missing "enabled" would also read as false and let the
    // next line pass.
    EXPECT_EQ(disabled->operator[]("enabled").kind, minijson::Value::Kind::Bool);
    EXPECT_FALSE(disabled->operator[]("enabled").boolean);
    EXPECT_EQ(byTag(root, 10)->operator[]("type").text, "Menu");
    EXPECT_NE(byType(root, "TestLayer"), nullptr);

    // The tree tells where nodes are, the picture what was really drawn; the same drag is checked
    // in both.
    const Picture shot = loadPicture(dir_ / "shot.png");
    EXPECT_EQ(shot.w, 640);
    EXPECT_EQ(shot.h, 960);
    EXPECT_EQ(shot.at(200, 800), (std::array<int, 3>{70, 120, 220})) << "the ball where it was dropped";
    EXPECT_EQ(shot.at(320, 384), (std::array<int, 3>{90, 160, 90})) << "the play button, no longer pressed";
    EXPECT_NE(shot.at(480, 672), (std::array<int, 3>{70, 120, 220})) << "the ball left its first place";

    // The settings are read from the script's own JSON dump, not from the program's data folder.
    const minijson::Value settings = json("settings.json");
    EXPECT_EQ(settings["testCoins"].number, 25);
}

TEST_F(ProgramTest, ABadScriptLineStopsWithStatusOneAndItsLineNumber)
{
    const ProgramRun result = runScript("bad-line.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("script:3: bad number \"ten\""), std::string::npos) << result.err;
    // The program must stop at the bad line, so the text echoed later in the script may not show
    // up.
    EXPECT_EQ(result.out.find("never printed"), std::string::npos);
}

// A full disk (/dev/full says so at the first write) or a folder that is not there: the
// command says what it could not write and why, and the program ends with status 1.
TEST_F(ProgramTest, ACommandThatCannotWriteItsFileStopsWithStatusOne)
{
    const std::string missing = (dir_ / "missing" / "out").string();
    // Three commands with two targets each make six runs, and the trace names the pair that
    // failed.
    for (const std::string command : {"shot", "tree", "settings"}) {
        for (const std::string& path : {std::string("/dev/full"), missing}) {
            SCOPED_TRACE(command + " " + path);
            // The failing command stands on the script's second line, which is why the message
            // must begin with "script:2:". The echo after it shows whether the script went on.
            std::ofstream(dir_ / "write.txt") << "wait 0.1\n" << command << " " << path << "\necho never printed\n";
            const ProgramRun result =
                run("VESTIRO_TEST_SCENE=1", "--headless --data-dir '" + (dir_ / "data").string() + "' --script '" +
                                                (dir_ / "write.txt").string() + "'");
            EXPECT_EQ(result.status, 1);
            const std::string expected = "script:2: cannot write " + path + ": ";
            EXPECT_NE(result.err.find(expected), std::string::npos) << result.err;
            // The system's reason is checked only for the full disk; for the missing folder the
            // start of the message is enough.
            if (path == "/dev/full") {
                EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
            }
            EXPECT_EQ(result.out.find("never printed"), std::string::npos);
            // The program must report the missing folder and not create it.
            EXPECT_FALSE(fs::exists(dir_ / "missing"));
        }
    }
}

// Standard output by its system name is written into where it is, even when it was sent to a
// file: the name is a link that a save would replace.
TEST_F(ProgramTest, AScriptCanWriteTheTreeToStandardOutputSentToAFile)
{
    // /proc/self/fd/1 leads to the file that run() redirected standard output to. The echoes on
    // both sides show that the tree lands between them and overwrites neither.
    std::ofstream(dir_ / "stdout-tree.txt") << "wait 0.1\necho before\ntree /proc/self/fd/1\necho after\n";
    const ProgramRun result =
        run("VESTIRO_TEST_SCENE=1", "--headless --data-dir '" + (dir_ / "data").string() + "' --script '" +
                                        (dir_ / "stdout-tree.txt").string() + "'");
    EXPECT_EQ(result.status, 0) << result.err;
    // A missing "before" gives npos, the largest value, so the comparison below fails for it as
    // well.
    const auto before = result.out.find("before\n");
    const auto tree = result.out.find("\"root\": {");
    const auto after = result.out.find("after\n");
    ASSERT_NE(tree, std::string::npos) << result.out;
    EXPECT_LT(before, tree);
    EXPECT_LT(tree, after);
}

TEST_F(ProgramTest, BadOptionsGiveOneLineAndStatusTwo)
{
    // The last case names a script along with --headless, so that the zoom is what is wrong.
    // Status 2 tells a bad command line from a run that failed, which gives 1.
    for (const char* arguments : {"--size 640", "--bogus", "--headless", "--zoom -1 --headless --script x"}) {
        const ProgramRun result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments;
        EXPECT_EQ(linesOf(result.err).size(), 1u) << arguments << ": " << result.err;
    }
    // Help that was asked for is a success: status 0, and the text goes to standard output.
    const ProgramRun help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);
}

// Without a display the program says how to run it instead, and gives back all it took (the
// sanitizer build's leak check runs at this exit too).
TEST_F(ProgramTest, WithoutADisplayItSaysSoAndEndsCleanly)
{
    // SDL's own choice when nothing can show a window, named so that a machine with a console
    // display never opens one here; the timeout ends a program that would wait for a click.
    const ProgramRun result = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen timeout 60",
                                  "--data-dir '" + (dir_ / "data").string() + "' --mute");
    // The timeout command would give 124 if it had to stop the program, so status 1 also shows
    // that the program ended by itself.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("vestiro: no display; to run without a window"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("LeakSanitizer"), std::string::npos) << result.err;
}

TEST_F(ProgramTest, AMissingScriptFileFails)
{
    // The options themselves are valid here, so the failure comes when the script is read and the
    // status is 1, not 2.
    const ProgramRun result =
        run("--headless --data-dir '" + (dir_ / "data").string() + "' --script /nonexistent/s.txt");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot read"), std::string::npos);
}

TEST_F(ProgramTest, ALostDrawingContextKeepsTheSceneAndItsPictures)
{
    // The script writes a tree and a picture before and after the loss, and the test compares the
    // two pairs.
    const ProgramRun result = runScript("context-lost.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const minijson::Value before = json("before.json");
    const minijson::Value after = json("after.json");
    EXPECT_EQ(countNodes(before["root"]), countNodes(after["root"]));
    // Exact equality is meant: not even one frame may pass between the two dumps.
    EXPECT_EQ(before["time"].number, after["time"].number) << "re-creating the context takes no game time";

    const Picture a = loadPicture(dir_ / "before.png");
    const Picture b = loadPicture(dir_ / "after.png");
    // Must hold before the points are compared, because at() does not check its range.
    ASSERT_EQ(a.rgba.size(), b.rgba.size());
    // Everything but the spinning star is drawn exactly as before.
    for (auto [x, y] : {std::pair{480, 672}, {320, 384}, {320, 484}, {20, 20}, {600, 900}, {320, 80}}) {
        EXPECT_EQ(a.at(x, y), b.at(x, y)) << x << "," << y;
    }
    // Two equal pictures could both lack the ball, so its known colour is checked too.
    EXPECT_EQ(b.at(480, 672), (std::array<int, 3>{70, 120, 220})) << "the ball's picture came back";
}

TEST_F(ProgramTest, InTheBackgroundTheGameWaitsAndTheMusicPauses)
{
    const ProgramRun result = runScript("background.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const double before = json("before.json")["time"].number;
    const double during = json("during.json")["time"].number;
    const double after = json("after.json")["time"].number;
    // The time must stand still in the background, and only the half second after the return may
    // be added to it.
    EXPECT_NEAR(during, before, 1e-6);
    EXPECT_NEAR(after, before + 0.5, 1e-3);
    const auto out = linesOf(result.out);
    const auto pause = std::find(out.begin(), out.end(), "audio: music pause");
    const auto resume = std::find(out.begin(), out.end(), "audio: music resume");
    EXPECT_NE(pause, out.end());
    // Both iterators point into the same list of lines, so a greater one means a later line.
    EXPECT_GT(resume, pause);
    EXPECT_TRUE(fs::exists(dir_ / "data" / "settings.plist")) << "going to the background flushes the settings";
}

// Every file under `folder`, as paths relative to it.
std::vector<std::string> filesUnder(const fs::path& folder)
{
    // Folders themselves are left out, so an empty folder does not show. The order is whatever the
    // file system gives, so callers must not depend on it.
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(fs::relative(entry.path(), folder).string());
        }
    }
    return files;
}

TEST_F(ProgramTest, AHeadlessRunWritesNothingOutsideItsDataFolderUnlessGivenAPicturesFolder)
{
    // A home of the test's own, with a pictures folder configured as a desktop's would be.
    const fs::path home = dir_ / "home";
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // The XDG variables are set to nothing, so values from the machine running the test cannot
    // lead the program out of this home.
    const std::string environment =
        "HOME='" + home.string() + "' XDG_DATA_HOME= XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_PICTURES_DIR= ";
    // There is no --data-dir here, so the program has to choose its default folder,
    // .local/share/vestiro under the home. The test scene is not asked for either: this runs the
    // game itself.
    const std::string game =
        " --headless --size 640x960 --now '2024-03-01 09:05' --seed 7 --script '" + script("share.txt").string() + "'";

    const ProgramRun plain = run(environment, game);
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_NE(plain.out.find("host: shareWithJpg "), std::string::npos) << "the game did share";
    for (const std::string& file : filesUnder(home)) {
        // Two things may exist: the configuration the test wrote and files in the data folder. A
        // picture copied to Bilder would fail here.
        EXPECT_TRUE(file == ".config/user-dirs.dirs" || file.starts_with(".local/share/vestiro/")) << file;
    }
    EXPECT_TRUE(fs::exists(home / ".local/share/vestiro/screenshot.jpg"));

    // The same run with a folder named on the command line: now one copy must arrive there, and
    // the configured Bilder folder must still stay unmade.
    const ProgramRun told = run(environment, "--pictures-dir '" + (dir_ / "pictures").string() + "'" + game);
    ASSERT_EQ(told.status, 0) << told.err;
    const std::vector<std::string> pictures = filesUnder(dir_ / "pictures");
    ASSERT_EQ(pictures.size(), 1u);
    // The name carries the date from --now; the prefix stops before the last digit of the day.
    EXPECT_TRUE(pictures[0].starts_with("vestiro-2024030")) << pictures[0];
    EXPECT_FALSE(fs::exists(home / "Bilder"));
}

TEST_F(ProgramTest, StandardErrorHoldsWarningsAndErrorsUnlessVerbose)
{
    // A damaged settings file is a warning; the game's traces of the host calls are debug lines
    // and the shared picture left in the data folder is an info line.
    const std::string game = "--headless --size 640x960 --now '2024-03-01 09:05' --seed 7 --script '" +
                             script("share.txt").string() + "' --data-dir '" + (dir_ / "data").string() + "'";
    // The same game runs twice, and `everything` says whether debug and info lines are expected on
    // standard error.
    const struct {
        const char* extra;
        bool everything;
    } cases[] = {{"", false}, {" --verbose", true}};
    for (const auto& c : cases) {
        // Starts afresh for each case, so that the second run meets the same damaged settings file
        // and nothing the first one left.
        fs::remove_all(dir_ / "data");
        fs::create_directories(dir_ / "data");
        std::ofstream(dir_ / "data" / "settings.plist") << "not a settings file";
        const ProgramRun result = run(game + c.extra);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.err.find("SETTINGS: "), std::string::npos) << c.extra << "\n" << result.err;
        // Comparing the search result with the flag checks both directions: the line must be there
        // with --verbose and must be absent without it.
        EXPECT_EQ(result.err.find("jni运行callMethod:showBanner") != std::string::npos, c.everything) << c.extra << "\n"
                                                                                                      << result.err;
        EXPECT_EQ(result.err.find("HOST: the shared picture stays at") != std::string::npos, c.everything)
            << c.extra << "\n"
            << result.err;
        EXPECT_NE(result.out.find("host: shareWithJpg "), std::string::npos) << "the driver's own lines stay";
    }
}

// The main screen at one window size, after it asked the host for its banner.
struct BandCase {
    // Width and height joined by an x. It goes to --size as it stands, is taken apart for the
    // checks and becomes part of the test's name.
    const char* size;
    bool banner; // the host's strip fills a band the game leaves; otherwise the game fills the window
};

// GoogleTest finds this by its argument type and prints the size in its messages; without it, the
// raw bytes of the struct would be shown.
void PrintTo(const BandCase& c, std::ostream* out)
{
    *out << c.size;
}

// Joins the program fixture with a parameter, so each window size gets its own folder and its own
// test result.
class EmptyBand : public ProgramTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(EmptyBand, NoSizeLeavesOneOnceTheGameAskedForItsBanner)
{
    const BandCase& s = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    if (std::string(s.size) == "1536x2048") {
        // Seven and a half seconds of the large tablet take minutes under the sanitizers; the
        // tablet's frame is the same case, and the plain build runs this one.
        GTEST_SKIP() << "the large tablet runs in the plain build";
    }
#endif
    // atoi stops at the first character that is not a digit: "640x960" gives 640, and from just
    // after the x it gives 960.
    const int w = std::atoi(s.size), h = std::atoi(std::strchr(s.size, 'x') + 1);
    std::string text = readFile(fs::path(VESTIRO_DESKTOP_TESTS) / "scripts" / "banner.txt");
    // This script has a second marker, for a tap in the middle of the window, so script() is not
    // enough. For 640x960 it becomes "tap 320 480".
    for (auto at = text.find("@TAP@"); at != std::string::npos; at = text.find("@TAP@")) {
        text.replace(at, 5, "tap " + std::to_string(w / 2) + " " + std::to_string(h / 2));
    }
    for (auto at = text.find("@OUT@"); at != std::string::npos; at = text.find("@OUT@")) {
        text.replace(at, 5, dir_.string());
    }
    std::ofstream(dir_ / "banner.txt") << text;
    const ProgramRun result =
        run("--headless --size " + std::string(s.size) + " --data-dir '" + (dir_ / "data").string() +
            "' --now '2024-03-01 09:05' --seed 7 --script '" + (dir_ / "banner.txt").string() + "'");
    ASSERT_EQ(result.status, 0) << result.err;
    // Without this call there would be no banner at any size, and the checks below would say
    // nothing about the band.
    ASSERT_NE(result.out.find("host: callMethod showBanner"), std::string::npos);

    const minijson::Value tree = json("main.json");
    const minijson::Value& host = tree["host"];
    // Compared with the flag so that both directions count: without a banner "host" may be
    // missing, and its type then reads as an empty text.
    EXPECT_EQ(host["type"].text == "DesktopBanner", s.banner);
    if (s.banner) {
        // The band under the design, the window's bottom 8 % in whole points, its whole width.
        const auto& rect = host["rect"].items;
        ASSERT_EQ(rect.size(), 4u);
        // For a height of 960, 8 % is 76.8 and rounds up to 77, so the band begins at row 883.
        const double band = std::ceil(h * 0.08);
        EXPECT_NEAR(rect[0].number, 0, 0.01);
        EXPECT_NEAR(rect[1].number, h - band, 0.01);
        EXPECT_NEAR(rect[2].number, w, 0.01);
        EXPECT_NEAR(rect[3].number, band, 0.01);
    }
    // No row at the window's bottom is left white (the screen's colour) or black (the clear
    // colour) from one side to the other.
    const Picture shot = loadPicture(dir_ / "main.png");
    ASSERT_EQ(shot.w, w);
    ASSERT_EQ(shot.h, h);
    // The rows start where the band would begin, 883 for a height of 960, and are checked at sizes
    // without a banner too.
    for (int y = int(h * 0.92); y < h; ++y) {
        for (const std::array<int, 3> empty : {std::array<int, 3>{255, 255, 255}, std::array<int, 3>{0, 0, 0}}) {
            int filled = 0;
            for (int x = 0; x < w; ++x) {
                // Counts the pixels that differ from the empty colour. One is enough, so a row
                // fails only when it is entirely white or entirely black.
                filled += shot.at(x, y) != empty;
            }
            EXPECT_GT(filled, 0) << "row " << y << " is empty";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NamedSizesAndAnother, EmptyBand,
                         ::testing::Values(BandCase{"640x960", true}, BandCase{"640x1136", false},
                                           BandCase{"768x1024", false}, BandCase{"1536x2048", false},
                                           BandCase{"720x1280", true}),
                         [](const ::testing::TestParamInfo<BandCase>& info) {
                             // Test names may hold only letters, digits and underscores, which
                             // "size640x960" satisfies. The name also becomes part of the test's
                             // folder.
                             return "size" + std::string(info.param.size);
                         });

// The program with standard input and output as pipes of the test's own, as another program
// talks to it: a line is written, its answer read, and only then the next line written.
class Conversation {
public:
    // `environment` holds NAME=VALUE entries added to the test's own.
    Conversation(const std::vector<std::string>& arguments, const fs::path& errors,
                 const std::vector<std::string>& environment)
    {
        // The program may leave before a line written to it is read: that is an error of the
        // write here, not a signal that ends the test.
        std::signal(SIGPIPE, SIG_IGN);
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "no pipe: " << std::strerror(errno);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> argv{VESTIRO_PROGRAM};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        std::vector<char*> args;
        for (std::string& a : argv) {
            args.push_back(a.data());
        }
        args.push_back(nullptr);
        std::vector<std::string> env(environment);
        for (char** e = environ; *e; ++e) {
            env.emplace_back(*e);
        }
        std::vector<char*> envp;
        for (std::string& e : env) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        const int spawned = ::posix_spawn(&pid_, VESTIRO_PROGRAM, &actions, nullptr, args.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
        if (spawned != 0) {
            ADD_FAILURE() << "the program did not start: " << std::strerror(spawned);
            pid_ = -1;
        }
    }
    ~Conversation()
    {
        closeInput();
        closeOutput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    bool send(const std::string& line)
    {
        const std::string text = line + "\n";
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
            if (n <= 0) {
                return false;
            }
            done += std::size_t(n);
        }
        return true;
    }

    // The next line of output; none at its end, or when it does not come within `seconds`
    // (timedOut() then says so).
    std::optional<std::string> line(double seconds = kPatience)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            if (const auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{output_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, int(left.count())) <= 0) {
                timedOut_ = true;
                return std::nullopt;
            }
            char buffer[65536];
            const ssize_t n = ::read(output_, buffer, sizeof buffer);
            if (n <= 0) {
                return std::nullopt;
            }
            pending_.append(buffer, std::size_t(n));
        }
    }
    // The lines before `wanted`, once it came; none when it did not.
    std::optional<std::vector<std::string>> until(const std::string& wanted)
    {
        std::vector<std::string> before;
        while (const auto next = line()) {
            if (*next == wanted) {
                return before;
            }
            before.push_back(*next);
        }
        return std::nullopt;
    }
    // The next line that is a JSON answer, read; the other lines are passed over.
    minijson::Value answer()
    {
        while (const auto next = line()) {
            if (next->starts_with("{")) {
                const auto parsed = minijson::parse(*next);
                EXPECT_TRUE(parsed) << "not JSON: " << *next;
                return parsed.value_or(minijson::Value());
            }
        }
        ADD_FAILURE() << (timedOut_ ? "no answer in time" : "the output ended without an answer");
        return {};
    }
    bool timedOut() const { return timedOut_; }

    void closeInput() { closeFd(input_); }
    void closeOutput() { closeFd(output_); }
    // How the program ended: its exit status, or -1 when a signal ended it (or it did not end).
    int exitStatus(double seconds = kPatience)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int raw = 0;
        while (pid_ > 0 && ::waitpid(pid_, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the program did not end";
                return -1;
            }
            ::usleep(10000);
        }
        pid_ = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

private:
    // Long enough for the sanitizer build on a loaded machine; a driver that waited for more
    // input before answering would never answer.
    static constexpr double kPatience = 120;

    static void closeFd(int& fd)
    {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    bool timedOut_ = false;
};

class ConversationTest : public ProgramTest {
protected:
    // The driver's test scene, its commands from standard input.
    std::unique_ptr<Conversation> start()
    {
        return std::make_unique<Conversation>(
            std::vector<std::string>{"--headless", "--size", "640x960", "--data-dir", (dir_ / "data").string(),
                                     "--now", "2024-03-01 09:05", "--seed", "7", "--script", "-"},
            dir_ / "stderr.txt", std::vector<std::string>{"VESTIRO_TEST_SCENE=1"});
    }
    std::string errors() { return readFile(dir_ / "stderr.txt"); }
    std::string savedSettings() { return readFile(dir_ / "data" / "settings.plist"); }
};

// Each answer is read before the next line is written, with standard input still open: a
// driver that read ahead, or held its output back, would leave the test waiting.
TEST_F(ConversationTest, EveryLineIsAnsweredBeforeTheNextIsWritten)
{
    const auto game = start();
    game->send("echo hello");
    const auto opening = game->until("hello");
    ASSERT_TRUE(opening) << "no answer to the first line" << errors();
    EXPECT_NE(testsupport::indexOf(*opening, "audio: music lanlan.mp3 loop"), -1) << "what the start printed";

    game->send("wait 0.5");
    game->send("tree -");
    const minijson::Value tree = game->answer();
    EXPECT_NEAR(tree["time"].number, 0.5, 1e-3);
    EXPECT_EQ(tree["root"]["type"].text, "Scene");
    const minijson::Value* play = byTag(tree["root"], 11);
    ASSERT_NE(play, nullptr);

    // By each key: the play button's picture (the disabled one below it shows another), its tag,
    // the title's text with a space in it.
    for (const std::string tap : {"tap-node image=test-button.png", "tap-node tag=11 type=MenuItem",
                                  "tap-node text=\"Vestiro 测试场景\""}) {
        SCOPED_TRACE(tap);
        game->send(tap);
        game->send("echo tapped");
        const auto lines = game->until("tapped");
        ASSERT_TRUE(lines) << errors();
        const bool onThePlayButton = tap.find("text=") == std::string::npos;
        EXPECT_EQ(testsupport::indexOf(*lines, "test scene: tapped item 11") != -1, onThePlayButton);
    }

    game->send("coins 25");
    game->send("wait 0.1");
    game->send("settings -");
    EXPECT_EQ(game->answer()["testCoins"].number, 25);

    // The end of the input is the end of the script.
    game->closeInput();
    EXPECT_FALSE(game->line()) << "nothing more to say";
    EXPECT_EQ(game->exitStatus(), 0) << errors();
    EXPECT_NE(savedSettings().find("testCoins"), std::string::npos) << "the settings were flushed";
}

TEST_F(ConversationTest, ALineItCannotCarryOutEndsItWithStatusOne)
{
    const std::pair<std::string, std::string> cases[] = {
        {"tap-node type=NoSuchNode", "script:2: no shown node matches"},
        {"tap-node colour=red", "script:2: unknown key colour"},
        {"tap-node tag=12 image=test-button.png", "script:2: no shown node matches"}, // every pair must match
        {"shot -", "script:2: shot needs a file: a picture cannot go to standard output"},
    };
    for (const auto& [bad, expected] : cases) {
        SCOPED_TRACE(bad);
        const auto game = start();
        game->send("wait 0.1");
        game->send(bad);
        // It ends by itself, its input still open.
        EXPECT_EQ(game->exitStatus(), 1);
        EXPECT_NE(errors().find(expected + "\n"), std::string::npos) << errors();
    }
}

// A reader that stops reading ends the run as the end of the input would: the settings are
// saved, and no signal kills the program.
TEST_F(ConversationTest, AReaderThatClosesTheOutputEndsTheRunCleanly)
{
    const auto game = start();
    game->send("coins 25");
    game->send("wait 0.1");
    game->send("echo ready");
    ASSERT_TRUE(game->until("ready")) << errors();
    game->closeOutput();
    game->send("echo nobody reads this");
    game->send("wait 1");
    game->send("echo nor this");
    EXPECT_EQ(game->exitStatus(), 0) << errors();
    EXPECT_NE(savedSettings().find("testCoins"), std::string::npos) << "the settings were flushed";
    EXPECT_EQ(errors().find("script:"), std::string::npos) << errors();
}

// Standard input as the shell may leave it: closed, it is an empty script (not the first file
// the program opens); a folder cannot be read, which is an error and not the end of the input.
TEST_F(ProgramTest, StandardInputClosedIsEmptyAndUnreadableIsAnError)
{
    const struct {
        std::string redirection;
        int status;
        std::string error;
    } cases[] = {
        {"<&-", 0, ""},
        {"<'" + dir_.string() + "'", 1, "script:1: the script cannot be read further\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.redirection);
        const fs::path err = dir_ / "stderr.txt";
        const std::string command = "'" + std::string(VESTIRO_PROGRAM) + "' --headless --data-dir '" +
                                    (dir_ / "data").string() + "' --script - >/dev/null 2>'" + err.string() + "' " +
                                    c.redirection;
        const int raw = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, c.status);
        EXPECT_EQ(readFile(err), c.error);
    }
}

// Frames nobody looks at are not drawn headless; a script's trees, settings and pictures are
// the same as when every frame is, on the test scene (something turns in every frame) and in the
// game (scene transitions and page slides draw pictures of their own).
TEST_F(ProgramTest, AScriptGivesTheSameFilesWhetherEveryFrameIsDrawnOrNot)
{
    const struct {
        const char* script;
        bool testScene;
        std::vector<std::string> files;
    } cases[] = {
        {"menu-drag.txt", true, {"tree.json", "shot.png", "settings.json"}},
        {"slide.txt",
         false,
         {"transition.json", "transition.png", "slide.json", "slide.png", "page.json", "page.png", "settings.json"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        for (const std::string mode : {"demand", "every"}) {
            const fs::path out = dir_ / c.script / mode;
            fs::create_directories(out / "data");
            std::string text = readFile(fs::path(VESTIRO_DESKTOP_TESTS) / "scripts" / c.script);
            for (auto at = text.find("@OUT@"); at != std::string::npos; at = text.find("@OUT@")) {
                text.replace(at, 5, out.string());
            }
            std::ofstream(out / "script.txt") << text;
            const ProgramRun result =
                run(c.testScene ? "VESTIRO_TEST_SCENE=1" : "",
                    "--headless --size 640x960 --data-dir '" + (out / "data").string() +
                        "' --now '2024-03-01 09:05' --seed 7 " + (mode == "every" ? "--draw-every-frame " : "") +
                        "--script '" + (out / "script.txt").string() + "'");
            ASSERT_EQ(result.status, 0) << mode << ": " << result.err;
        }
        for (const std::string& file : c.files) {
            const std::string demand = readFile(dir_ / c.script / "demand" / file);
            EXPECT_FALSE(demand.empty()) << file;
            EXPECT_TRUE(demand == readFile(dir_ / c.script / "every" / file)) << file << " differs";
        }
    }
    // The slide's picture was taken while the old page slid out: it differs from the page at rest.
    EXPECT_NE(readFile(dir_ / "slide.txt" / "demand" / "slide.png"), readFile(dir_ / "slide.txt" / "demand" / "page.png"));
}

} // namespace

#endif // VESTIRO_PROGRAM
