/*
 * Plays the whole game through its headless program: text commands tap, drag and wait, and the
 * screen tree that comes back is searched for what to touch next. The main loop changes the day,
 * visits the diary, shops, picks a task and plays it until all tasks are ranked and all diary
 * awards collected. Taps, drags and waits end in one look at the game, which replaces the shared
 * screen and checks the balance and the data files. A balance change must therefore be announced
 * before the touch that causes it. A mismatch of any kind throws a failure that carries the step,
 * the progress and the screen.
 */
#include "playthrough/Bot.h"

#include "playthrough/Wardrobe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace playthrough {

namespace {

// The driver reads its commands from standard input as they come.
const char* const kScriptFromInput = "-";

// The run ends when this many awards are collected and all tasks hold a rank. The task list's page
// count is also 21, but that comes from 101 tasks at five a page, so the two numbers are
// unrelated.
constexpr int kDiaryEntries = 21;
constexpr int kTasks = 101;
constexpr int kFEntryGoal = 20;

// Indexed by diary entry, so slot 0 is a filler. visitDiary reads it for entries 1 to 8; later
// entries are expected to leave the balance alone.
const long kDiaryCoins[9] = {0, 500000, 2000, 5000, 8000, 10000, 12000, 15000, 18000};

// Gives the four leading digits once a leading "icon" is cut off, so "icon4001.png" becomes
// "4001.png" and then "4001". Pictures that do not start with four digits give an empty string,
// which worn() takes to mean "not a piece of clothing".
std::string idOfPicture(const std::string& image)
{
    // "4001-hd.png", "1055-1-hd.png", "icon4001.png"
    std::string s = image.rfind("icon", 0) == 0 ? image.substr(4) : image;
    // The length test must come first, because begin() + 4 is out of range for a shorter string.
    if (s.size() >= 4 && std::all_of(s.begin(), s.begin() + 4, [](char c) { return c >= '0' && c <= '9'; })) {
        return s.substr(0, 4);
    }
    return {};
}

// The arguments are doubles, so the format may hold only floating-point conversions such as %.1f;
// a %d here would be undefined behaviour. Arguments the format does not use are ignored, which is
// what lets one helper serve one to four values.
std::string fmt(const char* format, double a = 0, double b = 0, double c = 0, double d = 0)
{
    char text[256];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

} // namespace

// files_ must be initialised while folder still holds its path, since folder_ moves it away.
// Members are initialised in the order the class declares them, not in the order written here, so
// files_ has to be declared before folder_.
Bot::Bot(std::filesystem::path program, std::filesystem::path folder)
    : files_(folder / "data"), folder_(std::move(folder))
{
    // This also creates folder_ itself if needed, and it runs before the program is started with
    // these paths.
    std::filesystem::create_directories(folder_ / "data");
    began_ = std::chrono::steady_clock::now();
    // The clock, the seed and the folder are given explicitly, so the run does not depend on the
    // machine's date. The start date is the first of the month, which is why nextDay() can use
    // day_ directly as the day of the month.
    game_ = std::make_unique<GameSession>(
        program, folder_,
        std::vector<std::string>{"--headless", "--data-dir", (folder_ / "data").string(), "--now", "2027-03-01 09:00",
                                 "--seed", "14", "--mute", "--script", kScriptFromInput});
}

// Ranks are numbers where lower is better: 1 is S, 2 is A and 4 is F, while 0 stands for a task
// without a verdict. The totals 101 and 21 are written out in the text and must follow kTasks and
// kDiaryEntries if those change.
std::string Bot::progress() const
{
    int ranked = 0, s = 0, aOrBetter = 0;
    for (int t = 1; t <= kTasks; ++t) {
        auto r = rank_.find(t);
        const int rank = r == rank_.end() ? 0 : r->second;
        ranked += rank != 0;
        s += rank == 1;
        aOrBetter += rank == 1 || rank == 2;
    }
    return "ranked " + std::to_string(ranked) + "/101 (S " + std::to_string(s) + ", A or better " +
           std::to_string(aOrBetter) + "), diary awards " + std::to_string(awarded_.size()) + "/21, owned " +
           std::to_string(files_.owned().size()) + ", balance " + std::to_string(balance_) + ", ever F " +
           std::to_string(everF_.size()) + ", submissions " + std::to_string(figures_.submissions) + ", logins " +
           std::to_string(day_);
}

// Does not return, and callers rely on that: many of them test a pointer, call this, and then use
// the pointer without a further branch. The screen shown is the one from the last look().
void Bot::fail(const std::string& why) const
{
    throw Failure("step: " + step_ + "\n" + why + "\nprogress: " + progress() + "\nscreen:\n" + screen_.describe());
}

// Call this before the touch that moves the money, because the look() at the end of that touch
// already compares balances. The predicate gets the signed change, so a purchase allows a negative
// number.
void Bot::expect(const std::string& what, std::function<bool(long)> allows)
{
    expected_.push_back({what, std::move(allows), false});
}

// An expectation that was not met is a failure unless it also accepts a change of 0, as the
// verdict's coins do. The list is emptied afterwards, so a leftover expectation cannot explain
// some later change.
void Bot::settleExpected()
{
    for (const Expected& e : expected_) {
        if (!e.seen && !e.allows(0)) {
            fail("the balance did not change for " + e.what);
        }
    }
    expected_.clear();
}

void Bot::checkInvariants(const Screen& screen)
{
    (void)screen;
    // The balance comes from the game's settings and not from the screen, so it can be checked
    // whatever layer is showing.
    const minijson::Value settings = game_->settings();
    const std::string money = settings["money"].text;
    if (money.empty() && !balanceKnown_) {
        return; // the game has not started its data yet
    }
    // std::stol would accept "12x" as 12 and throw its own exception on letters, so the text is
    // checked first and a bad value is reported with the step and screen.
    if (money.empty() || money.find_first_not_of("-0123456789") != std::string::npos) {
        fail("the balance setting reads \"" + money + "\"");
    }
    const long now = std::stol(money);
    if (now < 0) {
        fail("the balance is negative: " + money);
    }
    // The first balance read has nothing to be compared with and just becomes the baseline.
    if (balanceKnown_ && now != balance_) {
        const long delta = now - balance_;
        bool explained = false;
        for (Expected& e : expected_) {
            // One expectation has to account for the whole change since the last look, and the
            // first unseen one that accepts it is used up. With 5000 before and 4200 now the
            // change is -800, which fits a purchase at 800. Two changes between two looks would
            // arrive as one sum, so they must be kept apart by a look.
            if (!e.seen && e.allows(delta)) {
                e.seen = true;
                explained = true;
                lastDelta_ = delta;
                break;
            }
        }
        if (!explained) {
            fail("the balance changed by " + std::to_string(delta) + " (" + std::to_string(balance_) + " to " +
                 money + ") and nothing explains it");
        }
    }
    // Updated only after the change was explained, so the progress line of a failure above still
    // shows the old balance.
    balance_ = now;
    balanceKnown_ = true;
    const std::string problems = files_.check(long(settings["tasking"].number));
    if (!problems.empty()) {
        fail("data files: " + problems);
    }
    // Notes when each diary entry is first seen reached, in submissions and game minutes. The set
    // keeps an entry from being recorded again at later looks.
    for (const auto& [entry, state] : files_.achievements()) {
        if (state >= 1 && !reachedSeen_.count(entry)) {
            reachedSeen_.insert(entry);
            figures_.reached.push_back({entry, figures_.submissions, screen.time() / 60});
        }
    }
}

Screen Bot::look()
{
    // screen_ is replaced before the checks, so a failing check prints the screen it failed on.
    // Node pointers found in the previous screen_ must not be used after this call; copy the Box
    // first, as the callers do.
    screen_ = Screen(game_->tree());
    checkInvariants(screen_);
    figures_.gameMinutes = screen_.time() / 60;
    return screen_;
}

Screen Bot::tap(const Box& where, const std::string& what, double settle)
{
    (void)what;
    // The touch goes to the middle of the box, so callers without a node to aim at pass a made-up
    // 40 by 40 box around the point they want.
    game_->run(fmt("tap %.1f %.1f", where.cx(), where.cy()));
    ++figures_.taps;
    game_->run(fmt("wait %.3f", settle));
    return look();
}

// Searches the screen from the last look() and does not poll. If the node may still be on its way,
// call waitFor() first.
Screen Bot::tapNode(const Match& match, const std::string& what, double settle)
{
    const minijson::Value* node = screen_.first(match);
    if (!node) {
        fail("nothing to tap for " + what);
    }
    return tap(Screen::box(*node), what, settle);
}

// Drags are counted among the taps. The fixed 0.2 seconds make this a quick swipe that turns
// pages; pickInList() sends its own slower drag.
Screen Bot::drag(double x1, double y1, double x2, double y2, const std::string& what)
{
    (void)what;
    game_->run(fmt("drag %.1f %.1f %.1f %.1f 0.2", x1, y1, x2, y2));
    ++figures_.taps;
    game_->run("wait 0.6");
    return look();
}

// Looks once before any waiting, so a condition that already holds costs no game time. The timeout
// is in game seconds, in steps of 0.1, and each step runs the invariant checks; an expected
// payment that arrives late is therefore noticed here.
Screen Bot::waitFor(const std::function<bool(const Screen&)>& ready, const std::string& what, double timeout)
{
    double waited = 0;
    for (;;) {
        Screen s = look();
        if (ready(s)) {
            return s;
        }
        if (waited >= timeout) {
            fail("waited " + fmt("%.1f", waited) + " s of game time for " + what);
        }
        game_->run("wait 0.1");
        waited += 0.1;
    }
}

// Removes one overlay per pass, since each tap brings a new screen that may show the next one. It
// must run before other nodes are tapped, as an overlay may lie over them. The pass limit turns an
// overlay that stays into a failure instead of an endless loop.
void Bot::clearOverlays()
{
    for (int i = 0; i < 20; ++i) {
        if (const minijson::Value* help = screen_.first({.type = "HelperLayer"})) {
            tap(Screen::box(*help), "the help picture", 0.1);
        } else if (const minijson::Value* pop = screen_.first({.type = "NewAchievenmentLayer"})) {
            // A pop-up means a diary entry was reached, so playThrough() visits the diary on its
            // next round without waiting for the tenth submission.
            diaryDue_ = true;
            tap(Screen::box(*pop), "the new-achievement pop-up", 0.1);
        } else {
            return;
        }
    }
    fail("an overlay does not go away");
}

void Bot::sample()
{
    // A stretch in which the player can afford nothing that is for sale and not yet owned.
    long cheapest = -1;
    // Ends with the lowest price among items for sale and not owned, or -1 when there are none.
    // The run is counted in samples, not in minutes: with 250 coins and a cheapest item at 300 it
    // grows by one, and it returns to 0 as soon as something is affordable or nothing is left to
    // buy.
    for (const auto& [id, item] : files_.catalogue()) {
        if (item.forSale() && !files_.owns(id) && (cheapest < 0 || item.price < cheapest)) {
            cheapest = item.price;
        }
    }
    if (cheapest >= 0 && balance_ < cheapest) {
        ++unaffordableRun_;
        figures_.longestStretchUnaffordable = std::max(figures_.longestStretchUnaffordable, unaffordableRun_);
    } else {
        unaffordableRun_ = 0;
    }
    figures_.economy.push_back({figures_.gameMinutes, balance_, int(files_.owned().size())});
}

// ---------------------------------------------------------------------------------------------

void Bot::start()
{
    step_ = "the title screen";
    waitFor([](const Screen& s) { return s.layer() == "TitleLayer" || s.layer() == "MainLayer"; },
            "the title screen", 10);
    // The loop is skipped if the dressing room is already up; otherwise it taps until the layer
    // changes, with a limit of 30 taps.
    for (int i = 0; i < 30 && screen_.layer() != "MainLayer"; ++i) {
        tap({300, 560, 40, 40}, "the title", 0.5);
    }
    waitFor([](const Screen& s) { return s.layer() == "MainLayer" && !s.inTransition(); }, "the dressing room", 5);
    clearOverlays();
    // Must agree with the start date given to the program, because the day's T-shirt is looked up
    // as 4200 plus the day.
    day_ = 1;
    figures_.logins = 1;
    if (!files_.owns("4201")) {
        fail("the first day's T-shirt 4201 was not given");
    }
    sample();
}

// MainLayer is also the layer while the clothes picker is open, so its name alone does not say
// that the main buttons can be used. The Layer with tag 1221 is what tells the two apart.
bool Bot::mainReady(const Screen& s)
{
    return s.layer() == "MainLayer" && !s.inTransition() && s.has({.type = "Layer", .tag = 1221});
}

void Bot::toMain()
{
    // Each pass takes one step back and then judges the new screen afresh, so this works from
    // nested screens without knowing how they were reached.
    for (int i = 0; i < 12; ++i) {
        clearOverlays();
        const std::string layer = screen_.layer();
        if (layer == "MainLayer") {
            if (mainReady(screen_)) {
                return;
            }
            // The clothes picker is open: a touch beside it goes back, then closes it.
            tap({20, 580, 40, 40}, "beside the clothes picker", 0.7);
            continue;
        }
        // A confirmation is declined before the back button is tried, so leaving a screen does not
        // confirm anything by accident.
        if (const minijson::Value* no = screen_.first({.image = "no-hd.png"})) {
            tap(Screen::box(*no), "no", 0.2);
            continue;
        }
        if (screen_.has({.type = "MenuItem", .image = "fanhui-hd.png"})) {
            tapNode({.type = "MenuItem", .image = "fanhui-hd.png"}, "back", 0.5);
            waitFor([](const Screen& s) { return !s.inTransition(); }, "the screen below", 3);
            continue;
        }
        fail("no way back to the dressing room from " + layer);
    }
    fail("the dressing room does not come back");
}

void Bot::openTaskList()
{
    toMain();
    tapNode({.type = "MenuItem", .tag = 12}, "the tasks button", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "TaskLayer1" && !s.inTransition(); }, "the task list", 3);
    clearOverlays();
}

