/*
 * Builds the verdict screen once, then plays it out in steps driven by touches. The panel and its
 * children are set up before a task is known, so the order is create (which runs init), loadTask,
 * then entry, which fixes rank_ for the cat, the remark, the badge and the share caption. After
 * that, each touch moves step_ on by one and runs the matching step, the last of which leaves the
 * scene. Sharing is a side path: share, flashView, shareReCall and shareImage follow one another,
 * and shareFlag_ ties it to the touch handling.
 */
#include "tasks/AppraisalLayer.h"

#include "app/ClockLabel.h"
#include "app/SceneFrame.h"
#include "app/TextHelpers.h"
#include "bridge/AndroidHelper.h"
#include "data/DicManager.h"
#include "data/NotificationNames.h"
#include "dressing/OutfitRules.h"
#include "platform/actions/Blink.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/Sequence.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/director/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/MenuItemSprite.h"
#include "tasks/AppraisalLayout.h"
#include "tasks/ScoringRules.h"

#include <array>

namespace {

DicManager* store()
{
    return DicManager::shareDicManager();
}

// Scene y grows upwards, so 1 is the top edge. The layout rows give top corners, hence these two
// anchors.
const engine::Vec2 kTopLeft{0, 1};
const engine::Vec2 kTopRight{1, 1};

// The verdict's pictures by rank value (0 none).
constexpr std::array<const char*, 5> kRankBadges = {
    nullptr, "P_huizhang03-hd.png", "P_huizhang01-hd.png", "P_huizhang02-hd.png", "P_huizhang04-hd.png",
};
// The cat: S and F have two moods, drawn; the others one.
constexpr const char* kCatPlain = "P_dm01-hd.png";
constexpr const char* kCatDelighted = "P_dm02-hd.png";
constexpr const char* kCatPleased = "P_dm03-hd.png";
constexpr const char* kCatShrugging = "P_dm05-hd.png";
constexpr const char* kCatDismayed = "P_dm04-hd.png";

// The captions of a shared picture.
constexpr std::array<const char*, 2> kFCaptions = {
    "这只是一次小小的失误(｡í _ ì｡)",
    "穿得跟五花肉一个样( >﹏<。)，大喵你说呢？",
};
// Used for every rank but F, which draws from kFCaptions.
constexpr std::array<const char*, 3> kCaptions = {
    "快看我女儿(*≧ω≦)",
    "好萌( ≧∀≦ )",
    "好漂亮(o^ω^)",
};

// The blink and the fade run one after the other, so the share call comes 0.4 + 0.5 = 0.9 seconds
// after the flash starts.
constexpr float kFlashBlinkSeconds = 0.4f;
constexpr float kFlashFadeSeconds = 0.5f;

// Asked both in init, for the button, and in loadTask, for the bonus badge. The badge is not
// offered when the host cannot share.
bool hostCanShare()
{
    return AndroidHelper::getParam(AppraisalLayer::kShareParam) == "1";
}

// Gives 0 for a null task or a task without an index, so callers need no check of their own before
// they use the number.
int indexOf(const NTask* task)
{
    return task && task->getIndex() ? task->getIndex()->getValue() : 0;
}

} // namespace

// The layer is complete but has no task when create returns. loadTask has to come before the scene
// is entered, because onEnter does nothing more than the base entry without a task.
engine::Scene* AppraisalLayer::sceneWithTask(NTask* task)
{
    AppraisalLayer* layer = create();
    if (!layer) {
        return nullptr;
    }
    layer->loadTask(task);
    return SceneFrame::createScene(layer, SceneFrame::kFillerUnderScreen);
}

AppraisalLayer* AppraisalLayer::create()
{
    return engine::createWithInit<AppraisalLayer>();
}

