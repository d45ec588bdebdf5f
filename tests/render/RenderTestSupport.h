/*
 * Every test on the fixture starts with an empty folder as the only search path and a headless
 * renderer of 64 by 48, so a picture written under a name is found again under that name. The
 * caches are shared by the whole process, which is why TearDown empties them while the renderer
 * still lives. Frames come back as packed RGBA bytes for pixelAt to index and near to judge.
 */
#pragma once
// Helpers of the render tests: a headless renderer of a small window, a temporary asset folder
// the test writes pictures, sheets and font tables into, and pixel look-ups in top-down RGBA.
#include "platform/base/AutoreleasePool.h"
#include "platform/io/FileUtils.h"
#include "platform/render/ImageIO.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace rendertest {

constexpr const char* kChineseFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

inline Pixel pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int yFromTop)
{
    // Rows have no padding: in a frame 64 wide, (10, 2) starts at byte (2 * 64 + 10) * 4 = 552.
    // The range is not checked, so callers keep x and y inside the picture.
    const std::size_t at = (std::size_t(yFromTop) * std::size_t(width) + std::size_t(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

inline bool near(const Pixel& p, int r, int g, int b, int tolerance = 3)
{
    // Alpha is left out of the comparison; a test that cares about it reads the pixel's a itself.
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

using testsupport::solid;

class HeadlessTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;

    void SetUp() override
    {
        // The process id and the test's name keep runs side by side out of each other's folder.
        folder_ =
            std::filesystem::temp_directory_path() / ("vestiro-render-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::FileUtils::shared().setSearchPaths({folder_.string()});
        engine::Renderer::Options options;
        options.backend = engine::Renderer::Backend::Headless;
        options.width = kWidth;
        options.height = kHeight;
        std::string error;
        renderer_ = engine::Renderer::create(options, &error);
        // A fatal failure here makes gtest skip the test body, so tests may use renderer_ without
        // checking it.
        ASSERT_TRUE(renderer_) << error;
    }

    void TearDown() override
    {
        // Without this a later test could get an earlier picture: two tests load their own
        // "halves.png", one 8 x 4, the other 16 x 8.
        engine::SpriteFrameCache::shared().removeSpriteFrames();
        engine::TextureCache::shared().removeAllTextures();
        engine::drainAutoreleasePool();
        renderer_.reset();
        std::filesystem::remove_all(folder_);
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    void writePicture(const std::string& name, int w, int h, engine::Color4B c) const
    {
        ASSERT_TRUE(engine::savePng(path(name), solid(w, h, c), w, h));
    }

    void writeText(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    std::vector<std::uint8_t> frame() const
    {
        std::vector<std::uint8_t> rgba;
        EXPECT_TRUE(renderer_->readFrame(rgba));
        return rgba;
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Renderer> renderer_;
};

} // namespace rendertest
