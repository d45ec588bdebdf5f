/*
 * Builds a row from two centred sprites, an empty icon and a hidden mark, which the list then
 * refills through setImage and setSelected as the cell is reused for other items.
 */
#include "dressing/ClothesCell.h"

#include "app/Layout.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

// The icon's centre in the cell, in design points (the cell is 240 x 120).
constexpr float kIconX = 120;
constexpr float kIconY = 60;

} // namespace

ClothesCell* ClothesCell::create()
{
    return engine::createWithInit<ClothesCell>();
}

bool ClothesCell::init()
{
    const Layout layout = Layout::current();
    const engine::Vec2 centre(kIconX * layout.sx, kIconY * layout.sy);

    engine::Sprite* icon = engine::Sprite::create();
    icon->setPosition(centre);
    icon->setScale(layout.sx, layout.sy);
    addChild(icon);
    icon_ = icon;

    engine::Sprite* mark = engine::Sprite::create(kWornMark);
    if (!mark) {
        mark = engine::Sprite::create(); // the missing picture is logged; the cell still works
    }
    mark->setPosition(centre);
    mark->setScale(layout.sx, layout.sy);
    mark->setVisible(false);
    // Added after the icon, so the mark is drawn over it.
    addChild(mark);
    mark_ = mark;
    return true;
}

void ClothesCell::setSelected(bool selected)
{
    selected_ = selected;
    mark_->setVisible(selected);
}

void ClothesCell::setImage(const std::string& frameName)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().spriteFrameByName(frameName);
    if (!frame) {
        // Both the texture and its rectangle are reset, because a reused cell still has those of
        // its previous item.
        icon_->setTexture(nullptr);
        icon_->setTextureRect(engine::Rect());
        return;
    }
    icon_->setTexture(frame->getTexture());
    icon_->setTextureRect(frame->getRect());
    // The frame is applied last, after its texture and rectangle have been set.
    icon_->setDisplayFrame(frame);
}
