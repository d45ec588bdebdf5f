// The girl's outfit: which sprites show which pictures where and at which depth when an item is
// put on or taken off, the exclusions between categories, the base T-shirt, the special depths
// of single items, the outfit dictionary and its storing with a task.
#include "DressingFixture.h"

#include "data/NotificationNames.h"
#include "dressing/ClothesCategory.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"

#include <gmock/gmock.h>

using dressingtest::Outfit;
using dressingtest::outfitOf;

namespace {

// Where a sprite stands in the girl's drawing order (later is drawn in front).
std::size_t drawIndex(const engine::Node* girl, const engine::Node* sprite)
{
    // The child list is read as the drawing order. The tests call this right after wear() with no
    // frame in between, so they count on the list being in order as soon as an item's depth has
    // changed.
    const auto& children = girl->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == sprite) {
            return i;
        }
    }
    // The failure is not fatal, because the function has to return a value. The size is returned
    // as an index no child has.
    ADD_FAILURE() << "not a sprite of the girl";
    return children.size();
}

} // namespace

// The layer is made by MainLayer::create() and held here, without being shown through
// showMainScreen(), so these tests look at the outfit alone. Items go on and off through wear(),
// takeOff() and changeClothes(), and the results are read from the sprites and the outfit
// dictionary.
class Dressing : public dressingtest::DressingFixture {
protected:
    void SetUp() override
    {
        DressingFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function only, so it has to be
        // asked for before the layer is built.
        if (!HasFatalFailure()) {
            main_ = MainLayer::create();
            ASSERT_TRUE(main_);
        }
    }

    MainLayer* main() const { return main_.get(); }
    // The tag is the category, and it equals the first digit of an item's id: 4001 is a top, tag
    // 4. Tests below use this to get from an id to its sprite.
    engine::Sprite* sprite(int tag) const { return main_->getMainSprite(tag); }
    Outfit outfit() const { return outfitOf(main_->getMatchDic()); }

    engine::RefPtr<MainLayer> main_;
};

TEST_F(Dressing, TheGirlStartsInTheDefaultHairAndTheBaseTshirt)
{
    // The sprites exist from the start, hidden and without a picture until something is worn. The
    // negative depths are the back parts behind the body at 0: accessory -9, hair -8, coat -7, the
    // dress's two at -6 and shoes -3. The closed eyes share depth 0 with the body and arrive
    // later, so they are drawn over it.
    struct Row {
        const char* image;
        int tag;
        int z;
        bool visible;
    };
    // In drawing order: depth first, then the order of arrival.
    const Row expected[] = {
        {"", -1, -9, false},
        {"1055-2-hd.png", -1, -8, true},
        {"", -1, -7, false},
        {"", -1, -6, false},
        {"", -1, -6, false},
        {"", -1, -3, false},
        {"D_lanlan-hd.png", -1, 0, true},
        {"biyan-hd.png", -1, 0, false},
        {"", ClothesTagSocks, 1, false},
        {"jichuchangT-hd.png", -1, 2, true},
        {"", ClothesTagShoes, 3, false},
        {"", ClothesTagBottom, 4, false},
        {"", ClothesTagTop, 5, false},
        {"", ClothesTagDress, 6, false},
        {"", ClothesTagCoat, 7, false},
        {"1055-1-hd.png", ClothesTagHair, 8, true},
        {"", ClothesTagAccessory, 9, false},
    };
    const auto& children = main()->getGirlLayer()->getChildren();
    // The sizes must match before the loop, which indexes the expected rows by the number of
    // children.
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto* child = dynamic_cast<const engine::Sprite*>(children[i].get());
        ASSERT_TRUE(child) << i;
        EXPECT_EQ(child->imageName(), expected[i].image) << i;
        EXPECT_EQ(child->getTag(), expected[i].tag) << i;
        EXPECT_EQ(child->getZOrder(), expected[i].z) << i;
        EXPECT_EQ(child->isVisible(), expected[i].visible) << i;
    }
    EXPECT_EQ(main()->getMatchDic(), nullptr) << "no outfit before the first change";
    // The dictionary is still null at this point, and haveClothes() has to answer false for it.
    EXPECT_FALSE(main()->haveClothes(main()->getMatchDic()));
}

