#pragma once
// WindowSizes: the one list of window sizes the tests run screens on: every size the game knows
// by name (the two phones and the two tablets) and one it does not. Parameterised suites take
// the list and name their cases with windowCaseName. Header only.
#include "platform/base/Geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

struct WindowCase {
    const char* name;
    engine::Size size;
};

inline constexpr WindowCase kWindowCases[] = {
    {"base phone", {640, 960}},     {"tall phone", {640, 1136}}, {"tablet", {768, 1024}},
    {"large tablet", {1536, 2048}}, {"other", {720, 1280}},
};

// "base_phone", ...: a test name may not hold blanks.
inline std::string windowCaseName(const ::testing::TestParamInfo<WindowCase>& info)
{
    std::string name = info.param.name;
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return name;
}

inline void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.name << " " << c.size.width << "x" << c.size.height;
}

} // namespace testsupport
