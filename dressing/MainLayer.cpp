#include "dressing/MainLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/TextHelpers.h"
#include "bridge/AndroidHelper.h"
#include "bridge/AppWallLayer.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/NTask.h"
#include "data/NotificationNames.h"
#include "data/SettingsKeys.h"
#include "dressing/ClothesCategory.h"
#include "help/HelperLayer.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/DelayTime.h"
#include "platform/actions/EaseInOut.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/audio/Audio.h"
#include "platform/base/LocalClock.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/Random.h"
#include "platform/base/ValueArray.h"
#include "platform/director/Director.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/RenderTexture.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <array>

namespace {

const engine::Vec2 kTopLeft{0, 1};
const engine::Vec2 kTopRight{1, 1};
const engine::Vec2 kCentre{0.5f, 0.5f};

// The girl, in design points (top-left corners, or the top-right corners of anchor (1, 1)).
constexpr const char* kBodyPicture = "D_lanlan-hd.png";
constexpr const char* kClosedEyesPicture = "biyan-hd.png";
constexpr const char* kBaseTshirtPicture = "jichuchangT-hd.png";
constexpr const char* kDefaultHairMain = "1055-1-hd.png";
constexpr const char* kDefaultHairSecond = "1055-2-hd.png";
constexpr engine::Vec2 kBodyAt{121, 121};
constexpr engine::Vec2 kClosedEyesAt{290, 175};
constexpr engine::Vec2 kBaseTshirtAt{338, 242};
constexpr engine::Vec2 kDefaultHairAt{386, 94};
// How far the girl steps left (in design points) to make room for the picker.
constexpr float kGirlAsideX = -64;
// Half the design width: the girl offset is the design's half width times the scales' gap.
constexpr float kGirlOffsetFactor = 320;

// Depths inside the girl layer: higher is in front, negative behind the body (0).
constexpr int kBodyZ = 0;
constexpr int kBaseTshirtZ = 2;
constexpr int kHairZ = 8;
constexpr int kDressZ = 6;
constexpr int kCoatZ = 7;
constexpr int kTopZ = 5;
constexpr int kBottomZ = 4;
constexpr int kSocksZ = 1;
constexpr int kShoesZ = 3;
constexpr int kAccessoryZ = 9;
// The special depths of single items.
constexpr int kAccessoryUnderHairZ = 7;
constexpr int kAccessoryBehindAllZ = -10;
constexpr int kAccessoryInFrontZ = 11;
constexpr int kAnkletZ = 1;      // 8067: in front of the socks, behind the shoes
constexpr int kLowBottomZ = 2;   // behind the shoes
constexpr int kHighBottomZ = 10; // 5039: over the hair and the accessories

// Accessories drawn under the hair: a numeric range and single ids.
constexpr int kUnderHairFirst = 8049;
constexpr int kUnderHairLast = 8058;
constexpr std::array<const char*, 15> kUnderHair = {
    "8001", "8002", "8005", "8008", "8009", "8010", "8011", "8013",
    "8015", "8017", "8019", "8020", "8021", "8024", "8026",
};
constexpr std::array<const char*, 2> kBehindAll = {"8023", "8027"};
constexpr std::array<const char*, 8> kInFront = {
    "8059", "8061", "8062", "8063", "8064", "8065", "8066", "8068",
};
constexpr const char* kAnklet = "8067";
constexpr std::array<const char*, 2> kLowBottoms = {"5005", "5008"};
constexpr const char* kHighBottom = "5039";

// The categories that count as a main garment: with one on, the base T-shirt hides.
constexpr std::array<int, 4> kMainGarments = {ClothesTagDress, ClothesTagCoat, ClothesTagTop,
                                              ClothesTagBottom};

// The room, in design points.
constexpr const char* kBackgroundPicture = "M_beijing-hd.png";
constexpr const char* kTimeBarPicture = "M_shijianlan-hd.png";
constexpr engine::Vec2 kTimeBarAt{320, 30};
constexpr const char* kFlowerPicture = "M_hua-hd.png";
constexpr engine::Vec2 kFlowerAt{30, 20}; // times the uniform scale, from the top-left
constexpr float kFlowerTurnSeconds = 1.5f;
constexpr const char* kTaskIndicatorPicture = "M_renwuing-hd.png";
constexpr engine::Vec2 kTaskIndicatorAt{138, 2};
constexpr const char* kNewClothesPicture = "M_gantanhao-hd.png";
constexpr engine::Vec2 kNewClothesAt{484, 703};

// The buttons, in design points (top-left corners).
constexpr const char* kButtonFramePicture = "M_kuang-hd.png";
constexpr engine::Vec2 kButtonFrameAt{362, 35};
constexpr float kButtonFrameStretchY = 1.6f;
struct ButtonArt {
    const char* normal;
    const char* pressed;
    engine::Vec2 at;
};
constexpr ButtonArt kTaskButton{"M_renwu-hd.png", "M_renwu_effct-hd.png", {384, 124}};
constexpr ButtonArt kWardrobeButton{"M_yichu-hd.png", "M_yichu_effect-hd.png", {379, 232}};
constexpr ButtonArt kDiaryButton{"M_riji-hd.png", "M_riji_effect-hd.png", {377, 334}};
constexpr ButtonArt kOptionsButton{"M_xuanxiang-hd.png", "M_xuanxiang_effect-hd.png", {527, 811}};
constexpr ButtonArt kChangeClothesButton{"M_vestiro-hd.png", "M_vestiro_effect-hd.png", {522, 702}};
constexpr ButtonArt kMusicOnButton{"M_yinyue-hd.png", "M_yinyue_effect-hd.png", {445, 823}};
constexpr ButtonArt kMusicOffButton{"M_yinyue_off-hd.png", "M_yinyue_effect-hd.png", {445, 823}};
constexpr ButtonArt kHelpButton{"M_shuoming-hd.png", "M_shuoming_effect-hd.png", {285, 823}};
constexpr ButtonArt kCameraButton{"M_xiangji-hd.png", "M_xiangji_effect-hd.png", {365, 823}};
constexpr const char* kOfferWallPicture = "free-coins-hd.png";
constexpr engine::Vec2 kOfferWallAt{385, 434};
constexpr const char* kFriendsPicture = "lanlan-friends.png";
constexpr engine::Vec2 kFriendsAt{385, 534};
constexpr std::uint8_t kPressedOpacity = 128; // the pressed look of the two host buttons
constexpr const char* kFriendsBadgePicture = "tips.png";
constexpr float kFriendsBadgeScale = 0.8f;
constexpr float kFriendsBadgeLargeTabletScale = 0.4f; // times the uniform scale
constexpr engine::Vec2 kFriendsBadgeAt{0.85f, 0.7f};  // of the button's picture

// Sounds.
constexpr const char* kClickSound = "anjianyin.wav";
constexpr const char* kSlideSound = "huadongyin.wav";
constexpr const char* kCameraSound = "camera_click.wav";
constexpr const char* kWardrobeSoundFormat = "buy%d.mp3";

// Host commands and parameters.
constexpr const char* kShowBanner = "showBanner";
constexpr const char* kShowMoregames = "showMoregames";
constexpr const char* kOfferWallParam = "JFQ";
constexpr const char* kNoOfferWall = "0,0,0,0";
constexpr const char* kMoregamesParam = "moregames";
constexpr const char* kMoregamesOn = "1";

// Timing.
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlideRate = 2.0f;
constexpr float kBlinkInterval = 10.0f;
constexpr float kFirstBlinkDelay = 2.0f;
constexpr float kSecondBlinkDelay = 7.0f;
constexpr float kEyesClosedSeconds = 0.5f;
constexpr float kFlashInterval = 0.05f;
constexpr int kFlashStep = 70;
constexpr float kRewardMessageDelay = 2.0f;
constexpr float kSceneFadeSeconds = 0.3f;

// The daily T-shirt: day n of the streak gives 4200 + n, for seven days.
constexpr int kTshirtBaseId = 4200;
constexpr int kTshirtDaysMax = 7;
constexpr const char* kRewardMessageFormat = "连续登陆第%d天,获得T恤一件";
constexpr const char* kStreakMessageFormat = "连续登陆第%d天";

engine::SettingsStore& settings()
{
    return engine::SettingsStore::shared();
}

DicManager* store()
{
    return DicManager::shareDicManager();
}

// Gives the sprite the whole of the named picture; a missing picture (logged by the cache)
// leaves the sprite showing nothing rather than the garment it showed before.
void setWholeImage(engine::Sprite* sprite, const std::string& picture)
{
    engine::Texture* texture = engine::TextureCache::shared().addImage(picture);
    sprite->setTexture(texture);
    const engine::Size size = texture ? texture->contentSize() : engine::Size();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// A sprite of the picture, or an empty one when it is missing (logged by the cache), so that
// the screen's structure never depends on its art.
engine::Sprite* spriteOrEmpty(const std::string& picture)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite : engine::Sprite::create();
}

} // namespace