TEST_F(Dressing, PicturesComeFromTheItemsIdAndStandAtItsPosition)
{
    const float s = main()->getGirlScale();
    const float h = Layout::current().height;
    // The item's corner in design points, as the catalogue gives it ("x,y").
    auto corner = [](const std::string& id) {
        // For "338,236" the comma is at index 3, which gives x = 338 from the text before it and y
        // = 236 from the text after it.
        const std::string text = store()->getFileDicByFileName(id)->stringForKey("position")->getString();
        const std::size_t comma = text.find(',');
        return engine::Vec2(std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1)));
    };
    // The catalogue measures y downwards from the top while the scene's y grows upwards, so the
    // scaled y is taken from the layout's height. With s = 1 and h = 960 the corner (338, 236)
    // stands at (338, 724).
    auto expectPlaced = [&](const engine::Sprite* sprite, const char* image, const engine::Vec2& at) {
        EXPECT_TRUE(sprite->isVisible()) << image;
        EXPECT_EQ(sprite->imageName(), image);
        EXPECT_FLOAT_EQ(sprite->getPositionX(), s * at.x) << image;
        EXPECT_FLOAT_EQ(sprite->getPositionY(), h - s * at.y) << image;
        EXPECT_FLOAT_EQ(sprite->getScale(), s) << image;
        ASSERT_TRUE(sprite->getTexture()) << image;
        // One sprite serves the items of its category in turn, so its rectangle must follow the
        // new texture. One kept from an earlier picture would crop or overrun this one.
        EXPECT_EQ(sprite->getTextureRect(), engine::Rect(0, 0, float(sprite->getTexture()->pixelsWide()),
                                                         float(sprite->getTexture()->pixelsHigh())))
            << image << ": the whole picture";
    };
    // One part, then two parts: the second lies behind the body at the same corner.
    const std::string top = itemWithParts(ClothesTagTop, 1);
    // An item with one part has its picture under the bare id. With two parts the front picture
    // takes "-1" and the one behind the body "-2".
    wear(main(), top);
    expectPlaced(sprite(ClothesTagTop), (top + "-hd.png").c_str(), corner(top));
    const std::string coat = itemWithParts(ClothesTagCoat, 2);
    wear(main(), coat);
    expectPlaced(sprite(ClothesTagCoat), (coat + "-1-hd.png").c_str(), corner(coat));
    expectPlaced(main()->getSecondPart(ClothesTagCoat), (coat + "-2-hd.png").c_str(), corner(coat));
    EXPECT_EQ(main()->getSecondPart(ClothesTagCoat)->getZOrder(), -7);
}

TEST_F(Dressing, ADressAndATopOrBottomExcludeEachOther)
{
    wear(main(), "4001");
    wear(main(), "5001");
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"shangyin", "4001"}, {"xiazhuang", "5001"}}));

    // A dress with three parts is used so that the exclusion has to show, and later hide, its
    // three sprites and not just the front one.
    const std::string dress = itemWithParts(ClothesTagDress, 3);
    wear(main(), dress);
    EXPECT_FALSE(sprite(ClothesTagTop)->isVisible());
    EXPECT_FALSE(sprite(ClothesTagBottom)->isVisible());
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"lianyiqun", dress}}));
    EXPECT_TRUE(sprite(ClothesTagDress)->isVisible());
    EXPECT_TRUE(main()->getSecondPart(ClothesTagDress)->isVisible());
    EXPECT_TRUE(main()->getDressThirdPart()->isVisible());

    wear(main(), "5001");
    // The bottom has to take the whole dress away. A back part left visible would still be drawn
    // behind the girl although the outfit no longer lists the dress.
    for (const engine::Sprite* part :
         {sprite(ClothesTagDress), main()->getSecondPart(ClothesTagDress), main()->getDressThirdPart()}) {
        EXPECT_FALSE(part->isVisible()) << part->imageName();
    }
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"xiazhuang", "5001"}}))
        << "the top went with the dress and does not come back";
}

