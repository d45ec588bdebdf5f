/*
 * Runs short scripts through a ScriptDriver and compares what comes out with literal expectations.
 * FakeTarget stands in for the program: the driver's calls land in its event log, stamped with the
 * frame count where timing matters, and the fixture's run() captures what the driver prints and
 * the message it fails with. Most tests therefore read as one script and its expected log, output
 * or message. The local clock and the host are shared by the whole process, so the fixture puts
 * them back after each test.
 */
#include "desktop/ScriptDriver.h"

#include "platform/base/LocalClock.h"
#include "platform/host/Host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include <unistd.h>

using namespace desktop;

namespace {

// Records what the script did, as lines; frames are counted, not listed.
class FakeTarget : public DriverTarget {
public:
    void frame(float dt) override
    {
        ++frames;
        time += dt;
        // A side check in every test that lets time pass: each frame must be a sixtieth of a
        // second, whatever the script asked to wait.
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
    }
    void touchBegan(int id, float x, float y) override { note("began", id, x, y); }
    void touchMoved(int id, float x, float y) override { note("moved", id, x, y); }
    void touchEnded(int id, float x, float y) override { note("ended", id, x, y); }
    // Nothing reaches the disk: the three writers only log the path, or fail if it contains
    // "unwritable".
    bool writeShot(const std::string& path, std::string& error) override { return write("shot", path, error); }
    bool writeTree(const std::string& path, std::string& error) override { return write("tree", path, error); }
    bool writeSettings(const std::string& path, std::string& error) override { return write("settings", path, error); }
    void enterBackground() override { events.push_back("background"); }
    void enterForeground() override { events.push_back("foreground"); }
    bool resetContext(std::string&) override
    {
        events.push_back("reset");
        return true;
    }
    // The frame count in the text shows when it was asked for, so an answer prepared too early
    // would be noticed.
    std::string treeText() override { return "{\"tree at\": " + std::to_string(frames) + "}\n"; }
    std::string settingsText() override { return "{\"settings\": 1}\n"; }
    // Every node is found at (50, 70) but those with the text "absent".
    std::optional<engine::Vec2> shownNodeCentre(const NodeQuery& query) override
    {
        std::ostringstream line;
        // The keys are logged in this fixed order, not the script's: "text=1/21 tag=-2" is logged
        // as "query tag=-2 text=[1/21]".
        line << "query";
        if (query.type) {
            line << " type=" << *query.type;
        }
        if (query.tag) {
            line << " tag=" << *query.tag;
        }
        if (query.image) {
            line << " image=" << *query.image;
        }
        if (query.text) {
            // The brackets make an empty text and trailing spaces visible in the expected strings.
            line << " text=[" << *query.text << "]";
        }
        // Logged before the outcome is decided, so a search that finds nothing still leaves its
        // line.
        events.push_back(line.str());
        if (query.text == "absent") {
            return std::nullopt;
        }
        return engine::Vec2(50, 70);
    }

    void note(const char* what, int id, float x, float y)
    {
        std::ostringstream line;
        // A stream prints whole floats without decimals, so 100.0f is expected as "100". The
        // number after @ is how many frames had run when the touch arrived.
        line << what << " " << id << " " << x << " " << y << " @" << frames;
        events.push_back(line.str());
    }
    bool write(const char* what, const std::string& path, std::string& error)
    {
        // A refused write returns before logging, so only successful ones appear in events.
        if (path.find("unwritable") != std::string::npos) {
            error = "permission denied";
            return false;
        }
        events.push_back(std::string(what) + " " + path);
        return true;
    }

    int frames = 0;
    double time = 0;
    std::vector<std::string> events;
};

// Each run() builds a new driver on the same target, so frames and events carry over between runs
// unless the test assigns a fresh FakeTarget.
struct ScriptDriverTest : ::testing::Test {
    bool run(const std::string& script)
    {
        // Cleared so that a message from an earlier run cannot satisfy a later comparison.
        failure.clear();
        out = std::tmpfile();
        ScriptDriver driver(target, out);
        const bool ok = driver.run(script, failure);
        // The stream was just written to; it must be repositioned before it can be read, and
        // reading has to start at the beginning.
        std::rewind(out);
        char buffer[256];
        // A line longer than the buffer arrives in pieces, which the appending joins again.
        while (std::fgets(buffer, sizeof buffer, out)) {
            printed += buffer;
        }
        std::fclose(out);
        return ok;
    }
    // Also runs after a failed ASSERT. A coin listener left in place would keep references to
    // locals of a test that has ended, and a clock left set would leak into later tests.
    void TearDown() override
    {
        engine::LocalClock::shared().followSystem();
        engine::Host::shared().setCoinListener(nullptr);
    }