engine::RefPtr<HuabianLayer> MainLayer::huabian;

engine::Scene* MainLayer::scene()
{
    MainLayer* layer = create();
    if (!layer) {
        return nullptr;
    }
    return SceneFrame::createScene(layer, SceneFrame::kFillerOverScreen, &huabian);
}

MainLayer* MainLayer::create()
{
    return engine::createWithInit<MainLayer>();
}

bool MainLayer::init()
{
    if (!engine::LayerColor::initWithColor({255, 255, 255, 255})) {
        return false;
    }
    layout_ = Layout::current();
    s_ = layout_.uniformScale();
    girlOffset_ = layout_.sx < layout_.sy ? (layout_.sy - layout_.sx) * kGirlOffsetFactor : 0;

    clock_ = ClockLabel::addTo(this, kClockZ);
    ClockLabel::scheduleShowTime(this, [this](float dt) { showTime(dt); });

    background_ = spriteOrEmpty(kBackgroundPicture);
    background_->setAnchorPoint(kTopLeft);
    background_->setPosition(0, layout_.height);
    background_->setScale(layout_.sx, layout_.sy);
    addChild(background_, 0, kBackgroundTag);

    engine::Sprite* timeBar = spriteOrEmpty(kTimeBarPicture);
    timeBar->setAnchorPoint(kCentre);
    timeBar->setPosition(layout_.design(kTimeBarAt.x, kTimeBarAt.y));
    timeBar->setScale(layout_.sx, layout_.sy);
    addChild(timeBar, kDecorZ, kTimeBarTag);

    flower_ = spriteOrEmpty(kFlowerPicture);
    flower_->setAnchorPoint(kCentre);
    flower_->setPosition(kFlowerAt.x * s_, layout_.height - kFlowerAt.y * s_);
    flower_->setScale(s_);
    addChild(flower_, kDecorZ);
    flower_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kFlowerTurnSeconds, 360)));

    taskIndicator_ = spriteOrEmpty(kTaskIndicatorPicture);
    taskIndicator_->setAnchorPoint(kTopRight);
    taskIndicator_->setPosition(kTaskIndicatorAt.x * layout_.sx,
                                layout_.height - kTaskIndicatorAt.y * layout_.sy);
    taskIndicator_->setScale(layout_.sx, layout_.sy);
    taskIndicator_->setVisible(store()->isTasking());
    addChild(taskIndicator_, kDecorZ);

    buildGirl();
    buildButtons();

    newClothesIndicator_ = spriteOrEmpty(kNewClothesPicture);
    newClothesIndicator_->setAnchorPoint(kTopLeft);
    newClothesIndicator_->setPosition(layout_.design(kNewClothesAt.x, kNewClothesAt.y));
    newClothesIndicator_->setScale(layout_.sx, layout_.sy);
    newClothesIndicator_->setVisible(settings().getBool(SettingsKeys::kGantanhao));
    addChild(newClothesIndicator_);

    buildPicker();

    // The music toggle shows "off" after a restart with the sound switched off; the music the
    // title screen started must then not play on under it.
    if (settings().getBool(SettingsKeys::kCloseAudio)) {
        engine::Audio::shared().pauseBackgroundMusic();
    }

    schedule([this](float dt) { blinkEye(dt); }, "blinkEye", kBlinkInterval);
    observeNotifications();
    return true;
}

