#pragma once
// ClothespressMenuLayer: the wardrobe's first screen, pushed by the dressing room's wardrobe
// button: eight hangers on a rack, one for each clothes category, each with its category's
// picture beside it, the coin balance and the back button. A tapped hanger swings (left,
// middle, right, middle, a frame every 0.1 s) and then the pages of its category are pushed
// over this screen with a cross-fade; the back button pops back to the dressing room. While it
// is the running screen it shows the balance current ("addMoney") and the task-in-progress tag
// when a task is accepted. It takes no swipes: only its buttons react. Main thread only.
#include "app/GestureLayer.h"
#include "app/Layout.h"

#include "platform/scene/Label.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <string>

class ClothespressMenuLayer : public GestureLayer {
public:
    static constexpr int kCategories = 8;
    static constexpr int kCoinLabelTag = 1;
    static constexpr const char* kSwingKey = "yijiastep";
    static constexpr float kFadeSeconds = 0.3f;

    // A new scene with a new menu in the scene frame; none when its set-up fails.
    static engine::Scene* scene();
    static ClothespressMenuLayer* create();
    bool init() override;
    std::string typeName() const override { return "ClothespressMenuLayer"; }

    // Entry: the task tag, the balance (and its observer), the clock. Exit: the observer goes.
    void onEnter() override;
    void onExit() override;

    void refreshMoneyLabel();                        // also the observer of "addMoney"
    void callClothespressLayer(engine::Ref* sender); // a hanger: swing, then its category's pages
    void yijiastep(float dt);                        // one frame of the swing
    void back(engine::Ref* sender);
    void showTime(float dt);

    // What tests and the driver look at.
    engine::MenuItemImage* getHanger(int category) const { return hangers_.at(std::size_t(category)); }
    engine::Sprite* getCategoryPicture(int category) const { return pictures_.at(std::size_t(category)); }
    engine::MenuItemImage* getBackButton() const { return backButton_; }
    engine::Sprite* getMask() const { return mask_; }
    engine::Sprite* getTaskIndicator() const { return taskIndicator_; }
    engine::Label* getCoinLabel() const { return coinLabel_; }
    int getChosenCategory() const { return chosen_; }

protected:
    ~ClothespressMenuLayer() override;

private:
    Layout layout_;
    // Children: the screen holds them.
    engine::Sprite* mask_ = nullptr;
    engine::Sprite* taskIndicator_ = nullptr;
    engine::Label* coinLabel_ = nullptr;
    engine::Label* clock_ = nullptr;
    engine::MenuItemImage* backButton_ = nullptr;
    std::array<engine::MenuItemImage*, kCategories> hangers_{};
    std::array<engine::Sprite*, kCategories> pictures_{};

    engine::MenuItemImage* selected_ = nullptr; // the hanger swinging
    int swingFrame_ = 1;                        // 1 ... 5; the pages come at 5
    int chosen_ = 0;                            // category position 0 ... 7
};
