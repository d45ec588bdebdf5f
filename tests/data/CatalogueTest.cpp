// The clothes catalogue, ownership and coins.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/SettingsKeys.h"
#include "platform/audio/Audio.h"
#include "platform/base/ValueString.h"

using Catalogue = DataStoreFixture;

namespace {

// Copies the ids out, so the result stays valid when the store changes or the tree it came from is
// released. A null array gives an empty list, so a caller cannot tell "none" from "empty" by it.
// The cast is unchecked: the elements must be ValueString objects.
std::vector<std::string> idsOf(const engine::ValueArray* array)
{
    std::vector<std::string> ids;
    if (array) {
        for (const auto& item : *array) {
            ids.push_back(static_cast<const engine::ValueString*>(item.get())->getString());
        }
    }
    return ids;
}

} // namespace

TEST_F(Catalogue, PriceOrderAscendsAndKeepsEqualPricesInTheirOrder)
{
    struct Case {
        const char* name;
        // The order matters: it is the order in which the keys are inserted, and the sort starts
        // from it.
        std::vector<std::pair<const char*, const char*>> items; // id, price, in key order
        std::vector<std::string> expected;
    };
    // In the exchange case the prices start as 5, 3, 5, 3. The first place swaps 6001 with 6002,
    // giving 6002, 6001, 6003, 6004. The second place then swaps 6001 with 6004, giving 6002,
    // 6004, 6003, 6001. Equal prices are not swapped, so that is the end. A stable sort would put
    // 6001 before 6003 and fail here. Items not for sale need no rule of their own: 9999999 is
    // simply the highest number.
    const std::vector<Case> cases = {
        {"reversed", {{"6003", "30"}, {"6002", "20"}, {"6001", "10"}}, {"6001", "6002", "6003"}},
        {"equal prices keep key order", {{"6002", "50"}, {"6001", "50"}, {"6003", "50"}}, {"6002", "6001", "6003"}},
        // The exchange sort is not a stable one: the 5 first in key order ends up last.
        {"exchange order",
         {{"6001", "5"}, {"6002", "3"}, {"6003", "5"}, {"6004", "3"}},
         {"6002", "6004", "6003", "6001"}},
        {"not for sale last", {{"6009", "9999999"}, {"6001", "50000"}, {"6002", "0"}}, {"6002", "6001", "6009"}},
        {"non-numbers count as 0", {{"6001", "10"}, {"6002", "free"}, {"6003", ""}}, {"6002", "6003", "6001"}},
        {"empty category", {}, {}},
    };
    // One store serves all the cases, as each puts a whole new category in place of the last.
    DicManager* manager = start();
    for (const Case& c : cases) {
        engine::ValueDict* socks = engine::ValueDict::create();
        for (const auto& [id, price] : c.items) {
            engine::ValueDict* entry = engine::ValueDict::create();
            entry->setObject(engine::ValueString::create(price), ClothesKeys::kPrice);
            entry->setObject(engine::ValueString::create("NO"), ClothesKeys::kHasBuy);
            socks->setObject(entry, id);
        }
        // This category holds the ids that begin with 6 and is read through index 5: the index is
        // one less than the first digit of the id. getBuyedArrayByClothesType takes the digit
        // itself.
        manager->getClothesDictionary()->setObject(socks, "wazi");
        EXPECT_EQ(idsOf(manager->getFileNamesWithPriceAescAtKeyArrayIndex(5)), c.expected) << c.name;
    }
}

TEST_F(Catalogue, OwningOneOfTwoEqualPricesMovesItBehindTheOther)
{
    DicManager* manager = start();
    const std::vector<std::string> tops = idsOf(manager->getFileNamesWithPriceAescAtKeyArrayIndex(3));
    // Guards the two-element ranges taken below.
    ASSERT_GE(tops.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(tops.begin(), tops.begin() + 2), (std::vector<std::string>{"4001", "4002"}));
    EXPECT_EQ(tops.back().substr(0, 2), "42"); // the gift T-shirts, not for sale, come last

    manager->setClotheBuyed("4001");
    // Asked for again because the first list is a copy and does not follow the change.
    const std::vector<std::string> after = idsOf(manager->getFileNamesWithPriceAescAtKeyArrayIndex(3));
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 2), (std::vector<std::string>{"4002", "4001"}));
}

TEST_F(Catalogue, BuyingTwiceKeepsOneIdAndBothRecordsAgree)
{
    DicManager* manager = start();
    EXPECT_FALSE(manager->hasClotheBuyed("2001"));
    // The second purchase of the same id must leave the list as it is, not add the id again.
    manager->setClotheBuyed("2001");
    manager->setClotheBuyed("2001");
    EXPECT_TRUE(manager->hasClotheBuyed("2001"));
    EXPECT_EQ(idsOf(manager->getBuyedArrayByClothesType(2)), (std::vector<std::string>{"2001"}));

    // Ownership is kept twice, as a list of ids in one file and as "hasbuy" on the entry in the
    // catalogue file. Both are read back from disk, so a purchase that reaches only memory or only
    // one file fails. The RefPtr keeps the loaded tree alive while pointers into it are used.
    engine::RefPtr<engine::ValueDict> owned = onDisk(DataFiles::kClothesBuyed);
    EXPECT_EQ(idsOf(owned->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray)),
              (std::vector<std::string>{"1055", "4001", "2001"}));
    engine::RefPtr<engine::ValueDict> catalogue = onDisk(DataFiles::kClothes);
    EXPECT_EQ(catalogue->dictForKey("lianyiqun")->dictForKey("2001")->stringForKey("hasbuy")->getString(), "YES");
}