bool AppraisalLayer::init()
{
    if (!engine::Layer::init()) {
        return false;
    }
    layout_ = Layout::current();
    const float s = layout_.uniformScale();

    ScreenKit::RoomParts parts;
    parts.taskIndicator = false;
    room_ = ScreenKit::addRoom(this, layout_, parts, [this](float dt) { showTime(dt); });
    showTime(0); // the first call came before the room was known

    panel_ = ScreenKit::addPicture(this, AppraisalLayout::kPanel, layout_);
    // onPanel subtracts from this height, so it must be settled before the first addToPanel. A
    // picture without a height leaves the design height in place.
    if (panel_->getContentSize().height > 0) {
        panelHeight_ = panel_->getContentSize().height;
    }
    addToPanel(AppraisalLayout::kFrame.picture, AppraisalLayout::kFrame.x, AppraisalLayout::kFrame.y,
               kTopRight);

    if (hostCanShare()) {
        const Placement::Button& row = AppraisalLayout::kShareButton;
        engine::Sprite* normal = engine::Sprite::create(row.normal);
        engine::Sprite* pressed = engine::Sprite::create(row.pressed);
        // The button needs both sprites. When either fails to load, shareMenu_ stays null and the
        // rest of the screen works without it.
        if (normal && pressed) {
            constexpr unsigned char grey = AppraisalLayout::kSharePressedGrey;
            pressed->setColor({grey, grey, grey});
            engine::MenuItemSprite* item = engine::MenuItemSprite::create(
                normal, pressed, [this](engine::Ref* sender) { share(sender); });
            item->setAnchorPoint(kTopRight);
            item->setPosition(layout_.design(row.x, row.y));
            item->setScale(s);
            // The menu sits at the origin, so the item's position counts as a screen position.
            shareMenu_ = engine::Menu::createWithItems({item});
            shareMenu_->setPosition(0, 0);
            addChild(shareMenu_, 0, AppraisalLayout::kShareMenuTag);
        } else {
            engine::log("VERDICT: the share button's picture is missing; no share button");
        }
    }

    addToPanel(AppraisalLayout::kBubble.picture, AppraisalLayout::kBubble.x, AppraisalLayout::kBubble.y,
               kTopRight);
    cat_ = addToPanel(AppraisalLayout::kCat.picture, AppraisalLayout::kCat.x, AppraisalLayout::kCat.y,
                      kTopRight);
    const AppraisalLayout::TextBox& box = AppraisalLayout::kRemark;
    // Created empty with its box already fixed. The first touch fills in the text.
    remark_ = engine::Label::create("", store()->getFontName()->getString(), AppraisalLayout::kRemarkFontSize,
                                    {box.width, box.height}, engine::TextAlignment::Left);
    remark_->setColor({0, 0, 0});
    remark_->setAnchorPoint(kTopLeft);
    remark_->setPosition(onPanel(box.x, box.y));
    panel_->addChild(remark_);

    setTouchEnabled(true);
    step_ = 1;
    shareFlag_ = false;
    return true;
}

// Never returns null: a missing picture gives an empty sprite, which is why init can keep cat_ and
// use it later without a check.
engine::Sprite* AppraisalLayer::addToPanel(const char* picture, float x, float y, const engine::Vec2& anchor,
                                           int z)
{
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (!sprite) {
        sprite = engine::Sprite::create(); // the panel keeps its shape without its art
    }
    sprite->setAnchorPoint(anchor);
    // The rows measure y downwards from the panel's top. With a panel 1000 high, the bubble's y of
    // 746 becomes 1000 - 746 = 254.
    sprite->setPosition(onPanel(x, y));
    panel_->addChild(sprite, z);
    return sprite;
}

// Needs layout_ from init. The bonus badge appears only when there is a task, the host can share,
// the store says the first share is still due and no badge is up yet, so a second call adds no
// second badge.
void AppraisalLayer::loadTask(NTask* task)
{
    task_ = task;
    scoring_.setTask(task);
    if (task && hostCanShare() && store()->taskFirstShare(task) && !bonusBadge_) {
        const Placement::Picture& row = AppraisalLayout::kBonusBadge;
        bonusBadge_ = engine::Sprite::create(row.picture);
        if (bonusBadge_) {
            bonusBadge_->setAnchorPoint(kTopLeft);
            bonusBadge_->setPosition(layout_.design(row.x, row.y));
            bonusBadge_->setScale(layout_.uniformScale());
            addChild(bonusBadge_);
        }
    }
}

