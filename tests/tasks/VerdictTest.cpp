// The verdict: what each tap reveals for each rank, the award-only items in their places, share
// then tap, the bonus paid once, the interstitial on every entry, and the saved picture (no
// share button in it; the frame around it on a tablet).
#include "TasksFixture.h"

#include "dressing/ClothesEntry.h"
#include "platform/director/Director.h"
#include "platform/io/AtomicFile.h"
#include "platform/scene/Label.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A decoded picture, RGBA top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static Picture load(const std::string& path)
    {
        Picture picture;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) {
            ADD_FAILURE() << path << ": " << IMG_GetError();
            return picture;
        }
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        picture.width = converted->w;
        picture.height = converted->h;
        for (int y = 0; y < converted->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(y) * converted->pitch;
            picture.rgba.insert(picture.rgba.end(), row, row + converted->w * 4);
        }
        SDL_FreeSurface(converted);
        return picture;
    }
    // The mean of |a - b| over the colour channels of a rectangle (window points, y down).
    static double difference(const Picture& a, const Picture& b, int x0, int y0, int w, int h)
    {
        double sum = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const std::size_t at = (std::size_t(y) * std::size_t(a.width) + std::size_t(x)) * 4 + c;
                    sum += std::abs(int(a.rgba[at]) - int(b.rgba[at]));
                }
            }
        }
        return sum / (3.0 * w * h);
    }
    double brightness(int x0, int y0, int w, int h) const
    {
        double sum = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                for (int c = 0; c < 3; ++c) {
                    sum += rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + c];
                }
            }
        }
        return sum / (3.0 * w * h);
    }
};

} // namespace

class VerdictTest : public taskstest::TasksFixture {
protected:
    VerdictTest() { hostParams["Wechat"] = "1"; }

    void SetUp() override
    {
        TasksFixture::SetUp();
        tasksHelpSeen();
        // Every diary entry announced before, so that no new-achievement pop-up takes a tap
        // of the verdict's (the diary's tests show the pop-up at the rank).
        engine::ValueDict* announced = engine::ValueDict::create();
        for (int entry = 1; entry <= 21; ++entry) {
            announced->setObject(engine::ValueString::create("1"), std::to_string(entry));
        }
        writeToFile(announced, DataFiles::kAchievement);
    }

    // The garments that give each rank whatever the draws.
    static std::vector<taskstest::Garment> outfitRanked(TaskRank rank)
    {
        switch (rank) {
        case TaskRankS: return {{"toufa", "A"}, {"lianyiqun", "A"}, {"waitao", "A"}};
        case TaskRankA: return {{"lianyiqun", "A"}};
        case TaskRankB: return {{"shangyin", "A"}};
        default: return {{"lianyiqun", "F"}};
        }
    }

    // Task 1 appraised with an outfit of that rank, its verdict shown over the task list.
    AppraisalLayer* showVerdict(TaskRank rank, const std::vector<Award>& awards = {})
    {
        writeAwards(awards);
        submit(1, outfitRanked(rank));
        store()->setTaskState(TaskStateAppraised, 1);
        return enterVerdict();
    }
    // Task 1's verdict as the task stands.
    AppraisalLayer* enterVerdict()
    {
        if (!runningScreen<TaskLayer1>()) {
            showTaskList();
        }
        show(AppraisalLayer::sceneWithTask(store()->getNTaskByIndex(1).get()));
        return runningScreen<AppraisalLayer>();
    }

    void tapVerdict() { tapAt({320, 500}); }

    // What the panel shows of `picture` (none when it shows none).
    static engine::Node* onPanel(AppraisalLayer* verdict, const std::string& picture)
    {
        return nodeShowing(verdict->getPanel(), picture);
    }
};

