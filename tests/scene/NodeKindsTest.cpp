/*
 * Checks what the different node kinds report about themselves: type name, picture, text and size,
 * and what they do when a picture is missing. Most tests build nodes without a scene and read the
 * answers directly or through describe(), which fills a NodeInfo. Two go further: one runs an
 * application object through its launch, the other writes a render texture to disk and loads it
 * back.
 */
#include "support/RuntimeFixture.h"

#include "platform/app/Application.h"
#include "platform/app/DrawingView.h"
#include "platform/base/Log.h"
#include "platform/scene/ClippingNode.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItemToggle.h"
#include "platform/scene/ProgressBar.h"
#include "platform/scene/RenderTexture.h"
#include "platform/scene/Sprite.h"
#include "platform/scene/TableView.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;

namespace {

class NodeKindsTest : public testsupport::RuntimeFixture {};

TEST_F(NodeKindsTest, EveryKindNamesItselfForTheTreeDump)
{
    struct NoCells : TableViewDataSource {
        Size cellSizeForTable(TableView*) override { return {1, 1}; }
        // With no cells there is no index to ask for, so the null cell below does no harm.
        unsigned numberOfCellsInTableView(TableView*) override { return 0; }
        TableViewCell* tableCellAtIndex(TableView*, unsigned) override { return nullptr; }
    } cells;
    // The expected names are not always the class names: MenuItemToggle reports "Toggle" and
    // ClippingNode "Clip". A new kind of node needs a line here.
    const std::vector<std::pair<Node*, std::string>> kinds = {
        {Node::create(), "Node"},
        {Scene::create(), "Scene"},
        {Layer::create(), "Layer"},
        {LayerColor::create({1, 2, 3, 4}), "LayerColor"},
        {Sprite::create(), "Sprite"},
        {Label::create("x", "Constantia", 20), "Label"},
        {Menu::create(), "Menu"},
        {MenuItem::create(), "MenuItem"},
        {MenuItemToggle::create(nullptr, {MenuItem::create()}), "Toggle"},
        {ProgressBar::create(Sprite::create()), "ProgressBar"},
        {TableView::create(&cells, Size(10, 10)), "TableView"},
        {RenderTexture::create(4, 4), "RenderTexture"},
        {ClippingNode::create(Rect(0, 0, 1, 1)), "Clip"},
    };
    for (const auto& [node, type] : kinds) {
        // A fresh NodeInfo for each node, so a kind that fails to set its type cannot pass with
        // the one before it.
        NodeInfo info;
        node->describe(info);
        EXPECT_EQ(info.type, type);
    }
}

TEST_F(NodeKindsTest, ASpriteTellsWhichPictureItShows)
{
    writePicture("sheet.png", 32, 16, {255, 255, 255, 255});
    Sprite* sprite = Sprite::create("sheet.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->imageName(), "sheet.png");
    EXPECT_EQ(sprite->getContentSize(), Size(32, 16));

    // The frame is the right half of the 32 x 16 sheet. Showing it changes both the reported name
    // and the size, from 32 x 16 to 16 x 16.
    SpriteFrame* frame = SpriteFrame::create(sprite->getTexture(), Rect(16, 0, 16, 16), "right.png");
    sprite->setDisplayFrame(frame);
    EXPECT_EQ(sprite->imageName(), "right.png");
    EXPECT_EQ(sprite->getContentSize(), Size(16, 16));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame));

    // A new rectangle changes the size only; the name stays that of the last frame shown.
    sprite->setTextureRect(Rect(0, 0, 8, 8));
    EXPECT_EQ(sprite->getContentSize(), Size(8, 8));
    NodeInfo info;
    sprite->describe(info);
    EXPECT_EQ(info.image, "right.png");

    Sprite* empty = Sprite::create();
    // The name now comes from the texture, as no frame was set on this sprite.
    empty->setTexture(sprite->getTexture()); // no rectangle yet: the whole picture
    EXPECT_EQ(empty->getContentSize(), Size(32, 16));
    EXPECT_EQ(empty->imageName(), "sheet.png");
}

TEST_F(NodeKindsTest, AMissingPictureGivesNoSpriteAndOneLogLine)
{
    // Capturing starts before the first attempt, which is the one that logs. The second attempt
    // for the same file must return null again but add no line.
    LogCapture captured;
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
    EXPECT_EQ(captured.count("nowhere.png"), 1u);
}

TEST_F(NodeKindsTest, ALabelIsAsBigAsItsTextOrItsBox)
{
    Label* line = Label::create("12:05", "Constantia", 35);
    ASSERT_NE(line, nullptr);
    // Copied before the text changes, so the two widths can be compared.
    const Size one = line->getContentSize();
    line->setString("12:05 12:05");
    EXPECT_GT(line->getContentSize().width, one.width);
    EXPECT_EQ(line->getString(), "12:05 12:05");

    Label* boxed = Label::create("a long text that wraps", "AppleGothic", 20, Size(60, 200), TextAlignment::Left);
    // A given box fixes the size whatever the text needs, while an empty text without a box has no
    // size at all.
    EXPECT_EQ(boxed->getContentSize(), Size(60, 200));
    NodeInfo info;
    boxed->describe(info);
    EXPECT_EQ(info.text, "a long text that wraps");

    Label* empty = Label::create("", "Constantia", 35);
    EXPECT_EQ(empty->getContentSize(), Size());
}

TEST_F(NodeKindsTest, TheApplicationLaunchesOnceThroughRun)
{
    struct Game : Application {
        int launches = 0;
        bool applicationDidFinishLaunching() override
        {
            ++launches;
            Director::shared().setDrawingView(&DrawingView::shared());
            return true;
        }
    };
    // Set before the launch, because the director takes its window size from the view it is given
    // in applicationDidFinishLaunching().
    DrawingView::shared().setFrameSize(768, 1024);
    {
        // The inner block ends the application's life, so that the check after it can see the
        // shared pointer cleared.
        Game game;
        EXPECT_EQ(Application::shared(), &game);
        EXPECT_EQ(Director::shared().getDrawingView(), nullptr); // "first surface"
        EXPECT_EQ(game.run(), 0);
        EXPECT_EQ(game.launches, 1);
        EXPECT_EQ(Director::shared().getDrawingView(), &DrawingView::shared());
        EXPECT_EQ(Director::shared().getWinSize(), Size(768, 1024));
    }
    EXPECT_EQ(Application::shared(), nullptr);
    // The view is shared by the whole process; without the reset its size would carry over into
    // later tests.
    DrawingView::shared().reset();
}

TEST_F(NodeKindsTest, ARenderTextureSavesAJpegOfItsSize)
{
    RenderTexture* picture = RenderTexture::create(40, 30);
    picture->clear({10, 200, 30, 255});
    const std::string path = writablePath() + "screenshot.jpg";
    ASSERT_TRUE(picture->saveToFile(path));
    // Loading the file proves that it is a readable picture. Only the size is compared, since JPEG
    // does not keep colours exactly.
    Texture* saved = TextureCache::shared().addImage(path);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->pixelsWide(), 40);
    EXPECT_EQ(saved->pixelsHigh(), 30);
}

} // namespace
