// The clothes picker, driven by taps on the real main screen: its three states and the ways
// between them, the category badges, the worn mark in the list, and dressing the girl by
// tapping rows.
#include "DressingFixture.h"

#include "data/DataFileKeys.h"
#include "data/NotificationNames.h"
#include "dressing/ClothesCategory.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueArray.h"

#include <gmock/gmock.h>

using dressingtest::findByTag;
using dressingtest::Outfit;
using dressingtest::outfitOf;

namespace {

// Drives the picker by taps and checks the main screen, the category layer and the item list
// together after each step. The fixture's helpers tap and then let time run, so a slide has ended
// before the next check; expectState compares everything with one of three resting states. The
// order of calls matters: a category can be chosen only after pressChangeClothes, and row helpers
// need a list, which is null once the picker has slid out. Tests that need other clothes change
// the store before they open a category.
enum class PickerState { Closed, CategoryMenu, ItemList };

const char* nameOf(PickerState state)
{
    switch (state) {
    case PickerState::Closed: return "closed";
    case PickerState::CategoryMenu: return "category menu";
    case PickerState::ItemList: return "item list";
    }
    return "?";
}

} // namespace

class Picker : public dressingtest::DressingFixture {
protected:
    void SetUp() override
    {
        DressingFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the screen would be built on a half-made fixture.
        if (HasFatalFailure()) {
            return;
        }
        helpAlreadySeen();
        main_ = showMainScreen();
        ASSERT_TRUE(main_);
    }

    MainLayer* main() const { return main_; }
    ChangeClothesLayerRight* categories() const { return main_->getCategoryLayer(); }
    ChangeClothesLayerDown* list() const { return main_->getItemListLayer(); }

