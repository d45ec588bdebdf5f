#pragma once
// ClothesAction: the purchase confirmation ("buy this for its price?"), opened by the wardrobe
// pages when the player can afford the item tapped. Yes plays the coin sound and lets the page
// carry out the purchase; no only answers. Either way the page hears exactly one answer
// through ClothesActionDelegate, and the dialog then removes itself. It is served before the
// page's back button and claims every touch, so nothing under it reacts. Main thread only.
#include "wardrobe/ConfirmationDialog.h"

class ClothesActionDelegate {
public:
    virtual ~ClothesActionDelegate() = default;
    virtual void clothesActionYES() = 0;
    virtual void clothesActionNO() = 0;
};

class ClothesAction : public ConfirmationDialog {
public:
    static constexpr const char* kPanelPicture = ConfirmationDialogLayout::kPurchasePanel;
    static constexpr const char* kCoinSound = "jinbi.wav";

    static ClothesAction* create();
    bool init() override;
    std::string typeName() const override { return "ClothesAction"; }

    // The opener, which outlives the dialog: not owned. None is tolerated.
    void setDelegate(ClothesActionDelegate* delegate) { delegate_ = delegate; }
    ClothesActionDelegate* getDelegate() const { return delegate_; }

protected:
    void yes(engine::Ref* sender) override;
    void no(engine::Ref* sender) override;

private:
    ClothesActionDelegate* delegate_ = nullptr;
};
