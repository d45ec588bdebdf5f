// The road of one outfit through the `vestiro` program itself, on a fresh data folder with a
// fixed seed and clock, start after start: task 1 accepted, the girl dressed, the outfit
// submitted, the list's delay, the verdict. The task's state is read from the files at each
// step, with the count of tasks in progress, the coins (paid once) and the next task (opened,
// and not after an F).
#ifdef VESTIRO_PROGRAM

#include "support/ProgramScripts.h"

#include "platform/base/ValueString.h"
#include "platform/io/PlistReader.h"
#include "platform/io/PlistWriter.h"

#include <cctype>

namespace fs = std::filesystem;
using testsupport::byImage;
using testsupport::byType;
using testsupport::findNode;

class RoadOfOneOutfit : public testsupport::ProgramScriptFixture {
protected:
    void play(const std::string& script)
    {
        const testsupport::ProgramRun run = runScript(VESTIRO_PROGRAM, fs::path(VESTIRO_TASKS_SCRIPTS) / script,
                                                      "--now '2026-12-24 10:00' --seed 7 --mute");
        ASSERT_EQ(run.status, 0) << script << ":\n" << run.err;
    }

    fs::path data() const { return dir_ / "data"; }
    void keep(const std::string& name) const { fs::copy(data(), dir_ / name, fs::copy_options::recursive); }
    void restore(const std::string& name) const
    {
        fs::remove_all(data());
        fs::copy(dir_ / name, data(), fs::copy_options::recursive);
    }

    engine::RefPtr<engine::ValueDict> file(const std::string& name) const
    {
        engine::PlistResult read = engine::PlistReader::readFile((data() / name).string());
        EXPECT_TRUE(read.ok()) << name << ": " << read.message;
        return read.ok() ? read.dict : engine::make<engine::ValueDict>();
    }
    // A task's record on disk.
    std::string taskField(const std::string& task, const std::string& key) const
    {
        const engine::RefPtr<engine::ValueDict> tasks = file("tasks.plist");
        const engine::ValueDict* record = tasks->dictForKey(task);
        const engine::ValueString* value = record ? record->stringForKey(key) : nullptr;
        return value ? value->getString() : "(none)";
    }
    double setting(const std::string& dump, const std::string& key) const { return json(dump)[key].number; }
    std::string money(const std::string& dump) const { return json(dump)["money"].text; }

    // The verdict's amount of coins: its label of digits alone.
    static int coinsShown(const minijson::Value& tree)
    {
        const minijson::Value* verdict = byType(tree["root"], "AppraisalLayer");
        const minijson::Value* label =
            verdict
                ? findNode(*verdict,
                           [](const minijson::Value& n) {
                               const std::string& t = n["text"].text;
                               return n["type"].text == "Label" && !t.empty() &&
                                      std::all_of(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); });
                           })
                : nullptr;
        EXPECT_TRUE(label) << "no amount of coins on the verdict";
        return label ? std::stoi(label->operator[]("text").text) : -1;
    }

    // Whether the list shows task `index`'s icon with the lock over it.
    static bool lockShown(const minijson::Value& tree, int index)
    {
        const minijson::Value* icon = findNode(tree["root"], [&](const minijson::Value& n) {
            return n["type"].text == "TaskMenu" && n["tag"].number == index;
        });
        EXPECT_TRUE(icon) << "task " << index << " is not on the list";
        const minijson::Value* lock = icon ? byImage(*icon, "R_renwu_locked-hd.png") : nullptr;
        return lock && lock->operator[]("visible").boolean;
    }

    // Task 1's outfit graded F throughout, as a grading table of another content would.
    void gradeTask1F() const
    {
        engine::RefPtr<engine::ValueDict> grading = file("grading.plist");
        engine::ValueDict* task = grading->dictForKey("task01");
        ASSERT_TRUE(task);
        // Made, not auto-released: nothing drains a pool in this test.
        const engine::RefPtr<engine::ValueString> f = engine::make<engine::ValueString>(std::string("F"));
        for (const char* id : {"1055", "4001"}) {
            task->setObject(f.get(), id);
        }
        std::ofstream((data() / "grading.plist").string(), std::ios::binary)
            << engine::PlistWriter::serialize(grading.get());
    }
};