MainLayer::~MainLayer()
{
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    center.removeObserver(this, NotificationNames::kGetMatch);
    center.removeObserver(this, NotificationNames::kCleanClothes);
    center.removeObserver(this, NotificationNames::kNewClothes);
    center.removeObserver(this, NotificationNames::kReceiveTask);
}

engine::Sprite* MainLayer::addGirlSprite(const char* picture, const engine::Vec2& anchor,
                                         const engine::Vec2& design, bool visible, int tag, int z)
{
    engine::Sprite* sprite = picture ? spriteOrEmpty(picture) : engine::Sprite::create();
    sprite->setAnchorPoint(anchor);
    if (picture) {
        sprite->setPosition(girlPoint(design.x, design.y));
    }
    sprite->setScale(s_);
    sprite->setVisible(visible);
    girl_->addChild(sprite, z, tag);
    return sprite;
}

void MainLayer::buildGirl()
{
    girl_ = engine::Sprite::create();
    girl_->setAnchorPoint(kTopRight);
    girl_->setPosition(1, 1 - girlOffset_);
    addChild(girl_, 0);

    // The order of arrival breaks ties of equal depth, so it is part of the picture.
    constexpr int none = engine::kNodeTagInvalid;
    const engine::Vec2 unset;
    body_ = addGirlSprite(kBodyPicture, kTopLeft, kBodyAt, true, none, kBodyZ);
    closedEyes_ = addGirlSprite(kClosedEyesPicture, kTopRight, kClosedEyesAt, false, none, kBodyZ);
    tshirt_ = addGirlSprite(kBaseTshirtPicture, kTopRight, kBaseTshirtAt, true, none, kBaseTshirtZ);
    addGirlSprite(kDefaultHairMain, kTopRight, kDefaultHairAt, true, ClothesTagHair, kHairZ);
    hairSecond_ = addGirlSprite(kDefaultHairSecond, kTopRight, kDefaultHairAt, true, none, -kHairZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagCoat, kCoatZ);
    coatSecond_ = addGirlSprite(nullptr, kTopRight, unset, false, none, -kCoatZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagBottom, kBottomZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagShoes, kShoesZ);
    shoesSecond_ = addGirlSprite(nullptr, kTopRight, unset, false, none, -kShoesZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagTop, kTopZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagAccessory, kAccessoryZ);
    accessorySecond_ = addGirlSprite(nullptr, kTopRight, unset, false, none, -kAccessoryZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagSocks, kSocksZ);
    addGirlSprite(nullptr, kTopRight, unset, false, ClothesTagDress, kDressZ);
    dressSecond_ = addGirlSprite(nullptr, kTopRight, unset, false, none, -kDressZ);
    dressThird_ = addGirlSprite(nullptr, kTopRight, unset, false, none, -kDressZ);
}

engine::Sprite* MainLayer::getMainSprite(int tag) const
{
    return dynamic_cast<engine::Sprite*>(girl_->getChildByTag(tag));
}

engine::Sprite* MainLayer::getSecondPart(int tag) const
{
    switch (tag) {
    case ClothesTagHair: return hairSecond_;
    case ClothesTagDress: return dressSecond_;
    case ClothesTagCoat: return coatSecond_;
    case ClothesTagShoes: return shoesSecond_;
    case ClothesTagAccessory: return accessorySecond_;
    default: return nullptr;
    }
}

