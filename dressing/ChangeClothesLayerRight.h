#pragma once
// ChangeClothesLayerRight: the first panel of the clothes picker, the column of eight category
// buttons (hair ... accessories) with the picker's close button. Each button carries a "new"
// badge while an item of its category was obtained and not yet looked at; the badges live in
// the settings store ("newSprite0" ... "newSprite7") so they survive restarts. The panel
// listens for "newClothes" to light a badge. The main screen owns the panel, slides it in and
// out, and is its delegate. Main thread only.
#include "dressing/ChangeClothesDelegate.h"

#include "app/Layout.h"
#include "platform/base/ValueString.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

class ChangeClothesLayerRight : public engine::Layer {
public:
    static ChangeClothesLayerRight* create();
    bool init() override;
    std::string typeName() const override { return "ChangeClothesLayerRight"; }

    // The delegate is not owned: it is the screen that owns this panel.
    void setDelegate(ChangeClothesDelegate* delegate) { delegate_ = delegate; }
    ChangeClothesDelegate* getDelegate() const { return delegate_; }

    // "newClothes": the object is a dictionary whose "fileName" array starts with an id of the
    // category to mark.
    void newClothes(engine::Ref* object);
    // The first n bytes of the text; none when n is 0.
    static engine::ValueString* subIndexTo(std::size_t n, const std::string& text);

    void callClothes(engine::Ref* sender);          // a category button
    void changeclothesClicked(engine::Ref* sender); // the close button
    void menuTouch(bool enabled);                   // enables or disables the category buttons
    // The close button shows exactly while hide-close-button is false, the panel while
    // hide-layer is false.
    void setVestiroHidden();
    void setHideCloseButton(bool hide) { hideCloseButton_ = hide; }
    void setHideLayer(bool hide) { hideLayer_ = hide; }

    engine::Menu* getCategoryMenu() const { return categoryMenu_; }
    engine::Menu* getCloseMenu() const { return closeMenu_; }
    engine::Sprite* getBadge(int tag) const; // none for a number that is no tag

protected:
    ~ChangeClothesLayerRight() override;

private:
    void showBadge(int tag, bool shown); // and stores it, flushed

    Layout layout_;
    ChangeClothesDelegate* delegate_ = nullptr; // not owned
    std::array<engine::Sprite*, 8> badges_{};   // children: the layer holds them
    engine::Menu* categoryMenu_ = nullptr;
    engine::Menu* closeMenu_ = nullptr;
    bool hideCloseButton_ = false;
    bool hideLayer_ = false;
};
