/*
 * Runs the dressing room: it builds the room, the girl, the buttons and the clothes picker, and
 * carries what the player taps over to them. A tapped clothes row updates both the outfit
 * dictionary match_ and the girl's sprites; getMatchDic then brings the dictionary in line with
 * what is visible, so it is the way to read the outfit. Notifications registered in init store the
 * outfit for a task, undress the girl or light the indicators, and the destructor unregisters
 * them. Pushing another screen locks the screen buttons until onEnter runs again. A photo goes
 * from snapshot through a timed flash to sharing, guarded by cameraBusy_.
 */
#include "dressing/MainLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/ScreenKit.h"
#include "app/ScreenSnapshot.h"
#include "app/TextHelpers.h"
#include "bridge/AndroidHelper.h"
#include "bridge/AppWallLayer.h"
#include "data/DataFileKeys.h"
#include "data/DicManager.h"
#include "data/NTask.h"
#include "data/NotificationNames.h"
#include "data/SettingsKeys.h"
#include "diary/DiaryLayer.h"
#include "dressing/ClothesCategory.h"
#include "dressing/ClothesEntry.h"
#include "dressing/MainLayerLayout.h"
#include "dressing/OutfitRules.h"
#include "dressing/PickerLayout.h"
#include "help/HelperLayer.h"
#include "wardrobe/ClothespressMenuLayer.h"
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
#include "platform/director/TransitionCrossFade.h"
#include "platform/io/FileUtils.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/MenuItemImage.h"
#include "platform/scene/RenderTexture.h"
#include "platform/store/SettingsStore.h"
#include "tasks/TaskLayer1.h"

#include <algorithm>
#include <array>

namespace {

const engine::Vec2 kTopRight{1, 1};

// Half the design width: the girl offset is the design's half width times the scales' gap.
constexpr float kGirlOffsetFactor = 320;
constexpr std::uint8_t kPressedOpacity = 128; // the pressed look of the two host buttons

// Sounds.
constexpr const char* kClickSound = "anjianyin.wav";
constexpr float kPushFadeSeconds = 0.3f; // the screens the buttons push cross-fade in
constexpr const char* kSlideSound = "huadongyin.wav";
constexpr const char* kCameraSound = "camera_click.wav";
// Filled with a number from 1 to 4 by playEffect().
constexpr const char* kWardrobeSoundFormat = "buy%d.mp3";

// Host commands and parameters.
constexpr const char* kShowBanner = "showBanner";
constexpr const char* kShowMoregames = "showMoregames";
constexpr const char* kOfferWallParam = "JFQ";
// Compared as a whole text with the host's answer in buildButtons; an exact match hides and
// disables the offer wall button.
constexpr const char* kNoOfferWall = "0,0,0,0";
constexpr const char* kMoregamesParam = "moregames";
constexpr const char* kMoregamesOn = "1";

// Timing.
using PickerLayout::kSlideRate;
using PickerLayout::kSlideSeconds;
// A round of blinkEye lasts 2 + 7 = 9 s and its second blink ends at 9.5 s, so it is over before
// the 10 s timer starts the next. Keep the two delays plus kEyesClosedSeconds below the interval,
// or rounds overlap.
constexpr float kBlinkInterval = 10.0f;
constexpr float kFirstBlinkDelay = 2.0f;
constexpr float kSecondBlinkDelay = 7.0f;
constexpr float kEyesClosedSeconds = 0.5f;
// With a step of 70 the flash is drawn at opacity 255, 185, 115 and 45, one value per tick; the
// fifth tick finds 0 and ends it, about 0.25 s after the tap.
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

// A sprite of the picture, or an empty one when it is missing (logged by the cache), so that
// the screen's structure never depends on its art.
engine::Sprite* spriteOrEmpty(const std::string& picture)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    return sprite ? sprite : engine::Sprite::create();
}

using namespace MainLayerLayout;

} // namespace

engine::Scene* MainLayer::scene()
{
    return ScreenKit::sceneOf<MainLayer>(SceneFrame::kFillerOverScreen);
}

MainLayer* MainLayer::create()
{
    return engine::createWithInit<MainLayer>();
}