    FakeTarget target;
    std::FILE* out = nullptr;
    std::string failure;
    // Never cleared by run(): a test with several runs must compare it before the next one, or
    // expect the sum.
    std::string printed;
};

TEST_F(ScriptDriverTest, WaitAdvancesWholeFramesOfASixtiethOfASecond)
{
    // 60 frames, then 30, then none: a wait of zero is valid and advances nothing.
    ASSERT_TRUE(run("wait 1\nwait 0.5\nwait 0\n"));
    EXPECT_EQ(target.frames, 90);
}

TEST_F(ScriptDriverTest, TapEndsOneFrameAfterItBegins)
{
    ASSERT_TRUE(run("tap 100 200\n"));
    EXPECT_EQ(target.events, (std::vector<std::string>{"began 1 100 200 @0", "ended 1 100 200 @1"}));
}

TEST_F(ScriptDriverTest, DragMovesOneStepAFrameAndEndsAtTheSecondPoint)
{
    // 0.05 s is 3 frames, so each step is a third of the way, (10, 20). The touch ends one frame
    // after the last move, at frame 4.
    ASSERT_TRUE(run("drag 0 0 30 60 0.05\n")); // three frames of movement
    EXPECT_EQ(target.events, (std::vector<std::string>{"began 1 0 0 @0", "moved 1 10 20 @1", "moved 1 20 40 @2",
                                                       "moved 1 30 60 @3", "ended 1 30 60 @4"}));
    target = FakeTarget();
    ASSERT_TRUE(run("tap 1 1\ndrag 10 10 10 70\n"));
    // The tap logs 2 events and uses one frame. The drag then begins at frame 1, moves in frames 2
    // to 13 and ends at 14, adding 14 events.
    EXPECT_EQ(target.events.size(), 16u) << "0.2 s by default: began, 12 moves, ended";
    EXPECT_EQ(target.events.back(), "ended 2 10 70 @14") << "each gesture is a new touch";
}

TEST_F(ScriptDriverTest, CommentsBlankLinesAndTheOtherCommands)
{
    std::vector<int> coins;
    std::thread::id coinThread;
    // Captures locals by reference and is called on another thread. The checks below rely on both
    // reports having arrived when run() returns.
    engine::Host::shared().setCoinListener([&](int n) {
        coins.push_back(n);
        coinThread = std::this_thread::get_id();
    });
    ASSERT_TRUE(
        run("# a comment\n\n   \n  # indented comment\r\nshot out/a.png\ntree t.json\nsettings s.json\n"
            "background\nforeground\nreset-context\necho hello   world \ncoins 25\ncoins -3\n"
            "time 2024-01-01 23:59\n"))
        << failure;
    EXPECT_EQ(target.events, (std::vector<std::string>{"shot out/a.png", "tree t.json", "settings s.json", "background",
                                                       "foreground", "reset"}));
    // Echo keeps the spaces between words but drops the one at the end of the line.
    EXPECT_EQ(printed, "hello   world\n");
    EXPECT_EQ(coins, (std::vector<int>{25, -3}));
    EXPECT_NE(coinThread, std::this_thread::get_id()) << "the host reports from another thread";
    const std::tm now = engine::LocalClock::shared().now();
    EXPECT_EQ(now.tm_hour, 23);
    EXPECT_EQ(now.tm_min, 59);
}

TEST_F(ScriptDriverTest, ALineThatCannotBeCarriedOutStopsTheScriptWithItsNumber)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\n\nfly 3 4\nwait 1\n", "script:3: unknown command \"fly\""},
        {"tap 10\n", "script:1: tap takes 2 values, 1 given"},
        {"# first\ntap 10 ten\n", "script:2: bad number \"ten\""},
        {"wait -1\n", "script:1: bad number of seconds \"-1\" (0 to 3600)"},
        {"wait 1e9\n", "script:1: bad number of seconds \"1e9\" (0 to 3600)"},
        {"drag 1 2 3 4 5 6\n", "script:1: drag takes 4 or 5 values, 6 given"},
        {"shot\n", "script:1: shot needs a file"},
        {"tree /unwritable/t.json\n", "script:1: cannot write /unwritable/t.json: permission denied"},
        {"time tomorrow\n", "script:1: time needs YYYY-MM-DD HH:MM, not \"tomorrow\""},
        {"coins many\n", "script:1: bad number of coins \"many\""},
        {"coins 99999999999\n", "script:1: bad number of coins \"99999999999\""},
        {"background now\n", "script:1: background takes 0 values, 1 given"},
        // Plain decimals only: what strtod also reads is no number a script means.
        {"wait 0x10\n", "script:1: bad number of seconds \"0x10\" (0 to 3600)"},
        {"tap 1 inf\n", "script:1: bad number \"inf\""},
        {"tap nan 1\n", "script:1: bad number \"nan\""},
        {"tap 1e 1\n", "script:1: bad number \"1e\""},
        // What is quoted back is short and printable, whatever the line held.
        {std::string(100, 'x') + "\n", "script:1: unknown command \"" + std::string(40, 'x') + "...\""},
        {"\x1b[2J\xff\xe4\xb8\xad\n", "script:1: unknown command \"\\x1B[2J\\xFF\xe4\xb8\xad\""},
    };
    for (const auto& [script, expected] : cases) {
        target = FakeTarget();
        EXPECT_FALSE(run(script)) << script;
        EXPECT_EQ(failure, expected);
    }
    target = FakeTarget();
    // Only the first wait may run: 60 frames, where running on would give 120.
    run("wait 1\nfly\nwait 1\n");
    EXPECT_EQ(target.frames, 60) << "nothing after the bad line runs";
}

