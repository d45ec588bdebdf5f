#pragma once
// ClothespressLayer: the wardrobe's pages of one clothes category, pushed by the category menu.
// Twelve slots to a page on a rack of three rows of four hangers, cheapest first; each slot
// shows the item's icon (darkened under a question mark while not owned) and under it its
// price, the owned text or the not-for-sale text. A swipe turns the page: the old page, drawn
// once into a picture, slides out while the new one slides in, and then every hanger swings.
// A tap on a hanger swings it and, by the item, opens the description card (owned), the
// not-for-sale notice, the purchase confirmation (affordable) or, when the host offers its
// offer walls, the coin shortfall dialog; each of them answers once, which makes the page
// react again. Confirming a purchase makes the item owned, then takes its price from the
// balance, and announces the new clothes ("newClothes"). The back button pops back to the menu.
//
// Touches: the layer claims each touch (unless a dialog is up) at the full screens' priority
// and hit-tests on its own: the hangers' rectangles are where the hangers are drawn in the
// window, whatever its size. The back button's menu is served before the layer, and before
// the not-for-sale notice, so it works under that notice and under nothing else.
// Main thread only.
#include "app/GestureLayer.h"
#include "app/Layout.h"
#include "wardrobe/ClothesAction.h"
#include "wardrobe/DescriptionLayer.h"
#include "wardrobe/NeedCoins.h"
#include "wardrobe/NoSacle.h"
#include "wardrobe/WardrobeLayout.h"

#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/base/ValueString.h"
#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

class ClothespressLayer : public GestureLayer,
                          public ClothesActionDelegate,
                          public GetCoinsDelegate,
                          public DescriptionDelegate,
                          public NoSacleDelegate {
public:
    static constexpr int kSlots = WardrobeLayout::Page::kSlots;
    static constexpr int kCoinLabelTag = 1;
    static constexpr int kPageLabelTag = 2;
    static constexpr const char* kSwingKey = "step";
    static constexpr const char* kOfferWallParam = "JFQ";
    static constexpr const char* kNoOfferWall = "0,0,0,0";

    // A new scene with the pages of `category` (0 ... 7) in the scene frame; none when the
    // layer's set-up fails.
    static engine::Scene* sceneWithTag(int category);
    static ClothespressLayer* create();
    bool init() override;
    std::string typeName() const override { return "ClothespressLayer"; }

    // Entry: the balance (and its observer), the page label, the clock. Exit: every schedule
    // and the observer go.
    void onEnter() override;
    void onExit() override;

    // Pages
    void loadClothes(int category); // the category's icons and ids, page 1
    void refreshClothes();          // the slots of the current page
    int getPages() const;           // ceil(ids / 12)
    std::string getPagesString() const;
    void refreshPageLabel();
    void refreshMoneyLabel(); // also the observer of "addMoney"
    // The slide: the old page leaves to the left (forward) or the right while the new one
    // comes in from the other side. Called before the container is redrawn for the new page.
    void changeBackgroundSpriteFromRightToLeft(bool forward);
    void callBack(); // the slide's end: every hanger swings

    // Hangers
    void yijiaanimate(engine::Ref* sender);
    void step(float dt);
    void buyClothes(engine::Ref* sender); // a hanger was tapped
    void back(engine::Ref* sender);
    void showTime(float dt);

    // Touches
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void touchInItem(engine::Touch* touch);

    // Answers of the card and the dialogs
    void clothesActionYES() override;
    void clothesActionNO() override;
    void coinsBack() override;
    void descriptionBack() override;
    void nosaleBack() override;

    // What tests and the driver look at.
    int getCurrentPage() const { return page_; }
    int getCategory() const { return category_; }
    bool isSliding() const { return sliding_; }
    bool isDialogOpen() const { return dialogOpen_; }
    const engine::ValueArray* getIdList() const { return ids_.get(); }
    // A hanger's hit rectangle in window points (y up): where it is drawn now.
    engine::Rect getSlotRect(int slot) const;
    engine::Rect getBackRect() const;
    engine::MenuItemImage* getHanger(int slot) const { return hangers_.at(std::size_t(slot)); }
    engine::Sprite* getIcon(int slot) const { return icons_.at(std::size_t(slot)); }
    engine::Sprite* getQuestionMark(int slot) const { return marks_.at(std::size_t(slot)); }
    engine::Label* getPriceLabel(int slot) const { return prices_.at(std::size_t(slot)); }
    engine::Label* getCoinLabel() const { return coinLabel_; }
    engine::Label* getPageLabel() const { return pageLabel_; }
    engine::MenuItemImage* getBackButton() const { return backButton_; }
    engine::Sprite* getMask() const { return mask_; }
    engine::Sprite* getPageContainer() const { return container_; }
    engine::Sprite* getOldPageImage() const { return oldPage_; }

protected:
    ~ClothespressLayer() override;

private:
    // The item shown in `slot` on the current page, or none past the end of the list.
    const engine::ValueString* idInSlot(int slot) const;
    void fillSlot(int slot, bool fullColourRule);
    void showOwned(int slot);
    void openDialog(engine::Layer* dialog);

    Layout layout_;
    float maskH_ = 0;
    // Children: the screen holds them.
    engine::Sprite* mask_ = nullptr;
    engine::Sprite* container_ = nullptr; // everything of the page
    engine::Sprite* oldPage_ = nullptr;   // the old page's picture while it slides out
    engine::Label* clock_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* pageLabel_ = nullptr;
    engine::MenuItemImage* backButton_ = nullptr;
    std::array<engine::MenuItemImage*, kSlots> hangers_{};
    std::array<engine::Sprite*, kSlots> icons_{};
    std::array<engine::Sprite*, kSlots> marks_{};
    std::array<engine::Label*, kSlots> prices_{};

    engine::RefPtr<engine::ValueArray> ids_; // the category's ids, cheapest first
    // The old page's picture, kept for the next slide: a target costs more to make than to clear.
    engine::RefPtr<engine::RenderTexture> pageTarget_;
    int page_ = 1;
    int pageCount_ = 0;
    int category_ = 0;
    int tappedColumn_ = 0;
    int selectedSlot_ = 0;
    engine::MenuItemImage* selected_ = nullptr; // the hanger that swings alone
    int swingFrame_ = 1;
    bool swingAll_ = false;
    bool sliding_ = false;
    bool dialogOpen_ = false;
};