void Bot::showTask(int task)
{
    // Five tasks to a page, counted from 1: task 5 is on page 1, task 6 on page 2 and task 101 on
    // page 21.
    const int page = (task - 1) / 5 + 1;
    for (int i = 0; i < 25; ++i) {
        int current = 0;
        for (const minijson::Value* label : screen_.all({.type = "Label"})) {
            int p = 0, n = 0;
            // The page number is read from a label such as "3/21". Requiring 21 after the slash
            // skips other labels of the same form.
            if (std::sscanf(Screen::text(*label).c_str(), "%d/%d", &p, &n) == 2 && n == 21) {
                current = p;
            }
        }
        if (current == 0) {
            fail("the task list shows no page number");
        }
        if (current == page) {
            if (!screen_.has({.type = "TaskMenu", .tag = task})) {
                fail("task " + std::to_string(task) + " is not on its page");
            }
            return;
        }
        // The pages are treated as a ring and turned the shorter way. From page 20 to page 2 the
        // distance is (2 - 20 + 21) % 21 = 3, so it goes forward; from page 3 to page 1 it is 19,
        // so it goes back two. That is never more than ten turns, and the spare passes allow for a
        // swipe that did not turn the page.
        const int forward = (page - current + 21) % 21;
        if (forward <= 10) {
            drag(560, 420, 120, 420, "the next page");
        } else {
            drag(120, 420, 560, 420, "the previous page");
        }
        clearOverlays();
    }
    fail("the task list does not turn to task " + std::to_string(task));
}

