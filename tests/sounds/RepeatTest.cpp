// Generating the sounds again from the same manifest gives the same bytes: nothing in them
// depends on time, threads, the order files come out of the file system, or what the libraries
// loaded beside the synthesiser did first.
#include "sounds/Decoded.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

#ifdef CONTENT_SOUNDS_PROGRAM

namespace {

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every file of `out` is byte for byte the build's copy.
void expectSameAsTheBuild(const fs::path& out)
{
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        const fs::path relative = fs::relative(entry.path(), out);
        const fs::path original = fs::path(VESTIRO_ASSET_DIR) / relative;
        ASSERT_TRUE(fs::exists(original)) << relative << " is made now but not in the build's asset folder";
        EXPECT_TRUE(readAll(entry.path()) == readAll(original)) << relative << " differs from the build's copy";
        ++compared;
    }
    EXPECT_GT(compared, 0) << "the program made nothing";
}

std::string soundsCommand(const fs::path& out)
{
    return std::string("'") + CONTENT_SOUNDS_PROGRAM + "' --content '" + VESTIRO_CONTENT_DIR + "' --out '" +
           out.string() + "'";
}

} // namespace

TEST(SoundsProgram, MakesTheSameBytesASecondTime)
{
    const fs::path out = fs::temp_directory_path() / ("vestiro-sounds-" + std::to_string(getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string command = soundsCommand(out);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    expectSameAsTheBuild(out);
    fs::remove_all(out);
}

// The first run for a user is not like the later ones: the audio libraries the synthesiser
// probes set up their per-user folders then. Three runs at once, each for a user that never ran
// anything, beside whatever else the machine is building, must all give the build's bytes.
TEST(SoundsProgram, MakesTheSameBytesForANewUserAndSeveralAtOnce)
{
    const fs::path root = fs::temp_directory_path() / ("vestiro-sounds-users-" + std::to_string(getpid()));
    fs::remove_all(root);
    std::string script;
    std::string waits = "true";
    for (int run = 0; run < 3; ++run) {
        const fs::path home = root / ("home" + std::to_string(run));
        const fs::path out = root / ("out" + std::to_string(run));
        fs::create_directories(home);
        fs::create_directories(out);
        script += "env -u XDG_RUNTIME_DIR HOME='" + home.string() + "' " + soundsCommand(out) + " & p" +
                  std::to_string(run) + "=$!; ";
        waits += " && wait $p" + std::to_string(run);
    }
    const std::string command = script + waits; // std::system runs it with sh
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        expectSameAsTheBuild(root / ("out" + std::to_string(run)));
    }
    fs::remove_all(root);
}

#else

TEST(SoundsProgram, MakesTheSameBytesASecondTime)
{
    GTEST_SKIP() << "built without the content generator";
}

TEST(SoundsProgram, MakesTheSameBytesForANewUserAndSeveralAtOnce)
{
    GTEST_SKIP() << "built without the content generator";
}

#endif
