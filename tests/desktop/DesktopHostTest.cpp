/*
 * Runs the desktop host against a throwaway home folder and checks the parameters it answers, the
 * pictures folder it picks and the copies it makes when the game shares a picture. The fixture
 * points HOME into a temporary folder and clears the XDG variables before each test, because the
 * host's choice of folder depends on them. Host calls are checked through captured standard
 * output, and their outcome through the log and the files left behind. The JSON writer's quoting
 * and number format are tested at the end without the fixture.
 */
#include "desktop/DesktopHost.h"
#include "desktop/Json.h"

#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace desktop;
namespace fs = std::filesystem;

namespace {

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        home_ = fs::temp_directory_path() / ("vestiro-host-" + std::to_string(::getpid()));
        fs::remove_all(home_);
        fs::create_directories(home_ / ".config");
        // Copied into a string, because the pointer from getenv may not survive the setenv below.
        savedHome_ = std::getenv("HOME") ? std::getenv("HOME") : "";
        setenv("HOME", home_.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        unsetenv("XDG_PICTURES_DIR");
    }
    void TearDown() override
    {
        setenv("HOME", savedHome_.c_str(), 1);
        // The sharing test sets the shared clock to a fixed time; without this, later tests in the
        // process would inherit it.
        engine::LocalClock::shared().followSystem();
        fs::remove_all(home_);
    }

    fs::path home_;
    std::string savedHome_;
};

TEST_F(DesktopHostTest, ParametersHaveThePhoneDefaultsAndTheCommandLineOverrides)
{
    // JFQ has a default that the given value must replace, while "extra" is a name the host has no
    // default for.
    DesktopHost host({{"JFQ", "1,0,0,0"}, {"extra", "x"}});
    testing::internal::CaptureStdout();
    EXPECT_EQ(host.getParam("JFQ"), "1,0,0,0");
    EXPECT_EQ(host.getParam("JFQ3"), "0");
    EXPECT_EQ(host.getParam("moregames"), "0");
    EXPECT_EQ(host.getParam("Wechat"), "1");
    EXPECT_EQ(host.getParam("unknown"), "");
    host.callMethod("showBanner");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "host: getParam JFQ -> 1,0,0,0\nhost: getParam JFQ3 -> 0\nhost: getParam moregames -> 0\n"
              "host: getParam Wechat -> 1\nhost: getParam unknown -> \nhost: callMethod showBanner\n");
}

TEST_F(DesktopHostTest, PicturesFolderComesFromTheUserDirectoriesFile)
{
    // With no user-dirs.dirs file yet, the folder falls back to Pictures under HOME.
    EXPECT_EQ(DesktopHost::picturesDir(), (home_ / "Pictures").string());
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(DesktopHost::picturesDir(), (home_ / "Bilder").string());
    // Opening the stream again truncates the file, so the Bilder line is gone and this is the one
    // entry left.
    std::ofstream(home_ / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/\"\n";
    EXPECT_EQ(DesktopHost::picturesDir(), (home_ / "Pictures").string()) << "the home folder means none";
    setenv("XDG_PICTURES_DIR", (home_ / "Fotos").c_str(), 1);
    EXPECT_EQ(DesktopHost::picturesDir(), (home_ / "Fotos").string()) << "the environment names it first";
    // The home folder's file still names no usable folder, so refusing the relative path leads
    // back to the default.
    setenv("XDG_PICTURES_DIR", "relative", 1);
    EXPECT_EQ(DesktopHost::picturesDir(), (home_ / "Pictures").string()) << "a relative folder is no folder";
}

TEST_F(DesktopHostTest, SharingCopiesThePictureUnderATimeStampedName)
{
    const fs::path shot = home_ / "screenshot.jpg";
    std::ofstream(shot) << "jpeg bytes";
    // The parsed time has no seconds, which is why the file names below end in 070800.
    engine::LocalClock::shared().startAt(*engine::LocalClock::parse("2024-05-06 07:08"));
    DesktopHost host;
    testing::internal::CaptureStdout();
    engine::LogCapture log;
    host.shareWithJpg(shot.string());
    // Shared twice at the same clock time to force a name clash; the second copy gets the suffix
    // -2.
    host.shareWithJpg(shot.string());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "host: shareWithJpg " + shot.string() + "\nhost: shareWithJpg " + shot.string() + "\n");
    EXPECT_TRUE(fs::exists(home_ / "Pictures" / "vestiro-20240506-070800.jpg"));
    EXPECT_TRUE(fs::exists(home_ / "Pictures" / "vestiro-20240506-070800-2.jpg")) << "never overwrites";
    EXPECT_TRUE(log.contains("vestiro-20240506-070800.jpg"));

    host.shareWithJpg((home_ / "absent.jpg").string());
    EXPECT_TRUE(log.contains("could not be copied"));

    // Without a pictures folder the picture stays where the game saved it.
    fs::remove_all(home_ / "Pictures");
    // An empty folder name switches copying off. The picture is then neither copied nor is the
    // Pictures folder made again.
    host.setPicturesFolder("");
    testing::internal::CaptureStdout();
    host.shareWithJpg(shot.string());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "host: shareWithJpg " + shot.string() + "\n");
    EXPECT_FALSE(fs::exists(home_ / "Pictures"));
    EXPECT_TRUE(log.contains("stays at"));
}

TEST(Json, TextsAreEscapedAndNumbersKeptShort)
{
    EXPECT_EQ(json::quote("a\"b\\c\n\x01苏"), "\"a\\\"b\\\\c\\n\\u0001苏\"");
    EXPECT_EQ(json::number(12), "12");
    // Negative zero must not be written as "-0"; the same holds for a small negative number that
    // rounds to zero, as in the last case.
    EXPECT_EQ(json::number(-0.0), "0");
    EXPECT_EQ(json::number(0.5), "0.5");
    EXPECT_EQ(json::number(1.0 / 3), "0.3333");
    // JSON has no spelling for NaN, so a plain 0 is written to keep the document valid.
    EXPECT_EQ(json::number(std::nan("")), "0");
    EXPECT_EQ(json::number(184.99999), "185") << "rounded to a whole number, without a dangling point";
    EXPECT_EQ(json::number(-0.00001), "0");
}

} // namespace
