// The main screen around the girl: what each entry does (snapshot, indicators, help, banner,
// the daily T-shirt), its buttons and what they leave alone, the music switch across a restart,
// the camera's flash and share, the friends badge by day, the blink and the notifications.
#include "DressingFixture.h"

#include "bridge/AppWallLayer.h"
#include "data/NotificationNames.h"
#include "dressing/ClothesCategory.h"
#include "help/HelperLayer.h"
#include "platform/base/NotificationCenter.h"
#include "platform/io/FileUtils.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

using dressingtest::findByTag;

namespace {

// A child counts when its dynamic type is T or derives from T. Direct children are looked at, not
// their children in turn, so a layer hung deeper in the tree gives 0. A count, unlike a yes or no,
// also tells one help layer from two stacked ones.
template <class T>
std::size_t countChildren(const engine::Node* parent)
{
    const auto& children = parent->getChildren();
    return std::size_t(std::count_if(children.begin(), children.end(),
                                     [](const auto& child) { return dynamic_cast<T*>(child.get()) != nullptr; }));
}

} // namespace

// The helpers take the main layer as an argument instead of keeping it, because the tests replace
// it: after restart() or another showMainScreen() they go on with the new pointer.
class MainScreen : public dressingtest::DressingFixture {
protected:
    engine::Node* button(MainLayer* main, int tag) const { return findByTag(main->getButtonLayer(), tag); }
    // The tap goes to the button's place on screen, not straight to its handler, so a layer lying
    // over the button can take it, as the help does on the first entry. The frame afterwards lets
    // the result show before the test looks.
    void press(MainLayer* main, int tag)
    {
        tapNode(button(main, tag));
        runFrames(1);
    }
    // The options button is a toggle, so this helper expects the settings folded in: called with
    // them already out, it would fold them and the assertion would fail. A failed assertion
    // returns from this helper, not from the calling test, which runs on.
    void openSettings(MainLayer* main)
    {
        press(main, MainLayer::kOptionsButtonTag);
        ASSERT_TRUE(main->getSettingsMenu()->isVisible());
    }
    // A touch on the room, left of every panel and button.
    void touchOutside(MainLayer*)
    {
        tapAt({40, 500});
        runSeconds(0.6);
    }
    // The entry and the camera write to this one path, so by mere existence an old picture looks
    // like a new one. A test that must prove a fresh picture removes the file first.
    std::string screenshotPath() const { return writablePath() + MainLayer::kScreenshotFile; }
};

TEST_F(MainScreen, EachEntryTakesASnapshotAsksForTheBannerAndStoresTheDay)
{
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    EXPECT_TRUE(std::filesystem::exists(screenshotPath()));
    EXPECT_EQ(hostCallCount("callMethod showBanner"), 1u);
    // Both sides are days of the year. The year is no part of the stored value, so it drops back
    // to the low end on January 1st, which the daily T-shirt cases below have to reckon with.
    EXPECT_EQ(settings().getInt(SettingsKeys::kLogonDate), engine::LocalClock::shared().dayOfYear());

    // A screen pushed over it and popped again: the main screen is entered once more.
    std::filesystem::remove(screenshotPath());
    // The pushed scene covers the main screen without replacing it, and popping it enters the same
    // screen again. The banner count therefore goes on from 1 to 2: this work belongs to entering
    // the screen, not to building it.
    engine::Director::shared().pushScene(engine::Scene::create());
    runFrames(2);
    engine::Director::shared().popScene();
    runFrames(2);
    EXPECT_TRUE(std::filesystem::exists(screenshotPath()));
    EXPECT_EQ(hostCallCount("callMethod showBanner"), 2u);
}

