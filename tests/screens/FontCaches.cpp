// Every test program of this folder frees cairo's font faces when its tests are done, so that
// the leak checker of the sanitizer build sees only what the tests themselves leave behind.
// Fontconfig keeps one pattern of the first font lookup that nothing frees (inside the library,
// not reachable from our code); the leak checker is told to pass over what fontconfig itself
// allocated, and nothing else.
#include "content/gen/common/Draw.h"

#include <gtest/gtest.h>

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace {

class FontCaches : public ::testing::Environment {
public:
    void TearDown() override { content::draw::releaseFontCaches(); }
};

// GoogleTest takes the environment and deletes it at the end of the program.
[[maybe_unused]] ::testing::Environment* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

} // namespace