void AppraisalLayer::setRandomSource(Scoring::RandomSource random)
{
    scoring_ = Scoring(std::move(random));
    // The new Scoring knows no task, so the current one is handed over again.
    scoring_.setTask(task_.get());
}

// Entry

void AppraisalLayer::onEnter()
{
    engine::Layer::onEnter();
    if (!task_) {
        return;
    }
    // Entered again before the coins were collected (the game quit mid-reveal): ranked anew
    // against the rank the task held before this verdict.
    rank_ = getRank();
    // rank_ is set before this because the cat, the unlocking and the later steps all read it. F
    // leaves the next task as it is.
    showDamiaoWithRank(rank_);
    if (rank_ != TaskRankF) {
        openNextTask();
    }
    showAD(indexOf(task_.get()));
    engine::NotificationCenter::shared().postNotification(NotificationNames::kCleanClothes, nullptr);
    addClothesByMatch(store()->getBestMatchAtIndex(indexOf(task_.get())));
    // Taken after the cat and the figure are in place, so the saved picture shows them. A share
    // takes a new one with whatever has been revealed by then.
    screenshot();
    showTime(0);
}

void AppraisalLayer::showDamiaoWithRank(TaskRank rank)
{
    // Drawn for every rank, even A and B which ignore it, so a replaced random source must allow
    // for this draw. For S, 1 gives the delighted cat and 2 the plain one.
    const int mood = getRandomNumber(1, 2);
    const char* picture = kCatPlain;
    switch (rank) {
    case TaskRankS: picture = mood == 1 ? kCatDelighted : kCatPlain; break;
    case TaskRankA: picture = kCatPleased; break;
    case TaskRankB: picture = kCatShrugging; break;
    case TaskRankF: picture = mood == 1 ? kCatDismayed : kCatPlain; break;
    default: break;
    }
    if (engine::Texture* texture = engine::TextureCache::shared().addImage(picture)) {
        cat_->setTexture(texture);
        // The new picture may differ in size from the old one, so the rectangle is reset to the
        // whole texture. If the texture cannot be loaded, the cat keeps its current picture.
        cat_->setTextureRect({0, 0, texture->contentSize().width, texture->contentSize().height});
    }
}

void AppraisalLayer::openNextTask()
{
    const int next = indexOf(task_.get()) + 1;
    // Task numbers run up to and including the count. With 30 tasks, task 29 opens 30, while task
    // 30 gives 31 and stops here.
    if (next > store()->taskCount()) {
        return; // the last task
    }
    const engine::RefPtr<NTask> task = store()->getNTaskByIndex(next);
    // Only a locked task is opened. One already opened or complete keeps its state when an earlier
    // task is judged again.
    if (task && task->getState() == TaskStateLocked) {
        store()->setTaskState(TaskStateOpened, next);
    }
}

void AppraisalLayer::showAD(int index)
{
    engine::logDebug("index: %d", index);
    AndroidHelper::callMethod(kInterstitial);
}

void AppraisalLayer::addClothesByMatch(const engine::ValueDict* match)
{
    if (figure_) {
        figure_->removeFromParentAndCleanup(true);
        figure_ = nullptr;
    }
    figure_ = GirlFigure::createWithOutfit(match, OutfitRules::Stacking::SmallFigure, panelHeight_);
    if (!figure_) {
        return;
    }
    // Inside the panel's own (sx, sy) the figure comes out evenly scaled by 0.8 sy.
    figure_->setScale(AppraisalLayout::kFigureScale * layout_.sy / layout_.sx, AppraisalLayout::kFigureScale);
    figure_->setPosition(onPanel(AppraisalLayout::kFigureX, AppraisalLayout::kFigureY));
    panel_->addChild(figure_);
}

// The reveal

