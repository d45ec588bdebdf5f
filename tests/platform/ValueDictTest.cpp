/*
 * Checks the order, ownership and number parsing of the reference-counted value types. Order in a
 * dictionary follows insertion, and what counts as a change is the identity of the object, not its
 * text. Some tests look at lifetimes: when the autorelease pool gives up its reference, and a key
 * that belongs to the very entry being replaced. The last test runs random operations on a
 * dictionary and on a plain vector side by side and compares them after each step.
 */
#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

using namespace engine;

namespace {

std::vector<std::string> keysOf(const ValueDict& dict)
{
    return dict.allKeys();
}

} // namespace

TEST(ValueDict, KeepsInsertionOrderAndMovesAReSetKeyToTheEnd)
{
    auto dict = make<ValueDict>();
    auto one = make<ValueString>("1");
    dict->setObject(one, "a");
    dict->setObject(make<ValueString>("2"), "b");
    dict->setObject(make<ValueString>("3"), "c");
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"a", "b", "c"}));

    dict->setObject(one, "a"); // the same object: nothing moves
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"a", "b", "c"}));

    dict->setObject(make<ValueString>("1"), "a"); // a different object, even with equal text
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "c", "a"}));

    dict->removeObjectForKey("b");
    dict->setObject(make<ValueString>("2"), "b");
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(AutoreleasePool, ReleasesWhatWasHandedOverAtTheDrainOnly)
{
    // Objects that earlier tests left in the pool are released first, so the second drain concerns
    // this text only.
    drainAutoreleasePool();
    ValueString* text = ValueString::create("kept");
    RefPtr<ValueString> holder(text);
    // One reference is the pool's, from create(), and one is the holder's. The raw pointer adds
    // none, so it stays usable after the drain only because the holder is alive.
    EXPECT_EQ(text->referenceCount(), 2u);
    drainAutoreleasePool();
    EXPECT_EQ(text->referenceCount(), 1u); // only the holder now
}

TEST(ValueDict, ReSettingAKeyByAnEntrysOwnKeyText)
{
    // The key passed in lives in the entry being replaced; the dictionary must copy it before
    // it lets the entry go (AddressSanitizer catches the use after free otherwise).
    auto dict = make<ValueDict>();
    dict->setObject(make<ValueString>("1"), "a-rather-long-key-that-is-not-stored-inline");
    dict->setObject(make<ValueString>("2"), "b");
    // A reference, not a copy, is what makes the case: a std::string copied here would survive the
    // replacement of its entry.
    const std::string& ownKey = dict->begin()->key;
    dict->setObject(make<ValueString>("3"), ownKey);
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "a-rather-long-key-that-is-not-stored-inline"}));
    EXPECT_EQ(dict->stringForKey("a-rather-long-key-that-is-not-stored-inline")->getString(), "3");
}

TEST(ValueString, IntegersAreReadAsTheCLibraryReadsThemWithinRange)
{
    // Leading blanks are skipped and reading stops at the first character that is not a digit, so
    // "12ab" gives 12 and "abc" gives 0. Numbers beyond the range of int are held at its nearest
    // limit and do not wrap around.
    const std::vector<std::pair<const char*, int>> cases = {
        {"007", 7},
        {"12ab", 12},
        {"-50", -50},
        {"abc", 0},
        {"", 0},
        {" 42", 42},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ValueString(text).intValue(), value) << text;
    }
    EXPECT_FLOAT_EQ(ValueString("0.5").floatValue(), 0.5f);
    // create() hands its object to the pool, which the drain at the end empties.
    EXPECT_TRUE(ValueString("x").isEqual(ValueString::create("x")));
    EXPECT_FALSE(ValueString("x").isEqual(nullptr));
    drainAutoreleasePool();
}

TEST(ValueDict, LargeAndSmallDictionariesBehaveAlikeAgainstAPlainModel)
{
    // The dictionary indexes its keys only once it grows; a model of plain pairs checks it at
    // every size, through growth, re-sets, removals and re-additions.
    std::mt19937 random(7);
    auto dict = make<ValueDict>();
    std::vector<std::pair<std::string, Ref*>> model;
    // Keeps each object ever stored alive, because the model holds bare pointers. If a replaced
    // object were freed, a new one could get its address and a wrong entry would compare as equal.
    std::vector<RefPtr<ValueString>> values;
    for (int step = 0; step < 3000; ++step) {
        // With only 24 possible keys, re-sets and removals often hit a key that is present.
        const std::string key = "k" + std::to_string(random() % 24);
        const auto found = std::find_if(model.begin(), model.end(), [&](const auto& p) { return p.first == key; });
        switch (random() % 4) {
        case 0:
        case 1: {
            values.push_back(make<ValueString>(key));
            dict->setObject(values.back(), key);
            // The model mirrors a re-set as erase and append, which moves the key to the end. The
            // erase makes "found" invalid, so it is not used again in this branch.
            if (found != model.end()) {
                model.erase(found);
            }
            model.emplace_back(key, values.back().get());
            break;
        }
        case 2:
            if (found != model.end()) {
                dict->setObject(found->second, key); // the same object: nothing moves
            }
            break;
        default:
            // The key may be absent; removing it must then change nothing, as in the model.
            dict->removeObjectForKey(key);
            if (found != model.end()) {
                model.erase(found);
            }
        }
        ASSERT_EQ(dict->count(), model.size()) << step;
        std::vector<std::string> keys;
        for (const auto& [k, v] : model) {
            keys.push_back(k);
            ASSERT_EQ(dict->objectForKey(k), v) << step << " " << k;
        }
        ASSERT_EQ(keysOf(*dict), keys) << step;
        ASSERT_EQ(dict->objectForKey("absent"), nullptr);
        // Empties both at steps 499, 999 and so on, so that the dictionary also has to grow again
        // from nothing after a clear.
        if (step % 500 == 499) {
            dict->removeAllObjects();
            model.clear();
        }
    }
}
