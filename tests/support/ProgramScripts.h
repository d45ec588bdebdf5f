#pragma once
// ProgramScripts: running the `vestiro` program headless on a driver script, for the tests that
// check the game through the program itself. A ProgramScriptFixture gives each test a folder
// with a data folder in it; runScript() copies a script there with "@OUT@" pointing at that
// folder, runs the program on it and hands back its exit status and output; json() reads a file
// the script wrote (a tree, the settings). The tree helpers find nodes in a tree dump.
// Header-only; main thread only.
#include "desktop/MiniJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace testsupport {

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Where a line is in the output, or -1.
inline long indexOf(const std::vector<std::string>& lines, const std::string& line)
{
    const auto found = std::find(lines.begin(), lines.end(), line);
    return found == lines.end() ? -1 : long(found - lines.begin());
}

// The first node of a tree dump, depth first, that matches.
inline const minijson::Value* findNode(const minijson::Value& node,
                                       const std::function<bool(const minijson::Value&)>& match)
{
    if (match(node)) {
        return &node;
    }
    for (const auto& child : node["children"].items) {
        if (const minijson::Value* found = findNode(child, match)) {
            return found;
        }
    }
    return nullptr;
}

inline const minijson::Value* byType(const minijson::Value& root, const std::string& type)
{
    return findNode(root, [&](const minijson::Value& n) { return n["type"].text == type; });
}

inline const minijson::Value* byImage(const minijson::Value& root, const std::string& image)
{
    return findNode(root, [&](const minijson::Value& n) { return n["image"].text == image; });
}

struct ProgramRun {
    int status = -1;
    std::vector<std::string> out; // standard output, a line each
    std::string err;
};

class ProgramScriptFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ =
            std::filesystem::temp_directory_path() / ("vestiro-script-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "data");
    }
    // A failed test leaves its folder (pictures, trees, output) to look at.
    void TearDown() override
    {
        if (!HasFailure()) {
            std::filesystem::remove_all(dir_);
        }
    }

    // Runs `program` headless on a copy of `script` at the base phone's size with the test's data
    // folder and `options`.
    ProgramRun runScript(const std::string& program, const std::filesystem::path& script, const std::string& options)
    {
        std::string text = readFile(script);
        for (auto at = text.find("@OUT@"); at != std::string::npos; at = text.find("@OUT@")) {
            text.replace(at, 5, dir_.string());
        }
        const std::filesystem::path copy = dir_ / script.filename();
        std::ofstream(copy) << text;
        const std::filesystem::path out = dir_ / "stdout.txt";
        const std::filesystem::path err = dir_ / "stderr.txt";
        // The scripts tap the base phone's points; an option of the test's own may choose another size.
        const std::string command = "'" + program + "' --headless --size 640x960 --data-dir '" +
                                    (dir_ / "data").string() + "' " + options + " --script '" + copy.string() + "' >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int raw = std::system(command.c_str());
        ProgramRun run;
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = linesOf(readFile(out));
        run.err = readFile(err);
        return run;
    }

    minijson::Value json(const std::string& name) const
    {
        const auto parsed = minijson::parse(readFile(dir_ / name));
        EXPECT_TRUE(parsed) << name << " is not JSON";
        return parsed.value_or(minijson::Value());
    }

    std::filesystem::path dir_;
};

} // namespace testsupport
