// A purchase through the `vestiro` program itself, as the player makes it on a fresh data
// folder: the hair page looked at on the first start, then on the next start coins bring the
// balance to the price of an item exactly, the item is bought and the player walks back to the
// dressing room and into the wardrobe again.
#ifdef VESTIRO_PROGRAM

#include "support/ProgramScripts.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testsupport::byType;
using testsupport::findNode;
using testsupport::readFile;

namespace {

// The hanger, icon and price label of each slot of the page in a tree dump, in slot order.
struct Slot {
    const minijson::Value* hanger = nullptr;
    std::string icon;
    std::string label;
};

std::vector<Slot> slotsOf(const minijson::Value& tree)
{
    std::vector<Slot> slots;
    const minijson::Value* page = byType(tree["root"], "ClothespressLayer");
    if (!page) {
        return slots;
    }
    // The page container: the sprite holding the hangers' menu.
    const minijson::Value* container = findNode(*page, [](const minijson::Value& n) {
        for (const auto& child : n["children"].items) {
            if (child["type"].text == "Menu" && child["children"].items.size() == 12) {
                return true;
            }
        }
        return false;
    });
    if (!container) {
        return slots;
    }
    std::vector<std::string> icons, labels;
    for (const auto& child : container->operator[]("children").items) {
        if (child["type"].text == "Menu") {
            for (const auto& hanger : child["children"].items) {
                slots.push_back({&hanger, "", ""});
            }
        } else if (child["image"].text.starts_with("icon")) {
            icons.push_back(child["shown"].boolean ? child["image"].text : "");
        } else if (child["type"].text == "Label") {
            labels.push_back(child["shown"].boolean ? child["text"].text : "");
        }
    }
    for (std::size_t s = 0; s < slots.size() && s < icons.size() && s < labels.size(); ++s) {
        slots[s].icon = icons[s];
        slots[s].label = labels[s];
    }
    return slots;
}

std::string coinLabelOf(const minijson::Value& tree, const std::string& screen)
{
    const minijson::Value* layer = byType(tree["root"], screen);
    if (!layer) {
        return "(no " + screen + ")";
    }
    for (const auto& child : layer->operator[]("children").items) {
        if (child["type"].text == "Label" && child["tag"].number == 1) {
            return child["text"].text;
        }
    }
    return "(no coin label)";
}

// What the slot showing the item's icon says, or "(not shown)".
std::string labelOfItem(const std::vector<Slot>& slots, const std::string& id)
{
    for (const Slot& slot : slots) {
        if (slot.icon == "icon" + id + ".png") {
            return slot.label;
        }
    }
    return "(not shown)";
}

} // namespace

class WardrobeProgram : public testsupport::ProgramScriptFixture {
protected:
    void play(const std::string& script, const std::map<std::string, std::string>& values = {})
    {
        std::string text = readFile(fs::path(VESTIRO_WARDROBE_SCRIPTS) / script);
        for (const auto& [key, value] : values) {
            for (auto at = text.find(key); at != std::string::npos; at = text.find(key)) {
                text.replace(at, key.size(), value);
            }
        }
        const fs::path copy = dir_ / ("filled-" + script);
        std::ofstream(copy) << text;
        const testsupport::ProgramRun run = runScript(VESTIRO_PROGRAM, copy, "--now '2026-03-10 10:00' --seed 3");
        ASSERT_EQ(run.status, 0) << script << ":\n" << run.err;
    }
};

TEST_F(WardrobeProgram, TheWholeBalanceBuysAnItemThatStaysOwned)
{
    play("look-at-hair.txt");
    const minijson::Value hair = json("hair.json");
    const std::vector<Slot> before = slotsOf(hair);
    ASSERT_EQ(before.size(), 12u);
    EXPECT_EQ(coinLabelOf(hair, "ClothespressLayer"), "200");
    // The first item not owned that costs the starting balance or more.
    std::size_t slot = 0;
    long price = 0;
    for (; slot < before.size(); ++slot) {
        const std::string& label = before[slot].label;
        if (!label.empty() && std::isdigit(static_cast<unsigned char>(label[0])) && std::stol(label) >= 200) {
            price = std::stol(label);
            break;
        }
    }
    ASSERT_LT(slot, before.size()) << "no item of 200 coins or more on the first hair page";
    const std::string id = before[slot].icon.substr(4, 4); // "iconNNNN.png"
    const auto& rect = before[slot].hanger->operator[]("rect").items;
    const std::string centre = std::to_string(int(rect[0].number + rect[2].number / 2)) + " " +
                               std::to_string(int(rect[1].number + rect[3].number / 2));

    play("buy-and-come-back.txt", {{"@COINS@", std::to_string(price - 200)}, {"@SLOT@", centre}});
    EXPECT_NE(byType(json("question.json")["root"], "ClothesAction"), nullptr);
    const minijson::Value bought = json("bought.json");
    EXPECT_EQ(byType(bought["root"], "ClothesAction"), nullptr);
    EXPECT_EQ(coinLabelOf(bought, "ClothespressLayer"), "0");
    EXPECT_EQ(labelOfItem(slotsOf(bought), id), "已拥有");

    const minijson::Value main = json("main.json");
    const minijson::Value* mark = testsupport::byImage(main["root"], "M_gantanhao-hd.png");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->operator[]("shown").boolean) << "the dressing room marks the new clothes";

    const minijson::Value again = json("again.json");
    // Items of one price may change places on the page once one of them is bought.
    EXPECT_EQ(labelOfItem(slotsOf(again), id), "已拥有");
    EXPECT_EQ(coinLabelOf(again, "ClothespressLayer"), "0");
    EXPECT_EQ(json("settings.json")["money"].text, "0");
    EXPECT_THAT(readFile(dir_ / "data" / "clothesbuyed.plist"), testing::HasSubstr("<string>" + id + "</string>"));
    EXPECT_THAT(readFile(dir_ / "data" / "clothes.plist"), testing::HasSubstr("<key>" + id + "</key>"));
}

#endif