void MainLayer::buildButtons()
{
    buttonLayer_ = engine::Layer::create();
    addChild(buttonLayer_, 0, kButtonLayerTag);

    engine::Sprite* frame = spriteOrEmpty(kButtonFramePicture);
    frame->setAnchorPoint(kTopLeft);
    frame->setPosition(layout_.design(kButtonFrameAt.x, kButtonFrameAt.y));
    frame->setScale(layout_.sx, kButtonFrameStretchY * layout_.sy);
    buttonLayer_->addChild(frame);

    auto place = [this](engine::MenuItem* item, const engine::Vec2& at, int tag) {
        item->setAnchorPoint(kTopLeft);
        item->setPosition(layout_.design(at.x, at.y));
        item->setScale(layout_.sx, layout_.sy);
        if (tag != engine::kNodeTagInvalid) {
            item->setTag(tag);
        }
        return item;
    };
    auto button = [&](const ButtonArt& art, int tag, engine::MenuCallback callback) {
        engine::MenuItem* item = engine::MenuItemImage::create(art.normal, art.pressed, std::move(callback));
        return place(item, art.at, tag);
    };
    // The host's buttons have no pressed picture: the same one at half opacity.
    auto hostButton = [&](const char* picture, const engine::Vec2& at, engine::MenuCallback callback) {
        engine::Sprite* pressed = spriteOrEmpty(picture);
        pressed->setOpacity(kPressedOpacity);
        auto* item = engine::MenuItemSprite::create(spriteOrEmpty(picture), pressed, std::move(callback));
        place(item, at, engine::kNodeTagInvalid);
        return item;
    };

    const engine::MenuCallback pushScreen = [this](engine::Ref* s) { buttonClicked(s); };
    engine::MenuItem* tasks = button(kTaskButton, kTaskButtonTag, pushScreen);
    engine::MenuItem* wardrobe = button(kWardrobeButton, kWardrobeButtonTag, pushScreen);
    engine::MenuItem* diary = button(kDiaryButton, kDiaryButtonTag, pushScreen);
    offerWallItem_ = hostButton(kOfferWallPicture, kOfferWallAt, [this](engine::Ref* s) { showAppWall(s); });
    friendsItem_ = hostButton(kFriendsPicture, kFriendsAt, [this](engine::Ref* s) { showLanLanFriends(s); });

    if (AndroidHelper::getParam(kOfferWallParam) == kNoOfferWall) {
        offerWallItem_->setVisible(false);
        offerWallItem_->setEnabled(false);
    }
    friendsItem_->setVisible(false);
    friendsItem_->setEnabled(false);
    friendsBadge_ = spriteOrEmpty(kFriendsBadgePicture);
    friendsBadge_->setScale(layout_.isLargeTablet() ? s_ * kFriendsBadgeLargeTabletScale
                                                    : kFriendsBadgeScale);
    const engine::Node* friendsPicture = friendsItem_->getNormalImage();
    const engine::Size friendsSize = friendsPicture ? friendsPicture->getContentSize() : engine::Size();
    friendsBadge_->setPosition(kFriendsBadgeAt.x * friendsSize.width, kFriendsBadgeAt.y * friendsSize.height);
    const int today = engine::LocalClock::shared().dayOfYear();
    friendsBadge_->setVisible(settings().getInt(SettingsKeys::kTipsDate) != today);
    friendsItem_->addChild(friendsBadge_);

    engine::Menu* mainMenu =
        engine::Menu::createWithItems({tasks, wardrobe, diary, offerWallItem_, friendsItem_});
    mainMenu->setPosition(0, 0);
    buttonLayer_->addChild(mainMenu);

    engine::Menu* optionsMenu = engine::Menu::createWithItems(
        {button(kOptionsButton, kOptionsButtonTag, [this](engine::Ref* s) { settingClicked(s); })});
    optionsMenu->setPosition(0, 0);
    buttonLayer_->addChild(optionsMenu);

    engine::Menu* changeMenu = engine::Menu::createWithItems({button(
        kChangeClothesButton, kChangeClothesButtonTag, [this](engine::Ref* s) { changeclothesClicked(s); })});
    changeMenu->setPosition(0, 0);
    buttonLayer_->addChild(changeMenu);

    // The toggle calls back itself; its two items only show.
    engine::MenuItem* musicOn =
        engine::MenuItemImage::create(kMusicOnButton.normal, kMusicOnButton.pressed, {});
    engine::MenuItem* musicOff =
        engine::MenuItemImage::create(kMusicOffButton.normal, kMusicOffButton.pressed, {});
    musicToggle_ =
        engine::MenuItemToggle::create([this](engine::Ref* s) { voiceClicked(s); }, {musicOn, musicOff});
    place(musicToggle_, kMusicOnButton.at, kMusicButtonTag);
    if (settings().getBool(SettingsKeys::kCloseAudio)) {
        musicToggle_->setSelectedIndex(1);
    }
    engine::MenuItem* help =
        button(kHelpButton, kHelpButtonTag, [this](engine::Ref* s) { explanationClicked(s); });
    engine::MenuItem* camera =
        button(kCameraButton, kCameraButtonTag, [this](engine::Ref* s) { cameraClicked(s); });
    settingsMenu_ = engine::Menu::createWithItems({musicToggle_, help, camera});
    settingsMenu_->setPosition(0, 0);
    settingsMenu_->setVisible(false);
    buttonLayer_->addChild(settingsMenu_);
}

void MainLayer::buildPicker()
{
    itemList_ = ChangeClothesLayerDown::create();
    categoryLayer_ = ChangeClothesLayerRight::create();
    itemList_->setDelegate(this);
    categoryLayer_->setDelegate(this);
    itemList_->setPosition(pickerHiddenOffset());
    categoryLayer_->setPosition(pickerHiddenOffset());
    // The list first, so that the category menu is drawn over it.
    addChild(itemList_);
    addChild(categoryLayer_);
    itemList_->setVisible(false);
    categoryLayer_->setVisible(false);
    categoryLayer_->menuTouch(false);
}

