// The description card: which picture it shows for an item and how it hangs it, what it says
// of the item, the damaged entries it must survive, and its one answer to the opener.
#include "wardrobe/WardrobeFixture.h"

#include "dressing/ClothesPictures.h"
#include "wardrobe/DescriptionLayer.h"

namespace {

// Counts the answers instead of acting on them, so a test can tell no answer, one answer and a
// repeated one apart.
struct Opener : DescriptionDelegate {
    int told = 0;
    void descriptionBack() override { ++told; }
};

} // namespace

// Picks its sample items from the catalogue by their properties and opens a card over the running
// screen with this fixture as the opener. The tests change catalogue entries first and open the
// card afterwards.
class WardrobeCard : public wardrobetest::WardrobeFixture {
protected:
    // The first item of category `tag` drawn in `parts` pictures (1, or 2 and more) that has no
    // card drawing of its own and does not hang from its lower edge.
    static std::string plainItem(int tag, bool onePart)
    {
        // Tags count from 1 and idsOf from 0: tag 2 reads idsOf(1).
        for (const std::string& id : idsOf(tag - 1)) {
            const engine::ValueString* parts = entry(id)->stringForKey(ClothesKeys::kParts);
            // Two booleans are compared, so one condition serves both searches: with onePart
            // false, a count of 3 gives false == false and matches. An entry without a count is
            // passed over in either search.
            if (parts && (parts->intValue() == 1) == onePart && !ClothesPictures::hasOwnCardPicture(id) &&
                !ClothesPictures::hangsFromBottomOnCard(id)) {
                return id;
            }
        }
        // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // and the caller goes on with an empty id.
        ADD_FAILURE() << "no such item in category " << tag;
        return "";
    }
    // Each call adds another card without taking down an earlier one, so a test that opens several
    // in the same scene removes each before the next. The scene tree holds the card; the returned
    // pointer is only borrowed.
    DescriptionLayer* openCard(const std::string& id)
    {
        DescriptionLayer* card = DescriptionLayer::create();
        card->displayFileName(id);
        card->setDelegate(&opener);
        engine::Director::shared().getRunningScene()->getChildren().front()->addChild(card, 6);
        runFrames(1);
        return card;
    }
    // Where the entry places the picture, converted from design to window coordinates: "300,420"
    // becomes design(300, 420). The entry must hold both numbers, so this is not for the damaged
    // entries.
    static engine::Vec2 cardPoint(const std::string& id)
    {
        const engine::ValueString* at = entry(id)->stringForKey(ClothesKeys::kDesPosition);
        const std::string text = at->getString();
        const std::size_t comma = text.find(',');
        return Layout::current().design(std::stof(text.substr(0, comma)), std::stof(text.substr(comma + 1)));
    }
    Opener opener;
};

// The four rows cover a drawing made for the card, a one-part item, an item of several parts
// ("quan" in the name) and one hung from its lower edge. The anchor's x is 1 throughout, so the
// entry's point is the picture's right top corner, or its right bottom corner for 7100.
TEST_F(WardrobeCard, TheCardShowsTheItemsOwnPictureHungFromItsCorner)
{
    const std::string onePart = plainItem(2, true), severalParts = plainItem(2, false);
    struct Case {
        std::string id;
        std::string picture;
        float anchorY;
    };
    const Case cases[] = {
        {"1029", "D1029-hd.png", 1},
        {onePart, onePart + "-hd.png", 1},
        {severalParts, severalParts + "quan-hd.png", 1},
        {"7100", "7100quan-hd.png", 0},
    };
    const Layout layout = Layout::current();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        DescriptionLayer* card = openCard(c.id);
        EXPECT_EQ(card->getPictureName(), c.picture);
        engine::Sprite* picture = card->getPicture();
        ASSERT_TRUE(picture) << "the content has the picture";
        EXPECT_EQ(picture->getAnchorPoint(), engine::Vec2(1, c.anchorY));
        const engine::Vec2 at = cardPoint(c.id);
        EXPECT_FLOAT_EQ(picture->getPositionX(), at.x);
        EXPECT_FLOAT_EQ(picture->getPositionY(), at.y);
        const float scale = entry(c.id)->stringForKey(ClothesKeys::kScale)->floatValue();
        // The window's scale and the entry's multiply: with sx 1.2 and an entry scale of 0.5 the
        // picture is drawn at 0.6.
        EXPECT_FLOAT_EQ(picture->getScaleX(), layout.sx * scale);
        EXPECT_EQ(card->getDescriptionLabel()->getString(),
                  entry(c.id)->stringForKey(ClothesKeys::kDescription)->getString());
        card->removeFromParent();
    }
}