    void pressChangeClothes()
    {
        tapNode(findByTag(main_->getButtonLayer(), MainLayer::kChangeClothesButtonTag));
        runSeconds(0.6);
    }
    void chooseCategory(int tag)
    {
        tapNode(categories()->getCategoryMenu()->getChildByTag(tag));
        runSeconds(0.6);
    }
    // A touch on the room, left of every panel.
    void touchOutside()
    {
        tapAt({40, 500});
        runSeconds(0.6);
    }
    // Needs the row on display, since a row scrolled out has no cell. The failed assertion leaves
    // only this helper, and the test itself goes on. One frame is enough here because choosing an
    // item starts no slide between states.
    void tapRow(unsigned index)
    {
        engine::TableViewCell* cell = list()->getTableView()->cellAtIndex(index);
        ASSERT_TRUE(cell) << "row " << index << " is not on display";
        const engine::Size size = list()->cellSizeForTable(list()->getTableView());
        tapAt(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
        runFrames(1);
    }
    // Null when the row is not on display, so callers that walk all rows must check it.
    ClothesCell* row(unsigned index) const
    {
        return dynamic_cast<ClothesCell*>(list()->getTableView()->cellAtIndex(index));
    }
    // Call it only after a category was chosen: a fresh list has null items, and this dereferences
    // them.
    std::vector<std::string> listedIds() const
    {
        std::vector<std::string> ids;
        for (const auto& id : *list()->getItems()) {
            ids.push_back(dynamic_cast<const engine::ValueString*>(id.get())->getString());
        }
        return ids;
    }
    // The rows that show the worn mark, among those on display.
    std::vector<unsigned> markedRows() const
    {
        std::vector<unsigned> marked;
        for (unsigned i = 0; i < list()->getTableView()->numberOfCells(); ++i) {
            const ClothesCell* cell = row(i);
            // Rows without a cell are skipped, so an empty result says nothing about rows scrolled
            // out of view.
            if (cell && cell->getWornMark()->isVisible()) {
                marked.push_back(i);
            }
        }
        return marked;
    }
    Outfit outfit() const { return outfitOf(main_->getMatchDic()); }

    // Fits only a picker at rest. Positions are compared exactly, and the picker's Closing state
    // has no counterpart in PickerState, so a check during a slide fails.
    void expectState(PickerState state)
    {
        SCOPED_TRACE(nameOf(state));
        const engine::Vec2 hidden = main_->pickerHiddenOffset();
        const engine::Vec2 shown(0, 0);
        EXPECT_EQ(main_->isPickerOpen(), state != PickerState::Closed);
        EXPECT_EQ(main_->getPickerState(), state == PickerState::Closed         ? ClothesPicker::State::Closed
                                           : state == PickerState::CategoryMenu ? ClothesPicker::State::Categories
                                                                                : ClothesPicker::State::Items);
        EXPECT_EQ(main_->getButtonLayer()->isVisible(), state == PickerState::Closed);
        EXPECT_EQ(categories()->isVisible(), state == PickerState::CategoryMenu);
        EXPECT_EQ(categories()->getPosition(), state == PickerState::CategoryMenu ? shown : hidden);
        EXPECT_EQ(categories()->getCategoryMenu()->isEnabled(), state == PickerState::CategoryMenu);
        // The girl stands aside in both open states by 64 design units scaled to the window: with
        // sx at 0.5 she is at -32.
        const float aside = state == PickerState::Closed ? 0 : -64 * Layout::current().sx;
        EXPECT_NEAR(main_->getGirlLayer()->getPositionX(), aside, 1e-3);
        if (state == PickerState::Closed) {
            EXPECT_EQ(list(), nullptr) << "dropped once it slid out";
            return;
        }
        ASSERT_TRUE(list());
        // The list is visible and takes touches in both open states, even while it is parked at
        // the hidden offset. Its position and isListActive are what tell the item list from the
        // category menu.
        EXPECT_TRUE(list()->isVisible());
        EXPECT_TRUE(list()->isTouchEnabled());
        EXPECT_EQ(list()->getPosition(), state == PickerState::ItemList ? shown : hidden);
        EXPECT_EQ(list()->isListActive(), state == PickerState::ItemList);
    }

    // A plain pointer that every accessor reads through. After restart() it must be set again from
    // showMainScreen().
    MainLayer* main_ = nullptr;
};

TEST_F(Picker, OpensOnTheCategoriesListsACategoryAndGoesBackStepByStep)
{
    // expectState(Closed) does not fit here: it wants a null list, which holds only after the
    // picker has been closed once.
    EXPECT_FALSE(categories()->isVisible());
    EXPECT_FALSE(list()->isVisible()) << "at set-up the list exists but is hidden";

    pressChangeClothes();
    expectState(PickerState::CategoryMenu);
    EXPECT_TRUE(played("effect huadongyin.wav"));

    chooseCategory(ClothesTagTop);
    expectState(PickerState::ItemList);
    EXPECT_EQ(list()->getCurrentTag(), ClothesTagTop);

    touchOutside();
    expectState(PickerState::CategoryMenu);

    touchOutside();
    expectState(PickerState::Closed);

    pressChangeClothes();
    expectState(PickerState::CategoryMenu);
    // The tops listed earlier went away with the old list, and the new one has no items until a
    // category is chosen.
    EXPECT_EQ(list()->getItems(), nullptr) << "a fresh list after closing";

    // The close button closes from the category menu too.
    tapNode(categories()->getCloseMenu()->getChildren().front());
    runSeconds(0.6);
    expectState(PickerState::Closed);
}

TEST_F(Picker, ReopenedWhileItSlidesOutItKeepsItsListAndIsOpen)
{
    pressChangeClothes();
    ChangeClothesLayerDown* first = list();
    tapNode(categories()->getCloseMenu()->getChildren().front());
    runSeconds(0.2); // halfway out
    // The state is checked by hand because expectState knows only the resting ones.
    EXPECT_EQ(main()->getPickerState(), ClothesPicker::State::Closing);
    EXPECT_FALSE(main()->isPickerOpen());
    EXPECT_EQ(list(), first) << "dropped only once it is out";

    pressChangeClothes(); // while the old slide still runs to its end
    expectState(PickerState::CategoryMenu);
    EXPECT_EQ(list(), first) << "the list still there serves again";
    // Gives the interrupted slide time to reach its end, which must neither drop the list nor
    // close the reopened picker.
    runSeconds(1);
    expectState(PickerState::CategoryMenu);
    chooseCategory(ClothesTagTop);
    expectState(PickerState::ItemList);
}

TEST_F(Picker, ATouchOnTheListItselfDoesNotGoBack)
{
    pressChangeClothes();
    chooseCategory(ClothesTagSocks);
    // The point lies 20 in from the table's lower left corner. It is free only while the socks do
    // not fill the table; a longer list would put a row under the tap.
    const engine::Rect table = list()->tableRectOnScreen();
    tapAt({table.origin.x + 20, table.origin.y + 20}); // below the last sock, inside the list
    runSeconds(0.6);
    expectState(PickerState::ItemList);
}

TEST_F(Picker, AnEmptyCategoryGivesAnEmptyListThatStillGoesBack)
{
    // Every category holds something from the first start: a record without dresses (an older
    // or edited one) makes the empty one.
    engine::ValueDict* record = store()->getHasBuyedDictionary();
    engine::ValueArray* kept = engine::ValueArray::create();
    for (const auto& item : *record->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray)) {
        // The first character of an id gives its category, and dresses start with 2. The others go
        // into a second array, so nothing is erased from the one being walked.
        if (static_cast<const engine::ValueString*>(item.get())->getString()[0] != '2') {
            kept->addObject(item.get());
        }
    }
    record->setObject(kept, ClothesKeys::kBuyedArray);
    pressChangeClothes();
    chooseCategory(ClothesTagDress);
    EXPECT_TRUE(listedIds().empty());
    EXPECT_EQ(list()->getTableView()->numberOfCells(), 0u);
    touchOutside();
    expectState(PickerState::CategoryMenu);
}