void MainLayer::observeNotifications()
{
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    center.addObserver(this, NotificationNames::kGetMatch,
                       [this](engine::Ref* object) { saveMatch(object); });
    center.addObserver(this, NotificationNames::kCleanClothes, [this](engine::Ref*) { cleanClothes(); });
    center.addObserver(this, NotificationNames::kNewClothes,
                       [this](engine::Ref* object) { newClothes(object); });
    center.addObserver(this, NotificationNames::kReceiveTask,
                       [this](engine::Ref* object) { receiveTask(object); });
}

// Entry

void MainLayer::onEnter()
{
    engine::LayerColor::onEnter();
    buttonsEnabled_ = true;
    screenshot();
    store()->checkAchieveMentifReachedWithLayer(this);
    taskIndicator_->setVisible(store()->isTasking());
    if (!isMainLayerLoaded()) {
        addHelp();
        settings().setBool(SettingsKeys::kIsMainLayerLoaded, true);
        settings().flush();
    }
    if (AndroidHelper::getParam(kMoregamesParam) == kMoregamesOn) {
        friendsItem_->setVisible(true);
        friendsItem_->setEnabled(true);
    }
    engine::TextureCache::shared().removeUnusedTextures();
    showTime(0);
    dailyLoginReward();
    settings().setInt(SettingsKeys::kLogonDate, engine::LocalClock::shared().dayOfYear());
    settings().flush();
    AndroidHelper::callMethod(kShowBanner);
}

void MainLayer::dailyLoginReward()
{
    const int today = engine::LocalClock::shared().dayOfYear();
    const int lastDay = settings().getInt(SettingsKeys::kLogonDate);
    if (settings().getBool(SettingsKeys::kTshirt7Got) || lastDay == today) {
        return;
    }
    // Consecutive by the day of the year only: the streak breaks over the turn of the year.
    const int days = lastDay + 1 == today ? settings().getInt(SettingsKeys::kTshirtDays) + 1 : 1;
    loginDays_ = days;
    const std::string tshirt = std::to_string(kTshirtBaseId + days);
    if (store()->hasClotheBuyed(tshirt)) {
        scheduleOnce([this](float) { showTshirtTipsNoClothes(); }, kRewardMessageDelay, "showTshirtTips");
    } else {
        store()->setClotheBuyed(tshirt);
        scheduleOnce([this](float) { showTshirtTips(); }, kRewardMessageDelay, "showTshirtTips");
    }
    // The shirt is saved first, then the streak and the day in one flush: a crash before it
    // grants the same day again (the shirt is owned by then), never the next day's shirt.
    settings().setInt(SettingsKeys::kTshirtDays, days);
    if (days >= kTshirtDaysMax) {
        settings().setBool(SettingsKeys::kTshirt7Got, true);
    }
    settings().setInt(SettingsKeys::kLogonDate, today);
    settings().flush();
}

void MainLayer::showTshirtTips()
{
    store()->showStatusTips(StringWithFormat(kRewardMessageFormat, loginDays_), true);
}

void MainLayer::showTshirtTipsNoClothes()
{
    store()->showStatusTips(StringWithFormat(kStreakMessageFormat, loginDays_), true);
}

void MainLayer::showTime(float)
{
    ClockLabel::showTime(clock_);
}

void MainLayer::addHelp()
{
    if (HelperLayer* help = HelperLayer::create()) {
        help->setType(HelpTypeMain);
        addChild(help);
    }
}

bool MainLayer::isMainLayerLoaded() const
{
    return settings().getBool(SettingsKeys::kIsMainLayerLoaded);
}

// Outfit

