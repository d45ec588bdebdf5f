#pragma once
// MainLayer: the dressing room, the main screen and hub of the game. It stays at the bottom of
// the scene stack for the rest of the process once the title screen has replaced itself with
// it; the task list, the wardrobe and the diary are pushed over it and popped back to it.
//
// It owns the girl: a stack of sprites in one container (the girl layer) made of her body,
// closed eyes for blinking, a plain base T-shirt, and for each clothes category a main sprite
// (tagged with the category's tag) and up to two sprites for the parts of a garment that lie
// behind the body. changeClothes() loads a picked item into them and orders them in depth; the
// match dictionary (category id -> clothes id) is the outfit she wears, which a task stores as
// its "bestMatch". It also owns the clothes picker (ClothesPicker) and is its panels' delegate, the
// column of buttons (tasks, wardrobe, diary, picker, options with music, help and camera, the
// offer wall and the friends button), the blink, the camera flash and snapshot, and the daily
// login T-shirt. It observes "GetMatch", "CleanClothes", "newClothes" and "receiveTask" for as
// long as it lives. Main thread only.
#include "dressing/ChangeClothesDelegate.h"
#include "dressing/ChangeClothesLayerDown.h"
#include "dressing/ChangeClothesLayerRight.h"
#include "dressing/ClothesCell.h"
#include "dressing/ClothesPicker.h"
#include "dressing/GirlFigure.h"
#include "dressing/MainLayerLayout.h"

#include "app/ScreenSnapshot.h"
#include "app/Layout.h"
#include "platform/base/RefPtr.h"
#include "platform/base/ValueDict.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemSprite.h"
#include "platform/scene/MenuItemToggle.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <array>
#include <span>
#include <string>

class MainLayer : public engine::LayerColor, public ChangeClothesDelegate {
public:
    // Tags and depths of the screen's own children (its layout table, MainLayerLayout.h).
    static constexpr int kBackgroundTag = RoomLayout::kBackgroundTag;
    static constexpr int kTimeBarTag = RoomLayout::kTimeBarTag;
    static constexpr int kButtonLayerTag = MainLayerLayout::kButtonLayerTag;
    static constexpr int kTaskButtonTag = MainLayerLayout::kTaskButton.tag;
    static constexpr int kWardrobeButtonTag = MainLayerLayout::kWardrobeButton.tag;
    static constexpr int kDiaryButtonTag = MainLayerLayout::kDiaryButton.tag;
    static constexpr int kOptionsButtonTag = MainLayerLayout::kOptionsButton.tag;
    static constexpr int kChangeClothesButtonTag = MainLayerLayout::kChangeClothesButton.tag;
    static constexpr int kMusicButtonTag = MainLayerLayout::kMusicOnButton.tag;
    static constexpr int kHelpButtonTag = MainLayerLayout::kHelpButton.tag;
    static constexpr int kCameraButtonTag = MainLayerLayout::kCameraButton.tag;
    static constexpr int kClockZ = MainLayerLayout::kClockZ;
    static constexpr int kDecorZ = RoomLayout::kDecorZ; // time bar, flower, task indicator
    static constexpr int kFlashZ = MainLayerLayout::kFlashZ;
    // The snapshot, in the writable directory; the camera shares it.
    static constexpr const char* kScreenshotFile = ScreenSnapshot::kFile;

    // A new scene with a new main screen in the scene frame; none when its set-up fails.
    static engine::Scene* scene();
    static MainLayer* create();
    bool init() override;
    std::string typeName() const override { return "MainLayer"; }

    // Entry, each time the screen becomes the running one (also when a covering screen is
    // popped): snapshot, achievements, indicators, the first-visit help, the friends button,
    // unused textures purged, the clock, the daily T-shirt and the banner.
    void onEnter() override;

    void showTime(float dt); // the clock

    // Outfit
    // Puts the cell's item on (the cell is selected) or takes it off, with the exclusions of
    // the categories and the depths of the special items; the hair never comes off.
    void changeClothes(ClothesCell* cell) override;
    // The outfit on display: the match dictionary after dropping every category whose main
    // sprite is hidden. None until the first changeClothes on this screen.
    engine::ValueDict* getMatchDic();
    void showTshirt(); // the base T-shirt shows unless a main garment does
    // True when the outfit holds a dress, a coat, a top or a bottom.
    bool haveClothes(const engine::ValueDict* dictionary) const;
    void cleanClothes(); // everything off but the hair ("CleanClothes")
    // "GetMatch": stores the outfit with the task the object describes (a task as a dictionary).
    void saveMatch(engine::Ref* object);
    // True when `id` equals one of the first `count` texts of `values`.
    static bool arrayContains(std::span<const char* const> values, const std::string& id, std::size_t count);
    // Moves the girl to her resting place (centred) or aside for the picker.
    void girlLayerZoom(bool centred, bool animated);

    // Clothes picker (ChangeClothesDelegate and the slides)
    void callClothes(engine::Ref* sender) override;
    void changeclothesClicked(engine::Ref* sender) override;
    void changeClothesLayerDownBackgroundTouched() override;
    void clearLayerDown() override;
    void changeClothesLayerWillShow(bool show);     // the category menu slides in or out
    void changeClothesLayerDownWillShow(bool show); // the item list slides in or out
    bool isPickerOpen() const { return picker_.isOpen(); }
    ClothesPicker::State getPickerState() const { return picker_.state(); }