// Builds the screen from back to front. The order matters: the callbacks and onEnter use the
// clock, the indicators, the girl and the button layer without testing them for null, so all must
// exist before the screen is entered.
bool MainLayer::init()
{
    if (!engine::LayerColor::initWithColor({255, 255, 255, 255})) {
        return false;
    }
    layout_ = Layout::current();
    s_ = layout_.uniformScale();
    // Zero unless the height scale exceeds the width scale. With sx = 1 and sy = 1.2 it is 0.2 *
    // 320 = 64, and buildGirl and girlLayerZoom lower the girl by that much.
    girlOffset_ = layout_.sx < layout_.sy ? (layout_.sy - layout_.sx) * kGirlOffsetFactor : 0;

    ScreenKit::RoomParts parts;
    parts.clockZ = kClockZ;
    const ScreenKit::Room room = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    clock_ = room.clock;
    background_ = room.background;
    taskIndicator_ = room.taskIndicator;
    taskIndicator_->setVisible(store()->isTasking());

    // The girl and the button layer share depth 0, so the order of these two calls is what puts
    // the buttons over her.
    buildGirl();
    buildButtons();

    newClothesIndicator_ = ScreenKit::addPicture(this, kNewClothesIndicator, layout_);
    newClothesIndicator_->setVisible(settings().getBool(SettingsKeys::kGantanhao));

    // This layer is passed twice, as the parent of the panels and as their delegate.
    picker_.build(this, this, layout_);

    // The music toggle shows "off" after a restart with the sound switched off; the music the
    // title screen started must then not play on under it.
    if (settings().getBool(SettingsKeys::kCloseAudio)) {
        engine::Audio::shared().pauseBackgroundMusic();
    }

    // The timer belongs to this layer; each tick queues one round of two blinks.
    schedule([this](float dt) { blinkEye(dt); }, "blinkEye", kBlinkInterval);
    observeNotifications();
    return true;
}

// The observers capture this layer, so one left registered would be called on a destroyed object.
// The four names must stay the same as those in observeNotifications().
MainLayer::~MainLayer()
{
    engine::NotificationCenter& center = engine::NotificationCenter::shared();
    center.removeObserver(this, NotificationNames::kGetMatch);
    center.removeObserver(this, NotificationNames::kCleanClothes);
    center.removeObserver(this, NotificationNames::kNewClothes);
    center.removeObserver(this, NotificationNames::kReceiveTask);
}

// The girl is built with the single scale s_ for both axes, while the buttons are stretched by sx
// and sy separately.
void MainLayer::buildGirl()
{
    girl_ = GirlFigure::createForDressingRoom(s_, layout_.height);
    girl_->setAnchorPoint(kTopRight);
    girl_->setPosition(1, 1 - girlOffset_);
    addChild(girl_, 0);
}

// Requires buildGirl() to have run, since girl_ is not tested; the same holds for getSecondPart.
engine::Sprite* MainLayer::getMainSprite(int tag) const
{
    return girl_->getMainSprite(tag);
}

engine::Sprite* MainLayer::getSecondPart(int tag) const
{
    return girl_->getSecondPart(tag);
}

