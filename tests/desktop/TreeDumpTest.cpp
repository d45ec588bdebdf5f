#include "desktop/TreeDump.h"

#include "MiniJson.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/MenuItemToggle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TableView.h"
#include "platform/scene/TableViewCell.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The name returned differs from the C++ class name, so the test can tell that the dump asks the
// node itself.
class ShopLayer : public Layer {
public:
    std::string typeName() const override { return "ClothespressLayer"; }
};

// `node` with its bottom-left corner at (x, y), y up, and the size w x h.
Node* box(Node* node, float x, float y, float w, float h)
{
    node->setAnchorPoint({0, 0});
    node->setPosition(x, y);
    node->setContentSize(Size(w, h));
    return node;
}

TEST(TreeDump, NodesSayWhatTheyAreWhereTheyAreShownAndWhetherTheyShow)
{
    RefPtr<Scene> scene = Scene::create();
    ShopLayer* layer = createWithInit<ShopLayer>();
    layer->setVisible(false);
    scene->addChild(layer, 3, 77);
    Sprite* empty = Sprite::create();
    empty->setContentSize(Size(100, 50));
    empty->setAnchorPoint({0, 0});
    empty->setPosition(10, 20);
    layer->addChild(empty, -2, 5);
    Label* label = Label::create("say \"hi\"\n", "Constantia", 20);
    scene->addChild(label, 1);
    MenuItemToggle* toggle = MenuItemToggle::create({}, {MenuItem::create(), MenuItem::create()});
    toggle->setSelectedIndex(1);
    scene->addChild(Menu::createWithItems({toggle}), 2);

    const auto tree = minijson::parse(desktop::treeJson(2.5, 2, true, scene.get(), {640, 960}));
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
    EXPECT_EQ(rect[1].number, 960 - 20 - 50) << "y down from the top of the window";
    EXPECT_EQ(rect[2].number, 100);
    EXPECT_EQ(rect[3].number, 50);
    EXPECT_EQ(text.find("image"), nullptr) << "labels show no image";
    drainAutoreleasePool();
}

// tap-node's search: what the tree shows, first shown match in the tree's order, centre y down.
TEST(TreeDump, TheFirstShownNodeThatMatchesIsFoundAtTheCentreOfItsBox)
{
    RefPtr<Scene> scene = Scene::create();
    ShopLayer* hidden = createWithInit<ShopLayer>();
    hidden->setVisible(false);
    scene->addChild(hidden, 0, 5);
    hidden->addChild(box(Sprite::create(), 0, 0, 10, 10), 0, 7);
    Layer* shown = Layer::create();
    box(shown, 100, 200, 300, 300);
    scene->addChild(shown, 1);
    shown->addChild(box(Sprite::create(), 600, 0, 40, 20), 0, 7); // its centre right of the window
    shown->addChild(box(Sprite::create(), 0, 0, 40, 20), 0, 7);   // at (100, 200) in the window, y up
    shown->addChild(box(Sprite::create(), 60, 0, 40, 20), 0, 7);
    Label* label = Label::create("Buy", "Constantia", 20);
    box(label, 10, 100, label->getContentSize().width, label->getContentSize().height);
    scene->addChild(label, 2);
    MenuItem* item = MenuItem::create();
    item->setEnabled(false);
    box(item, 500, 800, 100, 60);
    Menu* menu = Menu::createWithItems({item});
    box(menu, 0, 0, 640, 960);
    scene->addChild(menu, 3);
    item->setTag(9);
    RefPtr<Node> host = Node::create();
    host->addChild(box(Sprite::create(), 0, 0, 640, 80), 0, 42);
    host->addChild(box(Sprite::create(), 0, 0, 2, 2), 0, 9); // after the scene's node of tag 9

    const Size text = label->getContentSize();
    const struct {
        desktop::NodeQuery query;
        std::optional<Vec2> centre;
    } cases[] = {
        // The hidden layer's sprite and the one off the window are passed over.
        {{.tag = 7}, Vec2(120, 960 - 210)},
        {{.type = "Sprite", .tag = 7}, Vec2(120, 960 - 210)}, // every pair must match
        {{.type = "Label", .tag = 7}, std::nullopt},
        {{.type = "ClothespressLayer"}, std::nullopt}, // not shown
        {{.text = "Buy"}, Vec2(10 + text.width / 2, 960 - (100 + text.height / 2))},
        {{.text = "Bu"}, std::nullopt}, // texts match whole
        {{.tag = 9}, Vec2(550, 960 - 830)}, // a disabled item is found all the same
        {{.tag = 42}, Vec2(320, 960 - 40)}, // the host's nodes come after the scene's
        {{.image = ""}, std::nullopt},      // a sprite showing nothing has no image to match
    };
    for (const auto& c : cases) {
        const std::optional<Vec2> centre = desktop::shownNodeCentre(scene.get(), host.get(), c.query, {640, 960});
        ASSERT_EQ(centre.has_value(), c.centre.has_value()) << (c.query.tag ? *c.query.tag : -1);
        if (centre) {
            EXPECT_NEAR(centre->x, c.centre->x, 1e-3);
            EXPECT_NEAR(centre->y, c.centre->y, 1e-3);
        }
    }
    EXPECT_FALSE(desktop::shownNodeCentre(nullptr, nullptr, {.tag = 7}, {640, 960}));
    drainAutoreleasePool();
}

