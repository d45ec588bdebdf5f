#include "app/ScreenSnapshot.h"

#include "app/ScreenKit.h"

#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"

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
            hidden.emplace_back(node, node->isVisible());
            node->setVisible(false);
        }
    }
    const float height = look.stretched ? look.stretched->getScaleY() : 1;
    target_->beginWithClear({0, 0, 0, 0});
    if (look.stretched) {
        look.stretched->setScaleY(height * look.stretchY);
    }
    screen->visit();
    if (look.stretched) {
        look.stretched->setScaleY(height);
    }
    if (HuabianLayer* frame = ScreenKit::frameOf(screen)) {
        frame->visit();
    }
    target_->end();
    for (const auto& [node, visible] : hidden) {
        node->setVisible(visible);
    }
    return target_->saveToFile(path());
}