TEST_F(Picker, TheListShowsTheOwnedItemsOfTheCategoryInTheOrderTheyCame)
{
    // Only 4010 may show up among the tops, as 5002 belongs to the bottoms. It comes after 4201
    // although its number is smaller, which shows that the list keeps the order of arrival and
    // does not sort.
    store()->setClotheBuyed("4010");
    store()->setClotheBuyed("5002");
    pressChangeClothes();
    chooseCategory(ClothesTagTop);
    EXPECT_THAT(listedIds(), ::testing::ElementsAre("4001", "4003", "4201", "4010"))
        << "4201 is the first day's T-shirt";
    EXPECT_EQ(row(0)->getIcon()->imageName(), "icon4001.png");
    const engine::TableView* table = list()->getTableView();
    // With y pointing up, the top edges meet when the offset is view height minus content height:
    // a view of 600 over content of 1000 gives -400, and over content of 400 gives 200.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->getViewSize().height - table->getContentSize().height)
        << "the first row at the top";
}

TEST_F(Picker, TappingRowsDressesTheGirlAndMovesTheMark)
{
    pressChangeClothes();
    chooseCategory(ClothesTagTop);
    EXPECT_TRUE(markedRows().empty()) << "no top is worn yet";

    tapRow(0);
    // The outfit holds the hair 1055 as well, though only a top was tapped.
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"shangyin", "4001"}}));
    EXPECT_THAT(markedRows(), ::testing::ElementsAre(0u));

    tapRow(1);
    // Both tops share the key shangyin, so the second replaces the first. The base T-shirt stays
    // hidden as long as a top is worn.
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"shangyin", "4003"}}));
    EXPECT_THAT(markedRows(), ::testing::ElementsAre(1u));
    EXPECT_FALSE(main()->getBaseTshirt()->isVisible());

    tapRow(1); // the marked item comes off
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}}));
    EXPECT_TRUE(markedRows().empty());
    EXPECT_TRUE(main()->getBaseTshirt()->isVisible());
}