void MainLayer::changeClothes(ClothesCell* cell)
{
    if (!cell) {
        return;
    }
    const int tag = cell->getTag();
    engine::ValueString* id = cell->getFileName();
    const engine::ValueDict* entry = cell->getClothesDic();
    if (!ClothesCategory::isTag(tag) || !id || !entry) {
        engine::log("DRESSING: an item without its category, id or catalogue entry (%s); nothing changed",
                    id ? id->getCString() : "no id");
        return;
    }
    const std::string key = ClothesCategory::idOfTag(tag);
    const std::string& itemId = id->getString();
    const bool selected = cell->isSelected();

    if (!match_) {
        match_ = engine::make<engine::ValueDict>();
        match_->setObject(engine::ValueString::create(ClothesCategory::kDefaultHair),
                          ClothesCategory::idOfTag(ClothesTagHair));
    }
    match_->removeObjectForKey(key);
    match_->setObject(id, key);

    const engine::ValueInt* partsValue = getInteger(entry->objectForKey(ClothesKeys::kParts));
    const int parts = partsValue ? partsValue->getValue() : 1;
    if (!partsValue) {
        engine::log("DRESSING: %s has no \"%s\"; drawn as one picture", itemId.c_str(), ClothesKeys::kParts);
    }
    const std::string mainImage = itemId + (parts == 1 ? "-hd.png" : "-1-hd.png");

    const engine::ValueArray* fields =
        componentsSeparatedByString(entry->stringForKey(ClothesKeys::kPosition), ',');
    const auto* xText = fields->objectAtIndexAs<engine::ValueString>(0);
    const auto* yText = fields->objectAtIndexAs<engine::ValueString>(1);
    if (!xText || !yText) {
        engine::log("DRESSING: %s has no usable \"%s\"; drawn at the corner", itemId.c_str(),
                    ClothesKeys::kPosition);
    }
    const engine::Vec2 at = girlPoint(xText ? xText->floatValue() : 0, yText ? yText->floatValue() : 0);

    auto dressUp = [&](engine::Sprite* sprite, const std::string& picture, bool visible) {
        sprite->setVisible(visible);
        setWholeImage(sprite, picture);
        sprite->setPosition(at);
        sprite->setScale(s_);
    };

    engine::Sprite* mainSprite = getMainSprite(tag);
    dressUp(mainSprite, mainImage, selected);

    if (tag == ClothesTagAccessory) {
        int z = kAccessoryZ;
        if (itemId == kAnklet) {
            z = kAnkletZ;
        } else {
            const int number = id->intValue();
            const bool underHair = (number >= kUnderHairFirst && number <= kUnderHairLast) ||
                                   arrayContains(kUnderHair, itemId, kUnderHair.size());
            if (arrayContains(kInFront, itemId, kInFront.size())) {
                z = kAccessoryInFrontZ;
            } else if (underHair) {
                z = kAccessoryUnderHairZ;
            } else if (arrayContains(kBehindAll, itemId, kBehindAll.size())) {
                z = kAccessoryBehindAllZ;
            }
        }
        girl_->reorderChild(mainSprite, z);
    }
    if (tag == ClothesTagBottom) {
        int z = kBottomZ;
        if (itemId == kHighBottom) {
            z = kHighBottomZ;
        } else if (arrayContains(kLowBottoms, itemId, kLowBottoms.size())) {
            z = kLowBottomZ;
        }
        girl_->reorderChild(mainSprite, z);
    }

    switch (tag) {
    case ClothesTagHair:
        // The hair never comes off: tapping the worn hair leaves it on and marked.
        cell->setSelected(true);
        mainSprite->setVisible(true);
        hairSecond_->setVisible(false);
        break;
    case ClothesTagDress:
        dressSecond_->setVisible(false);
        dressThird_->setVisible(false);
        getMainSprite(ClothesTagTop)->setVisible(false);
        getMainSprite(ClothesTagBottom)->setVisible(false);
        break;
    case ClothesTagTop:
    case ClothesTagBottom:
        getMainSprite(ClothesTagDress)->setVisible(false);
        dressSecond_->setVisible(false);
        dressThird_->setVisible(false);
        break;
    default:
        if (engine::Sprite* second = getSecondPart(tag)) {
            second->setVisible(false);
        }
        break;
    }

    if (parts >= 2) {
        if (engine::Sprite* second = getSecondPart(tag)) {
            dressUp(second, itemId + "-2-hd.png", tag == ClothesTagHair || selected);
        }
    }
    if (parts == 3 && tag == ClothesTagDress) {
        dressUp(dressThird_, itemId + "-3-hd.png", selected);
    }
    showTshirt();
}

engine::ValueDict* MainLayer::getMatchDic()
{
    if (match_) {
        for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
            if (!getMainSprite(tag)->isVisible()) {
                match_->removeObjectForKey(ClothesCategory::idOfTag(tag));
            }
        }
        engine::log("%d", int(match_->count()));
    }
    return match_.get();
}

void MainLayer::showTshirt()
{
    tshirt_->setVisible(true);
    if (haveClothes(getMatchDic())) {
        tshirt_->setVisible(false);
    }
}

bool MainLayer::haveClothes(const engine::ValueDict* dictionary) const
{
    if (!dictionary) {
        return false;
    }
    return std::any_of(kMainGarments.begin(), kMainGarments.end(), [dictionary](int tag) {
        return dictionary->objectForKey(ClothesCategory::idOfTag(tag)) != nullptr;
    });
}

void MainLayer::cleanClothes()
{
    tshirt_->setVisible(true);
    for (int tag = ClothesTagDress; tag <= ClothesCategory::kLastTag; ++tag) {
        getMainSprite(tag)->setVisible(false);
        if (engine::Sprite* second = getSecondPart(tag)) {
            second->setVisible(false);
        }
    }
    dressThird_->setVisible(false);
}

void MainLayer::saveMatch(engine::Ref* object)
{
    const auto* taskDictionary = dynamic_cast<const engine::ValueDict*>(object);
    const engine::RefPtr<NTask> task = engine::make<NTask>();
    if (!taskDictionary || !task->initWithDictionary(taskDictionary) || !task->getIndex()) {
        engine::log("DRESSING: \"%s\" without a task; the outfit is not stored",
                    NotificationNames::kGetMatch);
        return;
    }
    const int index = task->getIndex()->getValue();
    DicManager* manager = store();
    const engine::ValueDict* best = manager->getBestMatchAtIndex(index);
    engine::ValueDict* current = getMatchDic();
    const int level = best && current && isCCDictionaryEqual(best, current) ? 1 : 0;
    manager->setTaskLevel(level, index);
    manager->setBestMatch(current, index);
    manager->setHaveClothes(haveClothes(current));
}

bool MainLayer::arrayContains(std::span<const char* const> values, const std::string& id, std::size_t count)
{
    const std::size_t n = std::min(count, values.size());
    return std::any_of(values.begin(), values.begin() + std::ptrdiff_t(n),
                       [&id](const char* value) { return id == value; });
}

