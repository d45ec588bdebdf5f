// Every test program of this folder frees cairo's font faces when its tests are done, so that
// the leak checker of the sanitizer build sees only what the tests themselves leave behind.
// What fontconfig itself keeps is passed over by the folder's leak suppressions (tests.cmake).
#include "content/gen/common/Draw.h"

#include <gtest/gtest.h>

namespace {

class FontCaches : public ::testing::Environment {
public:
    void TearDown() override { content::draw::releaseFontCaches(); }
};

// GoogleTest takes the environment and deletes it at the end of the program.
[[maybe_unused]] ::testing::Environment* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

} // namespace
