#pragma once
// ClothesPicker: the clothes picker as one piece, its two panels and the one state they are in.
// The category menu (ChangeClothesLayerRight) and the item list (ChangeClothesLayerDown) are
// children of the screen that owns the picker, the list first so that the menu draws over it;
// the picker holds them too and slides them. The states and the ways between them:
//
//   closed --open--> categories --showItems--> items --backToCategories--> categories
//   categories --close--> closing --(the list has slid out: listSlidOut)--> closed
//   closing --open--> categories (the list still there is used again)
//
// The screen stays the panels' delegate and does what the picker changes in the room (its
// buttons, the girl, the snapshot); the picker changes only its panels. Main thread only.
#include "dressing/ChangeClothesDelegate.h"
#include "dressing/ChangeClothesLayerDown.h"
#include "dressing/ChangeClothesLayerRight.h"

#include "app/Layout.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/scene/Node.h"

#include <functional>

class ClothesPicker {
public:
    enum class State {
        Closed,     // both panels hidden at their hidden offset; the list may be gone
        Categories, // the category menu shown and enabled, the list hidden but touchable
        Items,      // the list shown and active, the menu slid out
        Closing,    // both sliding out; the list is dropped once it is out
    };

    // Builds both panels at the hidden offset, hidden, with the menu disabled, and adds them to
    // `screen`. The screen and the delegate (usually the screen) are not owned: they own the picker.
    void build(engine::Node* screen, ChangeClothesDelegate* delegate, const Layout& layout);

    void open();                                        // closed or closing -> categories
    void close();                                       // categories or items -> closing
    void showItems(int tag, engine::ValueDict* outfit); // categories -> items, listing `tag`
    void backToCategories();                            // items -> categories
    void listSlidOut();                                 // closing -> closed: the list is dropped

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Categories || state_ == State::Items; }

    // The two slides of the design, each over 0.5 s eased in and out: the category menu in or
    // out, the item list in or out.
    void slideCategories(bool show);
    void slideItems(bool show);

    ChangeClothesLayerRight* getCategoryLayer() const { return categoryLayer_.get(); }
    ChangeClothesLayerDown* getItemListLayer() const { return itemList_.get(); } // none once dropped
    // A panel at rest sits at the origin; hidden, it has slid right, mostly off screen.
    engine::Vec2 hiddenOffset() const;

private:
    void addItemList(); // a fresh list at the hidden offset, under the category menu
    static void slide(engine::Node* panel, const engine::Vec2& target, std::function<void()> then);

    engine::Node* screen_ = nullptr;            // not owned: it owns the picker
    ChangeClothesDelegate* delegate_ = nullptr; // not owned
    Layout layout_;
    engine::RefPtr<ChangeClothesLayerRight> categoryLayer_;
    engine::RefPtr<ChangeClothesLayerDown> itemList_;
    State state_ = State::Closed;
};
