#pragma once
// ChangeClothesDelegate: how the two panels of the clothes picker talk back to the screen that
// owns them (the main screen). The panels hold their delegate as a plain pointer: they do not
// own their opener, which owns them. Main thread only.
namespace engine {
class Ref;
}
class ClothesCell;

class ChangeClothesDelegate {
public:
    virtual ~ChangeClothesDelegate() = default;

    // A category button of the category menu was pressed; the sender is that button.
    virtual void callClothes(engine::Ref* sender) = 0;
    // The picker is to open or close (the change-clothes button, the close button, or a touch
    // outside the list while the category menu shows); the sender may be none.
    virtual void changeclothesClicked(engine::Ref* sender) = 0;
    // A touch began outside the item list while the picker is open.
    virtual void changeClothesLayerDownBackgroundTouched() = 0;
    // An item of the list was tapped: put it on (the cell is selected) or take it off.
    virtual void changeClothes(ClothesCell* cell) = 0;
    // The item list slid out after the picker closed: take it off the screen.
    virtual void clearLayerDown() = 0;
};