TEST_F(Picker, TheWornItemIsMarkedWhenItsCategoryOpens)
{
    pressChangeClothes();
    chooseCategory(ClothesTagTop);
    tapRow(1);
    touchOutside();
    // Listing the socks in between makes the list fill its rows anew, so the mark seen later must
    // come from what is worn and not from a cell left over.
    chooseCategory(ClothesTagSocks);
    EXPECT_TRUE(markedRows().empty());
    touchOutside();
    chooseCategory(ClothesTagTop);
    EXPECT_THAT(markedRows(), ::testing::ElementsAre(1u));
    // The selected index has to be restored along with the mark; row 1 is 4003, the top put on
    // before.
    EXPECT_EQ(list()->getSelectedIndex(), 1u);
}

TEST_F(Picker, TheHairStaysOnAndMarked)
{
    pressChangeClothes();
    chooseCategory(ClothesTagHair);
    tapRow(0);
    EXPECT_THAT(markedRows(), ::testing::ElementsAre(0u));
    // On a marked top a second tap takes the item off. Hair is the exception: the tap changes
    // neither the outfit nor the mark.
    tapRow(0);
    EXPECT_THAT(markedRows(), ::testing::ElementsAre(0u));
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}}));
    EXPECT_TRUE(main()->getMainSprite(ClothesTagHair)->isVisible());
}

TEST_F(Picker, ChoosingATopTakesTheDressOffAndItsMarkWithIt)
{
    pressChangeClothes();
    chooseCategory(ClothesTagDress);
    ASSERT_FALSE(listedIds().empty());
    // The id is read from the list, so the test does not depend on which dress is owned first.
    const std::string dress = listedIds()[0];
    tapRow(0);
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}, {"lianyiqun", dress}}));
    touchOutside();

    chooseCategory(ClothesTagTop);
    EXPECT_TRUE(markedRows().empty()) << "the dress hides every top";
    tapRow(0);
    // The dress must leave the girl as soon as the top goes on, and not only lose its mark when
    // its category is next opened.
    EXPECT_FALSE(main()->getMainSprite(ClothesTagDress)->isVisible());
    touchOutside();

    chooseCategory(ClothesTagDress);
    EXPECT_TRUE(markedRows().empty());
}

TEST_F(Picker, AnItemTakenOffIsNotMarkedAgainWhenItsRowComesBack)
{
    // Twenty more tops, 4010 to 4029, join the three owned from the start. The 23 rows overflow
    // the table, which the scrolling below needs.
    for (int id = 4010; id < 4030; ++id) {
        store()->setClotheBuyed(std::to_string(id));
    }
    pressChangeClothes();
    chooseCategory(ClothesTagTop);
    tapRow(0);
    tapRow(0); // off again
    ASSERT_TRUE(markedRows().empty());

    engine::TableView* table = list()->getTableView();
    table->setContentOffset(table->maxContainerOffset()); // row 0 scrolls out and is recycled
    // Without proof that row 0 really left the display, the check after scrolling back would show
    // nothing about a refilled cell.
    ASSERT_EQ(table->cellAtIndex(0), nullptr);
    // The minimum offset is the one that shows the top of the list, so row 0 gets a cell again and
    // its mark is worked out afresh.
    table->setContentOffset(table->minContainerOffset());
    EXPECT_TRUE(markedRows().empty());
    EXPECT_EQ(outfit(), (Outfit{{"toufa", "1055"}}));
}

TEST_F(Picker, ATapWhileTheListSlidesBackIsIgnored)
{
    pressChangeClothes();
    chooseCategory(ClothesTagTop);
    ClothesCell* first = row(0);
    ASSERT_TRUE(first);
    const engine::Size size = list()->cellSizeForTable(list()->getTableView());
    // The point is taken while the list still rests on screen, because the cell moves with the
    // list once the slide begins.
    const engine::Vec2 onRow = first->convertToWorldSpace({size.width / 2, size.height / 2});

    // tapAt is used directly because touchOutside would run 0.6 seconds, and the slide would be
    // over before the second tap.
    tapAt({40, 500}); // back to the categories: the list starts sliding out
    tapAt(onRow);     // and the row is tapped in the same instant
    runSeconds(0.6);
    // Null means that no item was ever put on, so the row tap had no effect at all.
    EXPECT_EQ(main()->getMatchDic(), nullptr);
    expectState(PickerState::CategoryMenu);
}