// A main garment is a coat, top, bottom or dress; hair, socks, shoes and accessories do not count.
// The same condition decides haveClothes(), so the two checks in the loop expect opposite answers.
TEST_F(Dressing, TheBaseTshirtShowsWheneverNoMainGarmentDoes)
{
    struct Step {
        // True is a cell selected by the tap, which puts the item on; false is one deselected,
        // which takes it off.
        const char* id;
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool tshirt;
    };
    const Case cases[] = {
        {"socks only", {{"6001", true}}, true},
        {"shoes only", {{"7001", true}}, true},
        {"an accessory only", {{"8001", true}}, true},
        {"another hair", {{"1002", true}}, true},
        {"a coat", {{"3004", true}}, false},
        {"a top", {{"4001", true}}, false},
        {"a bottom", {{"5001", true}}, false},
        {"a dress", {{"2001", true}}, false},
        {"the only coat taken off", {{"3004", true}, {"3004", false}}, true},
        {"the top off, the bottom still on", {{"4001", true}, {"5001", true}, {"4001", false}}, false},
        {"a dress replaced by socks", {{"2001", true}, {"2001", false}, {"6001", true}}, true},
    };
    for (const Case& c : cases) {
        // A fresh layer for each case keeps garments of the case before from hiding the T-shirt.
        engine::RefPtr<MainLayer> fresh = MainLayer::create();
        for (const Step& step : c.steps) {
            fresh->changeClothes(cellFor(step.id, step.on));
        }
        EXPECT_EQ(fresh->getBaseTshirt()->isVisible(), c.tshirt) << c.name;
        EXPECT_EQ(fresh->haveClothes(fresh->getMatchDic()), !c.tshirt) << c.name;
    }
}

TEST_F(Dressing, SomeItemsAreDrawnAtDepthsOfTheirOwn)
{
    struct Case {
        const char* id;
        int z;
    };
    // Every id of every list, and a few in none.
    const Case cases[] = {
        {"8067", 1}, // the anklet
        // under the hair: the range, then the single ids
        {"8049", 7},
        {"8050", 7},
        {"8051", 7},
        {"8052", 7},
        {"8053", 7},
        {"8054", 7},
        {"8055", 7},
        {"8056", 7},
        {"8057", 7},
        {"8058", 7},
        {"8001", 7},
        {"8002", 7},
        {"8005", 7},
        {"8008", 7},
        {"8009", 7},
        {"8010", 7},
        {"8011", 7},
        {"8013", 7},
        {"8015", 7},
        {"8017", 7},
        {"8019", 7},
        {"8020", 7},
        {"8021", 7},
        {"8024", 7},
        {"8026", 7},
        // behind everything
        {"8023", -10},
        {"8027", -10},
        // in front of everything
        {"8059", 11},
        {"8061", 11},
        {"8062", 11},
        {"8063", 11},
        {"8064", 11},
        {"8065", 11},
        {"8066", 11},
        {"8068", 11},
        // in no list: next to the listed ones, and the range's neighbours
        {"8060", 9},
        {"8069", 9},
        {"8003", 9},
        {"8048", 9},
        {"8022", 9},
        {"8025", 9},
        {"5039", 10}, // the high bottom
        {"5005", 2},
        {"5008", 2}, // low bottoms
        {"5001", 4},
        {"5004", 4}, // other bottoms
    };
    for (const Case& c : cases) {
        // With a fresh layer the depth comes from this item alone. How a depth changes from one
        // item to the next is tested separately.
        engine::RefPtr<MainLayer> fresh = MainLayer::create();
        wear(fresh, c.id);
        // The first character gives the tag, so "8067" reads the accessory's sprite and "5039" the
        // bottom's. Items in no list keep their category's depth, 9 and 4.
        EXPECT_EQ(fresh->getMainSprite(c.id[0] - '0')->getZOrder(), c.z) << c.id;
    }
}