// Rows of 100 points in a list that shows 130 of them.
class ShortList : public TableViewDataSource {
public:
    Size cellSizeForTable(TableView*) override { return {100, 100}; }
    unsigned numberOfCellsInTableView(TableView*) override { return 4; }
    TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) override
    {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
        }
        cell->setContentSize(Size(100, 100));
        cell->setTag(30 + int(idx));
        return cell;
    }
};

// Every node of a tree dump with `tag`, depth first.
void collectTagged(const minijson::Value& node, int tag, std::vector<const minijson::Value*>& out)
{
    if (node["tag"].number == tag) {
        out.push_back(&node);
    }
    for (const auto& child : node["children"].items) {
        collectTagged(child, tag, out);
    }
}

// What a list, a clipping node or the window cuts away whole is not shown and cannot be tapped;
// what they cut in part shows, and is tapped, where it can be seen.
TEST(TreeDump, WhatTheClipsCutAwayIsNotShownAndWhatTheyCutShowsItsVisiblePart)
{
    RefPtr<Scene> scene = Scene::create();
    ShortList rows;
    TableView* list = TableView::create(&rows, Size(100, 130)); // from y 400 to 530, y up
    list->setVerticalFillOrder(TableViewFillOrder::TopDown);
    list->setPosition(0, 400);
    scene->addChild(list);
    list->reloadData();
    ClippingNode* clip = ClippingNode::create(Rect(0, 0, 100, 100)); // (300, 600) to (400, 700)
    clip->setPosition(300, 600);
    scene->addChild(clip);
    clip->addChild(box(Sprite::create(), 150, 10, 20, 20), 0, 21); // right of the clip's box
    clip->addChild(box(Sprite::create(), 10, 10, 20, 20), 0, 21);
    clip->addChild(box(Sprite::create(), 90, 90, 40, 40), 0, 22); // its bottom-left corner inside
    ClippingNode* inner = ClippingNode::create(Rect(50, 0, 100, 100)); // meets the outer one on 50
    clip->addChild(inner);
    inner->addChild(box(Sprite::create(), 20, 20, 60, 10), 0, 23); // 30 points in both
    inner->addChild(box(Sprite::create(), 20, 40, 20, 10), 0, 24); // in the outer clip only
    scene->addChild(box(Sprite::create(), 600, 100, 80, 20), 0, 25); // half out of the window
    scene->addChild(box(Sprite::create(), 700, 100, 80, 20), 0, 26); // out of it
    Node* holder = box(Node::create(), 700, 100, 0, 0); // a page slid aside: holds, draws nothing
    scene->addChild(holder, 0, 27);
    holder->addChild(box(Sprite::create(), -200, 0, 50, 50), 0, 28); // back in the window
    Node* away = box(Node::create(), 700, 300, 0, 0); // a page slid aside with all it holds
    scene->addChild(away, 0, 29);
    away->addChild(box(Sprite::create(), 0, 0, 50, 50));

    const auto tree = minijson::parse(desktop::treeJson(0, 1, false, scene.get(), {640, 960}));
    ASSERT_TRUE(tree);
    const struct {
        int tag;
        std::optional<Rect> visible; // y down, as the tree writes it; none: not shown
    } cases[] = {
        {30, Rect(0, 960 - 530, 100, 100)}, // the first row, whole in the list's box
        {31, Rect(0, 960 - 430, 100, 30)},  // the second shows its top 30 points
        {32, std::nullopt},                 // below the list, if it is alive at all
        {21, Rect(310, 960 - 630, 20, 20)}, // the first of tag 21 lies right of the box
        {22, Rect(390, 960 - 700, 10, 10)},
        {23, Rect(350, 960 - 630, 30, 10)},
        {24, std::nullopt},
        {25, Rect(600, 960 - 120, 40, 20)},
        {26, std::nullopt},
        {27, Rect(500, 960 - 150, 50, 50)}, // a holder shows what it holds
        {28, Rect(500, 960 - 150, 50, 50)},
        {29, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        std::vector<const minijson::Value*> nodes;
        collectTagged((*tree)["root"], c.tag, nodes);
        const minijson::Value* shown = nullptr;
        for (const minijson::Value* node : nodes) {
            EXPECT_EQ((*node)["shown"].boolean, (*node)["visibleRect"].kind == minijson::Value::Kind::Array);
            shown = shown ? shown : (*node)["shown"].boolean ? node : nullptr;
        }
        const std::optional<Vec2> centre = desktop::shownNodeCentre(scene.get(), nullptr, {.tag = c.tag}, {640, 960});
        ASSERT_EQ(shown != nullptr, c.visible.has_value());
        ASSERT_EQ(centre.has_value(), c.visible.has_value()) << "tap-node finds what the tree shows";
        if (!c.visible) {
            continue;
        }
        const auto& seen = (*shown)["visibleRect"].items;
        ASSERT_EQ(seen.size(), 4u);
        EXPECT_NEAR(seen[0].number, c.visible->origin.x, 1e-3);
        EXPECT_NEAR(seen[1].number, c.visible->origin.y, 1e-3);
        EXPECT_NEAR(seen[2].number, c.visible->size.width, 1e-3);
        EXPECT_NEAR(seen[3].number, c.visible->size.height, 1e-3);
        EXPECT_NEAR(centre->x, c.visible->origin.x + c.visible->size.width / 2, 1e-3);
        EXPECT_NEAR(centre->y, c.visible->origin.y + c.visible->size.height / 2, 1e-3);
    }
    // The box stays the whole box; the clipping nodes say what they clip to.
    std::vector<const minijson::Value*> half;
    collectTagged((*tree)["root"], 31, half);
    ASSERT_FALSE(half.empty());
    EXPECT_EQ((*half[0])["rect"].items[3].number, 100);
    const minijson::Value& clipNode = (*tree)["root"]["children"].items[1];
    ASSERT_EQ(clipNode["type"].text, "Clip");
    const auto& clipBox = clipNode["clip"].items;
    ASSERT_EQ(clipBox.size(), 4u);
    EXPECT_EQ(clipBox[0].number, 300);
    EXPECT_EQ(clipBox[1].number, 960 - 700);
    EXPECT_EQ(clipBox[2].number, 100);
    EXPECT_EQ(clipBox[3].number, 100);
    EXPECT_EQ((*tree)["root"]["clip"].kind, minijson::Value::Kind::Null) << "a scene clips nothing";
    drainAutoreleasePool();
}

TEST(TreeDump, NoRunningSceneIsNull)
{
    const auto tree = minijson::parse(desktop::treeJson(0, 0, false, nullptr, {640, 960}));
    ASSERT_TRUE(tree);
    EXPECT_EQ((*tree)["root"].kind, minijson::Value::Kind::Null);
}

} // namespace
