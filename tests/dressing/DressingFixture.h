#pragma once
// DressingFixture: the dressing room's tests run the real main screen on the generated content.
// On top of the runtime fixture (window size, temporary writable directory, headless renderer)
// it starts the data store from the pristine data files, installs a host that answers the
// parameters in `hostParams` and records every call, records every sound, and fixes the local
// clock at a day that is not January 1st. Change the defaults in the test class's constructor.
#include "support/RecordingHost.h"
#include "support/RuntimeFixture.h"

#include "app/CustomStatueBar.h"
#include "data/DicManager.h"
#include "data/SettingsKeys.h"
#include "dressing/ClothesCell.h"
#include "dressing/MainLayer.h"
#include "platform/audio/Audio.h"
#include "platform/base/LocalClock.h"
#include "platform/host/Host.h"
#include "platform/scene/Scene.h"
#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"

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

class DressingFixture : public testsupport::RuntimeFixture {
protected:
    std::map<std::string, std::string> hostParams{{"JFQ", "1,1,1,1"}, {"moregames", "0"}};
    std::string today = "2026-03-10 10:00";
    std::vector<std::string> hostCalls;
    engine::RecordingAudio* audio = nullptr;

    void SetUp() override
    {
        RuntimeFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        DicManager::resetForTesting();
        engine::Host::shared().setServices(std::make_unique<testsupport::RecordingHost>(hostParams, hostCalls));
        auto recording = std::make_unique<engine::RecordingAudio>();
        audio = recording.get();
        engine::Audio::shared().setBackend(std::move(recording));
        setToday(today);
        store()->manageData();
    }

    void TearDown() override
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        engine::Host::shared().setServices(nullptr);
        engine::Audio::shared().setBackend(nullptr);
        RuntimeFixture::TearDown();
    }

    static DicManager* store() { return DicManager::shareDicManager(); }
    static engine::SettingsStore& settings() { return engine::SettingsStore::shared(); }

    static void setToday(const std::string& moment)
    {
        const auto time = engine::LocalClock::parse(moment);
        ASSERT_TRUE(time) << moment;
        engine::LocalClock::shared().startAt(*time);
    }

    // The game closed and started again: the store and the settings forget what they hold in
    // memory and read their files again.
    static void restart()
    {
        engine::Director::shared().reset();
        engine::drainAutoreleasePool();
        DicManager::resetForTesting();
        engine::SettingsStore::shared().reload();
        store()->manageData();
    }

    // The main screen's first-visit help would take the first tap; most tests have seen it.
    static void helpAlreadySeen()
    {
        settings().setBool(SettingsKeys::kIsMainLayerLoaded, true);
        settings().flush();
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

    // The status bar's message now ("" before the first one).
    static std::string statusMessage()
    {
        const CustomStatueBar* bar = store()->getStatusBar();
        return bar ? bar->getMessageLabel()->getString() : std::string();
    }

    std::size_t effectsPlayed() const { return audio->effectCount(); }
    bool played(const std::string& call) const
    {
        return std::find(audio->calls().begin(), audio->calls().end(), call) != audio->calls().end();
    }
    std::size_t hostCallCount(const std::string& call) const
    {
        return std::size_t(std::count(hostCalls.begin(), hostCalls.end(), call));
    }

    // A tap at the centre of a node as it shows on screen.
    void tapNode(const engine::Node* node)
    {
        const engine::Rect box = node->worldBoundingBox();
        const engine::Vec2 centre(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
        const engine::Vec2 view = toView(centre);
        tap(view.x, view.y);
    }
    // A tap at a window point (y up), for places with nothing in particular on them.
    void tapAt(const engine::Vec2& windowPoint)
    {
        const engine::Vec2 view = toView(windowPoint);
        tap(view.x, view.y);
    }
};

} // namespace dressingtest