TEST_F(MainScreen, TheSnapshotShowsTheRoomWithoutButtonsOverTheFullHeight)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    SDL_Surface* loaded = IMG_Load(screenshotPath().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The conversion fixes the layout to four bytes in the order R, G, B, A whatever format the
    // file was decoded to, so the channels can be read by index below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(rgba->w, 640);
    ASSERT_EQ(rgba->h, 960);
    // Rows count from the top, as in the surface, and are stepped by the pitch, which may be more
    // than 640 * 4 = 2560 bytes. A pixel is white when its three colours are above 245; the ten
    // steps below 255 leave room for JPEG loss. Row 955 of 960 lies four rows above the last one.
    auto isWhite = [&](int x, int yFromTop) {
        const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(yFromTop) * rgba->pitch + x * 4;
        return p[0] > 245 && p[1] > 245 && p[2] > 245;
    };
    // On screen the room ends above the banner band at the bottom (the white layer shows there);
    // in the snapshot it reaches the bottom edge.
    EXPECT_FALSE(isWhite(20, 955));
    EXPECT_FALSE(isWhite(620, 955));
    SDL_FreeSurface(rgba);

    // The buttons are back on screen afterwards, in their place in the drawing order.
    EXPECT_TRUE(main->getButtonLayer()->isVisible());
    const auto& children = main->getChildren();
    // The place in the child list stands for the drawing order, later being in front. Had the
    // snapshot taken the button layer out and added it again at the end, it would now cover the
    // indicator and the comparison below would fail.
    const auto at = [&](const engine::Node* node) {
        return std::find_if(children.begin(), children.end(), [node](const auto& c) { return c.get() == node; });
    };
    EXPECT_LT(at(main->getButtonLayer()), at(main->getNewClothesIndicator()))
        << "the new-clothes mark stays drawn over the change-clothes button";
}

TEST_F(MainScreen, TheFirstEntryShowsTheHelpWhichTakesTheFirstTap)
{
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    EXPECT_EQ(countChildren<HelperLayer>(main), 1u);
    // The flag is already true here, before the first tap: the help counts as seen once it is
    // shown, not once it is dismissed.
    EXPECT_TRUE(settings().getBool(SettingsKeys::kIsMainLayerLoaded));

    press(main, MainLayer::kChangeClothesButtonTag);
    EXPECT_FALSE(main->isPickerOpen()) << "the tap only took the help away";
    EXPECT_EQ(countChildren<HelperLayer>(main), 0u);
    press(main, MainLayer::kChangeClothesButtonTag);
    EXPECT_TRUE(main->isPickerOpen());

    restart();
    main = showMainScreen();
    EXPECT_EQ(countChildren<HelperLayer>(main), 0u) << "shown once";
}

TEST_F(MainScreen, TheHelpButtonShowsTheHelpAndTheOtherScreensHelpsAgain)
{
    helpAlreadySeen();
    // Both flags start as seen, so finding them false at the end shows that the help button
    // cleared them, not that they were unset from the start.
    settings().setBool(SettingsKeys::kIsTaskSelectionLoaded, true);
    settings().setBool(SettingsKeys::kIsTaskDialogLoaded, true);
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    openSettings(main);
    // The menu's items are reached by position: child 1 is the help and, in the camera test, child
    // 2 is the camera. An item inserted before them shifts both indexes.
    tapNode(main->getSettingsMenu()->getChildren()[1]); // help
    runFrames(1);
    EXPECT_EQ(countChildren<HelperLayer>(main), 1u);
    // Reading the flags after a restart checks what was stored, not what was held in memory. The
    // main screen's own flag stays set, since its help has just been shown.
    restart();
    EXPECT_TRUE(settings().getBool(SettingsKeys::kIsMainLayerLoaded));
    EXPECT_FALSE(settings().getBool(SettingsKeys::kIsTaskSelectionLoaded));
    EXPECT_FALSE(settings().getBool(SettingsKeys::kIsTaskDialogLoaded));
}