TEST_F(Dressing, SpecialDepthsPlaceItemsBetweenTheRightLayers)
{
    wear(main(), "6001");
    wear(main(), "7001");
    wear(main(), "8067");
    const engine::Node* girl = main()->getGirlLayer();
    // The anklet and the socks both have depth 1, so arrival decides: the accessory moved to that
    // depth after the socks were there and is drawn over them. The shoes at 3 still cover it.
    EXPECT_GT(drawIndex(girl, sprite(ClothesTagAccessory)), drawIndex(girl, sprite(ClothesTagSocks)));
    EXPECT_LT(drawIndex(girl, sprite(ClothesTagAccessory)), drawIndex(girl, sprite(ClothesTagShoes)));

    wear(main(), "8023");
    // Depth -10 is below the lowest back part, the accessory's own at -9.
    EXPECT_EQ(drawIndex(girl, sprite(ClothesTagAccessory)), 0u) << "wings behind every back part";

    wear(main(), "8060");
    // The high bottom goes to 10, above the hair at 8 and an unlisted accessory at 9. That is why
    // 8060 is worn first: it brings the accessory back from -10 to 9.
    wear(main(), "5039");
    EXPECT_GT(drawIndex(girl, sprite(ClothesTagBottom)), drawIndex(girl, sprite(ClothesTagHair)));
    EXPECT_GT(drawIndex(girl, sprite(ClothesTagBottom)), drawIndex(girl, sprite(ClothesTagAccessory)));

    // A low bottom at 2 lies under the shoes at 3, and an ordinary one at 4 lies over them.
    wear(main(), "5005");
    EXPECT_LT(drawIndex(girl, sprite(ClothesTagBottom)), drawIndex(girl, sprite(ClothesTagShoes)));
    wear(main(), "5001");
    EXPECT_GT(drawIndex(girl, sprite(ClothesTagBottom)), drawIndex(girl, sprite(ClothesTagShoes)));
}

TEST_F(Dressing, TheNextItemOfACategoryTakesItsOwnDepthAgain)
{
    // The sprite is kept from item to item, so a special depth would stick to it unless it is set
    // anew with each change. After 5039 at 10, for example, 5001 must be back at 4. Two special
    // items in a row are tried as well.
    const std::vector<std::pair<std::vector<const char*>, int>> cases = {
        {{"5039", "5001"}, 4}, {{"5039", "5005"}, 2}, {{"5005", "5039"}, 10},
        {{"8067", "8060"}, 9}, {{"8059", "8051"}, 7}, {{"8023", "8067"}, 1},
    };
    for (const auto& [ids, z] : cases) {
        engine::RefPtr<MainLayer> fresh = MainLayer::create();
        for (const char* id : ids) {
            wear(fresh, id);
        }
        EXPECT_EQ(fresh->getMainSprite(ids.back()[0] - '0')->getZOrder(), z) << ids.front() << " then " << ids.back();
    }
}

TEST_F(Dressing, TwoPartItemsPutTheirSecondPictureBehindTheBody)
{
    const std::pair<std::string, int> cases[] = {{itemWithParts(ClothesTagCoat, 2), -7},
                                                 {itemWithParts(ClothesTagShoes, 2), -3},
                                                 {itemWithParts(ClothesTagAccessory, 2), -9},
                                                 {itemWithParts(ClothesTagDress, 2), -6}};
    for (const auto& [id, z] : cases) {
        // The tag comes from the id's first digit and serves the front sprite, the back part and
        // taking the item off.
        const int tag = id[0] - '0';
        wear(main(), id);
        engine::Sprite* second = main()->getSecondPart(tag);
        EXPECT_TRUE(sprite(tag)->isVisible()) << id;
        EXPECT_TRUE(second->isVisible()) << id;
        EXPECT_EQ(second->imageName(), id + "-2-hd.png");
        EXPECT_EQ(second->getZOrder(), z) << id;
        // Both pictures hang by the same corner, so a back part placed by anything else would slip
        // away from its front.
        EXPECT_EQ(second->getPosition(), sprite(tag)->getPosition()) << id;

        takeOff(main(), id);
        EXPECT_FALSE(sprite(tag)->isVisible()) << id;
        EXPECT_FALSE(second->isVisible()) << id;
    }
    // A one-part item after a two-part one leaves no stale back part.
    wear(main(), itemWithParts(ClothesTagCoat, 2));
    // The one-part coat replaces the other directly, without a takeOff() between them, so putting
    // it on has to hide the back part itself.
    wear(main(), itemWithParts(ClothesTagCoat, 1));
    EXPECT_FALSE(main()->getSecondPart(ClothesTagCoat)->isVisible());
}

