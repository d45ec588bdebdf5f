/*
 * Checks how command line arguments become options, without starting the program. Each parse gives
 * one of three results, options, an error with a message or a request for help, and the tests ask
 * which one came before they read it. The last test covers the default data folder, which depends
 * on the process environment instead of the arguments.
 */
#include "desktop/Options.h"

#include <gtest/gtest.h>

using namespace desktop;

namespace {

// The list begins at the first option, with no program name before it, so an empty list is a plain
// start.
ParseResult parse(std::vector<std::string> args)
{
    return parseOptions(args);
}

TEST(Options, DefaultsAreTheTallPhoneWithAWindowAndSound)
{
    const auto result = parse({});
    ASSERT_TRUE(std::holds_alternative<Options>(result));
    const Options& o = std::get<Options>(result);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 1136) << "the size the design fills, with no empty band";
    EXPECT_TRUE(o.picturesDir.empty());
    // Zero can only mean that no zoom was given, since "--zoom 0" is refused below.
    EXPECT_EQ(o.zoom, 0);
    EXPECT_FALSE(o.headless || o.mute || o.verbose || o.seed || o.now);
    EXPECT_FALSE(o.drawEveryFrame) << "headless frames are drawn when a shot needs one";
    EXPECT_TRUE(o.params.empty());
}

TEST(Options, EveryOptionIsRead)
{
    // Both spellings are mixed on purpose, "--size 768x1024" and "--zoom=0.5". "--param" adds up
    // when repeated, and "-" after "--script" is its value, not another option.
    const auto result =
        parse({"--size",  "768x1024",    "--zoom=0.5", "--data-dir", "/tmp/v",    "--pictures-dir=/tmp/p",
               "--param", "JFQ=1,1,1,1", "--param",    "Wechat=",    "--now",     "2024-03-01 09:05",
               "--seed",  "42",          "--mute",     "--headless", "--verbose", "--script",
               "-",       "--renderer",  "gles2", "--draw-every-frame"});
    ASSERT_TRUE(std::holds_alternative<Options>(result)) << std::get<OptionError>(result).message;
    const Options& o = std::get<Options>(result);
    EXPECT_EQ(o.width, 768);
    EXPECT_EQ(o.height, 1024);
    EXPECT_FLOAT_EQ(o.zoom, 0.5f);
    EXPECT_EQ(o.dataDir, "/tmp/v");
    EXPECT_EQ(o.picturesDir, "/tmp/p");
    EXPECT_EQ(o.params.at("JFQ"), "1,1,1,1");
    EXPECT_EQ(o.params.at("Wechat"), "") << "an empty value is a value";
    EXPECT_EQ(o.now, "2024-03-01 09:05");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.mute && o.headless && o.verbose && o.drawEveryFrame);
    EXPECT_EQ(o.script, "-") << "standard input";
    EXPECT_EQ(o.renderer, "gles2");
}

TEST(Options, BadOptionsAndValuesAreRefusedWithAReason)
{
    // Several values would pass a looser reader: "0x1p-2" is 0.25 in hexadecimal, "12abc" starts
    // with a number, and 2024-02-31 has the right shape but names no real day. "--headless" is
    // refused for standing alone; with a script it is accepted above.
    const std::vector<std::vector<std::string>> cases = {
        {"--size", "640"},
        {"--size", "0x960"},
        {"--size", "640x-1"},
        {"--size", "99999x10"},
        {"--size"},
        {"--zoom", "0"},
        {"--zoom", "big"},
        {"--zoom", "nan"},
        {"--zoom", "1e-45"},
        {"--zoom", "0x1p-2"},
        {"--zoom", "0.01"},
        {"--now", "0000-03-01 10:00"},
        {"--now", "-999-03-01 10:00"},
        {"--param", "novalue"},
        {"--param", "=x"},
        {"--now", "yesterday"},
        {"--now", "2024-02-31 10:00"},
        {"--seed", "-1"},
        {"--seed", "12abc"},
        {"--headless"},
        {"--mute=yes"},
        {"--verbose=1"},
        {"--script"},
        {"--renderer", "opengl"},
        {"--renderer"},
        {"--pictures-dir"},
        {"--pictures-dir="},
        {"--frobnicate"},
        {"stray"},
    };
    for (const auto& args : cases) {
        const auto result = parse(args);
        // Must stop the test here, as std::get on another alternative throws.
        ASSERT_TRUE(std::holds_alternative<OptionError>(result)) << args[0];
        const std::string& message = std::get<OptionError>(result).message;
        EXPECT_FALSE(message.empty());
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

TEST(Options, HelpWins)
{
    // Help is found even between a valid option and an unknown one, which alone would be an error.
    EXPECT_TRUE(std::holds_alternative<HelpRequested>(parse({"--mute", "--help", "--bogus"})));
    EXPECT_NE(usageText().find("--script FILE"), std::string::npos);
}

TEST(Options, TheDataFolderFollowsXdg)
{
    const char* savedXdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards the pointer only
    // tells whether the variable was set.
    const std::string saved = savedXdg ? savedXdg : "";
    setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(defaultDataDir(), "/srv/data/vestiro");
    setenv("XDG_DATA_HOME", "relative", 1); // XDG says: ignore relative paths
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(defaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/vestiro");
    // An unset variable is removed again, not left empty, so later tests in this process see the
    // environment as it was.
    savedXdg ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

} // namespace
