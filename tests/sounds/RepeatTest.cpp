// Generating the sounds again from the same manifest gives the same bytes: nothing in them
// depends on time, threads or the order files come out of the file system.
#include "sounds/Decoded.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

#ifdef CONTENT_SOUNDS_PROGRAM

TEST(SoundsProgram, MakesTheSameBytesASecondTime)
{
    const fs::path out = fs::temp_directory_path() / ("vestiro-sounds-" + std::to_string(getpid()));
    fs::remove_all(out);
    fs::create_directories(out);
    const std::string command = std::string("'") + CONTENT_SOUNDS_PROGRAM + "' --content '" + VESTIRO_CONTENT_DIR +
                                "' --out '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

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
    fs::remove_all(out);
}

#else

TEST(SoundsProgram, MakesTheSameBytesASecondTime)
{
    GTEST_SKIP() << "built without the content generator";
}

#endif