TEST_F(Dressing, OnlyADressHasAThirdPart)
{
    const std::string threeParts = itemWithParts(ClothesTagDress, 3);
    wear(main(), threeParts);
    EXPECT_EQ(sprite(ClothesTagDress)->getZOrder(), 6);
    EXPECT_EQ(main()->getDressThirdPart()->imageName(), threeParts + "-3-hd.png");
    EXPECT_EQ(main()->getDressThirdPart()->getZOrder(), -6);
    EXPECT_TRUE(main()->getDressThirdPart()->isVisible());

    // The third sprite is hidden but keeps its last picture, which the check on the coat at the
    // end of this test relies on.
    wear(main(), itemWithParts(ClothesTagDress, 2)); // two parts: the third of the last dress goes
    EXPECT_FALSE(main()->getDressThirdPart()->isVisible());
    EXPECT_TRUE(main()->getSecondPart(ClothesTagDress)->isVisible());

    // An item of another category described with three parts shows its first two only (a coat
    // drawn in two pictures, its catalogue entry made to claim three).
    const std::string twoPartCoat = itemWithParts(ClothesTagCoat, 2);
    engine::RefPtr<engine::ValueDict> threePartCoat = engine::make<engine::ValueDict>();
    threePartCoat->setObject(engine::ValueString::create("3"), "parts");
    threePartCoat->setObject(engine::ValueString::create("338,236"), "position");
    ClothesCell* coat = cellFor(twoPartCoat, true);
    // The cell keeps the id of the two-part coat, from which the picture names are made, and only
    // its catalogue entry is exchanged. The pictures asked for therefore exist, and what is tested
    // is the limit of two parts.
    coat->setClothesDic(threePartCoat);
    main()->changeClothes(coat);
    EXPECT_TRUE(sprite(ClothesTagCoat)->isVisible());
    EXPECT_EQ(main()->getSecondPart(ClothesTagCoat)->imageName(), twoPartCoat + "-2-hd.png");
    EXPECT_TRUE(main()->getSecondPart(ClothesTagCoat)->isVisible());
    EXPECT_FALSE(main()->getDressThirdPart()->isVisible());
    EXPECT_EQ(main()->getDressThirdPart()->imageName(), threeParts + "-3-hd.png") << "untouched by the coat";
}

TEST_F(Dressing, TheHairNeverComesOff)
{
    wear(main(), "1002"); // one picture: the back hair of 1055 goes
    EXPECT_EQ(sprite(ClothesTagHair)->imageName(), "1002-hd.png");
    EXPECT_FALSE(main()->getSecondPart(ClothesTagHair)->isVisible());

    // The cell comes deselected, as after a tap on a selected one. The layer has to select it
    // again, or the list would show no hair chosen while the girl still wears it.
    ClothesCell* again = cellFor("1002", false); // the worn hair tapped again
    main()->changeClothes(again);
    EXPECT_TRUE(again->isSelected());
    EXPECT_TRUE(sprite(ClothesTagHair)->isVisible());
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1002"}}));

    // The girl wears 1002 here, so this takes off a hair that is not on. It is handled like
    // putting it on: 1055 replaces 1002 in the picture and in the outfit.
    takeOff(main(), "1055"); // even a two-part hair "taken off" goes on, back hair and all
    EXPECT_TRUE(sprite(ClothesTagHair)->isVisible());
    EXPECT_TRUE(main()->getSecondPart(ClothesTagHair)->isVisible());
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}}));
}