TEST_F(Catalogue, OwnershipByTypeListsOnlyThatTypeInPurchaseOrder)
{
    DicManager* manager = start();
    // Two other types are mixed in, and 4208 is bought before 4002 and 4201, so neither an
    // unfiltered list nor one sorted by id can pass.
    for (const char* id : {"4208", "2001", "4002", "8001", "4201"}) {
        manager->setClotheBuyed(id);
    }
    // 4001 comes first because the player owns it from the start.
    EXPECT_EQ(idsOf(manager->getBuyedArrayByClothesType(4)),
              (std::vector<std::string>{"4001", "4208", "4002", "4201"}));
    EXPECT_EQ(idsOf(manager->getBuyedArrayByClothesType(8)), (std::vector<std::string>{"8001"}));
    EXPECT_TRUE(idsOf(manager->getBuyedArrayByClothesType(6)).empty());
}

TEST_F(Catalogue, AMissingOwnershipListIsMadeFromTheCatalogueAndThenGrows)
{
    // Written before start(), which makes the player's files from these assets. The plist is well
    // formed and has a dict at its root, so it is not handled as damaged; only the list of ids is
    // missing from it.
    writeBytes(assetPath("defaultclothesbuyed.plist"),
               "<plist version=\"1.0\"><dict><key>other</key><string>x</string></dict></plist>");
    DicManager* manager = start();
    // Reads the file anew at each call. The loaded tree is a temporary that lives until idsOf has
    // copied the ids.
    const auto listOnDisk = [&] {
        return idsOf(onDisk(DataFiles::kClothesBuyed)->objectForKeyAs<engine::ValueArray>(ClothesKeys::kBuyedArray));
    };
    EXPECT_EQ(listOnDisk(), (std::vector<std::string>{"1055", "4001"})); // what the catalogue owns
    manager->setClotheBuyed("1001");
    EXPECT_EQ(listOnDisk(), (std::vector<std::string>{"1055", "4001", "1001"}));
}

TEST_F(Catalogue, AddMoneyAddsAnySignAndStaysWithinRange)
{
    struct Case {
        const char* balance;
        const char* amount;
        const char* expected;
    };
    // An empty balance counts as 0, so adding 5 gives 5. A balance may go below zero: 200 and -250
    // make -50. At the ends of the 32-bit range the sum stops at the limit and does not wrap round
    // to the other sign.
    const std::vector<Case> cases = {
        {"200", "100", "300"},
        {"200", "-250", "-50"},
        {"200", "0", "200"},
        {"", "5", "5"},
        {"2147483647", "1", "2147483647"},
        {"-2147483648", "-1", "-2147483648"},
    };
    DicManager* manager = start();
    for (const Case& c : cases) {
        manager->setMoney(c.balance);
        manager->addMoney(c.amount);
        EXPECT_EQ(manager->getMoney()->getString(), c.expected) << c.balance << " + " << c.amount;
    }
    engine::SettingsStore::shared().reload(); // flushed, not only in memory
    // After the reload the value comes from the saved settings, so it is the result of the last
    // case.
    EXPECT_EQ(manager->getMoney()->getString(), cases.back().expected);
}

TEST_F(Catalogue, LookUpsByIdFindTheCategoryAndTheEntry)
{
    DicManager* manager = start();
    // Pointers are compared, not contents: the look-up must give the category inside the catalogue
    // itself, so that a change made through it is seen by everyone.
    EXPECT_EQ(manager->getFilesDicByFileName("4201"), manager->getClothesDictionary()->dictForKey("shangyin"));
    EXPECT_EQ(manager->getFilesDicAtKeyArrayIndex(0), manager->getClothesDictionary()->dictForKey("toufa"));
    EXPECT_EQ(manager->getPriceByFileName("3001")->getString(), "800");
    EXPECT_EQ(manager->getFileDicByFileName("3999"), nullptr); // a coat the catalogue lacks

    engine::ValueDict* all = manager->getClothesDic();
    EXPECT_EQ(all->count(), 12u + 12u);                                          // the fixture's items and the T-shirts
    EXPECT_EQ(all->objectForKey("7001"), manager->getFileDicByFileName("7001")); // shared, not copied
}

using Services = DataStoreFixture;

TEST_F(Services, EffectsPlayUnlessTheSoundIsSwitchedOff)
{
    auto recording = std::make_unique<engine::RecordingAudio>();
    // The raw pointer is taken before the recorder is moved into Audio, which owns it from then
    // on. It stays valid until the old backend is put back, so the calls have to be read before
    // that.
    engine::RecordingAudio* audio = recording.get();
    auto previous = engine::Audio::shared().setBackend(std::move(recording));
    DicManager* manager = start();

    manager->playEffect("anjianyin.wav");
    // Switched while the manager is running, so the setting must be looked at for each effect and
    // not once at the start.
    engine::SettingsStore::shared().setBool(SettingsKeys::kCloseAudio, true);
    manager->playEffect("jinbi.wav");
    engine::SettingsStore::shared().setBool(SettingsKeys::kCloseAudio, false);
    manager->playEffect("huadongyin.wav");

    EXPECT_EQ(audio->calls(), (std::vector<std::string>{"effect anjianyin.wav", "effect huadongyin.wav"}));
    // Audio is shared by the whole process; without this, later tests would play into this
    // recorder.
    engine::Audio::shared().setBackend(std::move(previous));
}

TEST_F(Services, FontNameIsTheDialogueFont)
{
    EXPECT_EQ(store()->getFontName()->getString(), "GJJZQJW--GB1-0");
}