void Bot::readAndAccept(int task)
{
    step_ = "accepting task " + std::to_string(task);
    openTaskList();
    showTask(task);
    tapNode({.type = "TaskMenu", .tag = task}, "the task", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "TaskLayer2" && !s.inTransition(); }, "the task's dialogue", 3);
    clearOverlays();
    const bool firstTime = !everAccepted_.count(task);
    // The first line is already showing when the dialogue opens, so a dialogue of five lines takes
    // four taps and ends with shown at 5.
    int shown = 1;
    for (; shown <= 40; ++shown) {
        if (screen_.has({.type = "MenuItem", .image = "S_accept-hd.png", .enabled = 1})) {
            break;
        }
        // Each tap shows the next line; the accept button opens at the last one.
        tap({300, 560, 40, 40}, "the dialogue", 0.05);
    }
    const int lines = files_.tasks().at(std::size_t(task - 1)).dialogLines;
    // Checked only at the first acceptance in this run. Later on the line at which the button
    // opens is not held against the stored length.
    if (firstTime && shown != lines) {
        fail("the accept button opened at line " + std::to_string(shown) + " of a dialogue of " + std::to_string(lines));
    }
    figures_.dialogueLinesRead += firstTime ? shown : 0;
    // Set after firstTime was taken from it; the dialogue lines of a task are counted once,
    // however often it is accepted.
    everAccepted_.insert(task);
    tapNode({.type = "MenuItem", .image = "S_accept-hd.png", .enabled = 1}, "accept", 0.2);
    waitFor([](const Screen& s) { return s.has({.type = "TaskAction"}); }, "the accept confirmation", 2);
    tapNode({.type = "MenuItem", .image = "yes-hd.png"}, "yes", 0.5);
    waitFor([](const Screen& s) { return mainReady(s); }, "the dressing room after accepting", 3);
    clearOverlays();
    accepted_[task] = true;
}

