#pragma once
// WardrobeFixture: the wardrobe's tests run the real menu and pages on the generated content,
// over a plain screen at the bottom of the scene stack (as the dressing room is), with the data
// store started from the pristine files, a recording host ("JFQ" on unless a test says
// otherwise) and recorded sounds. The catalogue can be cut down in memory to the small
// categories a test needs. Main thread only.
#include "dressing/DressingFixture.h"

#include "data/DataFileKeys.h"
#include "wardrobe/ClothespressLayer.h"
#include "wardrobe/ClothespressMenuLayer.h"
#include "wardrobe/WardrobeLayout.h"

#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"
#include "platform/director/Director.h"
#include "platform/scene/Layer.h"

#include <string>
#include <vector>

namespace wardrobetest {

// Category positions 0 ... 7 (hair, dress, coat, top, bottom, socks, shoes, accessories).
inline constexpr int kHair = 0;
inline constexpr int kDress = 1;
inline constexpr int kTop = 3;

class WardrobeFixture : public dressingtest::DressingFixture {
protected:
    void SetUp() override
    {
        DressingFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        engine::Scene* base = engine::Scene::create();
        base->addChild(engine::Layer::create());
        engine::Director::shared().runWithScene(base);
        runFrames(1);
    }

    // The test starts again from nothing, for each row of a table that needs a fresh game.
    void startAfresh()
    {
        TearDown();
        SetUp();
    }

    // The category's entries in the catalogue the store keeps in memory.
    static engine::ValueDict* category(int position) { return store()->getFilesDicAtKeyArrayIndex(position); }
    static engine::ValueDict* entry(const std::string& id) { return store()->getFileDicByFileName(id); }
    static std::vector<std::string> idsOf(int position)
    {
        std::vector<std::string> ids;
        for (const engine::ValueDict::Entry& e : *category(position)) {
            ids.push_back(e.key);
        }
        return ids;
    }
    // Keeps the category's first `count` items that the player does not own at the start, each
    // priced `price` unless that is empty.
    static std::vector<std::string> cutCategory(int position, std::size_t count, const std::string& price = "")
    {
        engine::ValueDict* items = category(position);
        std::vector<std::string> kept;
        for (const std::string& id : idsOf(position)) {
            if (kept.size() < count && !store()->hasClotheBuyed(id)) {
                kept.push_back(id);
                if (!price.empty()) {
                    setField(id, ClothesKeys::kPrice, price);
                }
            } else {
                items->removeObjectForKey(id);
            }
        }
        return kept;
    }
    static void setField(const std::string& id, const char* key, const std::string& value)
    {
        entry(id)->setObject(engine::ValueString::create(value), key);
    }
    static void setMoney(const std::string& money) { store()->setMoney(money); }

    // Pushes a scene over the running one and runs until it is the running scene.
    void push(engine::Scene* scene)
    {
        ASSERT_TRUE(scene);
        engine::Director::shared().pushScene(scene);
        runFrames(2);
    }
    template <class Screen>
    Screen* screenOf(engine::Scene* scene)
    {
        for (const auto& child : scene->getChildren()) {
            if (auto* screen = dynamic_cast<Screen*>(child.get())) {
                return screen;
            }
        }
        return nullptr;
    }
    ClothespressLayer* showPages(int position)
    {
        engine::Scene* scene = ClothespressLayer::sceneWithTag(position);
        push(scene);
        return screenOf<ClothespressLayer>(scene);
    }
    ClothespressMenuLayer* showMenu()
    {
        engine::Scene* scene = ClothespressMenuLayer::scene();
        push(scene);
        return screenOf<ClothespressMenuLayer>(scene);
    }
    static std::size_t sceneDepth() { return engine::Director::shared().sceneStackDepth(); }

    // Touches at window points (y up).
    void tapWindow(const engine::Vec2& at)
    {
        tapAt(at);
        runFrames(1);
    }
    void swipe(bool toTheLeft)
    {
        const engine::Size window = engine::Director::shared().getWinSize();
        const float y = window.height / 2, from = window.width * 0.7f, to = window.width * 0.3f;
        drag({toTheLeft ? from : to, y}, {toTheLeft ? to : from, y});
        runFrames(1);
    }
    static engine::Vec2 centreOf(const engine::Rect& r)
    {
        return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
    }
    // The centre and the four corners, one point inside.
    static std::vector<engine::Vec2> pointsIn(const engine::Rect& r)
    {
        const float l = r.minX() + 1, rt = r.maxX() - 1, b = r.minY() + 1, t = r.maxY() - 1;
        return {centreOf(r), {l, b}, {rt, b}, {l, t}, {rt, t}};
    }

    // The child of the screen that is a `Type` (a dialog, the card), or none.
    template <class Type>
    static Type* childOf(engine::Node* screen)
    {
        for (const auto& child : screen->getChildren()) {
            if (auto* found = dynamic_cast<Type*>(child.get())) {
                return found;
            }
        }
        return nullptr;
    }
    static std::string imageOf(engine::MenuItemImage* item) { return item->imageName(); }
};

} // namespace wardrobetest