// A script is read a line at a time and never held whole: neither an endless line nor binary
// can make the driver take more than one line's worth of memory.
TEST_F(ScriptDriverTest, AnOverlongLineOrANulByteStopsTheScript)
{
    // Exactly at the limit, so the "x" added below makes the line one byte too long. The second
    // case has no newline at all, so the limit must be noticed without waiting for the line's end.
    // The third passes its length, 15, because a string built from the bare literal would stop at
    // the NUL.
    const std::string longest(ScriptDriver::kMaxLineBytes, ' ');
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wait 1\n" + longest + "x\nwait 1\n", "script:2: line too long"},
        {"wait 1\n" + std::string(ScriptDriver::kMaxLineBytes * 3, 'a'), "script:2: line too long"},
        {std::string("wait 1\nwa\0it 1\n", 15), "script:2: a NUL byte: a script is plain text"},
    };
    for (const auto& [script, expected] : cases) {
        target = FakeTarget();
        EXPECT_FALSE(run(script));
        EXPECT_EQ(failure, expected);
        EXPECT_EQ(target.frames, 60) << "the lines before it ran";
    }
    target = FakeTarget();
    // "wait 1" is 6 bytes, so the padding brings the line to exactly the limit. The second wait
    // has no newline and must still run, giving 120 frames.
    const std::string atTheLimit = "wait 1" + std::string(ScriptDriver::kMaxLineBytes - 6, ' ');
    EXPECT_TRUE(run(atTheLimit + "\nwait 1")) << "a line at the limit is a line: " << failure;
    EXPECT_EQ(target.frames, 120);

    ScriptDriver driver(target);
    // This file never ends and holds no newline, so the call returns only if reading stops at the
    // first NUL.
    EXPECT_FALSE(driver.runFile("/dev/zero", failure));
    EXPECT_EQ(failure, "script:1: a NUL byte: a script is plain text");
}

TEST_F(ScriptDriverTest, AMissingScriptFileIsAFailureAnEmptyOneIsNot)
{
    ScriptDriver driver(target);
    EXPECT_FALSE(driver.runFile("/nonexistent/script.txt", failure));
    EXPECT_NE(failure.find("cannot read"), std::string::npos);
    // On Linux a folder can be opened for reading and only the read fails, so a successful open is
    // not proof enough.
    EXPECT_FALSE(driver.runFile("/", failure)) << "a folder is no script";

    const std::string empty = ::testing::TempDir() + "/vestiro-empty-script.txt";
    // Creates the file with no content, or empties one left there.
    std::ofstream(empty).close();
    failure.clear();
    EXPECT_TRUE(driver.runFile(empty, failure)) << failure;
    EXPECT_EQ(target.frames, 0);
    std::remove(empty.c_str());
}

TEST_F(ScriptDriverTest, TapNodeTapsTheCentreOfTheNodeItsPairsDescribe)
{
    const struct {
        std::string line;
        std::string query;
    } cases[] = {
        {"tap-node image=M_renwu-hd.png", "query image=M_renwu-hd.png"},
        {"tap-node  type=TaskMenu\ttag=3 ", "query type=TaskMenu tag=3"},
        {"tap-node text=1/21 tag=-2", "query tag=-2 text=[1/21]"},
        {"tap-node text=\"two  words\" type=Label", "query type=Label text=[two  words]"},
        {"tap-node text=\"say \\\"hi\\\"\\nagain \\\\ \"", "query text=[say \"hi\"\nagain \\ ]"},
        {"tap-node text=\"\"", "query text=[]"},
        {"tap-node text=a=b", "query text=[a=b]"},
    };
    for (const auto& c : cases) {
        target = FakeTarget();
        ASSERT_TRUE(run(c.line + "\n")) << c.line << ": " << failure;
        // One search, then an ordinary tap at the point the fake returned, ending one frame later.
        EXPECT_EQ(target.events, (std::vector<std::string>{c.query, "began 1 50 70 @0", "ended 1 50 70 @1"}))
            << c.line;
    }
}