// Maps category to item id from the sprites below the girl, where the sprite's tag is the
// category. Sprites with a tag outside 1 to 8 or a picture without an id are skipped, and a screen
// without the girl gives an empty outfit.
Outfit Bot::worn(const Screen& screen) const
{
    Outfit outfit;
    const minijson::Value* girl = screen.first({.type = "GirlFigure"});
    if (!girl) {
        return outfit;
    }
    for (const minijson::Value* sprite : screen.all({.type = "Sprite"}, girl)) {
        const long category = Screen::tag(*sprite);
        const std::string id = idOfPicture(Screen::image(*sprite));
        if (category >= 1 && category <= 8 && !id.empty()) {
            outfit[int(category)] = id;
        }
    }
    return outfit;
}

// Taps one item, which puts it on, or takes it off if it is the one worn. The picker's categories
// must be showing at the call, and they are showing again on return, so calls can follow one
// another.
void Bot::pickInList(int category, const std::string& id)
{
    const minijson::Value* right = screen_.first({.type = "ChangeClothesLayerRight"});
    if (!right) {
        fail("the clothes picker's categories are not shown");
    }
    const minijson::Value* button = screen_.first({.type = "MenuItem", .tag = category}, right);
    if (!button) {
        fail("no category button " + std::to_string(category));
    }
    tap(Screen::box(*button), "a category", 0.7);
    waitFor([](const Screen& s) {
        const minijson::Value* down = s.first({.type = "ChangeClothesLayerDown"});
        // The panel slides in; an x within one point of 0 means that it has arrived. Tapping
        // earlier would hit positions that are still moving.
        return down && std::abs(Screen::box(*down).x) < 1;
    }, "the clothes list", 2);
    // The list scrolls: slow drags, so that it does not fly past; down to the end, then back up.
    double lastOffset = 1e9;
    // lastOffset starts far outside any real position, so the first pass cannot be mistaken for a
    // list that has stopped moving.
    int direction = 1;
    int turns = 0;
    for (int scroll = 0; scroll < 60 && turns < 2; ++scroll) {
        const minijson::Value* table = screen_.first({.type = "TableView"});
        if (!table || (*table)["children"].items.empty()) {
            fail("the clothes list has no table");
        }
        const Box view = Screen::box(*table);
        // The first child of the table moves as the list scrolls, so its y serves as the scroll
        // position.
        const double offset = Screen::box((*table)["children"].items.front()).y;
        if (const minijson::Value* icon = screen_.first({.image = "icon" + id + ".png"}, table)) {
            const Box b = Screen::box(*icon);
            // The icon is tapped only when its whole height is inside the view, with one point of
            // slack, since a cell may be in the tree while partly or wholly scrolled out.
            if (b.y >= view.y - 1 && b.y + b.h <= view.y + view.h + 1) {
                tap(b, "item " + id, 0.1);
                tap({20, 580, 40, 40}, "beside the list", 0.7);
                waitFor([](const Screen& s) {
                    const minijson::Value* r = s.first({.type = "ChangeClothesLayerRight"});
                    return r && std::abs(Screen::box(*r).x) < 1;
                }, "the clothes categories", 2);
                return;
            }
            // The item exists but is outside the view, so the list is moved towards it: back up if
            // it lies above the view, further down otherwise.
            direction = b.y < view.y ? -1 : 1;
        } else if (std::abs(offset - lastOffset) < 1) {
            // A position that did not change after a drag means the end was reached. The second
            // such turn means both ends were met without finding the item, and the loop gives up.
            direction = -direction;
            ++turns;
        }
        lastOffset = offset;
        // Starts 150 points inside the view and moves 480. For a view from y 200 with height 600,
        // scrolling down drags from 650 to 170, and scrolling up drags from 350 to 830.
        const double from = direction > 0 ? view.y + view.h - 150 : view.y + 150;
        const double to = direction > 0 ? from - 480 : from + 480;
        game_->run(fmt("drag %.1f %.1f %.1f %.1f 1.0", view.cx(), from, view.cx(), to));
        ++figures_.taps;
        game_->run("wait 0.8");
        look();
    }
    fail("item " + id + " is not in the clothes list");
}

void Bot::dress(const Outfit& outfit)
{
    step_ += ", dressing";
    toMain();
    // Nothing is opened when the outfit already fits. This matters for correctness too, since
    // tapping a worn item would take it off.
    if (worn(screen_) == outfit) {
        return;
    }
    tapNode({.type = "MenuItem", .tag = 17}, "change clothes", 0.7);
    waitFor([](const Screen& s) {
        const minijson::Value* r = s.first({.type = "ChangeClothesLayerRight"});
        return r && std::abs(Screen::box(*r).x) < 1;
    }, "the clothes picker", 2);
    // What is worn is read again before each category, so if a pick also changes another category,
    // this or a later round puts it right. Three rounds are the limit, and the comparison after
    // closing the picker decides.
    for (int round = 0; round < 3; ++round) {
        Outfit now = worn(screen_);
        if (now == outfit) {
            break;
        }
        for (int c = 1; c <= 8; ++c) {
            now = worn(screen_);
            auto want = outfit.find(c);
            auto have = now.find(c);
            if (want != outfit.end() && (have == now.end() || have->second != want->second)) {
                pickInList(c, want->second);
            } else if (want == outfit.end() && have != now.end()) {
                pickInList(c, have->second); // the worn item, tapped again, comes off
            }
        }
    }
    tap({20, 580, 40, 40}, "beside the picker", 0.7);
    waitFor([](const Screen& s) { return mainReady(s); }, "the dressing room with the picker closed", 2);
    if (worn(screen_) != outfit) {
        std::string want, have;
        for (const auto& [c, id] : outfit) want += id + " ";
        for (const auto& [c, id] : worn(screen_)) have += id + " ";
        fail("the girl wears " + have + "instead of " + want);
    }
}