TEST_F(MainScreen, ScreenButtonsOnlyClickUntilTheirScreensExist)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    // The recorded calls are compared as a whole list below, so whatever the entry itself played
    // must be gone first.
    audio->clear();
    for (int tag : {MainLayer::kWardrobeButtonTag, MainLayer::kWardrobeButtonTag}) {
        press(main, tag);
    }
    runFrames(2);
    EXPECT_EQ(engine::Director::shared().sceneStackDepth(), 1u);
    EXPECT_EQ(audio->calls(), std::vector<std::string>(2, "effect anjianyin.wav"));

    // The task list exists: its button pushes it, once; a second press during the push reaches
    // no button.
    press(main, MainLayer::kTaskButtonTag);
    // The two wardrobe presses gave two effects and the first task press gives the third. Were
    // this second press accepted as well, there would be a fourth effect and the scene stack could
    // reach 3.
    press(main, MainLayer::kTaskButtonTag);
    runSeconds(0.5);
    EXPECT_EQ(engine::Director::shared().sceneStackDepth(), 2u);
    EXPECT_EQ(audio->calls(), std::vector<std::string>(3, "effect anjianyin.wav"));
}

TEST_F(MainScreen, TheOptionsButtonFoldsTheSettingsOutAndIn)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->getSettingsMenu()->isVisible());
    openSettings(main);
    press(main, MainLayer::kOptionsButtonTag);
    EXPECT_FALSE(main->getSettingsMenu()->isVisible());
    EXPECT_TRUE(played("effect huadongyin.wav"));
}

TEST_F(MainScreen, MutingSurvivesARestartAndSilencesEveryEffect)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    openSettings(main);
    tapNode(main->getMusicToggle());
    runFrames(1);
    // Index 0 is the toggle's on item and 1 its off item.
    EXPECT_EQ(main->getMusicToggle()->getSelectedIndex(), 1u);
    EXPECT_TRUE(played("music pause"));

    restart();
    // The record is cleared before the screen is built. Otherwise the "music pause" left by the
    // tap before the restart would satisfy the check below even if the new screen paused nothing.
    audio->clear();
    main = showMainScreen();
    EXPECT_EQ(main->getMusicToggle()->getSelectedIndex(), 1u) << "the toggle starts on its off item";
    EXPECT_TRUE(played("music pause")) << "the title's music does not play under the off toggle";
    openSettings(main);
    // Folding the settings, clicking a button and opening the picker are actions that sound when
    // the toggle is on. The zero below is a count of effects, so the recorded "music pause" does
    // not disturb it.
    press(main, MainLayer::kOptionsButtonTag);
    press(main, MainLayer::kWardrobeButtonTag);
    press(main, MainLayer::kChangeClothesButtonTag);
    runSeconds(0.6);
    EXPECT_EQ(effectsPlayed(), 0u);

    // Switched on again: the music resumes and the effects sound.
    touchOutside(main);
    // The picker was opened while muted, so the room is touched first to get it out of the way;
    // the options button can then be pressed again.
    openSettings(main);
    tapNode(main->getMusicToggle());
    runFrames(1);
    EXPECT_EQ(main->getMusicToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(played("music resume"));
    // The key stores the off state, so false means that sound is on.
    EXPECT_FALSE(settings().getBool(SettingsKeys::kCloseAudio));
    press(main, MainLayer::kOptionsButtonTag);
    EXPECT_TRUE(played("effect huadongyin.wav"));
}

