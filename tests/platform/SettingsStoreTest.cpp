// The settings store: typed values with defaults, flushing to its file, a damaged file.
#include "support/TempFolder.h"

#include "platform/base/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

// Gives each test its own folder behind the one shared store. SetUp() must set the path before it
// reloads, so that values of an earlier test are dropped and the next access looks in the new
// folder. TearDown() changes the path and reloads while folder_ still exists, since members are
// destroyed only after it has run.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::shared().setWritablePath(folder_.path());
        store().reload();
    }
    void TearDown() override
    {
        FileUtils::shared().setWritablePath("");
        store().reload();
    }
    static SettingsStore& store() { return SettingsStore::shared(); }

    TempFolder folder_;
};

} // namespace

TEST_F(SettingsStoreTest, AbsentKeysAndOtherTypesReadAsTheDefault)
{
    store().setInt("tasking", 3);
    store().setString("money", "250");
    EXPECT_FALSE(store().getBool("closeaudio"));
    EXPECT_TRUE(store().getBool("getShareFreeCoins7", true));
    EXPECT_EQ(store().getInt("page"), 0);
    EXPECT_EQ(store().getString("logonDate"), "");
    // The key exists but holds the integer 3, and a flag is not derived from it: the default false
    // comes back, not true.
    EXPECT_FALSE(store().getBool("tasking"));
    // A stored value of the right type wins over the caller's default of 9.
    EXPECT_EQ(store().getInt("tasking", 9), 3);
    EXPECT_EQ(store().getInt("money", 9), 9); // a text is not read as a number
}

// The balance is a text; a file that holds it as a number or a flag must not cost the coins.
TEST_F(SettingsStoreTest, ATextIsReadFromAnyScalarWithOneLogLine)
{
    // The file is written after SetUp() has reloaded the store and is still seen below, because
    // reload() only forgets the values; the file is read at the first access that follows.
    TempFolder::write(store().filePath(),
                      "<plist version=\"1.0\"><dict>"
                      "<key>money</key><integer>1234</integer>"
                      "<key>rate</key><real>1.5</real>"
                      "<key>flag</key><true/>"
                      "</dict></plist>");
    LogCapture log;
    EXPECT_EQ(store().getString("money"), "1234");
    EXPECT_EQ(store().getString("money"), "1234");
    EXPECT_EQ(store().getString("rate"), "1.5");
    EXPECT_EQ(store().getString("flag"), "1");
    // Reading the value as a text must not convert the entry itself: it still answers as the
    // integer 1234.
    EXPECT_EQ(store().getInt("money"), 1234);
    // Two text reads of "money" went before, so a count of one shows that the notice is not
    // repeated with each read.
    EXPECT_EQ(log.count("\"money\" holds an integer"), 1u);
    EXPECT_EQ(log.count("\"flag\" holds a flag"), 1u);
    EXPECT_EQ(log.count("\"rate\""), 0u); // a real is read as the text it is
}

TEST_F(SettingsStoreTest, FlushedValuesComeBackWithTheirTypes)
{
    store().setBool("closeaudio", true);
    store().setBool("gantanhao", false);
    store().setInt("tasking", -2);
    store().setString("money", "200");
    store().setString("note", "a\r\nb & <c> 蓝蓝");
    store().setString("blank", " ");
    ASSERT_TRUE(store().flush());

    // Drops the values in memory, so the checks below see what the file holds.
    store().reload();
    EXPECT_TRUE(store().getBool("closeaudio"));
    // The default is the opposite of the stored flag. With the usual false, a lost entry would
    // look like a correct one; "gone" does the same job for the blank text below.
    EXPECT_FALSE(store().getBool("gantanhao", true));
    EXPECT_EQ(store().getInt("tasking"), -2);
    EXPECT_EQ(store().getString("money"), "200");
    EXPECT_EQ(store().getString("note"), "a\r\nb & <c> 蓝蓝");
    EXPECT_EQ(store().getString("blank", "gone"), " ");
}

TEST_F(SettingsStoreTest, UnflushedValuesAreLostWithTheProcess)
{
    // The set value lives in memory until flush(); reload() stands in for the process ending
    // before that.
    store().setInt("tipsDate", 100);
    store().reload();
    EXPECT_FALSE(store().hasKey("tipsDate"));
}

TEST_F(SettingsStoreTest, AFailedFlushLeavesTheFileAsItWas)
{
    store().setString("money", "200");
    ASSERT_TRUE(store().flush());
    const std::string before = TempFolder::read(store().filePath());

    store().setString("money", "999");
    // From here until the previous write call is put back, use EXPECT and not ASSERT: a failing
    // ASSERT returns from the test at once and would leave the fake in place for the tests that
    // follow.
    WriteCall previous = setDefaultWriteCallForTesting([](int, const char*, std::size_t) -> ssize_t {
        errno = EIO;
        return -1;
    });
    LogCapture log;
    EXPECT_FALSE(store().flush());
    setDefaultWriteCallForTesting(std::move(previous));

    EXPECT_TRUE(log.contains("SETTINGS: cannot save"));
    // Byte equality shows that the failed attempt neither cut the file short nor put part of the
    // new text, with 999, into it.
    EXPECT_EQ(TempFolder::read(store().filePath()), before);
}