TEST_F(Dressing, TheOutfitListsExactlyWhatIsOnDisplay)
{
    wear(main(), "6001");
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"wazi", "6001"}})) << "the first change adds the default hair";
    wear(main(), "6002");
    wear(main(), "7001");
    // One entry is kept for a category, so 6002 has replaced 6001. The shoes are taken off next
    // and must leave the dictionary altogether.
    wear(main(), "3004");
    takeOff(main(), "7001");
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"wazi", "6002"}, {"waitao", "3004"}}));

    main()->cleanClothes();
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}}));
    EXPECT_TRUE(main()->getBaseTshirt()->isVisible());
    // The loop runs from the dress, 2, to the accessory, 8. The hair, 1, lies outside it because
    // cleaning keeps it on.
    for (int tag = ClothesTagDress; tag <= ClothesTagAccessory; ++tag) {
        EXPECT_FALSE(sprite(tag)->isVisible()) << tag;
        // Tops, bottoms and socks have no back part, and getSecondPart() gives null for them.
        if (engine::Sprite* second = main()->getSecondPart(tag)) {
            EXPECT_FALSE(second->isVisible()) << tag;
        }
    }
    EXPECT_TRUE(sprite(ClothesTagHair)->isVisible());
}

TEST_F(Dressing, CleanClothesComesAsANotification)
{
    wear(main(), "2008");
    // The checks follow without a frame, so the layer must clean the outfit within the post
    // itself. The dress's third part is checked because it is a sprite of its own.
    engine::NotificationCenter::shared().postNotification(NotificationNames::kCleanClothes);
    EXPECT_FALSE(sprite(ClothesTagDress)->isVisible());
    EXPECT_FALSE(main()->getDressThirdPart()->isVisible());
    EXPECT_TRUE(main()->getBaseTshirt()->isVisible());
}

// The verdict's small figure: a saved outfit stacked by its own policy, every part an item has,
// the dressing room's single-item depths left aside.
TEST_F(Dressing, ASmallFigureStacksASavedOutfitByItsOwnPolicy)
{
    constexpr float kPanelHeight = 960;
    const std::string dress = itemWithParts(ClothesTagDress, 3);
    engine::RefPtr<engine::ValueDict> outfit = engine::make<engine::ValueDict>();
    // The outfit holds a dress and a bottom at once, which the dressing room would not allow; the
    // figure must draw what it is given. 5039 and 8067 are chosen because the room gives them
    // depths 10 and 1, while here they stand at 2 and 9. The catalogue has no 6999, so it is
    // skipped with one log line.
    const std::pair<const char*, std::string> worn[] = {
        {"toufa", "1055"}, {"lianyiqun", dress}, {"xiazhuang", "5039"}, {"shipin", "8067"}, {"wazi", "6999"},
    };
    for (const auto& [category, id] : worn) {
        outfit->setObject(engine::ValueString::create(id), category);
    }
    engine::LogCapture log;
    engine::RefPtr<GirlFigure> figure =
        GirlFigure::createWithOutfit(outfit, OutfitRules::Stacking::SmallFigure, kPanelHeight);
    ASSERT_TRUE(figure);
    EXPECT_EQ(log.count("left out"), 1u) << "the socks the catalogue lacks";

    // In drawing order (depth, then arrival), each picture unscaled: the container is scaled.
    const std::vector<std::pair<std::string, int>> expected = {
        {"1055-2-hd.png", -8}, {dress + "-2-hd.png", -6}, {dress + "-3-hd.png", -6}, {"D_lanlan-hd.png", 0},
        {"5039-hd.png", 2},    {dress + "-1-hd.png", 6},  {"1055-1-hd.png", 8},      {"8067-hd.png", 9},
    };
    // Names and depths are gathered in child order and compared as one list, so a missing, extra
    // or misplaced picture fails. The dress's two back parts share -6 and are told apart by
    // arrival, the second before the third.
    std::vector<std::pair<std::string, int>> drawn;
    for (const auto& child : figure->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        ASSERT_TRUE(sprite);
        drawn.emplace_back(sprite->imageName(), sprite->getZOrder());
        EXPECT_FLOAT_EQ(sprite->getScale(), 1) << sprite->imageName();
        EXPECT_TRUE(sprite->isVisible()) << sprite->imageName();
    }
    EXPECT_EQ(drawn, expected);

    // The body hangs by its top-left corner at (121, ph - 121), the clothes by their top-right
    // corners at the catalogue's position, measured from the top of the container's picture.
    const ClothesEntry hair = *ClothesEntry::find("1055", "TEST");
    // The first loop has asserted that the children are sprites, so the cast is used here without
    // a check.
    for (const auto& child : figure->getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite->imageName() == "D_lanlan-hd.png") {
            // With the height of 960 the body's corner is at y = 960 - 121 = 839.
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(121, kPanelHeight - 121));
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
        } else if (sprite->imageName().rfind("1055-", 0) == 0) {
            // The test for "1055-" at the start of the name matches the front and the back hair,
            // so both must hang by the same point.
            EXPECT_EQ(sprite->getPosition(), engine::Vec2(hair.position.x, kPanelHeight - hair.position.y));
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(1, 1));
        }
    }
}