TEST_F(MainScreen, TheCameraPressedTwiceQuicklyFlashesOnceAndSharesOnce)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    openSettings(main);
    engine::Node* camera = main->getSettingsMenu()->getChildren()[2];
    // The entry has already saved a snapshot. With that one removed, the file found after the
    // flash must come from the camera.
    std::filesystem::remove(screenshotPath());
    audio->clear();

    tapNode(camera);
    // Three frames are short enough for the flash still to be up, so the second tap falls into the
    // time when the camera is busy.
    runFrames(3);
    tapNode(camera);
    std::vector<int> opacities;
    // The flash is recognised by its depth among the children and sampled once a frame for 60
    // frames. An opacity is noted when it differs from the last one noted, so frames that repeat a
    // value collapse into one entry and the result does not depend on how long a step lasts.
    for (int frame = 0; frame < 60; ++frame) {
        for (const auto& child : main->getChildren()) {
            if (child->getZOrder() == MainLayer::kFlashZ &&
                (opacities.empty() || opacities.back() != child->getOpacity())) {
                opacities.push_back(child->getOpacity());
            }
        }
        runFrames(1);
    }
    // The steps go down by 70: 255, 185, 115, 45. The next would be below zero, and the flash ends
    // instead. A second flash would start the list again at 255 and break the exact match.
    EXPECT_THAT(opacities, ::testing::ElementsAre(255, 185, 115, 45));
    EXPECT_EQ(hostCallCount("shareWithJpg " + screenshotPath()), 1u);
    EXPECT_EQ(audio->calls(), std::vector<std::string>{"effect camera_click.wav"});
    EXPECT_TRUE(std::filesystem::exists(screenshotPath()));
    EXPECT_FALSE(main->isCameraBusy());

    tapNode(camera); // once the flash is over, the camera works again
    runSeconds(1);
    EXPECT_EQ(hostCallCount("shareWithJpg " + screenshotPath()), 2u);
}

TEST_F(MainScreen, TheOfferWallButtonFollowsTheHostAndOpensThePanel)
{
    helpAlreadySeen();
    hostParams["JFQ"] = "0,0,0,0";
    MainLayer* main = showMainScreen();
    EXPECT_FALSE(main->getOfferWallItem()->isVisible());
    EXPECT_FALSE(main->getOfferWallItem()->isEnabled());

    hostParams["JFQ"] = "1,0,1,0";
    // The host's answer is changed without a restart, and the newly shown screen must follow it.
    // The visible state is asserted before the tap because tapping a hidden item would prove
    // nothing.
    main = showMainScreen();
    ASSERT_TRUE(main->getOfferWallItem()->isVisible());
    engine::LogCapture log;
    tapNode(main->getOfferWallItem());
    runFrames(1);
    EXPECT_EQ(countChildren<AppWallLayer>(main), 1u);
    EXPECT_TRUE(log.contains("Show app wall la"));

    hostParams.erase("JFQ"); // a host without the parameter keeps the button
    main = showMainScreen();
    EXPECT_TRUE(main->getOfferWallItem()->isVisible());
}

TEST_F(MainScreen, TheFriendsButtonShowsForTheHostAndItsBadgeOncePerDay)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    EXPECT_FALSE(main->getFriendsItem()->isVisible()) << "\"moregames\" is 0";
    EXPECT_FALSE(main->getFriendsItem()->isEnabled());

    hostParams["moregames"] = "1";
    main = showMainScreen();
    ASSERT_TRUE(main->getFriendsItem()->isVisible());
    EXPECT_TRUE(main->getFriendsItem()->isEnabled());
    EXPECT_TRUE(main->getFriendsBadge()->isVisible()) << "never pressed";

    tapNode(main->getFriendsItem());
    runFrames(1);
    EXPECT_FALSE(main->getFriendsBadge()->isVisible());
    EXPECT_EQ(hostCallCount("callMethod showMoregames"), 1u);
    // The day of the press has to be written out before the restart, or the checks for later the
    // same day and for the next day would not test the stored value.
    settings().flush();

    restart();
    // The clock is set before the screen is shown, because the badge is decided on entry. The
    // press above ran under the fixture's own clock, so this case counts on that clock standing on
    // March 10th.
    setToday("2026-03-10 22:00");
    main = showMainScreen();
    EXPECT_FALSE(main->getFriendsBadge()->isVisible()) << "later the same day";

    restart();
    setToday("2026-03-11 08:00");
    main = showMainScreen();
    EXPECT_TRUE(main->getFriendsBadge()->isVisible()) << "the next day";
}

