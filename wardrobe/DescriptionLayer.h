#pragma once
// DescriptionLayer: the card of an owned item, opened by the wardrobe pages over themselves:
// the item drawn large, its description and its status ("owned", or its price, or "not for
// sale"). The card is modal: it is served before the page and its back button and claims every
// touch; a tap on the card keeps it, a tap anywhere else closes it, and its exit tells the
// opener through DescriptionDelegate, once.
//
// The item's picture is its own card drawing for the ids that have one, the worn picture for an
// item of one part, and the whole item in one drawing otherwise (ClothesPictures.h); a few ids
// hang theirs from its lower edge. A catalogue entry without its card position, or a picture
// that is missing, gives a card without the picture, with one log line. Main thread only.
#include "app/Layout.h"

#include "platform/base/ValueString.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Sprite.h"

#include <string>

class DescriptionDelegate {
public:
    virtual ~DescriptionDelegate() = default;
    virtual void descriptionBack() = 0;
};

class DescriptionLayer : public engine::Layer {
public:
    static DescriptionLayer* create();
    bool init() override;
    std::string typeName() const override { return "DescriptionLayer"; }

    // Fills the card for the clothes id; called once, right after create().
    void displayFileName(const engine::ValueString* id);
    void displayFileName(const std::string& id);

    // The opener, which outlives the card: not owned. Set right after create().
    void setDelegate(DescriptionDelegate* delegate) { delegate_ = delegate; }

    void registerWithTouchDispatcher() override;      // before the page and its back button
    bool onTouchBegan(engine::Touch* touch) override; // closes on a tap outside the card
    void onExit() override;                           // tells the opener

    // What tests and the driver look at (none for what is not there).
    engine::Sprite* getCard() const { return card_; }
    engine::Sprite* getPicture() const { return picture_; }
    engine::Label* getDescriptionLabel() const { return description_; }
    engine::Label* getStatusLabel() const { return status_; }
    const std::string& getPictureName() const { return pictureName_; }

private:
    Layout layout_;
    // Children: the card layer holds them.
    engine::Sprite* card_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Label* description_ = nullptr;
    engine::Label* status_ = nullptr;
    std::string pictureName_;
    DescriptionDelegate* delegate_ = nullptr;
    bool told_ = false;
};