TEST_F(RoadOfOneOutfit, AcceptDressSubmitWaitAndTheVerdictEachLeaveTheirStateOnDisk)
{
    play("accept-task-1.txt");
    EXPECT_EQ(taskField("task01", "state"), "2");
    EXPECT_EQ(taskField("task02", "state"), "0");
    EXPECT_EQ(setting("settings.json", "tasking"), 1);
    EXPECT_TRUE(byType(json("accepted.json")["root"], "MainLayer")) << "accepting leads back to the dressing room";
    const std::string startingMoney = money("settings.json");
    keep("accepted");

    // Submitted, and the game stopped during the delay.
    play("dress-and-submit.txt");
    EXPECT_TRUE(byImage(json("tasking.json")["root"], "M_renwuing-hd.png")->operator[]("shown").boolean);
    EXPECT_EQ(taskField("task01", "state"), "3");
    const engine::RefPtr<engine::ValueDict> tasks = file("tasks.plist");
    EXPECT_EQ(tasks->dictForKey("task01")->dictForKey("bestMatch")->stringForKey("shangyin")->getString(), "4001");
    EXPECT_EQ(setting("settings.json", "tasking"), 1);
    EXPECT_TRUE(byImage(json("submitted.json")["root"], "R_pingjiazhong-hd.png"));

    // The same again, the list left to run its delay.
    restore("accepted");
    play("dress-submit-and-wait.txt");
    EXPECT_TRUE(byImage(json("appraised.json")["root"], "R_yipingjia-hd.png"));
    EXPECT_FALSE(byImage(json("appraised.json")["root"], "R_pingjiazhong-hd.png"));
    EXPECT_EQ(taskField("task01", "state"), "4");
    EXPECT_EQ(setting("settings.json", "tasking"), 0);
    keep("appraised");

    play("verdict-of-task-1-announced.txt");
    const minijson::Value announced = json("announced.json");
    const minijson::Value* popUp = byType(announced["root"], "NewAchievenmentLayer");
    EXPECT_TRUE(popUp && byType(announced["root"], "AppraisalLayer")) << "diary entry 2 is announced at the rank";
    const int coins = coinsShown(json("verdict.json"));
    EXPECT_GT(coins, 100);
    EXPECT_EQ(money("paid.json"), std::to_string(std::stoi(startingMoney) + coins));
    EXPECT_EQ(taskField("task01", "state"), "5");
    EXPECT_NE(taskField("task01", "rank"), "4");
    EXPECT_EQ(taskField("task02", "state"), "1");
    EXPECT_FALSE(lockShown(json("list.json"), 2));

    // Another start pays nothing again.
    play("accept-task-1.txt");
    EXPECT_EQ(money("settings.json"), money("paid.json"));
}

TEST_F(RoadOfOneOutfit, AnFOpensNoNextTask)
{
    play("accept-task-1.txt");
    const std::string startingMoney = money("settings.json");
    play("dress-submit-and-wait.txt");
    ASSERT_EQ(taskField("task01", "state"), "4");
    gradeTask1F();

    play("verdict-of-task-1.txt");
    EXPECT_EQ(taskField("task01", "rank"), "4");
    EXPECT_EQ(taskField("task01", "state"), "5");
    const int coins = coinsShown(json("verdict.json"));
    EXPECT_GE(coins, 0);
    EXPECT_LE(coins, 50);
    EXPECT_EQ(money("paid.json"), std::to_string(std::stoi(startingMoney) + coins));
    EXPECT_EQ(taskField("task02", "state"), "0");
    EXPECT_TRUE(lockShown(json("list.json"), 2));
    const engine::RefPtr<engine::ValueDict> fGrading = file("fgrading.plist");
    EXPECT_TRUE(fGrading->stringForKey("1"));
}

#endif