// The task must be accepted and the outfit worn, or the complete button is not found enabled. It
// returns with the task list showing, which is where collectVerdict() goes on.
void Bot::submit(int task)
{
    step_ = "submitting task " + std::to_string(task);
    openTaskList();
    showTask(task);
    tapNode({.type = "TaskMenu", .tag = task}, "the task", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "TaskLayer2" && !s.inTransition(); }, "the task's dialogue", 3);
    clearOverlays();
    tapNode({.type = "MenuItem", .image = "S_complete-hd.png", .enabled = 1}, "complete", 0.2);
    waitFor([](const Screen& s) { return s.has({.type = "GoAction"}); }, "the submit confirmation", 2);
    tapNode({.type = "MenuItem", .image = "yes-hd.png"}, "yes", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "TaskLayer1" && !s.inTransition(); }, "the task list after submitting", 3);
    // A submitted task is no longer accepted, so another try goes through readAndAccept() again.
    accepted_.erase(task);
    ++figures_.submissions;
    ++figures_.submissionsPerTask[task];
}

void Bot::collectVerdict(int task, const Outfit& outfit)
{
    step_ = "the verdict on task " + std::to_string(task);
    clearOverlays();
    showTask(task);
    const auto appraised = [task](const Screen& s) {
        const minijson::Value* icon = s.first({.type = "TaskMenu", .tag = task});
        // The appraisal mark must sit below this task's own icon; another task on the page could
        // carry the same mark. The search of the whole screen before it merely ends the test
        // early.
        return icon && s.has({.image = "R_yipingjia-hd.png"}) &&
               s.first({.image = "R_yipingjia-hd.png"}, icon) != nullptr;
    };
    waitFor(appraised, "the appraisal of task " + std::to_string(task), 15);
    tapNode({.type = "TaskMenu", .tag = task}, "the appraised task", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "AppraisalLayer" && !s.inTransition(); }, "the appraisal", 3);

    // The score range and the state before the verdict are taken now, because rank_ and
    // lastSubmitted_ are overwritten further down.
    const Grades grades = files_.grading(task);
    const Span score = scoreSpan(outfit, grades);
    auto previous = lastSubmitted_.find(task);
    const bool repeated = previous != lastSubmitted_.end() && previous->second == outfit;
    // The count() test avoids creating an entry with rank 0, which operator[] would do.
    const int before = rank_.count(task) ? rank_[task] : 0;
    // No verdict yet or only F so far counts as not yet done, and coinSpan() is told so when it
    // works out the permitted pay.
    const bool firstBonus = before == 0 || before == 4;

    if (screen_.has({.image = "jia100-hd.png"}) && screen_.has({.type = "MenuItem", .image = "P_fenxiang-hd.png"})) {
        // The first share of a verdict pays a bonus.
        expect("the first-share bonus", [](long d) { return d == 100; });
        tapNode({.type = "MenuItem", .image = "P_fenxiang-hd.png"}, "share", 0.2);
        waitFor([this](const Screen&) { return expected_.empty() || expected_.back().seen; }, "the share bonus", 3);
        settleExpected();
        figures_.earnedBySharing += 100;
        tap({300, 560, 40, 40}, "the appraisal after sharing", 0.1); // this touch only ends the share
    }

    int rank = 0;
    long coins = -1;
    // Cleared so that the share bonus is not taken for the verdict's pay when the two are compared
    // below.
    lastDelta_ = 0;
    // The amount is not known until the screen shows it, so any gain is accepted here, 0 included,
    // and the exact figure is checked after the layer closes.
    expect("the verdict's coins", [](long d) { return d >= 0; });
    std::set<std::string> prizes;
    for (int taps = 0; taps < 14 && screen_.layer() == "AppraisalLayer"; ++taps) {
        tap({300, 560, 40, 40}, "the appraisal", 0.15);
        clearOverlays();
        for (const minijson::Value* sprite : screen_.all({.type = "Sprite"})) {
            const std::string image = Screen::image(*sprite);
            if (image.rfind("P_huizhang0", 0) == 0) {
                // The prefix is 11 characters long, so index 11 is the digit after it:
                // "P_huizhang03" is rank 1, "P_huizhang01" is rank 2, "P_huizhang02" is rank 3,
                // and anything else is F.
                const char n = image[11];
                rank = n == '3' ? 1 : n == '1' ? 2 : n == '2' ? 3 : 4;
            }
            if (image.rfind("icon", 0) == 0) {
                // The same icon is met again after each tap while it stays on screen, so a set is
                // used.
                prizes.insert(idOfPicture(image));
            }
        }
        // Read once, on the first screen with the coin picture. Only labels made of digits alone
        // count, and if there are several the last one is taken.
        if (coins < 0 && screen_.has({.image = "P_jianglicoin-hd.png"})) {
            for (const minijson::Value* label : screen_.all({.type = "Label"})) {
                const std::string text = Screen::text(*label);
                if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
                    coins = std::stol(text);
                }
            }
            if (coins < 0) {
                fail("the verdict shows no coins");
            }
        }
    }
    waitFor([](const Screen& s) { return s.layer() == "TaskLayer1" && !s.inTransition(); }, "the task list after the verdict", 3);
    settleExpected();
    if (rank == 0) {
        fail("the verdict showed no rank");
    }
    if (!rankPossible(rank, score)) {
        fail(std::string("rank ") + rankLetter(rank) + " for an outfit that scores " + fmt("%.1f to %.1f", score.low, score.high));
    }
    const Span allowed = coinSpan(rank, score, repeated, firstBonus, task);
    // One coin of slack on both sides covers rounding: a range of 120.4 to 180.2 lets 181 pass but
    // not 182. The number shown must also equal the change of the balance exactly.
    if (coins < allowed.low - 1 || coins > allowed.high + 1 || coins != lastDelta_) {
        fail("the verdict paid " + std::to_string(coins) + " (balance moved " + std::to_string(lastDelta_) +
             ") where rank " + rankLetter(rank) + " pays " + fmt("%.0f to %.0f", allowed.low, allowed.high));
    }
    for (const std::string& id : prizes) {
        if (!files_.owns(id)) {
            fail("the verdict showed item " + id + " but it is not owned");
        }
    }
    figures_.earnedByVerdicts += coins;
    lastSubmitted_[task] = outfit;
    // Kept apart from rank_, which holds the best rank and would forget an F given after a better
    // verdict.
    if (rank == 4) {
        everF_.insert(task);
    }
    // Only an improvement replaces the stored rank: 3 followed by 2 gives 2, while 2 followed by F
    // stays 2.
    if (before == 0 || rank < before) {
        rank_[task] = rank;
    }
    if (rank != 4) {
        // After the last task this becomes 102, one past the end, which is why loops up to
        // highestOpen_ also test against kTasks.
        highestOpen_ = std::max(highestOpen_, task + 1);
    }
    const TaskRecord& record = files_.tasks().at(std::size_t(task - 1));
    // The game must store the best rank and not the latest one, so this comparison has to come
    // after rank_ was updated.
    if (record.state != 5 || record.rank != rank_[task]) {
        fail("task " + std::to_string(task) + " is stored in state " + std::to_string(record.state) + " with rank " +
             std::to_string(record.rank) + " after a verdict of " + rankLetter(rank));
    }
    // The records are counted from 0, so index task is the record of the following task. The last
    // task has no follower and is left out.
    if (rank != 4 && task < kTasks && files_.tasks().at(std::size_t(task)).state == 0) {
        fail("task " + std::to_string(task + 1) + " was not opened by a good verdict");
    }
    sample();
}

