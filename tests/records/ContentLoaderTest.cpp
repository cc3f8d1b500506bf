/*
 * Checks what the content loader announces and what its lists hold after loading records from a
 * temporary folder. A test writes its records first and then calls Make, which creates the world,
 * subscribes to the loader and builds the scene. The load is spread over frames: food comes in the
 * first, the rest within the frames that follow, so the tests run frames before they look.
 */
#include <gtest/gtest.h>

#include "records/ContentLoader.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

// Notes the loader's announcements in the order they come, with the frame of each.
struct LoaderFixture : ::testing::Test {
    // Declared before the world, the folder outlives it, and so does the list that the handlers
    // write to.
    test::TempDir assets;
    std::vector<std::string> events;
    std::vector<Subscription> subs;
    std::unique_ptr<test::TestWorld> w;
    ContentLoader* loader = nullptr;

    // Called by each test rather than from SetUp, so that records can be written beforehand. The
    // subscriptions come before the build, or the food event of the first frame could be missed.
    void Make() {
        w = std::make_unique<test::TestWorld>(assets.path());
        loader = &w->root().CreateChild("loader").AddComponent<ContentLoader>();
        // Makes one handler per event; the label is captured by value, as the inner handler
        // outlives this call.
        auto note = [this](const char* name) {
            return [this, name](Component*, const EmptyRecord&) { events.push_back(name); };
        };
        subs.push_back(loader->onLoadedFoodObjects.Subscribe(note("food")));
        subs.push_back(loader->onLoadedScenaryObjects.Subscribe(note("scenery")));
        subs.push_back(loader->onEverythingLoaded.Subscribe(note("everything")));
        subs.push_back(loader->onLoadedCustomerObjects.Subscribe(note("customers")));
        subs.push_back(loader->onLoadedMiniRoomObjects.Subscribe(note("miniroom")));
        w->scene().Build();
    }
};

// An empty folder gives an empty list, not a null one, and its event is still raised, so listeners
// waiting for it are not held up.
TEST_F(LoaderFixture, EmptyFoldersStillRaiseEveryEventOnceInOrder) {
    Make();
    w->Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"food"}) << "food is announced in the start step";
    w->Frames(30);
    EXPECT_EQ(events,
              (std::vector<std::string>{"food", "scenery", "everything", "customers", "miniroom"}));
    EXPECT_TRUE(loader->foodItems->empty());
    EXPECT_TRUE(loader->customerItems->empty());
    EXPECT_TRUE(loader->alreadyLoaded);
}

TEST_F(LoaderFixture, RecordsArriveAsWorkingCopiesInNewLists) {
    assets.WriteFile(
        "records/Scenary/Counter/OakCounter.json",
        R"({"type":"SCSOBuilder","sprite":"OakCounterSprite","itemIcon":null,"category":"Counter",
                         "price":0,"levelToUnlock":0,"isADsLocked":false,"isLevelLocked":false,"isUnlocked":true})");
    for (int i = 0; i < 20; ++i)
        assets.WriteFile(
            "records/Customer/Guest" + std::to_string(i) + ".json",
            R"({"type":"CustomerSOBuilder","normal":"a","happy":"b","sad":"c","levelToShow":1,"xpToGive":5})");
    Make();
    // Taken after the build but before any frame, this is the list from before the load. Whoever
    // keeps it doesn't see the 20 customers, which arrive in another list.
    auto before = loader->customerItems;
    w->Frames(40);
    ASSERT_EQ(loader->scenaryItems->size(), 1u);
    EXPECT_EQ(loader->scenaryItems->front()->name, "OakCounter(Clone)");
    EXPECT_EQ(loader->customerItems->size(), 20u);
    EXPECT_NE(loader->customerItems, before) << "a load makes a new list";
    EXPECT_EQ(loader->GetCustomerObjects(), loader->customerItems) << "the list itself, not a copy";
}

// The second loader joins a scene already built and gets a frame to start, yet the shared pointer
// stays with the first.
TEST_F(LoaderFixture, ASecondLoaderNeverReplacesTheInstance) {
    Make();
    Node& other = w->root().CreateChild("other");
    auto& second = other.AddComponent<ContentLoader>();
    w->Frames(1);
    EXPECT_EQ(ContentLoader::Instance, loader);
    EXPECT_NE(ContentLoader::Instance, &second);
}

// Events are not repeated for those who subscribe after the first frame, and thirty further frames
// do not start a second load.
TEST_F(LoaderFixture, LateSubscribersMissTheFoodEvent) {
    Make();
    w->Frames(1);
    int late = 0;
    auto s = loader->onLoadedFoodObjects.Subscribe([&](Component*, const EmptyRecord&) { ++late; });
    w->Frames(30);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "everything"), 1);
}

}  // namespace
}  // namespace kb
