/*
 * Builds small scene graphs, turns them into JSON with desktop::treeJson and parses the text back
 * to check what it says about each node. Because parsed values are compared, the order of keys and
 * the spacing of the text do not matter. One test covers a scene with nested, hidden and reordered
 * nodes, the other the case of no scene.
 */
#include "desktop/TreeDump.h"

#include "MiniJson.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemToggle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The name returned differs from the C++ class name, so the test can tell that the dump asks the
// node itself.
class ShopLayer : public Layer {
public:
    std::string typeName() const override { return "ClothespressLayer"; }
};

TEST(TreeDump, NodesSayWhatTheyAreWhereTheyAreShownAndWhetherTheyShow)
{
    RefPtr<Scene> scene = Scene::create();
    ShopLayer* layer = createWithInit<ShopLayer>();
    layer->setVisible(false);
    // Added first but with the highest z, so the dump must sort by z and not by order of adding.
    scene->addChild(layer, 3, 77);
    Sprite* empty = Sprite::create();
    empty->setContentSize(Size(100, 50));
    // With the anchor in the corner, the position is the box's lower left and the expected
    // rectangle needs no anchor offset.
    empty->setAnchorPoint({0, 0});
    empty->setPosition(10, 20);
    layer->addChild(empty, -2, 5);
    // Quotes and a newline must be escaped in the JSON to survive the parser.
    Label* label = Label::create("say \"hi\"\n", "Constantia", 20);
    scene->addChild(label, 1);
    MenuItemToggle* toggle = MenuItemToggle::create({}, {MenuItem::create(), MenuItem::create()});
    toggle->setSelectedIndex(1);
    scene->addChild(Menu::createWithItems({toggle}), 2);

    const auto tree = minijson::parse(desktop::treeJson(2.5, 2, true, scene.get(), 960));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["time"].number, 2.5);
    EXPECT_EQ((*tree)["scenes"].number, 2);
    EXPECT_TRUE((*tree)["transition"].boolean);
    const minijson::Value& root = (*tree)["root"];
    ASSERT_EQ(root["children"].items.size(), 3u);

    // Children come in drawing order: the label (z 1), the menu (z 2), the layer (z 3).
    const minijson::Value& text = root["children"].items[0];
    EXPECT_EQ(text["type"].text, "Label");
    EXPECT_EQ(text["text"].text, "say \"hi\"\n");
    const minijson::Value& menu = root["children"].items[1];
    EXPECT_EQ(menu["type"].text, "Menu");
    EXPECT_TRUE(menu["enabled"].boolean);
    EXPECT_EQ(menu["children"].items[0]["selected"].number, 1);

    const minijson::Value& shop = root["children"].items[2];
    EXPECT_EQ(shop["type"].text, "ClothespressLayer") << "game classes give their own name";
    EXPECT_EQ(shop["tag"].number, 77);
    EXPECT_EQ(shop["z"].number, 3);
    EXPECT_FALSE(shop["visible"].boolean);
    EXPECT_FALSE(shop["shown"].boolean);
    const minijson::Value& sprite = shop["children"].items[0];
    EXPECT_TRUE(sprite["visible"].boolean);
    EXPECT_FALSE(sprite["shown"].boolean) << "hidden by its parent";
    EXPECT_EQ(sprite["image"].kind, minijson::Value::Kind::Null) << "a sprite that shows nothing says null";
    EXPECT_EQ(sprite["z"].number, -2);
    const auto& rect = sprite["rect"].items;
    ASSERT_EQ(rect.size(), 4u);
    EXPECT_EQ(rect[0].number, 10);
    // The box's top edge is at 20 + 50 = 70 from the bottom, so 890 from the top of a window 960
    // high.
    EXPECT_EQ(rect[1].number, 960 - 20 - 50) << "y down from the top of the window";
    EXPECT_EQ(rect[2].number, 100);
    EXPECT_EQ(rect[3].number, 50);
    EXPECT_EQ(text.find("image"), nullptr) << "labels show no image";
    drainAutoreleasePool();
}

TEST(TreeDump, NoRunningSceneIsNull)
{
    // The result must still be a valid document, with an explicit null as its root.
    const auto tree = minijson::parse(desktop::treeJson(0, 0, false, nullptr, 960));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["root"].kind, minijson::Value::Kind::Null);
}

} // namespace
