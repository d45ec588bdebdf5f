/*
 * Draws a screen into an off-screen target, with temporary changes to its nodes, then passes the
 * pixels to the file worker for encoding and writing. A true result from take() means only that
 * the job was handed over; waitUntilWritten() reports how it ended. Both use path(), which ties
 * the wait to the write.
 */
#include "app/ScreenSnapshot.h"

#include "app/ScreenKit.h"

#include "platform/base/FileWorker.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileUtils.h"
#include "platform/render/JpegEncoder.h"

#include <vector>

std::string ScreenSnapshot::path()
{
    return engine::FileUtils::shared().getWritablePath() + kFile;
}

bool ScreenSnapshot::take(engine::Node* screen, const Look& look)
{
    if (!target_) {
        const engine::Size& window = engine::Director::shared().getWinSize();
        target_ = engine::RenderTexture::create(int(window.width), int(window.height));
        if (!target_) {
            return false;
        }
    }
    std::vector<std::pair<engine::Node*, bool>> hidden;
    for (engine::Node* node : look.leftOut) {
        if (node) {
            // The old visibility is recorded because a node may already be hidden and must then
            // stay so.
            hidden.emplace_back(node, node->isVisible());
            node->setVisible(false);
        }
    }
    const float scaleY = look.stretched ? look.stretched->getScaleY() : 1;
    target_->beginWithClear({0, 0, 0, 0});
    if (look.stretched) {
        // Multiplies the node's own scale: 0.5 with a stretchY of 1.2 is drawn at 0.6, and the
        // saved 0.5 returns right after the visit.
        look.stretched->setScaleY(scaleY * look.stretchY);
    }
    screen->visit();
    if (look.stretched) {
        look.stretched->setScaleY(scaleY);
    }
    if (HuabianLayer* frame = ScreenKit::frameOf(screen)) {
        // The frame is a sibling of the screen, so visiting the screen does not draw it; drawn
        // second, it lies on top.
        frame->visit();
    }
    target_->end();
    for (const auto& [node, visible] : hidden) {
        node->setVisible(visible);
    }
    std::vector<std::uint8_t> pixels;
    if (!target_->readPixels(pixels)) {
        return false;
    }
    const int width = target_->pixelsWide(), height = target_->pixelsHigh();
    std::string file = path();
    // The job owns its pixels and path and touches no node, so it can run after take() has
    // returned.
    engine::FileWorker::shared().write(file, [pixels = std::move(pixels), width, height, file] {
        std::string error;
        const std::optional<std::string> jpeg = engine::encodeJpeg(pixels, width, height, kQuality, &error);
        if (!jpeg || !engine::writeFileAtomically(file, *jpeg, &error)) {
            engine::log("SNAPSHOT: %s not written: %s", file.c_str(), error.c_str());
            return false;
        }
        return true;
    });
    return true;
}

bool ScreenSnapshot::waitUntilWritten()
{
    return engine::FileWorker::shared().waitFor(path());
}
