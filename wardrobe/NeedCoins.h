#pragma once
// NeedCoins: the coin shortfall dialog ("not enough coins: get free ones?"), opened by the
// wardrobe pages when the player cannot afford the item tapped and the host offers its offer
// walls. Yes opens the offer-wall panel (AppWallLayer) over the page, at the dialog's own
// z-order in the same parent; yes and no both tell the page through GetCoinsDelegate, once:
// the dialog answers only while armed and disarms at the first answer, so two buttons hit in
// one frame give one answer. It is served before everything else on the page, claims every
// touch but those on its buttons and leaves those to its own menu, served first. Main thread only.
#include "wardrobe/ConfirmationDialog.h"

class GetCoinsDelegate {
public:
    virtual ~GetCoinsDelegate() = default;
    virtual void coinsBack() = 0;
};

class NeedCoins : public ConfirmationDialog {
public:
    static constexpr const char* kPanelPicture = ConfirmationDialogLayout::kShortfallPanel;
    static constexpr int kOfferWallZ = 6; // the page's dialogs' z-order

    static NeedCoins* create();
    bool init() override;
    std::string typeName() const override { return "NeedCoins"; }

    // The opener, which outlives the dialog: not owned. Set right after create().
    void setDelegate(GetCoinsDelegate* delegate) { delegate_ = delegate; }
    GetCoinsDelegate* getDelegate() const { return delegate_; }
    bool isArmed() const { return armed_; }

    // The buttons' call-backs; public so that a test can hit both in one frame.
    void yes(engine::Ref* sender) override;
    void no(engine::Ref* sender) override;

private:
    // Disarms, tells the opener and removes the dialog.
    void answer();

    GetCoinsDelegate* delegate_ = nullptr;
    bool armed_ = false;
};