TEST_F(MainScreen, OnlyAllFourOfferWallsSwitchedOffHideTheirButton)
{
    helpAlreadySeen();
    // Four zeros hide the button; a single 1 in one of the places tried keeps it. Answers of
    // another shape count as not switched off: "0,0,0" has three places and "" has none, yet both
    // leave the button shown.
    const struct {
        const char* answer;
        bool shown;
    } cases[] = {
        {"0,0,0,0", false}, {"0,1,0,0", true}, {"0,0,0,1", true}, {"1,0,0,0", true},
        {"1,1,1,1", true},  {"0,0,0", true},   {"", true},
    };
    for (const auto& c : cases) {
        hostParams["JFQ"] = c.answer;
        MainLayer* main = showMainScreen();
        ASSERT_TRUE(main);
        EXPECT_EQ(main->getOfferWallItem()->isVisible(), c.shown) << '"' << c.answer << '"';
        EXPECT_EQ(main->getOfferWallItem()->isEnabled(), c.shown) << '"' << c.answer << '"';
    }
}

TEST_F(MainScreen, TheFriendsBadgeComesBackOnAnyOtherDayEvenAcrossTheTurnOfTheYear)
{
    helpAlreadySeen();
    hostParams["moregames"] = "1";
    // The badge depends on the two days being different, not on the later one being greater. From
    // December 31st to January 1st the day of the year falls from 365 to 1, and with the clock set
    // back it falls by one; the badge shows in both cases.
    const struct {
        const char* pressed;
        const char* seen;
        bool badge;
    } cases[] = {
        {"2026-03-10 09:00", "2026-03-10 23:59", false}, {"2026-03-10 23:59", "2026-03-11 00:00", true},
        {"2026-12-31 20:00", "2027-01-01 08:00", true},  {"2027-01-01 08:00", "2027-01-01 20:00", false},
        {"2026-03-11 10:00", "2026-03-10 10:00", true}, // the clock set back a day
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pressed) + " then " + c.seen);
        restart();
        setToday(c.pressed);
        MainLayer* main = showMainScreen();
        ASSERT_TRUE(main);
        tapNode(main->getFriendsItem());
        runFrames(1);
        // The press must hide the badge at once. Otherwise a hidden badge after the restart would
        // say nothing about the stored day.
        ASSERT_FALSE(main->getFriendsBadge()->isVisible());
        settings().flush();

        restart();
        setToday(c.seen);
        main = showMainScreen();
        EXPECT_EQ(main->getFriendsBadge()->isVisible(), c.badge);
    }
}

TEST_F(MainScreen, TheGirlBlinksTwiceInEveryTenSeconds)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    const engine::Sprite* eyes = main->getClosedEyes();
    struct Moment {
        double at;
        bool closed;
    };
    // The moments lie on both sides of three blinks. Those at 12.2 and 22.2 are the same blink one
    // cycle of ten seconds later, and the one at 19.2 is the other blink of the cycle.
    const Moment moments[] = {{11.8, false}, {12.2, true}, {12.7, false}, {19.2, true},
                              {19.7, false}, {22.2, true}, {22.7, false}};
    double now = 0;
    for (const Moment& m : moments) {
        // The moments are absolute and runSeconds() takes a length, so the difference is run: 11.8
        // s first, then 12.2 - 11.8 = 0.4 s. The list must therefore stay in rising order.
        runSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(eyes->isVisible(), m.closed) << "at " << m.at << " s";
    }
}

TEST_F(MainScreen, NotificationsLightTheIndicators)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    EXPECT_FALSE(main->getTaskIndicator()->isVisible());
    EXPECT_FALSE(main->getNewClothesIndicator()->isVisible());

    engine::NotificationCenter::shared().postNotification(NotificationNames::kReceiveTask);
    // No frame is run between the post and these checks, so the main screen must handle the
    // notification within the call.
    EXPECT_EQ(store()->getTaskings(), 1);
    EXPECT_TRUE(main->getTaskIndicator()->isVisible());
    EXPECT_TRUE(main->getNewClothesIndicator()->isVisible());
    EXPECT_FALSE(settings().getBool(SettingsKeys::kGantanhao)) << "an accepted task is not new clothes";

    // The task indicator follows the count on every entry.
    store()->removeOneTasking();
    main = showMainScreen();
    EXPECT_FALSE(main->getTaskIndicator()->isVisible());
    // Here the count is changed in the store without a notification, so it is the next entry that
    // has to light the indicator.
    store()->addOneTasking();
    main = showMainScreen();
    EXPECT_TRUE(main->getTaskIndicator()->isVisible());
}

