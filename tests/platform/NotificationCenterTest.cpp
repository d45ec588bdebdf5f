// Named notifications: delivery order, and observers that come and go during a post.
#include "platform/base/NotificationCenter.h"
#include "platform/base/ValueString.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The shared center outlives each test; these tests remove what they add.
struct Observer {
    std::vector<std::string>* heard;
    std::string name;
};

} // namespace

TEST(NotificationCenter, PostsToEveryObserverOfTheNameInRegistrationOrder)
{
    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> heard;
    // Only the addresses of these objects are handed over, as the identity under which a
    // registration is later removed.
    Observer a{&heard, "a"}, b{&heard, "b"};
    // The static_cast checks nothing, so this callback relies on the name being posted with a
    // ValueString.
    center.addObserver(&a, "newClothes",
                       [&](Ref* payload) { heard.push_back("a:" + static_cast<ValueString*>(payload)->getString()); });
    center.addObserver(&b, "newClothes", [&](Ref*) { heard.push_back("b"); });
    center.addObserver(&b, "receiveTask", [&](Ref*) { heard.push_back("b-task"); });

    ValueString payload("4201");
    center.postNotification("newClothes", &payload);
    center.postNotification("addMoney");
    EXPECT_EQ(heard, (std::vector<std::string>{"a:4201", "b"}));

    // Removal goes by observer and name together: b keeps its registration for the same name.
    center.removeObserver(&a, "newClothes");
    heard.clear();
    center.postNotification("newClothes", &payload);
    center.postNotification("receiveTask");
    EXPECT_EQ(heard, (std::vector<std::string>{"b", "b-task"}));

    // The callbacks hold references to locals of this test, so none may stay in the shared center
    // once it returns.
    center.removeAllObservers(&b);
    EXPECT_EQ(center.observerCount("newClothes"), 0u);
    EXPECT_EQ(center.observerCount("receiveTask"), 0u);
}

TEST(NotificationCenter, ObserversAddedOrRemovedDuringAPostDoNotBreakIt)
{
    NotificationCenter& center = NotificationCenter::shared();
    std::vector<std::string> heard;
    // The values are unused; three distinct addresses are all that is needed.
    int first = 0, second = 0, late = 0;
    center.addObserver(&first, "GetMatch", [&](Ref*) {
        heard.push_back("first");
        center.removeObserver(&second, "GetMatch"); // removed before its turn: hears nothing
        // An observer added during a post waits for the next one: the first post gives only
        // "first", the second adds "late".
        center.addObserver(&late, "GetMatch", [&](Ref*) { heard.push_back("late"); });
    });
    center.addObserver(&second, "GetMatch", [&](Ref*) { heard.push_back("second"); });

    center.postNotification("GetMatch");
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

    // Without this removal the second post would run the callback again and register another
    // "late".
    center.removeObserver(&first, "GetMatch");
    center.postNotification("GetMatch");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
    center.removeAllObservers(&late);
    EXPECT_EQ(center.observerCount("GetMatch"), 0u);
}