void AppraisalLayer::onTouchesBegan(const std::vector<engine::Touch*>&)
{
    // This touch is used up: the flag is cleared and step_ stays, so the reveal goes on with the
    // following touch.
    if (shareFlag_) {
        shareFlag_ = false;
        return;
    }
    // The last step takes the layer out of its parent, which may hold the only reference.
    const engine::RefPtr<AppraisalLayer> keep(this);
    // Advanced before the step runs. Steps 1 to 4 each happen once, and any number from 5 on
    // leaves the scene.
    const int step = step_++;
    switch (step) {
    case 1: showTucao(); break;
    case 2:
        addRankBadge(rank_);
        store()->checkAchieveMentifReachedWithLayer(this);
        break;
    case 3: payCoins(); break;
    case 4: awardItems(); break;
    default: popScene(); break;
    }
}

void AppraisalLayer::showTucao()
{
    // With no remark for the rank, the label is simply left blank.
    const engine::ValueString* remark = getTucao(rank_);
    remark_->setString(remark ? remark->getString() : std::string());
}

void AppraisalLayer::addRankBadge(TaskRank rank)
{
    // The rank becomes an index into kRankBadges, whose entry 0 is null. Anything outside S to F
    // adds no badge.
    if (rank < TaskRankS || rank > TaskRankF) {
        return;
    }
    addToPanel(kRankBadges[std::size_t(rank)], AppraisalLayout::kRankBadgeX, AppraisalLayout::kRankBadgeY,
               kTopRight);
}

void AppraisalLayer::payCoins()
{
    const Placement::Picture& frame = AppraisalLayout::kCoinFrame;
    const Placement::Picture& coin = AppraisalLayout::kCoin;
    addToPanel(frame.picture, frame.x, frame.y, kTopRight);
    addToPanel(coin.picture, coin.x, coin.y, kTopLeft);
    // Must be stored before setTaskComplete below, which pays out coins_ and not a fresh result.
    coins_ = getAward();
    engine::Label* amount = engine::Label::create(StringWithFormat("%d", coins_), AppraisalLayout::kCoinsFont,
                                                  AppraisalLayout::kCoinsFontSize);
    amount->setColor({0, 0, 0});
    amount->setAnchorPoint({0.5f, 0.5f});
    amount->setPosition(onPanel(AppraisalLayout::kCoinsX, AppraisalLayout::kCoinsY));
    panel_->addChild(amount);
    setTaskComplete();
}

void AppraisalLayer::setTaskComplete()
{
    // The coins with the completion: paid apart, a crash between the two writes would pay the
    // verdict again when it is seen again, or lose its coins with the task complete.
    store()->payVerdict(coins_, indexOf(task_.get()));
    // Brings the task object held by this layer in line once the store has been written.
    if (task_) {
        task_->setState(TaskStateComplete);
    }
}

void AppraisalLayer::awardItems()
{
    const engine::RefPtr<engine::ValueArray> items = getAwardShiPins();
    // With nothing to award, this touch leaves at once instead of waiting for a fifth.
    if (items->empty()) {
        popScene();
        return;
    }
    // The icon frames must be in the cache before the loop looks them up by name.
    engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kItemSheet);
    // One or two items use the wide places, so a single item hangs at x 390. Three switch to the
    // narrower places and the smaller scale.
    const bool three = items->count() > AppraisalLayout::kTwoItemsX.size();
    std::size_t place = 0;
    for (const engine::RefPtr<engine::Ref>& item : *items) {
        const auto* id = static_cast<const engine::ValueString*>(item.get());
        // Each item is announced on its own, as a list holding one name.
        engine::ValueArray* names = engine::ValueArray::create();
        names->addObject(engine::ValueString::create(id->getString()));
        engine::ValueDict* news = engine::ValueDict::create();
        news->setObject(names, NotificationNames::kNewClothesFileNameKey);
        engine::NotificationCenter::shared().postNotification(NotificationNames::kNewClothes, news);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("icon" + id->getString() + ".png");
        // An empty sprite stands in for a missing icon, so the items after it keep their places.
        if (!icon) {
            icon = engine::Sprite::create();
        }
        // The panel scales the row: the icons stay on the coin frame at every size.
        const float x = three ? AppraisalLayout::kThreeItemsX[place] : AppraisalLayout::kTwoItemsX[place];
        icon->setAnchorPoint(kTopRight);
        icon->setPosition(onPanel(x, AppraisalLayout::kItemsY));
        // Three icons shrink from 120 to 90 points. Hung by their right edges at 336, 435 and 534,
        // they leave gaps of 9; two full-size ones at 390 and 534 leave 24.
        icon->setScale(three ? AppraisalLayout::kThreeItemsScale : 1);
        panel_->addChild(icon);
        ++place;
    }
}