// The daily T-shirt, one entry a line: the day the main screen is entered, and what shows.
struct LoginEntry {
    const char* moment;
    const char* message; // the status message 2 s after the entry, "" for none
    int days;            // "t-shirtDays" afterwards
};
struct LoginCase {
    // The name also becomes the test's suffix, with other characters than letters and digits
    // turned into underscores. Two names must still differ after that, because GoogleTest refuses
    // duplicates.
    const char* name;
    std::vector<LoginEntry> entries;
    std::vector<std::string> owned; // the streak's T-shirts owned at the end
    bool allSeven;
};

// GoogleTest finds this overload through the type's namespace and prints the name in its messages
// instead of a dump of the struct's bytes, so it has to stay in the namespace of LoginCase.
void PrintTo(const LoginCase& c, std::ostream* out)
{
    *out << c.name;
}

class DailyTshirt : public MainScreen, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(DailyTshirt, IsGivenOnceADayForSevenDaysInARow)
{
    helpAlreadySeen();
    const LoginCase& c = GetParam();
    // Each entry is a new start of the app, so the streak, the last day and the T-shirts already
    // given must all be carried over by what was stored.
    for (const LoginEntry& entry : c.entries) {
        SCOPED_TRACE(entry.moment);
        restart();
        setToday(entry.moment);
        ASSERT_TRUE(showMainScreen());
        // The two waits put the checks at 1.9 s and 2.1 s, one on each side of the moment the
        // message is due.
        runSeconds(1.9);
        EXPECT_EQ(statusMessage(), "") << "not before 2 s";
        runSeconds(0.2);
        EXPECT_EQ(statusMessage(), entry.message);
        EXPECT_EQ(settings().getInt(SettingsKeys::kTshirtDays), entry.days);
    }
    std::vector<std::string> owned;
    // Twelve ids are looked at although the longest case expects seven, so a T-shirt given beyond
    // 4207 would appear in the list and fail the comparison.
    for (int id = 4201; id <= 4212; ++id) {
        if (store()->hasClotheBuyed(std::to_string(id))) {
            owned.push_back(std::to_string(id));
        }
    }
    EXPECT_EQ(owned, c.owned);
    EXPECT_EQ(settings().getBool(SettingsKeys::kTshirt7Got), c.allSeven);
}

constexpr const char* kGot1 = "连续登陆第1天,获得T恤一件";
// This is the message for a day whose T-shirt is already owned. After the gap the streak restarts
// at 1 with 4201 and 4202 in the wardrobe, so days 1 and 2 bring no gift and day 3 brings 4203.
constexpr const char* kDay1 = "连续登陆第1天";

