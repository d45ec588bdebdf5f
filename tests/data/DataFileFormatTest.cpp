// The data files as saved by the store: the property-list layout, text that must come back
// unchanged, asset scalars turned into text, and the key order on disk.
#include "DataStoreFixture.h"

#include "data/DataFileKeys.h"
#include "data/PlistFiles.h"
#include "platform/base/ValueString.h"

using DataFileFormat = DataStoreFixture;

namespace {

const engine::ValueString* fieldOf(const engine::ValueDict& catalogue, const char* category, const char* id,
                                   const char* key)
{
    const engine::ValueDict* items = catalogue.dictForKey(category);
    const engine::ValueDict* entry = items ? items->dictForKey(id) : nullptr;
    return entry ? entry->stringForKey(key) : nullptr;
}

} // namespace

TEST_F(DataFileFormat, EmptyDictionaryIsSavedInTheShortForm)
{
    writeToFile(engine::ValueDict::create(), "empty.plist", true);
    const std::string saved = readBytes(dataPath("empty.plist"));
    EXPECT_NE(saved.find("<plist version=\"1.0\">\n    <dict/>\n</plist>\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC", 0), 0u) << saved;
}

TEST_F(DataFileFormat, TextSurvivesASaveAndTheNextStartUnchanged)
{
    const std::vector<std::string> texts = {
        "黑白 & 灰 <限量>",
        "蓝蓝带大喵去了学校。",
        "first line\r\nsecond\rthird",
        "bell\a back\b esc\x1b tab\t end",
        " ",
        "\n",
    };
    DicManager* manager = start();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        manager->setClotheName("4002", texts[i], "note" + std::to_string(i));
    }
    manager = restart();
    const engine::ValueDict* entry = manager->getFileDicByFileName("4002");
    ASSERT_NE(entry, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const engine::ValueString* back = entry->stringForKey("note" + std::to_string(i));
        ASSERT_NE(back, nullptr) << i;
        EXPECT_EQ(back->getString(), texts[i]) << i;
    }
}

TEST_F(DataFileFormat, AssetNumbersAndFlagsAreTextWithTheSameDigitsAfterTheFirstSave)
{
    // The pristine catalogue writes prices and parts as <integer>, scales as <real> and one
    // requirement as <false/>; the first start saves the catalogue (it gains the T-shirts).
    ASSERT_NE(readBytes(assetPath("defaultclothes.plist")).find("<integer>150</integer>"), std::string::npos);
    start();
    const std::string saved = readBytes(dataPath(DataFiles::kClothes));
    for (const char* element : {"<integer>", "<real>", "<false/>", "<true/>"}) {
        EXPECT_EQ(saved.find(element), std::string::npos) << element;
    }
    engine::RefPtr<engine::ValueDict> catalogue = onDisk(DataFiles::kClothes);
    struct Case {
        const char* category;
        const char* id;
        const char* key;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"shangyin", "4001", "price", "150"},
        {"shangyin", "4001", "parts", "1"},
        {"shangyin", "4001", "scale", "1.0"},
        {"toufa", "1001", "requirement", "0"},
    };
    DicManager* manager = restart();
    for (const Case& c : cases) {
        const engine::ValueString* saved = fieldOf(*catalogue, c.category, c.id, c.key);
        const engine::ValueDict* entry = manager->getFileDicByFileName(c.id);
        const engine::ValueString* loaded = entry ? entry->stringForKey(c.key) : nullptr;
        ASSERT_TRUE(saved && loaded) << c.id << " " << c.key;
        EXPECT_EQ(saved->getString(), c.text) << c.id << " " << c.key;
        EXPECT_EQ(loaded->getString(), c.text) << c.id << " " << c.key;
    }
}

TEST_F(DataFileFormat, ReSetKeyMovesToTheEndOnDisk)
{
    // Owning an item replaces its entry, so its id moves to the end of its category.
    DicManager* manager = start();
    EXPECT_EQ(onDisk(DataFiles::kClothes)->dictForKey("toufa")->allKeys(), (std::vector<std::string>{"1055", "1001"}));
    manager->setClotheBuyed("1055");
    EXPECT_EQ(onDisk(DataFiles::kClothes)->dictForKey("toufa")->allKeys(), (std::vector<std::string>{"1001", "1055"}));
    // The categories themselves keep their places: the same object is put back.
    EXPECT_EQ(onDisk(DataFiles::kClothes)->allKeys().front(), "toufa");
}

TEST_F(DataFileFormat, AddEntriesSharesValuesAndMovesReplacedKeys)
{
    auto target = engine::make<engine::ValueDict>();
    auto kept = engine::make<engine::ValueString>("a");
    target->setObject(kept, "a");
    target->setObject(engine::ValueString::create("b"), "b");
    target->setObject(engine::ValueString::create("c"), "c");
    auto source = engine::make<engine::ValueDict>();
    source->setObject(kept, "a");                             // the same object: stays in place
    source->setObject(engine::ValueString::create("B"), "b"); // a new object: moves to the end
    source->setObject(engine::ValueString::create("d"), "d");

    addEntriesFromDictionary(source, target);

    EXPECT_EQ(target->allKeys(), (std::vector<std::string>{"a", "c", "b", "d"}));
    EXPECT_EQ(target->objectForKey("b"), source->objectForKey("b"));
}