TEST_F(VerdictTest, EachTapRevealsTheNextPartOfTheVerdictForEveryRank)
{
    struct Case {
        TaskRank rank;
        std::vector<std::string> cats; // the cat's pictures it may show
        const char* badge;
        bool nextOpened;
    };
    const Case cases[] = {
        {TaskRankS, {"P_dm02-hd.png", "P_dm01-hd.png"}, "P_huizhang03-hd.png", true},
        {TaskRankA, {"P_dm03-hd.png"}, "P_huizhang01-hd.png", true},
        {TaskRankB, {"P_dm05-hd.png"}, "P_huizhang02-hd.png", true},
        {TaskRankF, {"P_dm04-hd.png", "P_dm01-hd.png"}, "P_huizhang04-hd.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank);
        store()->setTaskState(TaskStateLocked, 2);
        setRecordedRank(1, TaskRankNone);
        const int before = balance();
        AppraisalLayer* verdict = showVerdict(c.rank);
        ASSERT_TRUE(verdict);
        EXPECT_EQ(store()->getNTaskByIndex(1)->getRank(), c.rank);
        EXPECT_NE(std::find(c.cats.begin(), c.cats.end(), verdict->getCat()->imageName()), c.cats.end())
            << verdict->getCat()->imageName();
        EXPECT_EQ(stateOnRecord(2), c.nextOpened ? TaskStateOpened : TaskStateLocked);
        EXPECT_EQ(verdict->getRemarkLabel()->getString(), "");

        tapVerdict();
        EXPECT_NE(verdict->getRemarkLabel()->getString(), "");
        EXPECT_FALSE(onPanel(verdict, c.badge));
        tapVerdict();
        EXPECT_TRUE(onPanel(verdict, c.badge));
        EXPECT_EQ(stateOnRecord(1), TaskStateAppraised);
        tapVerdict();
        EXPECT_EQ(stateOnRecord(1), TaskStateComplete);
        EXPECT_EQ(balance(), before + verdict->getCoins());
        if (c.rank == TaskRankF) {
            EXPECT_LE(verdict->getCoins(), 50);
        } else {
            EXPECT_GT(verdict->getCoins(), 100);
        }
        EXPECT_TRUE(onPanel(verdict, "P_jianglikuang-hd.png"));
        tapVerdict(); // no items: back to the list
        runFrames(1);
        EXPECT_TRUE(runningScreen<TaskLayer1>());
    }
}

TEST_F(VerdictTest, AwardedItemsTakeTheirPlacesOnTheCoinFrameAndAreOwned)
{
    struct Case {
        std::size_t items;
        std::vector<float> xs; // panel x of each icon's top-right corner
    };
    const Case cases[] = {{1, {390}}, {2, {390, 534}}, {3, {336, 435, 534}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        const std::vector<std::string> ids = unownedAccessories(c.items);
        std::vector<Award> awards;
        for (const std::string& id : ids) {
            awards.push_back({id, "1", "B"});
        }
        AppraisalLayer* verdict = showVerdict(TaskRankA, awards);
        ASSERT_TRUE(verdict);
        for (int tap = 0; tap < 4; ++tap) {
            tapVerdict();
        }
        const float ph = verdict->getPanel()->getContentSize().height;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const engine::Node* icon = onPanel(verdict, "icon" + ids[i] + ".png");
            ASSERT_TRUE(icon) << ids[i];
            EXPECT_EQ(icon->getPosition(), engine::Vec2(c.xs[i], ph - 388));
            EXPECT_EQ(icon->getAnchorPoint(), engine::Vec2(1, 1));
            EXPECT_TRUE(store()->hasClotheBuyed(ids[i]));
        }
        // No icon covers the coins or their amount.
        const engine::Rect coin = onPanel(verdict, "P_jianglicoin-hd.png")->worldBoundingBox();
        for (const std::string& id : ids) {
            const engine::Rect icon = onPanel(verdict, "icon" + id + ".png")->worldBoundingBox();
            EXPECT_GE(icon.minX(), coin.maxX()) << id;
        }
        EXPECT_TRUE(awardsOnDisk().empty());
        EXPECT_TRUE(runningScreen<AppraisalLayer>());
        tapVerdict();
        runFrames(1);
        EXPECT_TRUE(runningScreen<TaskLayer1>());
    }
}

TEST_F(VerdictTest, AShareIsEndedByTheNextTapAndPaysItsBonusOnce)
{
    AppraisalLayer* verdict = showVerdict(TaskRankB);
    ASSERT_TRUE(verdict);
    ASSERT_TRUE(verdict->getShareMenu());
    ASSERT_TRUE(verdict->getBonusBadge());
    const int before = balance();

    tapNode(verdict->getShareMenu()->getChildren().front().get());
    EXPECT_TRUE(verdict->isSharing());
    runSeconds(1);
    EXPECT_EQ(hostCallCount("shareWithJpg " + writablePath() + "screenshot.jpg"), 1u);
    EXPECT_EQ(balance(), before + 100);
    EXPECT_FALSE(verdict->getBonusBadge()) << "the bonus is paid: no longer shown";

    tapVerdict(); // only ends the share
    EXPECT_FALSE(verdict->isSharing());
    EXPECT_EQ(verdict->getStep(), 1);
    tapVerdict();
    EXPECT_EQ(verdict->getStep(), 2);

    tapNode(verdict->getShareMenu()->getChildren().front().get());
    runSeconds(1);
    EXPECT_EQ(hostCallCount("shareWithJpg " + writablePath() + "screenshot.jpg"), 2u);
    EXPECT_EQ(balance(), before + 100);

    // Shown again, the verdict of this task has no bonus badge left.
    engine::Director::shared().popScene();
    runFrames(1);
    EXPECT_FALSE(showVerdict(TaskRankB)->getBonusBadge());
}

TEST_F(VerdictTest, WithoutTheHostsShareThereIsNoShareButtonNorBonus)
{
    hostParams["Wechat"] = "0";
    AppraisalLayer* verdict = showVerdict(TaskRankA);
    ASSERT_TRUE(verdict);
    EXPECT_FALSE(verdict->getShareMenu());
    EXPECT_FALSE(verdict->getBonusBadge());
}

TEST_F(VerdictTest, EveryEntryAsksForAnInterstitial)
{
    for (std::size_t entry = 1; entry <= 2; ++entry) {
        ASSERT_TRUE(showVerdict(TaskRankB));
        EXPECT_EQ(hostCallCount("callMethod showInterstitial"), entry);
        engine::Director::shared().popScene();
        runFrames(1);
    }
}

TEST_F(VerdictTest, TheSavedPictureLeavesTheShareButtonOut)
{
    AppraisalLayer* verdict = showVerdict(TaskRankB);
    ASSERT_TRUE(verdict);
    const engine::Rect button = verdict->getShareMenu()->getChildren().front()->worldBoundingBox();
    const Picture withButton = Picture::load(writablePath() + "screenshot.jpg");
    engine::Director::shared().popScene();
    runFrames(1);

    hostParams["Wechat"] = "0";
    ASSERT_TRUE(showVerdict(TaskRankB));
    const Picture without = Picture::load(writablePath() + "screenshot.jpg");
    ASSERT_EQ(withButton.width, 640);
    ASSERT_EQ(without.height, 960);
    // The same place in both pictures: the button is not in either (the cat's mood may differ,
    // it is elsewhere).
    const int top = int(960 - button.origin.y - button.size.height);
    EXPECT_LT(Picture::difference(withButton, without, int(button.origin.x), top, int(button.size.width),
                                  int(button.size.height)),
              2.0);
}

class VerdictOnATablet : public VerdictTest {
protected:
    VerdictOnATablet() { windowSize = {768, 1024}; }
};

TEST_F(VerdictOnATablet, TheSavedPictureHasTheFrameAroundIt)
{
    ASSERT_TRUE(showVerdict(TaskRankB));
    const Picture picture = Picture::load(writablePath() + "screenshot.jpg");
    ASSERT_EQ(picture.width, 768);
    // Left of the design area, where only the frame is drawn: a cleared picture is black there.
    EXPECT_GT(picture.brightness(0, 100, 60, 800), 60);
    EXPECT_GT(picture.brightness(708, 100, 60, 800), 60);
}

TEST_F(VerdictTest, TheSmallFigureIsTheGirlsOwnNodeWithEveryGarmentOnHer)
{
    AppraisalLayer* verdict = showVerdict(TaskRankS);
    ASSERT_TRUE(verdict);
    GirlFigure* figure = verdict->getFigure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->getParent(), verdict->getPanel());
    const engine::Rect body = nodeShowing(figure, "D_lanlan-hd.png")->worldBoundingBox();
    for (const engine::ValueDict::Entry& garment : *store()->getBestMatchAtIndex(1)) {
        const std::string id = static_cast<const engine::ValueString*>(garment.value.get())->getString();
        const std::optional<ClothesEntry> item = ClothesEntry::find(id, "TEST");
        ASSERT_TRUE(item) << id;
        const engine::Node* picture = nodeShowing(figure, item->wornPicture(1));
        ASSERT_TRUE(picture) << id;
        const engine::Rect on = picture->worldBoundingBox();
        const bool overlaps =
            on.minX() < body.maxX() && body.minX() < on.maxX() && on.minY() < body.maxY() && body.minY() < on.maxY();
        EXPECT_TRUE(overlaps) << id << " is off her body";
    }
}

