/*
 * Turns the rows of the layout tables into sprites and buttons on a screen. A row's scaling rule
 * gives both its position and its scale, through the same helper, so a picture and its design
 * point stay in step on every window size. addRoom() and addBackButton() build the shared parts
 * from RoomLayout's rows; the nodes they hand back are already children of the screen.
 */
#include "app/ScreenKit.h"

#include "app/ClockLabel.h"

#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/render/TextureCache.h"

namespace ScreenKit {

namespace {

float scaleFor(Placement::Scaling scaling, const Layout& layout, bool vertical)
{
    if (scaling == Placement::Scaling::Uniform) {
        return layout.uniformScale();
    }
    return vertical ? layout.sy : layout.sx;
}

// Design y runs down from the window's top, hence the subtraction. At 640x960 (sx 1, sy 0.92) the
// point (30, 20) lands at (30, 941.6) with Layout scaling and at (27.6, 941.6) with Uniform.
engine::Vec2 place(float x, float y, Placement::Scaling scaling, const Layout& layout)
{
    return {x * scaleFor(scaling, layout, false), layout.height - y * scaleFor(scaling, layout, true)};
}

} // namespace

engine::Vec2 anchorOf(Placement::Anchor anchor)
{
    return {Placement::anchorX(anchor), Placement::anchorY(anchor)};
}

engine::Vec2 positionOf(const Placement::Picture& row, const Layout& layout)
{
    return place(row.x, row.y, row.scaling, layout);
}

engine::Vec2 positionOf(const Placement::Button& row, const Layout& layout)
{
    return place(row.x, row.y, Placement::Scaling::Layout, layout);
}

engine::Vec2 scaleOf(const Placement::Picture& row, const Layout& layout)
{
    // The stretch changes only the height, not the position, so the picture grows away from its
    // anchor.
    return {scaleFor(row.scaling, layout, false), scaleFor(row.scaling, layout, true) * row.stretchY};
}

engine::Sprite* addPicture(engine::Node* parent, const Placement::Picture& row, const Layout& layout)
{
    engine::Sprite* sprite = engine::Sprite::create(row.picture);
    // A picture that cannot be loaded becomes an empty sprite with the same place and tag, so
    // callers such as addRoom() can use the result without a check.
    if (!sprite) {
        sprite = engine::Sprite::create();
    }
    sprite->setAnchorPoint(anchorOf(row.anchor));
    sprite->setPosition(positionOf(row, layout));
    const engine::Vec2 scale = scaleOf(row, layout);
    sprite->setScale(scale.x, scale.y);
    parent->addChild(sprite, row.z, row.tag);
    return sprite;
}

engine::MenuItemImage* makeButton(const Placement::Button& row, const Layout& layout,
                                  engine::MenuCallback callback)
{
    engine::MenuItemImage* item = engine::MenuItemImage::create(row.normal, row.pressed, std::move(callback));
    item->setAnchorPoint(anchorOf(row.anchor));
    item->setPosition(positionOf(row, layout));
    item->setScale(layout.sx, layout.sy);
    if (row.tag != Placement::kNoTag) {
        item->setTag(row.tag);
    }
    return item;
}

Room addRoom(engine::Node* screen, const Layout& layout, const RoomParts& parts,
             const std::function<void(float)>& showTime)
{
    Room room;
    room.clock = ClockLabel::addTo(screen, parts.clockZ);
    if (parts.background) {
        room.background = addPicture(screen, RoomLayout::kBackground, layout);
    }
    room.timeBar = addPicture(screen, RoomLayout::kTimeBar, layout);
    if (parts.flower) {
        // A copy, because the shared row is constant and only this screen's scaling differs.
        Placement::Picture flower = RoomLayout::kFlower;
        flower.scaling = parts.flowerScaling;
        room.flower = addPicture(screen, flower, layout);
        room.flower->runAction(
            engine::RepeatForever::create(engine::RotateBy::create(RoomLayout::kFlowerTurnSeconds, 360)));
    }
    if (parts.taskIndicator) {
        room.taskIndicator = addPicture(screen, RoomLayout::kTaskIndicator, layout);
        room.taskIndicator->setVisible(false);
    }
    // Last, because scheduling also calls showTime at once, when the parts are already on the
    // screen. That first call comes before the Room is returned, so the callback cannot count on
    // anything the caller takes from it.
    if (showTime) {
        ClockLabel::scheduleShowTime(screen, showTime);
    }
    return room;
}

engine::Menu* addBackButton(engine::Node* screen, const Layout& layout, engine::MenuCallback callback,
                            std::optional<int> touchPriority)
{
    engine::Menu* menu =
        engine::Menu::createWithItems({makeButton(RoomLayout::kBackButton, layout, std::move(callback))});
    // With the menu at the origin, the button's position reads directly as screen layer
    // coordinates.
    menu->setPosition(0, 0);
    if (touchPriority) {
        menu->setTouchPriority(*touchPriority);
    }
    screen->addChild(menu);
    return menu;
}

// Loads the picture into the shared texture cache if it is not there yet; one that cannot be
// loaded gives a default Size.
engine::Size pictureSize(const std::string& picture)
{
    const engine::Texture* texture = engine::TextureCache::shared().addImage(picture);
    return texture ? texture->contentSize() : engine::Size();
}

// The frame is a sibling of the screen, not its child, so the search goes through the parent. It
// finds nothing until the screen has been added to its scene, and none on the phone sizes.
HuabianLayer* frameOf(const engine::Node* screen)
{
    const engine::Node* scene = screen ? screen->getParent() : nullptr;
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->getChildren()) {
        if (auto* frame = dynamic_cast<HuabianLayer*>(child.get())) {
            return frame;
        }
    }
    return nullptr;
}

} // namespace ScreenKit