// Can start from any screen that toMain() can leave, and stays on the rack afterwards so that
// several purchases in a row need no trip to the dressing room. The caller must make sure the
// money suffices; each problem throws, so a return means the item is owned.
bool Bot::buy(const std::string& id)
{
    const Item item = files_.catalogue().at(id); // a copy: the catalogue is read again as it changes
    if (!screen_.has({.type = "ClothespressMenuLayer"}) && screen_.layer() != "ClothespressLayer") {
        toMain();
        tapNode({.type = "MenuItem", .tag = 13}, "the wardrobe button", 0.5);
        waitFor([](const Screen& s) { return s.layer() == "ClothespressMenuLayer" && !s.inTransition(); }, "the wardrobe", 3);
    }
    if (screen_.layer() == "ClothespressLayer") {
        tapNode({.type = "MenuItem", .image = "fanhui-hd.png"}, "back to the racks", 0.5);
        waitFor([](const Screen& s) { return s.layer() == "ClothespressMenuLayer" && !s.inTransition(); }, "the wardrobe", 3);
    }
    tapNode({.type = "MenuItem", .tag = item.category - 1}, "a rack", 0.9);
    waitFor([](const Screen& s) { return s.layer() == "ClothespressLayer" && !s.inTransition(); }, "the rack's pages", 3);
    for (int page = 0; page < 12; ++page) {
        if (const minijson::Value* icon = screen_.first({.image = "icon" + id + ".png"})) {
            tap(Screen::box(*icon), "item " + id, 0.9);
            waitFor([](const Screen& s) { return s.has({.type = "MenuItem", .image = "yes-hd.png"}); },
                    "the purchase confirmation of " + id, 3);
            // The price is captured by value, and the change must match it to the coin.
            expect("buying " + id, [price = item.price](long d) { return d == -price; });
            tapNode({.type = "MenuItem", .image = "yes-hd.png"}, "yes, buy", 0.3);
            waitFor([](const Screen& s) { return !s.has({.type = "MenuItem", .image = "yes-hd.png"}); }, "the purchase", 3);
            // Settled only once the confirmation has closed, since the balance may change during
            // that wait.
            settleExpected();
            if (!files_.owns(id)) {
                fail("item " + id + " was bought but is not owned");
            }
            clearOverlays();
            ++figures_.purchases;
            figures_.spent += item.price;
            submissionsSincePurchase_ = 0;
            sample();
            return true;
        }
        drag(560, 520, 120, 520, "the next rack page");
    }
    fail("item " + id + " is not on its rack");
}

// Draws up the whole list first and then buys, so the catalogue and the owned items do not change
// while the choice is made.
void Bot::shop()
{
    step_ = "shopping";
    std::vector<std::string> list;
    long money = balance_;
    std::vector<Item> forSale;
    for (const auto& [id, item] : files_.catalogue()) {
        if (item.forSale() && !files_.owns(id)) {
            forSale.push_back(item);
        }
    }
    // Cheapest first; equal prices keep the order of the catalogue, so the choice is the same in
    // each run.
    std::stable_sort(forSale.begin(), forSale.end(), [](const Item& a, const Item& b) { return a.price < b.price; });
    const int owned = int(files_.owned().size());
    bool shirtsLeft = false;
    for (const Item& item : forSale) {
        // The ids are compared as text, which orders them like numbers because they are all four
        // digits long. The flag is worked out once, so even if all these shirts go on the list
        // now, the other clothes wait for the next visit.
        shirtsLeft = shirtsLeft || (item.id >= "4208" && item.id <= "4212");
    }
    for (const Item& item : forSale) {
        // The money is counted down as the list grows. With 1000 coins and prices of 300, 400 and
        // 500, the first two are taken and the third is passed over with 300 left.
        if (list.size() >= 24 || item.price > money) {
            continue;
        }
        const bool shirt = item.id >= "4208" && item.id <= "4212";
        // Cheap clothes first (the diary pays for 25 and 50), then the T-shirts, then the rest.
        if (owned + int(list.size()) < 50 || shirt || !shirtsLeft) {
            list.push_back(item.id);
            money -= item.price;
        }
    }
    for (const std::string& id : list) {
        buy(id);
    }
    if (!list.empty()) {
        toMain();
    }
}

