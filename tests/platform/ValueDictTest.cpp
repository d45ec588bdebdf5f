#include "platform/base/AutoreleasePool.h"
#include "platform/base/ValueDict.h"
#include "platform/base/ValueString.h"

#include <gtest/gtest.h>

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
