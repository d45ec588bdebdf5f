// A catalogue item read once into the fields the screens use, and the names of its pictures by
// the rules of the girl, the icons and the description card.
#include "dressing/ClothesEntry.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/base/ValueString.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

// Builds a catalogue item from key and text pairs. Each value is stored as a string, numbers and
// flags too, so the tests also cover the parsing that ClothesEntry::read does.
engine::RefPtr<engine::ValueDict> entryOf(std::initializer_list<std::pair<const char*, const char*>> fields)
{
    engine::RefPtr<engine::ValueDict> entry = engine::make<engine::ValueDict>();
    for (const auto& [key, value] : fields) {
        entry->setObject(engine::ValueString::create(value), key);
    }
    return entry;
}

// Drains the pool after each test, so temporaries made while building and reading entries don't
// pile up into the next one. The test body's own RefPtrs are already gone by then.
struct AutoreleaseTest : ::testing::Test {
    void TearDown() override { engine::drainAutoreleasePool(); }
};

using ClothesEntryRead = AutoreleaseTest;

TEST_F(ClothesEntryRead, TakesEveryFieldOfTheEntry)
{
    const auto entry = entryOf({{"parts", "2"},
                                {"position", "331,229.5"},
                                {"desPosition", "289,360"},
                                {"scale", "0.8"},
                                {"price", "1200"},
                                {"hasbuy", "NO"},
                                {"description", "一件外套"}});
    // No field carries the tag: the 3 expected below matches the first digit of the id 3004. The
    // last argument is the prefix of the log lines, as in "TEST: 5001" further down.
    const ClothesEntry item = ClothesEntry::read("3004", entry, "TEST");
    EXPECT_EQ(item.tag, 3);
    EXPECT_EQ(item.parts, 2);
    EXPECT_EQ(item.position, engine::Vec2(331, 229.5f));
    EXPECT_EQ(item.cardPosition, engine::Vec2(289, 360));
    // 0.8 has no exact float form, hence the tolerant comparison; 229.5 has one, so the position
    // can be compared exactly.
    EXPECT_FLOAT_EQ(item.scale, 0.8f);
    EXPECT_EQ(item.price, "1200");
    EXPECT_TRUE(item.isForSale());
    EXPECT_FALSE(item.owned);
    EXPECT_EQ(item.description, "一件外套");
}

TEST_F(ClothesEntryRead, AMissingOrBrokenFieldTakesItsDefaultAndIsLogged)
{
    // A position is taken whole or not at all: "10" gives the default, not (10, 0). A null entry
    // logs one line, not one per field, and a missing hasbuy reads as not owned without a log
    // line.
    const struct {
        const char* name;
        engine::RefPtr<engine::ValueDict> entry;
        int parts;
        engine::Vec2 position;
        bool owned;
        std::size_t logLines;
    } cases[] = {
        {"nothing at all", nullptr, 1, {}, false, 1},
        {"no parts", entryOf({{"position", "10,20"}, {"hasbuy", "YES"}}), 1, {10, 20}, true, 1},
        {"one number of the position", entryOf({{"parts", "3"}, {"position", "10"}}), 3, {}, false, 1},
        {"a position without a comma", entryOf({{"parts", "1"}, {"position", "left"}}), 1, {}, false, 1},
        {"no ownership", entryOf({{"parts", "1"}, {"position", "1,2"}}), 1, {1, 2}, false, 0},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that the count holds that case's lines alone.
        engine::LogCapture log;
        const ClothesEntry item = ClothesEntry::read("5001", c.entry, "TEST");
        EXPECT_EQ(item.parts, c.parts) << c.name;
        EXPECT_EQ(item.position, c.position) << c.name;
        EXPECT_EQ(item.owned, c.owned) << c.name;
        EXPECT_EQ(log.count("TEST: 5001"), c.logLines) << c.name;
    }
}

TEST(ClothesEntryPictures, AreNamedByTheRulesOfTheGirlTheIconAndTheCard)
{
    const struct {
        const char* id;
        int parts;
        std::vector<std::string> worn;
        const char* card;
        bool fromBottom;
    } cases[] = {
        {"4001", 1, {"4001-hd.png"}, "4001-hd.png", false},
        {"2008", 3, {"2008-1-hd.png", "2008-2-hd.png", "2008-3-hd.png"}, "2008quan-hd.png", false},
        {"3004", 2, {"3004-1-hd.png", "3004-2-hd.png"}, "D3004-hd.png", false}, // a drawing of its own
        {"7100", 1, {"7100-hd.png"}, "7100-hd.png", true},                      // hangs by its lower edge
        {"8023", 2, {"8023-1-hd.png", "8023-2-hd.png"}, "D8023-hd.png", false},
    };
    for (const auto& c : cases) {
        // Filled by hand with id and parts only, so the names checked below can't depend on other
        // catalogue fields.
        ClothesEntry item;
        item.id = c.id;
        item.parts = c.parts;
        std::vector<std::string> worn;
        // Parts count from 1. A one-part item has no part number in its name: 4001 gives
        // 4001-hd.png, while 3004 gives 3004-1-hd.png and 3004-2-hd.png.
        for (int part = 1; part <= c.parts; ++part) {
            worn.push_back(item.wornPicture(part));
        }
        EXPECT_EQ(worn, c.worn) << c.id;
        EXPECT_EQ(item.cardPicture(), c.card) << c.id;
        EXPECT_EQ(item.hangsFromBottomOnCard(), c.fromBottom) << c.id;
        EXPECT_EQ(item.iconFrame(), std::string("icon") + c.id + ".png");
    }
    ClothesEntry award;
    // This price marks an item that can't be bought, unlike the 1200 above.
    award.price = "9999999";
    EXPECT_FALSE(award.isForSale());
}

} // namespace