TEST_F(SettingsStoreTest, AFlushWritesOnlyWhatChangedAndRetriesWhatFailed)
{
    int writes = 0;
    bool failing = false;
    // Counts every attempt, failed ones included, and passes the rest on to the real write. It
    // captures local variables by reference, so it has to be uninstalled before the test returns.
    // The expected numbers rely on one flush of this small file making a single write call.
    WriteCall previous = setDefaultWriteCallForTesting([&](int fd, const char* bytes, std::size_t size) -> ssize_t {
        ++writes;
        if (failing) {
            errno = EIO;
            return -1;
        }
        return ::write(fd, bytes, size);
    });
    LogCapture log;
    EXPECT_TRUE(store().flush()) << "no file yet: the first flush makes one";
    EXPECT_EQ(writes, 1);
    store().setInt("logonDate", 120);
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(writes, 2);
    store().setInt("logonDate", 120); // the same value again
    EXPECT_TRUE(store().flush());
    EXPECT_EQ(writes, 2);

    // The count stands at 2. The failing flush makes it 3 and the retry 4, although no value is
    // set in between: a failed flush has to leave the store marked as changed.
    failing = true;
    store().setInt("logonDate", 121);
    EXPECT_FALSE(store().flush());
    failing = false;
    EXPECT_TRUE(store().flush()) << "the change that did not reach the file goes with the next flush";
    EXPECT_EQ(writes, 4);
    setDefaultWriteCallForTesting(std::move(previous));
    store().reload();
    EXPECT_EQ(store().getInt("logonDate"), 121);
}

TEST_F(SettingsStoreTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty)
{
    // The text breaks off inside the string element. The store meets it at the first getString(),
    // which is why the log is captured before that call.
    TempFolder::write(store().filePath(), "<plist><dict><key>money</key><string>5");
    LogCapture log;
    EXPECT_EQ(store().getString("money"), "");
    EXPECT_EQ(log.count("moved aside"), 1u);
    bool kept = false;
    for (const std::string& name : folder_.names()) {
        // rfind() with position 0 can match only at the start, so this is a prefix test. The name
        // goes on after the prefix in a way the test does not depend on.
        kept = kept || name.rfind("settings.plist.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(kept);
    store().setString("money", "200");
    EXPECT_TRUE(store().flush());
}

// The balance, the streak and every flag live in this one file: damage of any kind costs at
// most the last flush, read back from the previous generation that every flush keeps.
TEST_F(SettingsStoreTest, ADamagedFileIsReadFromItsPreviousGeneration)
{
    std::string withNul = "<plist><dict><key>money</key><string>9_9</string></dict></plist>";
    // The NUL is put in afterwards because a literal that contained it would end there when turned
    // into a std::string.
    withNul[withNul.find('_')] = '\0';
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"cut off", "<plist><dict><key>money</key><string>5"},
        {"a NUL byte", withNul},
        {"not UTF-8", "<plist><dict><key>money</key><string>\xC3(</string></dict></plist>"},
        {"a folder", ""},
        {"a named pipe", ""},
    };
    for (const auto& [what, bytes] : damages) {
        SCOPED_TRACE(what);
        // Clears the settings file, its previous generation and any file moved aside by the last
        // round, so that no round can pass on leftovers.
        for (const std::string& name : folder_.names()) {
            std::filesystem::remove_all(folder_ / name);
        }
        store().reload();
        store().setString("money", "1200");
        store().setInt("tshirtDays", 3);
        // This flush writes 1200 and the next one writes 1500, which turns the first into the
        // previous generation. One flush alone would leave nothing to fall back on.
        ASSERT_TRUE(store().flush());
        store().setString("money", "1500"); // the last flush, the one the damage takes
        ASSERT_TRUE(store().flush());
        // The name must be free before a directory or a pipe can be created under it. Those two
        // rounds leave their bytes unused.
        std::filesystem::remove(store().filePath());
        if (std::string(what) == "a folder") {
            std::filesystem::create_directory(store().filePath());
        } else if (std::string(what) == "a named pipe") {
            ASSERT_EQ(::mkfifo(store().filePath().c_str(), 0644), 0);
        } else {
            TempFolder::write(store().filePath(), bytes);
        }
        store().reload();
        ::alarm(20); // a read that waits on the pipe ends the test program instead of hanging it
        LogCapture log;
        // The first access after reload() does the actual reading, so the alarm needs to cover
        // this call alone.
        EXPECT_EQ(store().getString("money"), "1200");
        ::alarm(0);
        EXPECT_EQ(store().getInt("tshirtDays"), 3);
        EXPECT_TRUE(log.contains("using its previous generation"));
        EXPECT_TRUE(store().flush()) << "and the next flush puts a settings file in its place";
        // Without this reload the last check would see the values in memory and not the file that
        // the flush just wrote.
        store().reload();
        EXPECT_EQ(store().getString("money"), "1200");
    }
}