// The coin and item steps write several files one after the other. A game killed at any of
// those writes comes back with the coins paid or the verdict still to be seen, and each item
// owned or still to be won.
TEST_F(VerdictTest, AKillAtAnyWriteOfTheCoinAndItemStepsLosesNeitherCoinsNorItems)
{
    const std::vector<std::string> items = unownedAccessories(2);
    writeAwards({{items[0], "1", "F"}, {items[1], "1", "F"}});
    submit(1, outfitRanked(TaskRankB));
    writeToFile(store()->getAllGradingDictionary(), DataFiles::kGrading); // restarts read it again
    store()->setTaskState(TaskStateAppraised, 1);
    const int before = balance();
    const std::filesystem::path saved = std::filesystem::path(writablePath()).parent_path().parent_path() / "saved";
    std::filesystem::copy(writablePath(), saved, std::filesystem::copy_options::recursive);

    int writes = 0; // of the two steps, counted by the first run that is not killed
    for (int killAt = 1; killAt <= 20; ++killAt) {
        SCOPED_TRACE(testing::Message() << "killed at write " << killAt);
        std::filesystem::remove_all(writablePath());
        std::filesystem::copy(saved, writablePath(), std::filesystem::copy_options::recursive);
        restart();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AppraisalLayer* verdict = enterVerdict();
            tapVerdict();
            tapVerdict();
            int count = 0;
            engine::setDefaultWriteCallForTesting([&count, killAt](int fd, const char* data, std::size_t size) {
                if (++count == killAt) {
                    ::kill(::getpid(), SIGKILL);
                }
                return ::write(fd, data, size);
            });
            tapVerdict(); // the coins
            tapVerdict(); // the items
            ::_exit(verdict && runningScreen<AppraisalLayer>() ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "status " << status;

        restart();
        const TaskState state = stateOnRecord(1);
        if (state == TaskStateComplete) {
            EXPECT_GT(balance(), before) << "complete, but not paid";
        } else {
            EXPECT_EQ(state, TaskStateAppraised);
        }
        const std::vector<std::string> left = awardsOnDisk();
        for (const std::string& id : items) {
            const bool toWin = std::find(left.begin(), left.end(), id) != left.end();
            EXPECT_TRUE(store()->hasClotheBuyed(id) || toWin) << id << " is lost";
        }
        if (!killed) {
            writes = killAt - 1;
            EXPECT_EQ(state, TaskStateComplete);
            EXPECT_TRUE(left.empty());
            break;
        }
        // The verdict seen again gives what the crash held back.
        if (state == TaskStateAppraised) {
            ASSERT_TRUE(enterVerdict());
            for (int tap = 0; tap < 4; ++tap) {
                tapVerdict();
            }
            EXPECT_GT(balance(), before);
            for (const std::string& id : items) {
                EXPECT_TRUE(store()->hasClotheBuyed(id)) << id;
            }
        }
    }
    EXPECT_GE(writes, 4) << "the coin and item steps write the balance, the task, the items and the list";
}
