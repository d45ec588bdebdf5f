// The list the engine's timers, actions, touch handlers and observers are kept in: what a walk
// reaches while its calls add and remove entries, nested walks, and when a removed entry goes.
#include "platform/base/WalkSafeList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using engine::WalkSafeList;

namespace {

// An entry with a payload whose life shows when the list lets the entry go.
struct Item : engine::WalkSafeEntry {
    int id = 0;
    std::shared_ptr<int> payload = std::make_shared<int>(0);
};

class WalkSafeListTest : public ::testing::Test {
protected:
    Item& add(int id)
    {
        Item item;
        item.id = id;
        lives_.push_back(item.payload);
        return list_.add(std::move(item));
    }
    Item* item(int id)
    {
        return list_.find([id](const Item& i) { return i.id == id; });
    }
    // The ids a walk reaches, each call first running what the test gives for that id.
    std::vector<int> walk(const std::function<void(Item&)>& during = {})
    {
        std::vector<int> reached;
        for (Item& i : list_.walk()) {
            reached.push_back(i.id);
            if (during) {
                during(i);
            }
        }
        return reached;
    }
    // Whether the list still holds the entry added as the n-th (from 0), removed or not.
    bool held(std::size_t n) const { return !lives_.at(n).expired(); }

    WalkSafeList<Item> list_;
    std::vector<std::weak_ptr<int>> lives_;
};

} // namespace

TEST_F(WalkSafeListTest, AnEntryAddedDuringAWalkIsReachedFromTheNextWalkOn)
{
    add(1);
    add(2);
    EXPECT_EQ(walk([&](Item& i) {
                  if (i.id == 1) {
                      add(3);
                  }
              }),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(walk(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list_.size(), 3u);
}

TEST_F(WalkSafeListTest, AnEntryRemovedDuringAWalkIsReachedByNoWalkAndGoesWhenTheOutermostEnds)
{
    for (int id = 1; id <= 4; ++id) {
        add(id);
    }
    std::vector<int> nested;
    const std::vector<int> reached = walk([&](Item& i) {
        if (i.id == 1) {
            list_.remove(*item(3)); // ahead of the walk
            list_.remove(i);        // the entry whose call this is
            EXPECT_EQ(i.id, 1) << "the entry lives through its own call";
            EXPECT_EQ(item(1), nullptr);
            EXPECT_EQ(list_.size(), 2u);
        }
        if (i.id == 2) {
            nested = walk([&](Item& inner) {
                if (inner.id == 2) {
                    list_.remove(*item(4));
                }
            });
            EXPECT_TRUE(held(0) && held(2) && held(3)) << "nothing goes while a walk is under way";
        }
    });
    EXPECT_EQ(reached, (std::vector<int>{1, 2}));
    EXPECT_EQ(nested, (std::vector<int>{2})) << "the nested walk's own call removed 4 ahead of it";
    EXPECT_FALSE(held(0) || held(2) || held(3));
    EXPECT_TRUE(held(1));
    EXPECT_EQ(walk(), (std::vector<int>{2}));
}

TEST_F(WalkSafeListTest, OutsideWalksARemovedEntryGoesAtOnce)
{
    add(1);
    add(2);
    list_.remove(*item(1));
    EXPECT_FALSE(held(0));
    EXPECT_EQ(walk(), (std::vector<int>{2}));
    list_.removeIf([](const Item&) { return true; });
    EXPECT_FALSE(held(1));
    EXPECT_EQ(list_.size(), 0u);
}

TEST_F(WalkSafeListTest, RemoveIfTakesTheMatchesOutFirstAndItsCallsMayChangeTheList)
{
    for (int id = 1; id <= 5; ++id) {
        add(id);
    }
    std::vector<int> told;
    list_.removeIf([](const Item& i) { return i.id % 2 == 0; },
                   [&](Item& i) {
                       told.push_back(i.id);
                       EXPECT_EQ(item(4), nullptr) << "every match is out before the first call";
                       if (i.id == 2) {
                           list_.remove(*item(1)); // a call removing another entry
                           add(6);                 // and adding one
                       }
                       EXPECT_TRUE(held(0)) << "nothing goes while the calls run";
                   });
    EXPECT_EQ(told, (std::vector<int>{2, 4}));
    EXPECT_FALSE(held(0) || held(1) || held(3));
    EXPECT_EQ(walk(), (std::vector<int>{3, 5, 6}));
}

TEST_F(WalkSafeListTest, AnInsertedEntryTakesItsPlaceInTheOrderButWaitsForTheNextWalk)
{
    const auto byId = [](const Item& entry, const Item& other) { return entry.id < other.id; };
    for (int id : {10, 30}) {
        Item i;
        i.id = id;
        list_.insert(std::move(i), byId);
    }
    EXPECT_EQ(walk([&](Item& i) {
                  if (i.id == 10) {
                      Item between;
                      between.id = 20;
                      list_.insert(std::move(between), byId);
                      Item last;
                      last.id = 40;
                      list_.insert(std::move(last), byId);
                  }
              }),
              (std::vector<int>{10, 30}));
    EXPECT_EQ(walk(), (std::vector<int>{10, 20, 30, 40}));
}

TEST_F(WalkSafeListTest, ForEachChangesTheEntriesInTheListAndSkipsRemovedOnes)
{
    add(1);
    add(2);
    std::vector<int> seen;
    walk([&](Item& i) {
        if (i.id == 1) {
            list_.remove(*item(2)); // still held by the walk
            list_.forEach([&](Item& entry) {
                seen.push_back(entry.id);
                entry.id += 10;
            });
        }
    });
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(walk(), (std::vector<int>{11}));
    EXPECT_EQ(list_.count([](const Item& i) { return i.id > 10; }), 1u);
}