// Everything is put under one layer, so that changeclothesClicked can hide all buttons at once and
// the snapshot can leave them out.
void MainLayer::buildButtons()
{
    buttonLayer_ = engine::Layer::create();
    addChild(buttonLayer_, 0, kButtonLayerTag);

    ScreenKit::addPicture(buttonLayer_, kButtonFrame, layout_);

    auto button = [this](const Placement::Button& row, engine::MenuCallback callback) {
        return ScreenKit::makeButton(row, layout_, std::move(callback));
    };
    // The host's buttons have no pressed picture: the same one at half opacity.
    auto hostButton = [this](const Placement::Button& row, engine::MenuCallback callback) {
        engine::Sprite* pressed = spriteOrEmpty(row.normal);
        pressed->setOpacity(kPressedOpacity);
        auto* item = engine::MenuItemSprite::create(spriteOrEmpty(row.normal), pressed, std::move(callback));
        item->setAnchorPoint(ScreenKit::anchorOf(row.anchor));
        item->setPosition(ScreenKit::positionOf(row, layout_));
        item->setScale(layout_.sx, layout_.sy);
        return item;
    };

    // One callback serves the three screen buttons; buttonClicked tells them apart by tag.
    const engine::MenuCallback pushScreen = [this](engine::Ref* s) { buttonClicked(s); };
    engine::MenuItem* tasks = button(kTaskButton, pushScreen);
    engine::MenuItem* wardrobe = button(kWardrobeButton, pushScreen);
    engine::MenuItem* diary = button(kDiaryButton, pushScreen);
    offerWallItem_ = hostButton(kOfferWallButton, [this](engine::Ref* s) { showAppWall(s); });
    friendsItem_ = hostButton(kFriendsButton, [this](engine::Ref* s) { showLanLanFriends(s); });

    if (AndroidHelper::getParam(kOfferWallParam) == kNoOfferWall) {
        offerWallItem_->setVisible(false);
        offerWallItem_->setEnabled(false);
    }
    // Starts hidden and disabled; onEnter turns the button on when the host's parameter allows it.
    friendsItem_->setVisible(false);
    friendsItem_->setEnabled(false);
    friendsBadge_ = spriteOrEmpty(kFriendsBadgePicture);
    friendsBadge_->setScale(layout_.isLargeTablet() ? s_ * kFriendsBadgeLargeTabletScale
                                                    : kFriendsBadgeScale);
    // The badge is a child of the button, so its place is a fraction of the button picture's own
    // size and it hides along with the button. Without a picture the size is empty and the badge
    // sits at the item's origin.
    const engine::Node* friendsPicture = friendsItem_->getNormalImage();
    const engine::Size friendsSize = friendsPicture ? friendsPicture->getContentSize() : engine::Size();
    friendsBadge_->setPosition(kFriendsBadgeX * friendsSize.width, kFriendsBadgeY * friendsSize.height);
    const int today = engine::LocalClock::shared().dayOfYear();
    // Shown until the button has been pressed today: showLanLanFriends stores the day that is
    // compared here.
    friendsBadge_->setVisible(settings().getInt(SettingsKeys::kTipsDate) != today);
    friendsItem_->addChild(friendsBadge_);

    engine::Menu* mainMenu =
        engine::Menu::createWithItems({tasks, wardrobe, diary, offerWallItem_, friendsItem_});
    // The items already carry screen positions, so each menu is moved to the origin to add no
    // shift of its own.
    mainMenu->setPosition(0, 0);
    buttonLayer_->addChild(mainMenu);

    engine::Menu* optionsMenu = engine::Menu::createWithItems(
        {button(kOptionsButton, [this](engine::Ref* s) { settingClicked(s); })});
    optionsMenu->setPosition(0, 0);
    buttonLayer_->addChild(optionsMenu);

    engine::Menu* changeMenu = engine::Menu::createWithItems(
        {button(kChangeClothesButton, [this](engine::Ref* s) { changeclothesClicked(s); })});
    changeMenu->setPosition(0, 0);
    buttonLayer_->addChild(changeMenu);

    // The toggle calls back itself; its two items only show.
    engine::MenuItem* musicOn =
        engine::MenuItemImage::create(kMusicOnButton.normal, kMusicOnButton.pressed, {});
    engine::MenuItem* musicOff =
        engine::MenuItemImage::create(kMusicOffButton.normal, kMusicOffButton.pressed, {});
    musicToggle_ =
        engine::MenuItemToggle::create([this](engine::Ref* s) { voiceClicked(s); }, {musicOn, musicOff});
    musicToggle_->setAnchorPoint(ScreenKit::anchorOf(kMusicOnButton.anchor));
    musicToggle_->setPosition(ScreenKit::positionOf(kMusicOnButton, layout_));
    musicToggle_->setScale(layout_.sx, layout_.sy);
    musicToggle_->setTag(kMusicOnButton.tag);
    // Index 1 is musicOff, the second item in the list above. voiceClicked reads the same index,
    // so the order of the two items must not change.
    if (settings().getBool(SettingsKeys::kCloseAudio)) {
        musicToggle_->setSelectedIndex(1);
    }
    engine::MenuItem* help = button(kHelpButton, [this](engine::Ref* s) { explanationClicked(s); });
    engine::MenuItem* camera = button(kCameraButton, [this](engine::Ref* s) { cameraClicked(s); });
    settingsMenu_ = engine::Menu::createWithItems({musicToggle_, help, camera});
    settingsMenu_->setPosition(0, 0);
    // Hidden until settingClicked, which toggles the visibility of this menu as a whole.
    settingsMenu_->setVisible(false);
    buttonLayer_->addChild(settingsMenu_);
}

