#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"

#include <gtest/gtest.h>

#include <climits>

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

    dict->setObject(one, "a");   // the same object: nothing moves
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"a", "b", "c"}));

    dict->setObject(make<ValueString>("1"), "a");   // a different object, even with equal text
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "c", "a"}));

    dict->removeObjectForKey("b");
    dict->setObject(make<ValueString>("2"), "b");
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"c", "a", "b"}));
}

TEST(AutoreleasePool, ReleasesWhatWasHandedOverAtTheDrainOnly)
{
    drainAutoreleasePool();
    ValueString* text = ValueString::create("kept");
    RefPtr<ValueString> holder(text);
    EXPECT_EQ(text->referenceCount(), 2u);
    drainAutoreleasePool();
    EXPECT_EQ(text->referenceCount(), 1u);   // only the holder now
}

TEST(ValueDict, ReSettingAKeyByAnEntrysOwnKeyText)
{
    // The key passed in lives in the entry being replaced; the dictionary must copy it before
    // it lets the entry go (AddressSanitizer catches the use after free otherwise).
    auto dict = make<ValueDict>();
    dict->setObject(make<ValueString>("1"), "a-rather-long-key-that-is-not-stored-inline");
    dict->setObject(make<ValueString>("2"), "b");
    const std::string& ownKey = dict->begin()->key;
    dict->setObject(make<ValueString>("3"), ownKey);
    EXPECT_EQ(keysOf(*dict), (std::vector<std::string>{"b", "a-rather-long-key-that-is-not-stored-inline"}));
    EXPECT_EQ(dict->stringForKey("a-rather-long-key-that-is-not-stored-inline")->getString(), "3");
}

TEST(ValueString, IntegersAreReadAsTheCLibraryReadsThemWithinRange)
{
    const std::vector<std::pair<const char*, int>> cases = {
        {"007", 7}, {"12ab", 12}, {"-50", -50}, {"abc", 0}, {"", 0}, {" 42", 42},
        {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ValueString(text).intValue(), value) << text;
    }
    EXPECT_FLOAT_EQ(ValueString("0.5").floatValue(), 0.5f);
    EXPECT_TRUE(ValueString("x").isEqual(ValueString::create("x")));
    EXPECT_FALSE(ValueString("x").isEqual(nullptr));
    drainAutoreleasePool();
}