bool isCCDictionaryEqual(const engine::ValueDict* a, const engine::ValueDict* b)
{
    if (!a || !b || a->empty() || b->empty() || a->count() != b->count()) {
        return false;
    }
    for (const engine::ValueDict::Entry& entry : *a) {
        const auto* mine = dynamic_cast<const engine::ValueString*>(entry.value.get());
        const engine::ValueString* theirs = b->stringForKey(entry.key);
        if (!mine || !theirs || mine->getString() != theirs->getString()) {
            return false;
        }
    }
    return true;
}

void MainLayer::girlLayerZoom(bool centred, bool animated)
{
    const engine::Vec2 rest(0, -girlOffset_);
    if (!animated) {
        girl_->setScale(1.0f);
        girl_->setPosition(rest);
        return;
    }
    const engine::Vec2 target = centred ? rest : engine::Vec2(kGirlAsideX * layout_.sx, -girlOffset_);
    girl_->stopAllActions();
    girl_->runAction(engine::Spawn::create({
        engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, target), kSlideRate),
        engine::EaseInOut::create(engine::ScaleTo::create(kSlideSeconds, 1.0f), kSlideRate),
    }));
}

// Clothes picker

void MainLayer::slide(engine::Node* panel, const engine::Vec2& target, std::function<void()> then)
{
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create({
        engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, target), kSlideRate),
        engine::CallFunc::create(std::move(then)),
    }));
}

void MainLayer::changeClothesLayerWillShow(bool show)
{
    ChangeClothesLayerRight* panel = categoryLayer_.get();
    panel->setHideCloseButton(!show);
    panel->setHideLayer(!show);
    if (show) {
        panel->setVestiroHidden();
        slide(panel, {0, 0}, [] {});
    } else {
        slide(panel, pickerHiddenOffset(), [panel] { panel->setVestiroHidden(); });
    }
}

void MainLayer::changeClothesLayerDownWillShow(bool show)
{
    ChangeClothesLayerDown* list = itemList_.get();
    if (!list) {
        return;
    }
    slide(list, show ? engine::Vec2(0, 0) : pickerHiddenOffset(), [list] { list->clearSpriteFrame(); });
}

void MainLayer::changeclothesClicked(engine::Ref*)
{
    settings().setBool(SettingsKeys::kGantanhao, false);
    settings().flush();
    newClothesIndicator_->setVisible(false);
    store()->playEffect(kSlideSound);

    if (pickerOpen_) {
        buttonLayer_->setVisible(true);
        girlLayerZoom(true, true);
        if (itemList_) {
            itemList_->setTouchEnabled(false);
            itemList_->setVisible(false);
            itemList_->setRemoveWhenHidden(true);
        }
        changeClothesLayerWillShow(false);
        changeClothesLayerDownWillShow(false);
        categoryLayer_->menuTouch(false);
    } else {
        buttonLayer_->setVisible(false);
        girlLayerZoom(false, true);
        changeClothesLayerWillShow(true);
        categoryLayer_->menuTouch(true);
        if (!itemList_) {
            itemList_ = ChangeClothesLayerDown::create();
            itemList_->setPosition(pickerHiddenOffset());
            itemList_->setDelegate(this);
            addChild(itemList_);
            // A new list arrives last; the category menu stays drawn over it, as at set-up.
            reorderChild(categoryLayer_, categoryLayer_->getZOrder());
        }
        itemList_->setRemoveWhenHidden(false);
        itemList_->setTouchEnabled(true);
        itemList_->setVisible(true);
        screenshot();
    }
    pickerOpen_ = !pickerOpen_;
}

void MainLayer::callClothes(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    if (!button || !itemList_) {
        return;
    }
    store()->playEffect(kSlideSound);
    itemList_->refreshWithTag(button->getTag(), getMatchDic());
    changeClothesLayerDownWillShow(true);
    changeClothesLayerWillShow(false);
    itemList_->setListActive(true);
}

void MainLayer::changeClothesLayerDownBackgroundTouched()
{
    if (itemList_ && itemList_->isListActive()) {
        store()->playEffect(kSlideSound);
        changeClothesLayerWillShow(true);
        changeClothesLayerDownWillShow(false);
        categoryLayer_->menuTouch(true);
        itemList_->setListActive(false);
    } else {
        changeclothesClicked(nullptr);
    }
}

void MainLayer::clearLayerDown()
{
    if (itemList_) {
        itemList_->removeFromParent();
        itemList_ = nullptr;
    }
}

// Buttons

void MainLayer::buttonClicked(engine::Ref* sender)
{
    store()->playEffect(kClickSound);
    if (!buttonsEnabled_) {
        return;
    }
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    engine::Scene* next = nullptr;
    switch (button ? button->getTag() : 0) {
    case kTaskButtonTag:
        // FIXME: the task list scene is pushed here once it exists.
        break;
    case kWardrobeButtonTag:
        // FIXME: the wardrobe scene is pushed here once it exists, with playEffect().
        break;
    case kDiaryButtonTag:
        // FIXME: the diary scene is pushed here once it exists.
        break;
    default: break;
    }
    if (!next) {
        return; // no such screen yet: the press only clicks, and the buttons stay usable
    }
    buttonsEnabled_ = false;
    engine::log("scene ok!");
    engine::Director::shared().pushScene(next);
}