// Each callback captures this layer; a name added here needs its removal in the destructor.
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
    // Undoes the lock buttonClicked sets when it pushes a screen; without this the buttons would
    // stay dead after the player comes back.
    buttonsEnabled_ = true;
    screenshot();
    store()->checkAchieveMentifReachedWithLayer(this);
    // Read again on each entry, because the tasks may have changed while another screen was on
    // top.
    taskIndicator_->setVisible(store()->isTasking());
    // The help opens by itself on the first entry only; the flag is flushed at once so that it
    // stays closed after a restart.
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
    // Sets the clock right away instead of leaving it stale until its next timed update.
    showTime(0);
    // Must come before the day is stored below: the reward compares the stored day with today, and
    // would find them equal and grant nothing.
    dailyLoginReward();
    // Needed besides the write in dailyLoginReward, which returns early and stores no day once the
    // seventh shirt has been reached.
    settings().setInt(SettingsKeys::kLogonDate, engine::LocalClock::shared().dayOfYear());
    settings().flush();
    AndroidHelper::callMethod(kShowBanner);
}

// Grants at most one shirt a day. With day 41 stored, today 42 and a streak of 2, days becomes 3
// and the shirt is 4203; with day 40 stored the streak restarts at 1 and the shirt is 4201.
void MainLayer::dailyLoginReward()
{
    const int today = engine::LocalClock::shared().dayOfYear();
    const int lastDay = settings().getInt(SettingsKeys::kLogonDate);
    // Either the seven days are complete, which ends the reward for good, or today has been
    // counted already, for example when the player returns from another screen.
    if (settings().getBool(SettingsKeys::kTshirt7Got) || lastDay == today) {
        return;
    }
    // Consecutive by the day of the year only: the streak breaks over the turn of the year.
    const int days = lastDay + 1 == today ? settings().getInt(SettingsKeys::kTshirtDays) + 1 : 1;
    // Kept in a member because the message is formatted only when the delayed callback runs.
    loginDays_ = days;
    const std::string tshirt = std::to_string(kTshirtBaseId + days);
    // After a broken streak the same numbers come round again, so the shirt may be owned already;
    // the message then names the day but promises no shirt.
    if (store()->hasClotheBuyed(tshirt)) {
        scheduleOnce([this](float) { showTshirtTipsNoClothes(); }, kRewardMessageDelay, "showTshirtTips");
    } else {
        store()->setClotheBuyed(tshirt);
        scheduleOnce([this](float) { showTshirtTips(); }, kRewardMessageDelay, "showTshirtTips");
    }
    // The shirt is saved first, then the streak and the day in one flush: a crash before it
    // grants the same day again (the shirt is owned by then), never the next day's shirt.
    settings().setInt(SettingsKeys::kTshirtDays, days);
    // The flag makes later calls return at the top, so the count does not go past 7 and no shirt
    // beyond 4207 is granted.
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
    // The list must have filled in all three before handing over the cell. The test comes before
    // any change, so a bad row leaves both the dictionary and the girl as they were.
    if (!ClothesCategory::isTag(tag) || !id || !entry) {
        engine::log("DRESSING: an item without its category, id or catalogue entry (%s); nothing changed",
                    id ? id->getCString() : "no id");
        return;
    }
    const std::string key = ClothesCategory::idOfTag(tag);
    const std::string& itemId = id->getString();
    const bool selected = cell->isSelected();

    // The dictionary is created at the first change and starts with the hair the girl already
    // wears, so that an outfit without a hair change still names one.
    if (!match_) {
        match_ = engine::make<engine::ValueDict>();
        match_->setObject(engine::ValueString::create(ClothesCategory::kDefaultHair),
                          ClothesCategory::idOfTag(ClothesTagHair));
    }
    match_->removeObjectForKey(key);
    // The id is entered even when the item is being taken off. That is corrected further down:
    // dress() hides the sprite, and showTshirt() calls getMatchDic(), which drops the entry of a
    // hidden sprite.
    match_->setObject(id, key);

    ClothesEntry item = ClothesEntry::read(itemId, entry, "DRESSING");
    item.tag = tag; // the list's category is the one dressed, whatever the id says
    girl_->dress(item, selected);
    if (tag == OutfitRules::kNeverOff) {
        // The hair never comes off: tapping the worn hair leaves it on and marked.
        cell->setSelected(true);
    }
    // Has to follow dress(), because it judges the outfit by which sprites are visible.
    showTshirt();
}