INSTANTIATE_TEST_SUITE_P(
    Days, DailyTshirt,
    ::testing::Values(
        LoginCase{"the first day", {{"2026-03-10 10:00", kGot1, 1}}, {"4201"}, false},
        LoginCase{"the same day twice", {{"2026-03-10 10:00", kGot1, 1}, {"2026-03-10 23:59", "", 1}}, {"4201"}, false},
        LoginCase{"a first start on January 1st",
                  {{"2026-01-01 09:00", "", 0}, {"2026-01-02 09:00", kGot1, 1}},
                  {"4201"},
                  false},
        LoginCase{"seven days in a row, then one more",
                  {{"2026-03-10 10:00", kGot1, 1},
                   {"2026-03-11 10:00", "连续登陆第2天,获得T恤一件", 2},
                   {"2026-03-12 10:00", "连续登陆第3天,获得T恤一件", 3},
                   {"2026-03-13 00:00", "连续登陆第4天,获得T恤一件", 4},
                   {"2026-03-14 23:59", "连续登陆第5天,获得T恤一件", 5},
                   {"2026-03-15 10:00", "连续登陆第6天,获得T恤一件", 6},
                   {"2026-03-16 10:00", "连续登陆第7天,获得T恤一件", 7},
                   {"2026-03-17 10:00", "", 7}},
                  {"4201", "4202", "4203", "4204", "4205", "4206", "4207"},
                  true},
        LoginCase{"a gap of two days",
                  {{"2026-03-10 10:00", kGot1, 1},
                   {"2026-03-11 10:00", "连续登陆第2天,获得T恤一件", 2},
                   {"2026-03-13 10:00", kDay1, 1},
                   {"2026-03-14 10:00", "连续登陆第2天", 2},
                   {"2026-03-15 10:00", "连续登陆第3天,获得T恤一件", 3}},
                  {"4201", "4202", "4203"},
                  false},
        LoginCase{"over the turn of the year",
                  {{"2026-12-30 10:00", kGot1, 1},
                   {"2026-12-31 10:00", "连续登陆第2天,获得T恤一件", 2},
                   {"2027-01-01 10:00", kDay1, 1},
                   {"2027-01-02 10:00", "连续登陆第2天", 2}},
                  {"4201", "4202"},
                  false}),
    [](const ::testing::TestParamInfo<LoginCase>& info) {
        std::string name;
        for (const char* p = info.param.name; *p; ++p) {
            // The cast is needed because isalnum() is undefined for negative values, which a plain
            // char can hold. "the first day" becomes "the_first_day".
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        }
        return name;
    });

// The saved picture beside the screen drawn without its button layer, with the room over the
// full height as the picture shows it: on the tablet sizes the frame is part of both.
class SnapshotPicture : public dressingtest::DressingFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
    using Pixels = std::vector<std::uint8_t>;
    // Both window sizes divide evenly by 16, into 40 x 60 and 48 x 64 blocks, so no strip at the
    // right or bottom edge escapes the comparison.
    static constexpr int kBlock = 16;

    SnapshotPicture()
    {
        // These are set in the constructor because GoogleTest runs it before SetUp(), where they
        // have to be in place.
        windowSize = GetParam();
        drawFrames = true;
        hostParams["moregames"] = "1";
    }

    Pixels drawn()
    {
        runFrames(1, 0); // nothing moves between this frame and the snapshot
        Pixels rgba;
        // The non-fatal form is needed here: GoogleTest's ASSERT macros return without a value and
        // do not compile in a function that returns one.
        EXPECT_TRUE(renderer()->readFrame(rgba));
        return rgba;
    }
    Pixels saved() const
    {
        Pixels rgba;
        SDL_Surface* loaded = IMG_Load((writablePath() + MainLayer::kScreenshotFile).c_str());
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        if (!loaded) {
            return rgba;
        }
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        EXPECT_EQ(converted->w, int(windowSize.width));
        EXPECT_EQ(converted->h, int(windowSize.height));
        for (int y = 0; y < converted->h; ++y) {
            // Rows are copied one at a time because the pitch may include padding. The result is
            // packed as width * 4 bytes a row, the layout worstBlock() indexes by.
            const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(y) * converted->pitch;
            rgba.insert(rgba.end(), row, row + converted->w * 4);
        }
        SDL_FreeSurface(converted);
        return rgba;
    }
    // The largest mean difference of colour over a 16 x 16 block, and where it is (view pixels,
    // from the top-left): the JPEG's own loss stays well under what a button or the frame makes.
    std::pair<double, engine::Vec2> worstBlock(const Pixels& a, const Pixels& b) const
    {
        const int w = int(windowSize.width), h = int(windowSize.height);
        std::pair<double, engine::Vec2> worst{0, {}};
        // Equal and expected sizes are what keep the indexes below inside both buffers. An
        // unreadable picture arrives here empty and is reported as a failure.
        if (a.size() != b.size() || a.size() != std::size_t(w) * std::size_t(h) * 4) {
            ADD_FAILURE() << "pictures of different sizes";
            return worst;
        }
        for (int by = 0; by + kBlock <= h; by += kBlock) {
            for (int bx = 0; bx + kBlock <= w; bx += kBlock) {
                long sum = 0;
                for (int y = by; y < by + kBlock; ++y) {
                    for (int x = bx; x < bx + kBlock; ++x) {
                        const std::size_t i = (std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4;
                        // The bytes are promoted to int before the subtraction, so a negative
                        // difference is not wrapped. Alpha, the fourth byte, is left out.
                        sum += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
                    }
                }
                // The sum covers 3 * 256 = 768 values. A block whose colours all differ by 12 sums
                // to 9216 and gives a mean of 12, just at the limit the test allows for JPEG loss.
                // Averaging over a small block keeps a button from being diluted by the rest of
                // the picture.
                const double mean = double(sum) / (3.0 * kBlock * kBlock);
                if (mean > worst.first) {
                    worst = {mean, engine::Vec2(float(bx), float(by))};
                }
            }
        }
        return worst;
    }
};

