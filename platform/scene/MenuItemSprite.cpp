/*
 * Shows one of up to three child nodes according to the item's enabled and selected flags. Every
 * change of an image or a flag ends in updateImagesVisibility(), which asks shownImage() for the
 * choice and hides the other images. The images stay attached as children while hidden, so
 * switching between them changes only their visibility.
 */
#include "platform/scene/MenuItemSprite.h"

#include "platform/scene/Sprite.h"

namespace engine {

namespace {

// The tags run on from the first value, so each slot's child has a tag of its own.
enum ImageTag { kNormalTag = 0x7ffe0001, kSelectedTag, kDisabledTag };

} // namespace

MenuItemSprite::MenuItemSprite() = default;

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback)
{
    return create(normal, selected, nullptr, std::move(callback));
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    MenuItemSprite* item = makeAutoreleased<MenuItemSprite>();
    return item->initWithNodes(normal, selected, disabled, std::move(callback)) ? item : nullptr;
}

bool MenuItemSprite::initWithNodes(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
{
    if (!initWithCallback(std::move(callback))) {
        return false;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image, int tag)
{
    // Setting the same node again must not go on: the removal below would clean it up and stop its
    // actions.
    if (slot.get() == image) {
        return;
    }
    if (slot) {
        // The old image is removed with clean-up, so its actions and schedules end here.
        removeChild(slot.get(), true);
    }
    // The slot takes its reference before the image leaves its old parent, whose reference may be
    // the last one. That removal has to come before addChild(), which refuses a node that still
    // has a parent.
    slot = image;
    if (image) {
        // An image taken from another item (or anywhere) moves here.
        image->removeFromParentAndCleanup(false);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image, 0, tag);
    }
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image, kNormalTag);
    // Without a normal image the item gets an empty size, and Menu::itemAt() passes over it.
    setContentSize(image ? image->getContentSize() : Size());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replaceImage(selectedImage_, image, kSelectedTag);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image, kDisabledTag);
    updateImagesVisibility();
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

Node* MenuItemSprite::shownImage() const
{
    // Disabled wins over selected: an item disabled under a finger shows its disabled image or,
    // without one, the normal image, not the selected one.
    if (!isEnabled() && disabled_) {
        return disabled_.get();
    }
    if (isEnabled() && isSelected() && selectedImage_) {
        return selectedImage_.get();
    }
    return normal_.get();
}

void MenuItemSprite::updateImagesVisibility()
{
    Node* shown = shownImage();
    for (Node* image : {normal_.get(), selectedImage_.get(), disabled_.get()}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

std::string MenuItemSprite::imageName() const
{
    // The cast gives null both for no image and for a node that is not a sprite; either way the
    // name is empty.
    if (const auto* sprite = dynamic_cast<const Sprite*>(shownImage())) {
        return sprite->imageName();
    }
    return std::string();
}

} // namespace engine
