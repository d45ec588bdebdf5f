#pragma once
// NoSacle: the not-for-sale notice, opened by the wardrobe pages for an item that cannot be
// bought. A panel and no buttons: a tap on the panel leaves it up, a tap anywhere else closes
// it, and its exit tells the page through NoSacleDelegate, once. It sits at the full screens'
// priority and claims every touch, so only the page's back button, served earlier, still works
// under it. Main thread only.
#include "wardrobe/ConfirmationDialog.h"

class NoSacleDelegate {
public:
    virtual ~NoSacleDelegate() = default;
    virtual void nosaleBack() = 0;
};

class NoSacle : public ConfirmationDialog {
public:
    static constexpr const char* kPanelPicture = ConfirmationDialogLayout::kNotForSalePanel;

    static NoSacle* create();
    bool init() override;
    std::string typeName() const override { return "NoSacle"; }

    // The opener, which outlives the dialog: not owned. Set right after create().
    void setDelegate(NoSacleDelegate* delegate) { delegate_ = delegate; }
    NoSacleDelegate* getDelegate() const { return delegate_; }

    bool onTouchBegan(engine::Touch* touch) override; // closes on a tap outside the panel
    void onExit() override;                           // tells the opener

private:
    NoSacleDelegate* delegate_ = nullptr;
    bool told_ = false;
};