TEST_P(SnapshotPicture, IsTheScreenWithoutItsButtons)
{
    constexpr double kJpegLoss = 12;
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    engine::Node* room = main->getChildByTag(MainLayer::kBackgroundTag);
    ASSERT_TRUE(room);
    const float roomScale = room->getScaleY();

    const Pixels withButtons = drawn();
    main->getButtonLayer()->setVisible(false);
    // Dividing by the height factor undoes the room's shortening on screen and gives the full
    // height of the picture.
    room->setScaleY(roomScale / Layout::kHeightFactor);
    const Pixels expected = drawn();
    // The buttons and the room are put back before screenshot() is called. It has to hide and
    // stretch them itself; left as they were, they would make the picture match without that.
    main->getButtonLayer()->setVisible(true);
    room->setScaleY(roomScale);

    ASSERT_TRUE(main->screenshot());
    const Pixels picture = saved();
    const auto [loss, where] = worstBlock(picture, expected);
    EXPECT_LT(loss, kJpegLoss) << "the picture differs from the screen without its buttons around " << where.x << ", "
                               << where.y;
    // This is the control for the check above: the same limit must be exceeded when the buttons
    // are visible, or a match would mean nothing.
    EXPECT_GT(worstBlock(picture, withButtons).first, kJpegLoss) << "the buttons would not show in the comparison";
    EXPECT_TRUE(main->getButtonLayer()->isVisible()) << "the buttons are back on screen";
    EXPECT_FLOAT_EQ(room->getScaleY(), roomScale) << "the room is back to its height on screen";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SnapshotPicture, ::testing::Values(engine::Size(640, 960), engine::Size(768, 1024)),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

class MainScreenWithoutDrawing : public MainScreen {
protected:
    // The renderer is chosen in the constructor so that the choice is made before SetUp() runs.
    MainScreenWithoutDrawing() { headlessRenderer = false; }
};

TEST_F(MainScreenWithoutDrawing, ACameraShotThatCouldNotBeSavedIsNotShared)
{
    helpAlreadySeen();
    MainLayer* main = showMainScreen();
    ASSERT_TRUE(main);
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before the camera is used. A check for the file's existence alone would then take it for the
    // new photo.
    std::ofstream(screenshotPath()) << "an older snapshot";
    engine::LogCapture log;
    main->cameraClicked(nullptr);
    runSeconds(0.5);
    // The busy state must end after a failed shot too, or the camera would stay blocked.
    EXPECT_FALSE(main->isCameraBusy());
    EXPECT_EQ(hostCallCount("shareWithJpg " + screenshotPath()), 0u) << "the older picture is not this photo";
    EXPECT_TRUE(log.contains("nothing is shared"));
}