TEST_F(Picker, NewClothesLightTheirCategoryBadgeUntilItIsOpened)
{
    engine::RefPtr<engine::ValueDict> payload = engine::make<engine::ValueDict>();
    engine::RefPtr<engine::ValueArray> ids = engine::make<engine::ValueArray>();
    // Two ids of the same category must light one badge, not two.
    ids->addObject(engine::ValueString::create("5001"));
    ids->addObject(engine::ValueString::create("5002"));
    payload->setObject(ids, NotificationNames::kNewClothesFileNameKey);
    engine::NotificationCenter::shared().postNotification(NotificationNames::kNewClothes, payload);

    // Looks up categories() on each call, so it still reads the right layer after main_ is
    // replaced below. The loop relies on the category tags being consecutive from hair to
    // accessory.
    auto litBadges = [this] {
        std::vector<int> lit;
        for (int tag = ClothesTagHair; tag <= ClothesTagAccessory; ++tag) {
            if (categories()->getBadge(tag)->isVisible()) {
                lit.push_back(tag);
            }
        }
        return lit;
    };
    EXPECT_THAT(litBadges(), ::testing::ElementsAre(ClothesTagBottom));
    // The stored flag for the bottoms, whose ids start with 5, has a key ending in 4.
    EXPECT_TRUE(settings().getBool("newSprite4"));
    EXPECT_TRUE(main()->getNewClothesIndicator()->isVisible());
    EXPECT_TRUE(settings().getBool(SettingsKeys::kGantanhao));

    // The badge and the mark on the button are stored: a main screen made after a restart shows them.
    restart();
    // main_ has to point to the new screen before litBadges or any other helper is used again.
    main_ = showMainScreen();
    EXPECT_THAT(litBadges(), ::testing::ElementsAre(ClothesTagBottom));
    EXPECT_TRUE(main()->getNewClothesIndicator()->isVisible());

    pressChangeClothes();
    // Opening the picker clears the mark on the button together with its stored flag, while the
    // badge waits for its own category to be opened.
    EXPECT_FALSE(main()->getNewClothesIndicator()->isVisible());
    EXPECT_FALSE(settings().getBool(SettingsKeys::kGantanhao));
    chooseCategory(ClothesTagTop);
    EXPECT_THAT(litBadges(), ::testing::ElementsAre(ClothesTagBottom)) << "another category leaves it lit";
    EXPECT_TRUE(settings().getBool("newSprite4"));
    touchOutside();
    chooseCategory(ClothesTagBottom);
    EXPECT_TRUE(litBadges().empty());
    EXPECT_FALSE(settings().getBool("newSprite4"));
}

TEST_F(Picker, NewClothesWithoutAnIdLightNothing)
{
    // The capture has to exist before the notification is posted, or the message would be missed.
    engine::LogCapture log;
    engine::NotificationCenter::shared().postNotification(NotificationNames::kNewClothes, engine::ValueDict::create());
    for (int tag = ClothesTagHair; tag <= ClothesTagAccessory; ++tag) {
        EXPECT_FALSE(categories()->getBadge(tag)->isVisible()) << tag;
    }
    EXPECT_TRUE(log.contains("no badge lit"));
    EXPECT_TRUE(main()->getNewClothesIndicator()->isVisible()) << "the main screen's mark ignores the payload";
}

TEST(PickerText, SubIndexToTakesTheFirstBytes)
{
    // A count of 0 gives null rather than an empty string, so a caller has to check before reading
    // it. A count past the end is cut to the length: 9 on "50" yields both characters.
    EXPECT_EQ(ChangeClothesLayerRight::subIndexTo(0, "5001"), nullptr);
    EXPECT_EQ(ChangeClothesLayerRight::subIndexTo(1, "5001")->getString(), "5");
    EXPECT_EQ(ChangeClothesLayerRight::subIndexTo(9, "50")->getString(), "50");
    // This test has no fixture to clean up after it, so the pool that holds the returned strings
    // is drained by hand, after their last use.
    engine::drainAutoreleasePool();
}