void MainLayer::playEffect()
{
    store()->playEffect(StringWithFormat(kWardrobeSoundFormat, 1 + int(engine::random32() & 3u)));
}

void MainLayer::settingClicked(engine::Ref*)
{
    store()->playEffect(kSlideSound);
    settingsMenu_->setVisible(!settingsMenu_->isVisible());
}

void MainLayer::voiceClicked(engine::Ref* sender)
{
    const auto* toggle = dynamic_cast<const engine::MenuItemToggle*>(sender);
    const bool off = toggle && toggle->getSelectedIndex() == 1;
    if (off) {
        engine::Audio::shared().pauseBackgroundMusic();
    } else {
        engine::Audio::shared().resumeBackgroundMusic();
    }
    settings().setBool(SettingsKeys::kCloseAudio, off);
    settings().flush();
}

void MainLayer::explanationClicked(engine::Ref*)
{
    addHelp();
    settings().setBool(SettingsKeys::kIsMainLayerLoaded, true);
    settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, false);
    settings().setBool(SettingsKeys::kIsTaskDialogLoaded, false);
    settings().flush();
}

void MainLayer::cameraClicked(engine::Ref*)
{
    if (cameraBusy_) {
        return;
    }
    cameraShotSaved_ = screenshot();
    const engine::Size& window = engine::Director::shared().getWinSize();
    engine::Texture* picture = engine::TextureCache::shared().addImage("flash-hd.png");
    // The picture is stretched over the whole window, whatever its own size.
    const engine::Rect whole(0, 0, window.width, window.height);
    flash_ = picture ? engine::Sprite::createWithTexture(picture, whole) : engine::Sprite::create();
    flash_->setPosition(window.width / 2, window.height / 2);
    addChild(flash_, kFlashZ);
    schedule([this](float dt) { flashView(dt); }, "flashView", kFlashInterval);
    store()->playEffect(kCameraSound);
    cameraBusy_ = true;
}

void MainLayer::flashView(float)
{
    if (flashOpacity_ != 0) {
        flash_->setOpacity(std::uint8_t(flashOpacity_));
        flashOpacity_ = std::max(0, flashOpacity_ - kFlashStep);
        return;
    }
    unschedule("flashView");
    flashFinished(flash_);
    flashOpacity_ = 255;
}

void MainLayer::flashFinished(engine::Node* flash)
{
    if (flash) {
        flash->removeFromParent();
    }
    flash_ = nullptr;
    // An older picture left from another snapshot is not this photo: share nothing instead.
    if (cameraShotSaved_) {
        AndroidHelper::shareWithJpg(engine::FileUtils::shared().getWritablePath() + kScreenshotFile);
    } else {
        engine::log("CAMERA: the snapshot could not be saved; nothing is shared");
    }
    cameraBusy_ = false;
}

void MainLayer::showAppWall(engine::Ref*)
{
    engine::log("Show app wall la");
    if (AppWallLayer* panel = AppWallLayer::create()) {
        addChild(panel);
    }
}

void MainLayer::showLanLanFriends(engine::Ref*)
{
    friendsBadge_->setVisible(false);
    AndroidHelper::callMethod(kShowMoregames);
    settings().setInt(SettingsKeys::kTipsDate, engine::LocalClock::shared().dayOfYear());
}

// Notifications

void MainLayer::newClothes(engine::Ref*)
{
    settings().setBool(SettingsKeys::kGantanhao, true);
    settings().flush();
    newClothesIndicator_->setVisible(true);
}

void MainLayer::receiveTask(engine::Ref*)
{
    store()->addOneTasking();
    newClothesIndicator_->setVisible(true);
    taskIndicator_->setVisible(true);
}

// Blinking

void MainLayer::blinkEye(float)
{
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kFirstBlinkDelay),
        engine::CallFunc::create([this] { closeEye(); }),
        engine::DelayTime::create(kSecondBlinkDelay),
        engine::CallFunc::create([this] { closeEye(); }),
    }));
}

void MainLayer::closeEye()
{
    closedEyes_->setVisible(true);
    eyeFlag_ = false;
    closedEyes_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kEyesClosedSeconds),
        engine::CallFunc::create([this] { setEyeVisible(); }),
    }));
}

void MainLayer::setEyeVisible()
{
    closedEyes_->setVisible(eyeFlag_);
}

// Snapshot

bool MainLayer::screenshot()
{
    if (!snapshot_) {
        const engine::Size& window = engine::Director::shared().getWinSize();
        snapshot_ = engine::RenderTexture::create(int(window.width), int(window.height));
        if (!snapshot_) {
            return false;
        }
    }
    engine::RenderTexture* target = snapshot_.get();
    // The buttons stay out of the picture. They are hidden rather than taken off the screen, so
    // that they keep their place in the drawing order (the new-clothes mark stays over them).
    const bool buttonsShown = buttonLayer_->isVisible();
    buttonLayer_->setVisible(false);
    target->beginWithClear({0, 0, 0, 0});
    // In the picture the room fills the full height, over the band the screen leaves empty.
    background_->setScaleY(layout_.sy / Layout::kHeightFactor);
    visit();
    background_->setScaleY(layout_.sy);
    if (layout_.isAnyTablet() && huabian) {
        huabian->visit();
    }
    target->end();
    buttonLayer_->setVisible(buttonsShown);
    return target->saveToFile(engine::FileUtils::shared().getWritablePath() + kScreenshotFile);
}