TEST(OutfitEquality, SameItemsInAnyOrderAreEqualAndEmptyEqualsNothing)
{
    auto make = [](std::initializer_list<std::pair<const char*, const char*>> entries) {
        engine::RefPtr<engine::ValueDict> dict = engine::make<engine::ValueDict>();
        for (const auto& [key, id] : entries) {
            dict->setObject(engine::ValueString::create(id), key);
        }
        return dict;
    };
    // The reference has three entries, and the cases change one thing at a time. "another
    // category" keeps the number of entries and the ids and moves 5001 to another key, so
    // comparing ids alone would not be enough.
    const auto a = make({{"toufa", "1055"}, {"shangyin", "4001"}, {"xiazhuang", "5001"}});
    const struct {
        const char* name;
        engine::RefPtr<engine::ValueDict> other;
        bool equal;
    } cases[] = {
        {"the same", make({{"toufa", "1055"}, {"shangyin", "4001"}, {"xiazhuang", "5001"}}), true},
        {"another order", make({{"xiazhuang", "5001"}, {"toufa", "1055"}, {"shangyin", "4001"}}), true},
        {"another item", make({{"toufa", "1055"}, {"shangyin", "4002"}, {"xiazhuang", "5001"}}), false},
        {"one more", make({{"toufa", "1055"}, {"shangyin", "4001"}, {"xiazhuang", "5001"}, {"wazi", "6001"}}), false},
        {"one less", make({{"toufa", "1055"}, {"shangyin", "4001"}}), false},
        {"another category", make({{"toufa", "1055"}, {"shangyin", "4001"}, {"wazi", "5001"}}), false},
        {"empty", make({}), false},
        {"none", nullptr, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isCCDictionaryEqual(a, c.other), c.equal) << c.name;
        // Both directions are tried because a check that looks up one side's entries in the other
        // would accept a smaller outfit contained in a larger one. The null case also puts null on
        // either side.
        EXPECT_EQ(isCCDictionaryEqual(c.other, a), c.equal) << c.name << ", the other way";
    }
    EXPECT_FALSE(isCCDictionaryEqual(make({}), make({})));
    // A plain TEST has no fixture around it, so the pool holding what the create() calls left
    // behind is emptied here.
    engine::drainAutoreleasePool();
}

class StoringTheOutfit : public Dressing {
protected:
    static constexpr int kTask = 3;

    // The task travels as a dictionary in the notification, and the layer answers by storing the
    // current outfit and a level with it. The assertion returns from this helper only, and the
    // calling test goes on.
    void submit()
    {
        engine::RefPtr<NTask> task = store()->getNTaskByIndex(kTask);
        ASSERT_TRUE(task);
        engine::NotificationCenter::shared().postNotification(NotificationNames::kGetMatch, task->revertToDictionary());
    }
    std::string level() const
    {
        const engine::ValueString* level = store()->getTaskDictionaryAtIndex(kTask)->stringForKey("level");
        // A missing level gives a text of its own, so a comparison fails with a readable value
        // instead of reading through a null pointer.
        return level ? level->getString() : "(none)";
    }
    Outfit stored() const { return outfitOf(store()->getBestMatchAtIndex(kTask)); }
};

