#pragma once
// Bot: a player that plays the whole game through the driver. It looks at the tree, taps what a
// player would tap, and after every action checks what must always hold: the count of tasks in
// progress, a balance that never goes below zero and moves only for a purchase, a verdict, a
// diary award or a share bonus, data files that read as property lists and are never set aside,
// clothes that stay owned. A broken rule or a screen that does not come throws a Failure naming
// the step and the screen.
#include "playthrough/GameFiles.h"
#include "playthrough/GameSession.h"
#include "playthrough/Screen.h"
#include "playthrough/Scoring.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace playthrough {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One point of the economy over the playthrough.
struct Sample {
    double gameMinutes = 0;
    long balance = 0;
    int owned = 0;
};

struct Reached {
    int entry = 0;
    int submissions = 0;
    double gameMinutes = 0;
};

struct Figures {
    int submissions = 0;
    long taps = 0;
    double gameMinutes = 0;
    double realSeconds = 0;
    int purchases = 0;
    long spent = 0;
    long earnedByVerdicts = 0;
    long earnedByDiary = 0;
    long earnedBySharing = 0;
    int logins = 0;
    int dialogueLinesRead = 0;
    std::vector<Reached> reached;
    std::vector<Sample> economy;
    std::map<int, int> submissionsPerTask;
    int forCoins = 0; // submissions made only to earn coins
    int forF = 0;     // submissions made to be ranked F
    int mostRetries = 0; // most tries at a better rank of one task
    int mostRetriedTask = 0;
    // Stretches of submissions in a row in which nothing for sale was bought.
    int longestStretchWithoutPurchase = 0;
    // Looks (verdicts, purchases, logins) in a row at which nothing for sale and not owned was affordable.
    int longestStretchUnaffordable = 0;
    // Tasks whose owned clothes could not reach the rank the diary needs at their first try, with
    // the number of items bought for them; tasks the bot could not even buy its way to.
    std::vector<std::string> tasksNeedingPurchases;
    std::vector<std::string> tasksOutOfReach;
};

class Bot {
public:
    Bot(std::filesystem::path program, std::filesystem::path folder);

    // Plays until every task is ranked and every diary entry awarded, or gives up with a Failure.
    void playThrough(int maxSubmissions);
    const Figures& figures() const { return figures_; }
    std::string progress() const; // one line: where the game stands

private:
    // Looking and acting.
    Screen look();
    Screen tap(const Box& where, const std::string& what, double settle = 0.1);
    Screen tapNode(const Match& match, const std::string& what, double settle = 0.1);
    Screen waitFor(const std::function<bool(const Screen&)>& ready, const std::string& what, double timeout = 5);
    Screen drag(double x1, double y1, double x2, double y2, const std::string& what);
    [[noreturn]] void fail(const std::string& why) const;
    void checkInvariants(const Screen& screen);
    void clearOverlays();
    static bool mainReady(const Screen& screen);
    void pickInList(int category, const std::string& id);

    // The road through the game.
    void start();
    void toMain();
    void openTaskList();
    void showTask(int task);
    void readAndAccept(int task);
    void dress(const Outfit& outfit);
    Outfit worn(const Screen& screen) const;
    void submit(int task);
    void collectVerdict(int task, const Outfit& outfit);
    bool buy(const std::string& id);
    void shop();
    void visitDiary();
    void nextDay();

    // Planning.
    int targetRank(int task) const { return task <= 90 ? 1 : 2; }
    void playTask(int task, bool wantF, bool farming);
    bool finished() const;
    int nextTask(bool& wantF, bool& farming) const;
    long balance() const { return balance_; }
    void sample();

    std::unique_ptr<GameSession> game_;
    GameFiles files_;
    std::filesystem::path folder_;
    Screen screen_;
    std::string step_ = "starting";
    std::chrono::steady_clock::time_point began_;

    long balance_ = 200;
    bool balanceKnown_ = false;
    // The change of balance the current action may make, and whether it was made.
    struct Expected {
        std::string what;
        std::function<bool(long)> allows;
        bool seen = false;
    };
    std::vector<Expected> expected_;
    long lastDelta_ = 0;
    std::set<int> everAccepted_;
    void expect(const std::string& what, std::function<bool(long)> allows);
    void settleExpected();

    std::map<int, int> rank_;             // best rank seen on a verdict, per task
    std::set<int> everF_;                 // tasks the bot saw ranked F
    std::map<int, Outfit> lastSubmitted_; // per task
    std::map<int, int> retries_;          // submissions per task after its first
    std::map<int, bool> accepted_;        // tasks in progress
    int highestOpen_ = 1;
    std::set<int> awarded_;               // diary entries whose award was taken
    std::set<int> reachedSeen_;
    bool diaryDue_ = false;
    int day_ = 0;                         // logins so far (1 .. 7)
    int submissionsSincePurchase_ = 0;
    int unaffordableRun_ = 0;
    Figures figures_;
    std::set<int> shared_;
};

} // namespace playthrough