void AppraisalLayer::popScene()
{
    engine::Director::shared().popScene();
    // May drop the last reference to this layer. The one held in onTouchesBegan keeps it alive
    // until that call returns, and no step touches the layer's members after this.
    removeFromParentAndCleanup(true);
}

// Sharing

void AppraisalLayer::share(engine::Ref*)
{
    // Pressing the button again before another touch clears the flag keeps the picture already
    // taken, but still flashes and shares. The picture is taken before flashView so that the flash
    // is not in it.
    if (!shareFlag_) {
        shareFlag_ = true;
        screenshot();
    }
    store()->showStatusTips(kSharingTip, false);
    flashView();
    store()->playEffect(kCameraSound);
}

void AppraisalLayer::flashView()
{
    engine::Sprite* flash = engine::Sprite::create(kFlashPicture);
    if (!flash) {
        // Goes straight on to the share, since no action would otherwise call it.
        shareReCall(); // no flash to wait for
        return;
    }
    // Stretches the flash over the whole screen, whatever the size of its picture.
    flash->setTextureRect({0, 0, layout_.width, layout_.height});
    flash->setAnchorPoint({0, 0});
    flash->setPosition(0, 0);
    addChild(flash);
    flash->runAction(engine::Sequence::create({
        engine::Blink::create(kFlashBlinkSeconds, 1),
        engine::FadeOut::create(kFlashFadeSeconds),
        engine::CallFunc::create([this] { shareReCall(); }),
    }));
}

void AppraisalLayer::shareReCall()
{
    screenshotPath_ = ScreenSnapshot::path();
    shareImage(screenshotPath_);
}

void AppraisalLayer::shareImage(const std::string& path)
{
    // The bounds are inclusive, hence the size less one: 0 to 1 for the two F captions, 0 to 2 for
    // the others.
    const char* caption = rank_ == TaskRankF
                              ? kFCaptions[std::size_t(getRandomNumber(0, int(kFCaptions.size()) - 1))]
                              : kCaptions[std::size_t(getRandomNumber(0, int(kCaptions.size()) - 1))];
    store()->showStatusTips(caption, true);
    AndroidHelper::shareWithJpg(path);
    store()->addMoneyIfFirstShare(task_.get());
    // Asked after the bonus call above, so the badge goes only once the store no longer counts the
    // first share as due. Clearing the pointer stops a later share from removing it twice.
    if (bonusBadge_ && task_ && !store()->taskFirstShare(task_.get())) {
        bonusBadge_->removeFromParentAndCleanup(true); // paid: no longer due
        bonusBadge_ = nullptr;
    }
}

bool AppraisalLayer::screenshot()
{
    // The share menu is passed as the part to leave out of the picture. It is null when the screen
    // has no share button.
    const bool saved = snapshot_.take(this, {{shareMenu_}, panel_, 1 / Layout::kHeightFactor});
    if (saved) {
        engine::logInfo("%s", ScreenSnapshot::path().c_str());
    } else {
        engine::log("VERDICT: the picture of the verdict could not be saved");
    }
    return saved;
}

// The elapsed time is ignored because the clock label is refreshed as a whole. That lets init and
// onEnter call it with 0 to refresh at once.
void AppraisalLayer::showTime(float)
{
    ClockLabel::showTime(room_.clock);
}