// Level "1" means the outfit equals the one stored with the task before, and "0" that it does not.
// Each submission becomes the stored outfit for the next: the first finds none and gives 0, the
// repeat gives 1, and the added socks give 0 again.
TEST_F(StoringTheOutfit, TheSameOutfitTwiceGivesLevelOne)
{
    wear(main(), "4001");
    wear(main(), "5001");
    submit();
    EXPECT_EQ(level(), "0");
    EXPECT_EQ(stored(), (Outfit{{"toufa", "1055"}, {"shangyin", "4001"}, {"xiazhuang", "5001"}}));
    EXPECT_TRUE(store()->getHaveClothes());

    submit();
    EXPECT_EQ(level(), "1");

    wear(main(), "6001");
    submit();
    EXPECT_EQ(level(), "0") << "another outfit";

    // The same items put on in another order: the dictionaries' orders differ, the outfit not.
    main()->cleanClothes();
    // Cleaning leaves the hair, and the rest goes on in the reverse order, 6001, 5001, 4001. The
    // stored outfit received 4001 first, so a comparison entry by entry in order would give 0
    // here.
    wear(main(), "6001");
    wear(main(), "5001");
    wear(main(), "4001");
    submit();
    EXPECT_EQ(level(), "1");
}

TEST_F(StoringTheOutfit, TheStoredOutfitDoesNotFollowLaterChanges)
{
    wear(main(), "4001");
    submit();
    // The new top is worn but not submitted. If the store shared the layer's dictionary instead of
    // holding a copy, it would now list 4003.
    wear(main(), "4003");
    EXPECT_EQ(stored(), (Outfit{{"toufa", "1055"}, {"shangyin", "4001"}}));
    restart();
    EXPECT_EQ(stored(), (Outfit{{"toufa", "1055"}, {"shangyin", "4001"}})) << "saved in tasks.plist";
}

TEST_F(StoringTheOutfit, NoOutfitOrNoMainGarmentCannotBeSubmitted)
{
    submit();
    EXPECT_EQ(level(), "0");
    EXPECT_EQ(stored(), Outfit{});
    EXPECT_FALSE(store()->getHaveClothes());
    // Nothing has been put on yet, so both submissions store an empty outfit. The second would
    // give level 1 if two empty outfits counted as equal.
    submit();
    EXPECT_EQ(level(), "0") << "an empty outfit equals nothing, not even itself";

    wear(main(), "6001");
    wear(main(), "8001");
    // Socks and an accessory make an outfit that is not empty but has no main garment, so the task
    // still counts as unclothed until the coat is added.
    submit();
    EXPECT_FALSE(store()->getHaveClothes());
    wear(main(), "3004");
    submit();
    EXPECT_TRUE(store()->getHaveClothes());
}

TEST_F(StoringTheOutfit, ANotificationWithoutATaskStoresNothing)
{
    wear(main(), "4001");
    engine::LogCapture log;
    // The first post carries no object and the second a dictionary without a task's data. Each
    // must be refused with its own log line, which makes the count 2.
    engine::NotificationCenter::shared().postNotification(NotificationNames::kGetMatch);
    engine::NotificationCenter::shared().postNotification(NotificationNames::kGetMatch, engine::ValueDict::create());
    EXPECT_EQ(stored(), Outfit{});
    EXPECT_EQ(log.count("the outfit is not stored"), 2u);
}

TEST(ArrayContains, LooksAtTheFirstCountTextsOnly)
{
    // The count limits the search to the front of the array: with 2 the indexes 0 and 1 are read,
    // so "8067" at index 2 is not found, and with 0 nothing is.
    const std::array<const char*, 3> values = {"8023", "8027", "8067"};
    EXPECT_TRUE(MainLayer::arrayContains(values, "8027", 3));
    EXPECT_FALSE(MainLayer::arrayContains(values, "8067", 2));
    EXPECT_FALSE(MainLayer::arrayContains(values, "8023", 0));
    EXPECT_TRUE(MainLayer::arrayContains(values, "8067", 10)) << "a count past the end stops at the end";
    // Whole texts are compared, so "802" does not match "8023" or "8027", which begin with it.
    EXPECT_FALSE(MainLayer::arrayContains(values, "802", 3));
}