// Ownership comes before price: the first row has a price of 600 and still reads as owned.
TEST_F(WardrobeCard, TheStatusSaysOwnedPricedOrNotForSale)
{
    const std::string id = plainItem(2, true);
    struct Case {
        const char* hasBuy;
        const char* price;
        const char* status;
    };
    for (const Case c : {Case{"YES", "600", "已拥有"}, Case{"NO", "600", "600"}, Case{"NO", "9999999", "非卖品"}}) {
        // Both fields are written for every row, so nothing carries over from the row before.
        setField(id, ClothesKeys::kHasBuy, c.hasBuy);
        setField(id, ClothesKeys::kPrice, c.price);
        DescriptionLayer* card = openCard(id);
        EXPECT_EQ(card->getStatusLabel()->getString(), c.status) << c.hasBuy << " " << c.price;
        card->removeFromParent();
    }
}

// A damaged field costs the card only what depends on it; the description and status labels must
// still be there. A missing part count is treated as one part, while a count of 7 leads to a
// picture name that has no file.
TEST_F(WardrobeCard, ADamagedEntryGivesACardWithoutWhatIsMissing)
{
    const std::string onePart = plainItem(2, true);
    struct Case {
        const char* what;
        std::function<void(const std::string&)> damage;
        bool picture;
        std::string pictureName;
    };
    const std::vector<Case> cases = {
        {"no card position", [](const std::string& id) { entry(id)->removeObjectForKey(ClothesKeys::kDesPosition); },
         false, onePart + "-hd.png"},
        {"a card position of one number", [](const std::string& id) { setField(id, ClothesKeys::kDesPosition, "300"); },
         false, onePart + "-hd.png"},
        {"no parts", [](const std::string& id) { entry(id)->removeObjectForKey(ClothesKeys::kParts); }, true,
         onePart + "-hd.png"},
        {"a picture the content lacks", [](const std::string& id) { setField(id, ClothesKeys::kParts, "7"); }, false,
         onePart + "quan-hd.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row needs an undamaged entry: the third expects a picture, which the second row's
        // broken position would prevent.
        startAfresh();
        c.damage(onePart);
        DescriptionLayer* card = openCard(onePart);
        // The name is worked out even when no picture can be shown, so it is checked apart from
        // the picture.
        EXPECT_EQ(card->getPictureName(), c.pictureName);
        EXPECT_EQ(card->getPicture() != nullptr, c.picture);
        ASSERT_TRUE(card->getDescriptionLabel());
        EXPECT_FALSE(card->getDescriptionLabel()->getString().empty());
        ASSERT_TRUE(card->getStatusLabel());
    }
    // The last row left a part count of 7, with which the card below would have no picture to
    // measure.
    startAfresh();
    opener.told = 0;
    // Without a scale the picture keeps its own size.
    entry(onePart)->removeObjectForKey(ClothesKeys::kScale);
    DescriptionLayer* card = openCard(onePart);
    ASSERT_TRUE(card->getPicture());
    EXPECT_FLOAT_EQ(card->getPicture()->getScaleX(), Layout::current().sx);
    // An id the catalogue does not have: the card alone, still closed by a tap outside it.
    card->removeFromParent();
    DescriptionLayer* empty = openCard("2999");
    EXPECT_FALSE(empty->getPicture());
    tapWindow({2, 2});
    EXPECT_EQ(opener.told, 2);
}

TEST_F(WardrobeCard, ATapOutsideClosesItAndTellsTheOpenerOnce)
{
    DescriptionLayer* card = openCard("1029");
    // A tap on the card itself must neither answer nor close it.
    tapWindow(centreOf(card->getCard()->worldBoundingBox()));
    EXPECT_EQ(opener.told, 0);
    EXPECT_TRUE(card->getParent());
    tapWindow({2, 2});
    EXPECT_EQ(opener.told, 1);
    // The same tap again, now that the card has closed. The extra frames give a late second answer
    // time to show, and the card pointer is not used after closing.
    tapWindow({2, 2});
    runFrames(2);
    EXPECT_EQ(opener.told, 1);
}
