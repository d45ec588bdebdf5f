#pragma once
// DressingFixture: the dressing room's tests run the real main screen on the generated content.
// It is the screens' fixture (support/ScreenFixture.h: data store from the pristine files,
// recording host and audio, fixed clock) with a host that shows the offer wall and not the
// friends button, and a day that is not January 1st. Change the defaults in the test class's
// constructor.
#include "support/ScreenFixture.h"

#include "data/SettingsKeys.h"
#include "dressing/ClothesCell.h"
#include "dressing/MainLayer.h"
#include "platform/base/Log.h"
#include "platform/director/Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dressingtest {

// The first node under `root`, depth first, with the tag.
inline engine::Node* findByTag(engine::Node* root, int tag)
{
    for (const auto& child : root->getChildren()) {
        if (child->getTag() == tag) {
            return child.get();
        }
        if (engine::Node* found = findByTag(child.get(), tag)) {
            return found;
        }
    }
    return nullptr;
}

// An outfit as a plain map, for comparisons that print well.
using Outfit = std::map<std::string, std::string>;

inline Outfit outfitOf(const engine::ValueDict* dictionary)
{
    Outfit outfit;
    if (dictionary) {
        for (const engine::ValueDict::Entry& entry : *dictionary) {
            const auto* id = dynamic_cast<const engine::ValueString*>(entry.value.get());
            outfit[entry.key] = id ? id->getString() : "(not a text)";
        }
    }
    return outfit;
}

class DressingFixture : public testsupport::ScreenFixture {
protected:
    DressingFixture()
    {
        hostParams = {{"JFQ", "1,1,1,1"}, {"moregames", "0"}};
        today = "2026-03-10 10:00";
    }

    // The main screen's first-visit help would take the first tap; most tests have seen it.
    static void helpAlreadySeen()
    {
        settings().setBool(SettingsKeys::kIsMainLayerLoaded, true);
        settings().flush();
    }

    // The screen of type T in the running scene, none when the scene holds none (or a
    // transition is still running).
    template <class T>
    static T* runningScreen()
    {
        engine::Scene* scene = engine::Director::shared().getRunningScene();
        if (!scene) {
            return nullptr;
        }
        for (const auto& child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<T*>(child.get())) {
                return screen;
            }
        }
        return nullptr;
    }

    // Builds the main screen's scene, makes it the running one and runs a frame, so that it is
    // entered. The layer is held by its scene, which the director holds.
    MainLayer* showMainScreen()
    {
        engine::Scene* scene = MainLayer::scene();
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director& director = engine::Director::shared();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
        } else {
            director.runWithScene(scene);
        }
        runFrames(1);
        for (const auto& child : scene->getChildren()) {
            if (auto* main = dynamic_cast<MainLayer*>(child.get())) {
                return main;
            }
        }
        ADD_FAILURE() << "the main screen's scene holds no main screen";
        return nullptr;
    }

    // A picker row for the item, as the list hands it over when tapped.
    static ClothesCell* cellFor(const std::string& id, bool selected)
    {
        ClothesCell* cell = ClothesCell::create();
        cell->setTag(id[0] - '0');
        cell->setClothesDic(store()->getFileDicByFileName(id));
        cell->setFileName(engine::ValueString::create(id));
        cell->setSelected(selected);
        return cell;
    }
    // The first item of the catalogue in the category drawn in `parts` pictures, other than
    // `besides`: for tests that need "a two-part coat", not one coat in particular.
    static std::string itemWithParts(int tag, int parts, const std::string& besides = "")
    {
        const engine::ValueDict* category = store()->getFilesDicAtKeyArrayIndex(tag - 1);
        if (category) {
            for (const engine::ValueDict::Entry& entry : *category) {
                const auto* item = dynamic_cast<const engine::ValueDict*>(entry.value.get());
                const engine::ValueString* count = item ? item->stringForKey("parts") : nullptr;
                if (count && count->intValue() == parts && entry.key != besides) {
                    return entry.key;
                }
            }
        }
        ADD_FAILURE() << "the catalogue has no item of category " << tag << " in " << parts << " pictures";
        return std::to_string(tag) + "000";
    }
    static void wear(MainLayer* main, const std::string& id) { main->changeClothes(cellFor(id, true)); }
    static void takeOff(MainLayer* main, const std::string& id) { main->changeClothes(cellFor(id, false)); }
};

} // namespace dressingtest