TEST_F(ScriptDriverTest, TapNodeThatCannotTapStopsTheScriptAndTouchesNothing)
{
    // Without its closing quote, the text value swallows "tag=1" and runs to the end of the line,
    // so the missing quote is reported and not the tag.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"tap-node text=absent\n", "script:1: no shown node matches"},
        {"tap-node\n", "script:1: tap-node needs KEY=VALUE (type, tag, image or text)"},
        {"tap-node colour=red\n", "script:1: unknown key colour"},
        {"tap-node tag=three\n", "script:1: bad tag \"three\""},
        {"tap-node tag=\n", "script:1: bad tag \"\""},
        {"tap-node tag=99999999999\n", "script:1: bad tag \"99999999999\""},
        {"tap-node image\n", "script:1: tap-node takes KEY=VALUE, not \"image\""},
        {"tap-node text=\"open tag=1\n", "script:1: the value of text has no closing quote"},
        {"tap-node text=\"a\"b\n", "script:1: a space must follow the closing quote of text"},
        {"tap-node tag=1 tag=2\n", "script:1: key tag given twice"},
    };
    for (const auto& [script, expected] : cases) {
        target = FakeTarget();
        EXPECT_FALSE(run(script)) << script;
        EXPECT_EQ(failure, expected);
        EXPECT_EQ(target.frames, 0) << script;
        // A malformed line logs nothing and a failed search logs its query; either is accepted,
        // but a touch is not.
        for (const std::string& event : target.events) {
            EXPECT_TRUE(event.starts_with("query")) << script << ": " << event;
        }
    }
}

// A reader of standard output tells the answers apart from the other lines by their first
// character: each JSON is one line of its own, current when asked for.
TEST_F(ScriptDriverTest, TreeAndSettingsGoToTheOutputAsOneLineEach)
{
    // The second tree comes 30 frames after the first. The fake's texts already end in a newline,
    // and the expected output has just one after each answer.
    ASSERT_TRUE(run("echo a\ntree -\nwait 0.5\ntree -\nsettings -\necho b\n")) << failure;
    EXPECT_EQ(printed, "a\n{\"tree at\": 0}\n{\"tree at\": 30}\n{\"settings\": 1}\nb\n");
    EXPECT_TRUE(target.events.empty()) << "no file was written";
    EXPECT_FALSE(run("shot -\n"));
    EXPECT_EQ(failure, "script:1: shot needs a file: a picture cannot go to standard output");
}

// Output nobody reads any more ends the script where it is, as the end of the script would;
// output that cannot be written for another reason is an error like any other.
TEST_F(ScriptDriverTest, OutputThatNobodyReadsEndsTheScriptOtherWriteErrorsStopIt)
{
    struct sigaction ignore {}, previous{};
    // By default SIGPIPE would kill the test process. Ignored, it turns the write to a pipe
    // without a reader into an ordinary error.
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    // The stream now owns the write end, so fclose closes it too.
    std::FILE* closed = ::fdopen(ends[1], "w");
    ScriptDriver driver(target, closed);
    // The run counts as a success, and outputClosed() is what tells this early end from a normal
    // one. A stream on a pipe is buffered, so stopping at 60 frames needs the echo to be flushed
    // at once.
    EXPECT_TRUE(driver.run("wait 1\necho nobody hears this\nwait 1\n", failure)) << failure;
    EXPECT_TRUE(driver.outputClosed());
    EXPECT_EQ(target.frames, 60) << "the script ended at the line that could not be answered";
    // Closed while SIGPIPE is still ignored, since closing may try once more to write buffered
    // text.
    std::fclose(closed);
    ::sigaction(SIGPIPE, &previous, nullptr);

    target = FakeTarget();
    // This device opens normally, but writes to it fail as if the disk were full.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    ScriptDriver fullDriver(target, full);
    EXPECT_FALSE(fullDriver.run("wait 1\ntree -\nwait 1\n", failure));
    EXPECT_EQ(failure, "script:2: cannot write the output: No space left on device");
    EXPECT_FALSE(fullDriver.outputClosed());
    EXPECT_EQ(target.frames, 60);
    std::fclose(full);
}

} // namespace