// Returns the outfit after removing each category whose main sprite is hidden, so it changes
// match_ as well as reading it. Items taken off because another category excludes them leave the
// dictionary this way too. The result is null until the first change of clothes; the layer keeps
// the dictionary, the caller gets a plain pointer.
engine::ValueDict* MainLayer::getMatchDic()
{
    if (match_) {
        for (int tag = ClothesCategory::kFirstTag; tag <= ClothesCategory::kLastTag; ++tag) {
            if (!getMainSprite(tag)->isVisible()) {
                match_->removeObjectForKey(ClothesCategory::idOfTag(tag));
            }
        }
        engine::logDebug("%d", int(match_->count()));
    }
    return match_.get();
}

// The base T-shirt is shown unless a main garment is worn, which includes the case of no
// dictionary yet. Calling this also prunes match_ through getMatchDic().
void MainLayer::showTshirt()
{
    girl_->showBaseTshirt(true);
    if (haveClothes(getMatchDic())) {
        girl_->showBaseTshirt(false);
    }
}

// True as soon as one category that OutfitRules::isMainGarment accepts has an entry; shoes or hair
// count only if that rule says so. A null dictionary gives false.
bool MainLayer::haveClothes(const engine::ValueDict* dictionary) const
{
    if (!dictionary) {
        return false;
    }
    return std::any_of(ClothesCategory::kCategories.begin(), ClothesCategory::kCategories.end(),
                       [dictionary](const ClothesCategory::Category& category) {
                           return OutfitRules::isMainGarment(category.tag) &&
                                  dictionary->objectForKey(category.id) != nullptr;
                       });
}

// Touches the sprites only. match_ still lists the old items until the next getMatchDic() finds
// their sprites hidden and drops them, leaving the hair.
void MainLayer::cleanClothes()
{
    girl_->undress();
}

void MainLayer::saveMatch(engine::Ref* object)
{
    const auto* taskDictionary = dynamic_cast<const engine::ValueDict*>(object);
    const engine::RefPtr<NTask> task = engine::make<NTask>();
    // All three are needed: a dictionary as payload, a task that can be read from it, and an index
    // to store under. Otherwise nothing is written.
    if (!taskDictionary || !task->initWithDictionary(taskDictionary) || !task->getIndex()) {
        engine::log("DRESSING: \"%s\" without a task; the outfit is not stored",
                    NotificationNames::kGetMatch);
        return;
    }
    const int index = task->getIndex()->getValue();
    DicManager* manager = store();
    // Fetched before setBestMatch replaces it; read afterwards, the comparison would be of the
    // outfit with itself.
    const engine::ValueDict* best = manager->getBestMatchAtIndex(index);
    engine::ValueDict* current = getMatchDic();
    // Level 1 when the outfit worn now equals the one stored for this task, item by item;
    // otherwise 0, also when either is absent or empty.
    const int level = best && current && isCCDictionaryEqual(best, current) ? 1 : 0;
    manager->setTaskLevel(level, index);
    manager->setBestMatch(current, index);
    manager->setHaveClothes(haveClothes(current));
}

// Searches the first `count` values only, and a count larger than the list is cut to its size. The
// texts are compared by content, not by pointer; an empty list or a count of 0 gives false.
bool MainLayer::arrayContains(std::span<const char* const> values, const std::string& id, std::size_t count)
{
    const std::size_t n = std::min(count, values.size());
    return std::any_of(values.begin(), values.begin() + std::ptrdiff_t(n),
                       [&id](const char* value) { return id == value; });
}

// Equal counts plus a match in `b` for every entry of `a` are enough, since keys are unique within
// a dictionary. Two empty or two null outfits are not equal here, and neither are outfits holding
// a value that is not a text.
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

// Moves the girl to her resting place, or aside to make room for the picker. `centred` matters
// only for the animated move; the immediate one goes to the resting place.
void MainLayer::girlLayerZoom(bool centred, bool animated)
{
    const engine::Vec2 rest(0, -girlOffset_);
    if (!animated) {
        girl_->setScale(1.0f);
        girl_->setPosition(rest);
        return;
    }
    const engine::Vec2 target = centred ? rest : engine::Vec2(kGirlAsideX * layout_.sx, -girlOffset_);
    // A slide still running from a quick second tap would fight the new one over her position.
    // Blinking is not cut short, as its actions run on this layer and on the eyes sprite.
    girl_->stopAllActions();
    girl_->runAction(engine::Spawn::create({
        engine::EaseInOut::create(engine::MoveTo::create(kSlideSeconds, target), kSlideRate),
        engine::EaseInOut::create(engine::ScaleTo::create(kSlideSeconds, 1.0f), kSlideRate),
    }));
}