    // Buttons
    void buttonClicked(engine::Ref* sender);      // tasks, wardrobe, diary
    void settingClicked(engine::Ref* sender);     // folds the settings menu out or in
    void voiceClicked(engine::Ref* sender);       // the music toggle
    void explanationClicked(engine::Ref* sender); // help
    void cameraClicked(engine::Ref* sender);
    void showAppWall(engine::Ref* sender);
    void showLanLanFriends(engine::Ref* sender);
    void playEffect();              // one of the four wardrobe sounds
    bool isMainLayerLoaded() const; // the main screen's help was shown

    // Notifications
    void newClothes(engine::Ref* object);
    void receiveTask(engine::Ref* object);

    // Blinking: twice in every ten seconds the eyes close for half a second.
    void blinkEye(float dt);
    void closeEye();
    void setEyeVisible();

    // Camera
    void flashView(float dt);
    void flashFinished(engine::Node* flash);
    // Saves the screen without its buttons as "screenshot.jpg" in the writable directory, the
    // file written by the platform's worker (ScreenSnapshot); false when nothing could be drawn.
    // A failed write shows when the picture is to be shared: nothing is shared then.
    bool screenshot();

    // Daily login T-shirt messages, each run once 2 s after the entry that granted the day.
    void showTshirtTips();
    void showTshirtTipsNoClothes();

    // What tests and the driver look at.
    GirlFigure* getGirlLayer() const { return girl_; }
    engine::Sprite* getMainSprite(int tag) const; // the category's main sprite
    engine::Sprite* getSecondPart(int tag) const; // none for top, bottom and socks
    engine::Sprite* getDressThirdPart() const { return girl_->getDressThirdPart(); }
    engine::Sprite* getBaseTshirt() const { return girl_->getBaseTshirt(); }
    engine::Sprite* getClosedEyes() const { return girl_->getClosedEyes(); }
    engine::Layer* getButtonLayer() const { return buttonLayer_; }
    engine::Menu* getSettingsMenu() const { return settingsMenu_; }
    engine::MenuItemToggle* getMusicToggle() const { return musicToggle_; }
    engine::MenuItemSprite* getOfferWallItem() const { return offerWallItem_; }
    engine::MenuItemSprite* getFriendsItem() const { return friendsItem_; }
    engine::Sprite* getFriendsBadge() const { return friendsBadge_; }
    engine::Sprite* getNewClothesIndicator() const { return newClothesIndicator_; }
    engine::Sprite* getTaskIndicator() const { return taskIndicator_; }
    ChangeClothesLayerRight* getCategoryLayer() const { return picker_.getCategoryLayer(); }
    ChangeClothesLayerDown* getItemListLayer() const { return picker_.getItemListLayer(); }
    bool isCameraBusy() const { return cameraBusy_; }
    float getGirlOffset() const { return girlOffset_; }
    float getGirlScale() const { return s_; }
    // The hidden offset of a picker panel: slid right, mostly off screen.
    engine::Vec2 pickerHiddenOffset() const { return picker_.hiddenOffset(); }

protected:
    ~MainLayer() override;

private:
    void buildGirl();
    void buildButtons();
    void observeNotifications();
    void dailyLoginReward();
    void addHelp(); // the main screen's help overlay

    Layout layout_;
    float s_ = 1;          // the girl's uniform scale
    float girlOffset_ = 0; // lowers her on windows taller than the design

    GirlFigure* girl_ = nullptr;              // a child: the screen holds her
    engine::RefPtr<engine::ValueDict> match_; // the outfit; none until the first change

    // The room and its buttons (children of the screen).
    engine::Sprite* background_ = nullptr;
    engine::Sprite* flower_ = nullptr;
    engine::Sprite* taskIndicator_ = nullptr;
    engine::Sprite* newClothesIndicator_ = nullptr;
    engine::Label* clock_ = nullptr;
    engine::Layer* buttonLayer_ = nullptr;
    engine::Menu* settingsMenu_ = nullptr;
    engine::MenuItemToggle* musicToggle_ = nullptr;
    engine::MenuItemSprite* offerWallItem_ = nullptr;
    engine::MenuItemSprite* friendsItem_ = nullptr;
    engine::Sprite* friendsBadge_ = nullptr;

    ClothesPicker picker_; // its panels are children of the screen

    bool buttonsEnabled_ = false; // a button may push a screen; set on entry
    bool eyeFlag_ = false;        // the closed eyes' visibility after a blink
    bool cameraBusy_ = false;
    bool cameraShotSaved_ = false;         // the camera's snapshot is there to share
    int flashOpacity_ = 255;               // the flash's opacity at its next step
    engine::RefPtr<engine::Sprite> flash_; // while a flash runs
    ScreenSnapshot snapshot_;
    int loginDays_ = 0; // the streak the pending message tells
};

// Equality of two outfits: the same categories with the same clothes ids, in any order. An
// empty or missing outfit equals nothing.
bool isCCDictionaryEqual(const engine::ValueDict* a, const engine::ValueDict* b);