void Bot::visitDiary()
{
    step_ = "the diary";
    toMain();
    tapNode({.type = "MenuItem", .tag = 14}, "the diary button", 0.5);
    waitFor([](const Screen& s) { return s.layer() == "DiaryLayer" && !s.inTransition(); }, "the diary", 3);
    for (int page = 1; page <= 6; ++page) {
        for (int row = 0; row < 4; ++row) {
            // Collected again for each row, because the tap on an award replaces the screen these
            // pointers belong to.
            std::vector<const minijson::Value*> badges = screen_.all({.type = "MenuItem", .image = "bage_kong-hd.png"});
            std::sort(badges.begin(), badges.end(), [](auto* a, auto* b) { return Screen::box(*a).y < Screen::box(*b).y; });
            // Rows are told apart by their height on the page (four rows, 178 points apart).
            const minijson::Value* mine = nullptr;
            for (const minijson::Value* b : badges) {
                // The first row is at y 84. Heights of 84, 262, 440 and 618 give 0, 1.01, 2.02 and
                // 3.03, which round to rows 0 to 3.
                const int r = int(std::lround((Screen::box(*b).y - 84) / 176.0));
                if (r == row && (*b)["enabled"].boolean) {
                    mine = b;
                }
            }
            if (!mine) {
                continue;
            }
            // Four entries to a page: row 0 of page 2 is entry 5. The last page has more rows than
            // entries, and a row without an enabled badge was skipped above.
            const int entry = (page - 1) * 4 + row + 1;
            // For later entries nothing is expected, so a payment there would fail as an
            // unexplained change.
            if (entry <= 8) {
                const long amount = kDiaryCoins[entry];
                expect("diary award " + std::to_string(entry), [amount](long d) { return d == amount; });
                figures_.earnedByDiary += amount;
            }
            tap(Screen::box(*mine), "diary award " + std::to_string(entry), 0.2);
            settleExpected();
            awarded_.insert(entry);
            tap({300, 20, 40, 20}, "away from the award", 0.1);
        }
        if (page < 6) {
            drag(560, 520, 120, 520, "the next diary page");
        }
    }
    for (const auto& [entry, state] : files_.achievements()) {
        // Holds in both directions: state 2 must be stored for exactly the entries whose award was
        // collected here.
        if ((state == 2) != (awarded_.count(entry) != 0)) {
            fail("diary entry " + std::to_string(entry) + " is stored in state " + std::to_string(state));
        }
    }
    toMain();
    sample();
}

void Bot::nextDay()
{
    ++day_;
    step_ = "logging in on day " + std::to_string(day_);
    // The zero is part of the text, so this works for one-digit days only; playThrough() stops at
    // day 7.
    game_->run("time 2027-03-0" + std::to_string(day_) + " 09:00");
    // The task list is opened just to leave the dressing room, so that coming back counts as a
    // visit on the new day.
    openTaskList();
    toMain(); // coming back to the dressing room is the day's first visit
    const std::string shirt = std::to_string(4200 + day_);
    if (!files_.owns(shirt)) {
        fail("the T-shirt " + shirt + " of day " + std::to_string(day_) + " was not given");
    }
    ++figures_.logins;
    sample();
}

// ---------------------------------------------------------------------------------------------

bool Bot::finished() const
{
    int ranked = 0;
    for (const auto& [task, rank] : rank_) {
        // Any verdict counts as ranked here, F included. The better ranks are asked for by
        // nextTask().
        ranked += rank != 0;
    }
    return ranked == kTasks && int(awarded_.size()) == kDiaryEntries;
}

// Tries its goals in a fixed order and returns the first task that fits: sure improvements, then
// progress, then F ranks, then lucky improvements, then coins. wantF and farming tell playTask()
// which kind it is, and at most one of them is set.
int Bot::nextTask(bool& wantF, bool& farming) const
{
    wantF = false;
    farming = false;
    const Wardrobe wardrobe(files_.catalogue(), std::set<std::string>(files_.owned().begin(), files_.owned().end()));
    auto rankOf = [this](int t) { auto r = rank_.find(t); return r == rank_.end() ? 0 : r->second; };
    // Short of the target means no rank yet or a larger number than targetRank() gives, since
    // lower is better.
    auto below = [&](int t) { const int r = rankOf(t); return r == 0 || r > targetRank(t); };
    // A task short of the rank the diary needs, now that the clothes can surely reach it.
    for (int t = 1; t < highestOpen_ && t <= kTasks; ++t) {
        if (below(t) && rankOf(t) != 0) {
            const Grades g = files_.grading(t);
            // The low end of the range is used, so the task is replayed only when even the worst
            // score reaches the target.
            if (scoreSpan(wardrobe.best(g), g).low >= rankFloor(targetRank(t))) {
                return t;
            }
        }
    }
    // The next task never done well enough to open the one after it.
    if (highestOpen_ <= kTasks && (rankOf(highestOpen_) == 0 || rankOf(highestOpen_) == 4)) {
        return highestOpen_;
    }
    // Twenty tasks must have been ranked F once.
    if (int(everF_.size()) < kFEntryGoal) {
        for (int t = 1; t < highestOpen_ && t <= kTasks; ++t) {
            // Only tasks that already have their target rank are spoiled. The best rank is kept,
            // so the F costs nothing there.
            if (!everF_.count(t) && rankOf(t) != 0 && !below(t)) {
                wantF = true;
                return t;
            }
        }
    }
    // A task short of its rank that the clothes might reach with luck.
    for (int t = 1; t <= kTasks; ++t) {
        if (below(t)) {
            const Grades g = files_.grading(t);
            // Now the high end of the range is enough, so the try may fail and be repeated.
            if (scoreSpan(wardrobe.best(g), g).high >= rankFloor(targetRank(t))) {
                return t;
            }
        }
    }
    // Coins for the clothes still to buy: among the tasks whose best outfit is sure of an S,
    // the one submitted least, so that no outfit is repeated and no task worn out.
    int pick = 1;
    int fewest = 1 << 30;
    for (int t = 1; t <= kTasks; ++t) {
        const Grades g = files_.grading(t);
        auto last = lastSubmitted_.find(t);
        const Outfit o = wardrobe.best(g, last == lastSubmitted_.end() ? Outfit{} : last->second);
        auto count = figures_.submissionsPerTask.find(t);
        const int done = count == figures_.submissionsPerTask.end() ? 0 : count->second;
        // The strict comparison lets the lowest task number win a tie. If no task is sure of an S,
        // pick stays at task 1.
        if (scoreSpan(o, g).low >= rankFloor(1) && done < fewest) {
            fewest = done;
            pick = t;
        }
    }
    farming = true;
    return pick;
}