// Clothes picker

void MainLayer::changeClothesLayerWillShow(bool show)
{
    picker_.slideCategories(show);
}

void MainLayer::changeClothesLayerDownWillShow(bool show)
{
    picker_.slideItems(show);
}

// Toggles the picker. The sender is not used, so changeClothesLayerDownBackgroundTouched can pass
// null.
void MainLayer::changeclothesClicked(engine::Ref*)
{
    // Opening or closing the picker counts as having seen the new clothes: the saved flag goes
    // together with the picture, or init would show it again.
    settings().setBool(SettingsKeys::kGantanhao, false);
    settings().flush();
    newClothesIndicator_->setVisible(false);
    store()->playEffect(kSlideSound);

    // A picker that is still sliding out is not open, so a tap during that time opens it again.
    if (picker_.isOpen()) {
        buttonLayer_->setVisible(true);
        girlLayerZoom(true, true);
        picker_.close();
    } else {
        buttonLayer_->setVisible(false);
        girlLayerZoom(false, true);
        picker_.open();
        screenshot();
    }
}

// The tag of the pressed category button is the category to list. The outfit passed along is
// already pruned, so it names only what the girl is wearing.
void MainLayer::callClothes(engine::Ref* sender)
{
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    // The picker drops its list once it has slid out, so a late press may find none; it is ignored
    // without a sound.
    if (!button || !picker_.getItemListLayer()) {
        return;
    }
    store()->playEffect(kSlideSound);
    picker_.showItems(button->getTag(), getMatchDic());
}

void MainLayer::changeClothesLayerDownBackgroundTouched()
{
    // A touch outside goes back one step: from the item list to the categories, and from there it
    // closes the picker.
    if (picker_.state() == ClothesPicker::State::Items) {
        store()->playEffect(kSlideSound);
        picker_.backToCategories();
    } else {
        changeclothesClicked(nullptr);
    }
}

// Tells the picker that the list has finished sliding out, which lets it drop the list and become
// closed.
void MainLayer::clearLayerDown()
{
    picker_.listSlidOut();
}

// Buttons

void MainLayer::buttonClicked(engine::Ref* sender)
{
    store()->playEffect(kClickSound);
    // Set when a screen has been pushed: a second tap during the cross-fade would otherwise push
    // another one on top.
    if (!buttonsEnabled_) {
        return;
    }
    const auto* button = dynamic_cast<const engine::Node*>(sender);
    engine::Scene* next = nullptr;
    // A sender that is no node gives 0 and falls to the default, where nothing is pushed.
    switch (button ? button->getTag() : 0) {
    case kTaskButtonTag: next = TaskLayer1::scene(); break;
    case kWardrobeButtonTag:
        next = ClothespressMenuLayer::scene();
        playEffect();
        break;
    case kDiaryButtonTag: next = DiaryLayer::scene(); break;
    default: break;
    }
    if (!next) {
        return; // no such screen yet: the press only clicks, and the buttons stay usable
    }
    // Locked only once there is a screen to push; onEnter unlocks it on return.
    buttonsEnabled_ = false;
    engine::logDebug("scene ok!");
    engine::Director::shared().pushScene(engine::TransitionCrossFade::create(kPushFadeSeconds, next));
}

// The two lowest random bits give 0 to 3, so the file is one of buy1.mp3 to buy4.mp3.
void MainLayer::playEffect()
{
    store()->playEffect(StringWithFormat(kWardrobeSoundFormat, 1 + int(engine::random32() & 3u)));
}

void MainLayer::settingClicked(engine::Ref*)
{
    store()->playEffect(kSlideSound);
    settingsMenu_->setVisible(!settingsMenu_->isVisible());
}

// Index 1 means off. The choice is saved at once, because after a restart both the toggle's
// picture and the pausing of the music in init depend on it.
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
    // Set as in onEnter, so that the help just opened by hand is not opened again at the next
    // entry. The single flush below writes all three flags.
    settings().setBool(SettingsKeys::kIsMainLayerLoaded, true);
    settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, false);
    settings().setBool(SettingsKeys::kIsTaskDialogLoaded, false);
    settings().flush();
}

