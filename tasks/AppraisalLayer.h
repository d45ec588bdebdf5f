#pragma once
// AppraisalLayer: the verdict on an outfit submitted for a task, pushed by the task list for an
// appraised task. Entering it ranks the outfit (saved), opens the next task unless the rank is
// F, asks the host for an interstitial, undresses the girl in the dressing room ("CleanClothes")
// and draws the submitted outfit on a small figure of the girl (GirlFigure, the verdict's
// stacking) beside the cat, whose picture shows its mood. Tap by tap it then shows the cat's
// remark, the rank badge (with the achievement check), the coins (paid, then the task marked
// complete, so that a crash in between shows the verdict again rather than losing them), the
// award-only items (made owned, then struck from "notsale.plist") and leaves. A share button,
// when the host can share, sends a picture of the verdict (without the button, framed on the
// tablets) and pays a one-time bonus.
//
// Most of it hangs on the panel, which is scaled with the layout scales: a panel point (x, y)
// lies at (x, ph - y) in the panel's own unscaled coordinates, ph its picture's height.
// The scoring itself is Scoring's. Main thread only.
#include "app/Layout.h"
#include "app/ScreenKit.h"
#include "app/ScreenSnapshot.h"
#include "data/NTask.h"
#include "dressing/GirlFigure.h"
#include "tasks/Scoring.h"

#include "platform/base/RefPtr.h"
#include "platform/base/ValueArray.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <string>

class AppraisalLayer : public engine::Layer {
public:
    static constexpr const char* kCameraSound = "camera_click.wav";
    static constexpr const char* kFlashPicture = "flash-hd.png";
    static constexpr const char* kItemSheet = "icon8.plist";
    static constexpr const char* kSharingTip = "分享中……";
    static constexpr const char* kInterstitial = "showInterstitial";
    static constexpr const char* kShareParam = "Wechat";

    // The verdict of the task in its scene; none when the screen cannot be built.
    static engine::Scene* sceneWithTask(NTask* task);
    static AppraisalLayer* create();
    bool init() override;
    std::string typeName() const override { return "AppraisalLayer"; }
    void loadTask(NTask* task); // and the share bonus badge when it is due
    NTask* getTask() const { return task_.get(); }

    // Entry: the ranking and everything drawn from it (see the header comment).
    void onEnter() override;
    // The reveal, one step a touch; a touch right after a share only ends the share.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override;

    // The steps of the entry and the reveal.
    void showDamiaoWithRank(TaskRank rank);
    void addClothesByMatch(const engine::ValueDict* match);
    void showTucao();
    void openNextTask();
    void setTaskComplete();
    void showAD(int index);
    void popScene();

    // Sharing
    void share(engine::Ref* sender);
    void flashView();
    void shareReCall();
    void shareImage(const std::string& path);
    bool screenshot(); // false when no picture could be saved (logged)

    // Scoring, as Scoring does it for the task
    float getTotalScore() { return scoring_.getTotalScore(); }
    TaskRank getRank() { return scoring_.getRank(); }
    int getScoreByRankString(const engine::ValueString* grade)
    {
        return scoring_.getScoreByRankString(grade);
    }
    static engine::ValueString* getRankStringByRank(int rank) { return Scoring::getRankStringByRank(rank); }
    int getRandomNumber(int min, int max) { return scoring_.getRandomNumber(min, max); }
    int getAward() { return scoring_.getAward(); }
    engine::ValueArray* getAwardShiPins() { return scoring_.getAwardShiPins(); }
    engine::ValueString* getTucao(int rank) { return scoring_.getTucao(rank); }
    // Tests replace the random source before the scene is entered.
    void setRandomSource(Scoring::RandomSource random);

    void showTime(float dt);

    // What tests and the driver look at.
    int getStep() const { return step_; }
    bool isSharing() const { return shareFlag_; }
    engine::Sprite* getPanel() const { return panel_; }
    engine::Sprite* getCat() const { return cat_; }
    engine::Label* getRemarkLabel() const { return remark_; }
    engine::Sprite* getBonusBadge() const { return bonusBadge_; }
    engine::Menu* getShareMenu() const { return shareMenu_; }
    GirlFigure* getFigure() const { return figure_; }
    const std::string& getScreenshotPath() const { return screenshotPath_; }
    int getCoins() const { return coins_; } // paid at step 3

private:
    // A picture on the panel at a panel point, hung by `anchor`.
    engine::Sprite* addToPanel(const char* picture, float x, float y, const engine::Vec2& anchor, int z = 0);
    engine::Vec2 onPanel(float x, float y) const { return {x, panelHeight_ - y}; }
    void addRankBadge(TaskRank rank);
    void payCoins();
    void awardItems();

    engine::RefPtr<NTask> task_;
    Scoring scoring_;
    Layout layout_;
    ScreenKit::Room room_;
    float panelHeight_ = Layout::kDesignHeight; // ph
    TaskRank rank_ = TaskRankNone;
    int step_ = 1;
    bool shareFlag_ = false;
    int coins_ = 0;
    std::string screenshotPath_;
    ScreenSnapshot snapshot_;

    // Children: the screen holds them.
    engine::Sprite* panel_ = nullptr;
    engine::Sprite* cat_ = nullptr;
    engine::Label* remark_ = nullptr;
    engine::Sprite* bonusBadge_ = nullptr;
    engine::Menu* shareMenu_ = nullptr;
    GirlFigure* figure_ = nullptr;
};