void Bot::playTask(int task, bool wantF, bool farming)
{
    step_ = "planning task " + std::to_string(task);
    const Grades grades = files_.grading(task);
    Outfit outfit;
    {
        auto last = lastSubmitted_.find(task);
        // The outfit submitted last is passed along to be avoided, because coinSpan() treats a
        // repeated outfit differently.
        const Outfit avoid = last == lastSubmitted_.end() ? Outfit{} : last->second;
        Wardrobe wardrobe(files_.catalogue(), std::set<std::string>(files_.owned().begin(), files_.owned().end()));
        outfit = wantF ? wardrobe.bad(grades) : wardrobe.best(grades, avoid);
        const double floor = rankFloor(targetRank(task));
        // Clothes are bought for the task only while the target is not certain. For a deliberate F
        // nothing is bought.
        if (!wantF && scoreSpan(outfit, grades).low < floor) {
            const std::vector<std::string> buys = wardrobe.purchasesFor(grades, floor, balance_);
            const bool firstTry = figures_.submissionsPerTask.count(task) == 0;
            // Even the best score misses the target with what was owned at the first try. This is
            // noted before the purchases below change that.
            if (firstTry && scoreSpan(outfit, grades).high < floor) {
                // What was owned could not reach the rank at all: the player had to buy.
                std::string bought;
                for (const std::string& id : buys) {
                    bought += (bought.empty() ? "" : " ") + id;
                }
                figures_.tasksNeedingPurchases.push_back(std::to_string(task) + " (" + bought + ")");
            }
            // No affordable purchase helps and luck would not either. The search before adding
            // keeps a task from being listed twice.
            if (buys.empty() && scoreSpan(outfit, grades).high < floor) {
                const std::string name = std::to_string(task);
                if (std::find(figures_.tasksOutOfReach.begin(), figures_.tasksOutOfReach.end(), name) ==
                    figures_.tasksOutOfReach.end()) {
                    figures_.tasksOutOfReach.push_back(name);
                }
            }
            for (const std::string& id : buys) {
                step_ = "buying " + id + " for task " + std::to_string(task);
                buy(id);
            }
            if (!buys.empty()) {
                // The first wardrobe was built from the items owned before the purchases, so the
                // outfit has to be chosen again from a new one.
                Wardrobe richer(files_.catalogue(), std::set<std::string>(files_.owned().begin(), files_.owned().end()));
                outfit = richer.best(grades, avoid);
            }
        }
    }
    if (!accepted_.count(task)) {
        readAndAccept(task);
    }
    step_ = "dressing for task " + std::to_string(task);
    // The order matters: submitting sends what the girl is wearing, and the verdict is then
    // checked against this same outfit.
    dress(outfit);
    submit(task);
    collectVerdict(task, outfit);
    // buy() sets this to 0, so a submission right after a purchase counts as 1.
    ++submissionsSincePurchase_;
    figures_.longestStretchWithoutPurchase = std::max(figures_.longestStretchWithoutPurchase, submissionsSincePurchase_);
    if (farming) {
        ++figures_.forCoins;
    } else if (wantF) {
        // submit() has already raised the count, so more than 1 means the task had been tried
        // before.
        ++figures_.forF;
    } else if (figures_.submissionsPerTask[task] > 1) {
        // Another try at a rank the diary needs.
        const int tries = ++retries_[task];
        if (tries > figures_.mostRetries) {
            figures_.mostRetries = tries;
            figures_.mostRetriedTask = task;
        }
    }
}

void Bot::playThrough(int maxSubmissions)
{
    start();
    int diaryAt = -1;
    while (!finished()) {
        if (figures_.submissions >= maxSubmissions) {
            fail("the game is not finished after " + std::to_string(maxSubmissions) + " submissions");
        }
        // One day for every eight submissions: day 2 begins at 8, day 3 at 16 and day 7, the last,
        // at 48.
        if (day_ < 7 && figures_.submissions >= day_ * 8) {
            nextDay();
        }
        // Submission 0 also divides by ten, so the diary is opened at the very start. After that
        // it is visited at each tenth submission and whenever a pop-up announced an entry.
        if (diaryDue_ || (figures_.submissions % 10 == 0 && diaryAt != figures_.submissions)) {
            diaryDue_ = false;
            diaryAt = figures_.submissions;
            visitDiary();
            // The last award can complete the game, and without this test one more task would be
            // played.
            if (finished()) {
                break;
            }
        }
        // Shopping comes before the choice of a task, so that nextTask() plans with the new
        // clothes.
        shop();
        bool wantF = false;
        bool farming = false;
        const int task = nextTask(wantF, farming);
        playTask(task, wantF, farming);
    }
    toMain();
    // Taken before the program is told to finish, so its shutdown is not part of the measured
    // time.
    figures_.realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    const int status = game_->finish();
    if (status != 0) {
        fail("the program ended with status " + std::to_string(status) + ": " + game_->errorText());
    }
}

} // namespace playthrough
