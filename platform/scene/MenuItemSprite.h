#pragma once
// MenuItemSprite: a menu item drawn with up to three nodes (usually sprites): the normal one,
// the selected one while a finger is on it, the disabled one while disabled. A missing
// selected or disabled node shows the normal one instead. The item's content size is the
// normal node's. The images are the item's children, each at (0, 0) with anchor (0, 0).
// setNormalImage() replaces the normal node (the hanger swing does it every step).
// Main thread only.
#include "platform/scene/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
    bool initWithNodes(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_.get(); }
    Node* getSelectedImage() const { return selectedImage_.get(); }
    Node* getDisabledImage() const { return disabled_.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string imageName() const override;
    // The image node shown now (none when the item has no image).
    Node* shownImage() const;

    MenuItemSprite();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image, int tag);
    void updateImagesVisibility();

    RefPtr<Node> normal_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabled_;
};

} // namespace engine