void MainLayer::cameraClicked(engine::Ref*)
{
    // One photo at a time: a second tap would replace flash_ while the first flash is still on the
    // screen.
    if (cameraBusy_) {
        return;
    }
    // Taken before the flash is added, or the white-out would be part of the photo. The result is
    // kept for flashFinished, which decides on sharing.
    cameraShotSaved_ = screenshot();
    const engine::Size& window = engine::Director::shared().getWinSize();
    engine::Texture* picture = engine::TextureCache::shared().addImage("flash-hd.png");
    // The picture is stretched over the whole window, whatever its own size.
    const engine::Rect whole(0, 0, window.width, window.height);
    // A missing picture gives an empty sprite, so flash_ is valid for the timer and the sequence
    // still reaches the sharing step.
    flash_ = picture ? engine::Sprite::createWithTexture(picture, whole) : engine::Sprite::create();
    flash_->setPosition(window.width / 2, window.height / 2);
    addChild(flash_, kFlashZ);
    schedule([this](float dt) { flashView(dt); }, "flashView", kFlashInterval);
    store()->playEffect(kCameraSound);
    cameraBusy_ = true;
}

// Draws the current opacity, then lowers it for the next tick, with std::max stopping 45 - 70 at
// 0. The tick that finds 0 stops the timer and finishes the photo.
void MainLayer::flashView(float)
{
    if (flashOpacity_ != 0) {
        flash_->setOpacity(std::uint8_t(flashOpacity_));
        flashOpacity_ = std::max(0, flashOpacity_ - kFlashStep);
        return;
    }
    unschedule("flashView");
    flashFinished(flash_);
    // Back to full for the next photo; left at 0, its flash would end on the first tick.
    flashOpacity_ = 255;
}

// Removes the flash, then shares the photo if it was taken and its file is completely written; the
// wait is skipped when taking it failed.
void MainLayer::flashFinished(engine::Node* flash)
{
    if (flash) {
        flash->removeFromParent();
    }
    flash_ = nullptr;
    // An older picture left from another snapshot is not this photo: share nothing instead.
    if (cameraShotSaved_ && ScreenSnapshot::waitUntilWritten()) {
        AndroidHelper::shareWithJpg(ScreenSnapshot::path());
    } else {
        engine::log("CAMERA: the snapshot could not be saved; nothing is shared");
    }
    // Released on both paths, so a failed photo does not block the camera.
    cameraBusy_ = false;
}

void MainLayer::showAppWall(engine::Ref*)
{
    engine::logDebug("Show app wall la");
    if (AppWallLayer* panel = AppWallLayer::create()) {
        addChild(panel);
    }
}

void MainLayer::showLanLanFriends(engine::Ref*)
{
    friendsBadge_->setVisible(false);
    AndroidHelper::callMethod(kShowMoregames);
    // The day is what buildButtons compares, so the badge stays away for the rest of today.
    settings().setInt(SettingsKeys::kTipsDate, engine::LocalClock::shared().dayOfYear());
}

// Notifications

void MainLayer::newClothes(engine::Ref*)
{
    // Saved so that init can show the mark after a restart; changeclothesClicked clears it.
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
    // Runs on this layer rather than on the girl, whose actions girlLayerZoom stops.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kFirstBlinkDelay),
        engine::CallFunc::create([this] { closeEye(); }),
        engine::DelayTime::create(kSecondBlinkDelay),
        engine::CallFunc::create([this] { closeEye(); }),
    }));
}

// Shows the closed eyes for 0.5 s. eyeFlag_ is the visibility that setEyeVisible applies when the
// delay is over, so false here means the eyes open again.
void MainLayer::closeEye()
{
    engine::Sprite* eyes = girl_->getClosedEyes();
    eyes->setVisible(true);
    eyeFlag_ = false;
    eyes->runAction(engine::Sequence::create({
        engine::DelayTime::create(kEyesClosedSeconds),
        engine::CallFunc::create([this] { setEyeVisible(); }),
    }));
}

void MainLayer::setEyeVisible()
{
    girl_->getClosedEyes()->setVisible(eyeFlag_);
}

// Snapshot

bool MainLayer::screenshot()
{
    // In the picture the room fills the full height, over the band the screen leaves empty.
    return snapshot_.take(this, {{buttonLayer_}, background_, 1 / Layout::kHeightFactor});
}
